// Converting a 200,000-line, ten-column comma-delimited list into a dBase table. The program's
// run is its "File Convert" screen (headless), one posted step message per record with the gauge
// and the record count as the screen shows them; beside it the same two passes of
// TextToDbfConversion called in a plain loop (so the screen's share is the difference). Beside it, in the same run: the floor (a plain C++ loop that reads the lines with stdio,
// splits them and writes the same table bytes), and Python's csv with the dbf module under
// /usr/bin/python3 (Debian's python3-dbf) writing a table of the same fields. The program's
// table's records are compared with the floor's byte for byte. items_per_second is
// records per second.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "FileObject.h"
#include "ProgramResources.h"
#include "TextCSVtoDBF.h"
#include "TextToDbfConversion.h"
#include "afxdlgs.h"
#include "scratch_folder.h"
#include "user_display.h"

namespace {

constexpr int32_t kRecords = 200000;
constexpr int kColumns = 10;

const std::string& Folder() {
  static const bench_scratch::ScratchFolder folder("bench_csv_convert");
  return folder.path;
}

// Line r of the list: ten columns of names, addresses and numbers, some quoted with commas.
std::string Line(int32_t r) {
  static const char* first[] = {"Mary", "John", "Patricia", "Robert", "Linda", "Michael", "Barbara"};
  static const char* last[] = {"Smith", "Johnson", "ONeil", "Brown", "Jones", "Garcia", "Miller", "Smithson"};
  static const char* streets[] = {"Main St", "Oak Ave", "Maple Dr", "Cedar Ln", "Elm St", "Lake Rd"};
  static const char* cities[] = {"Springfield", "Riverside", "Fairfield", "Greenville", "Bristol", "Clinton"};
  static const char* states[] = {"MA", "NY", "CA", "TX", "OH", "IL", "WA", "FL", "NJ"};
  const uint32_t u = uint32_t(r);
  char line[256];
  std::snprintf(line, sizeof line, "%s,%s,%s,%u %s,%s,%s,%05u,%03u-555-%04u,%u.%02u,%u\r\n", first[u % 7],
                last[u % 8], u % 3 ? "\"Supply Co, Inc\"" : "", 1 + u * 37 % 9999, streets[u % 6], cities[u % 6],
                states[u % 9], 1000 + u * 89 % 98999, 200 + u % 799, u * 7 % 9999, u * 1237 % 1000, u % 100, u % 97);
  return line;
}

const std::string& Source() {
  static const std::string path = [] {
    std::string p = Folder() + "/list.csv";
    std::ofstream out(p, std::ios::binary);
    for (int32_t r = 0; r < kRecords; ++r) out << Line(r);
    return p;
  }();
  return path;
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The fields of one line, quotes taken off.
void Split(const std::string& line, std::vector<std::string>& fields) {
  fields.assign(1, std::string());
  bool quoted = false;
  for (char c : line) {
    if (c == '"') quoted = !quoted;
    else if (c == ',' && !quoted) fields.emplace_back();
    else if (c != '\r' && c != '\n') fields.back() += c;
  }
}

// The floor: both passes in plain C++, the table's bytes written with stdio.
std::string WriteFloor(const std::string& target) {
  std::vector<size_t> widths(kColumns, 1);
  std::vector<std::string> fields;
  char buffer[512];
  FILE* in = std::fopen(Source().c_str(), "rb");
  while (std::fgets(buffer, sizeof buffer, in)) {
    Split(buffer, fields);
    for (size_t k = 0; k < fields.size() && k < widths.size(); ++k) widths[k] = std::max(widths[k], fields[k].size());
  }
  std::rewind(in);
  FILE* out = std::fopen(target.c_str(), "wb");
  size_t recordLength = 1;
  for (size_t w : widths) recordLength += w;
  unsigned char header[32] = {0x30};
  uint32_t count = kRecords;
  uint16_t headerLength = uint16_t(32 + 32 * kColumns + 1 + 263), length = uint16_t(recordLength);
  std::memcpy(header + 4, &count, 4);
  std::memcpy(header + 8, &headerLength, 2);
  std::memcpy(header + 10, &length, 2);
  std::fwrite(header, 1, 32, out);
  uint32_t offset = 1;
  for (int k = 0; k < kColumns; ++k) {
    unsigned char d[32] = {};
    std::snprintf(reinterpret_cast<char*>(d), 11, "FIELD%d", k + 1);
    d[11] = 'C';
    std::memcpy(d + 12, &offset, 4);
    d[16] = uint8_t(widths[size_t(k)]);
    offset += uint32_t(widths[size_t(k)]);
    std::fwrite(d, 1, 32, out);
  }
  std::fputc('\r', out);
  std::string backlink(263, '\0');
  std::fwrite(backlink.data(), 1, backlink.size(), out);
  std::string record;
  while (std::fgets(buffer, sizeof buffer, in)) {
    Split(buffer, fields);
    record.assign(1, ' ');
    for (size_t k = 0; k < widths.size(); ++k) {
      std::string value = k < fields.size() ? fields[k] : "";
      value.resize(widths[k], ' ');
      record += value;
    }
    std::fwrite(record.data(), 1, record.size(), out);
  }
  std::fputc(0x1A, out);
  std::fclose(out);
  std::fclose(in);
  return target;
}

// A table's records, as its header places them: the part two tables of the same fields and
// values share whatever their headers say of kind and date.
std::string RecordBytes(const std::string& table) {
  if (table.size() < 32) return "";
  uint32_t count = 0;
  uint16_t headerLength = 0, length = 0;
  std::memcpy(&count, table.data() + 4, 4);
  std::memcpy(&headerLength, table.data() + 8, 2);
  std::memcpy(&length, table.data() + 10, 2);
  return table.substr(headerLength, size_t(count) * length);
}

void BM_ConversionSteps(benchmark::State& state) {
  const std::string target = Folder() + "/program.dbf";
  for (auto _ : state) {
    TextToDbfConversion conversion;
    if (!conversion.Start(Source().c_str(), target.c_str())) {
      state.SkipWithError("the conversion did not start");
      return;
    }
    TextToDbfConversion::Progress progress;
    TextToDbfConversion::State step;
    while ((step = conversion.Step(progress)) == TextToDbfConversion::State::Measuring ||
           step == TextToDbfConversion::State::Writing) {
    }
    if (step != TextToDbfConversion::State::Done) {
      state.SkipWithError(("the conversion failed: " + conversion.GetMessage()).c_str());
      return;
    }
  }
  const std::string floor = WriteFloor(Folder() + "/floor.dbf");
  const std::string made = RecordBytes(ReadAll(target));
  if (made.empty() || made != RecordBytes(ReadAll(floor))) state.SkipWithError("the records differ from the floor's");
  state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_ConversionSteps)->Unit(benchmark::kMillisecond);

// The screen as the program runs it; the save dialog that asks for the table's name is answered
// with the target, as a user types it.
void BM_ConvertScreen(benchmark::State& state) {
  static CWinApp app("Vantrel");
  RegisterProgramResources();
  const std::string target = Folder() + "/screen.dbf";
  auto previous = win32::setModalIdleHandler([&](HWND dialog) {
    if (HWND name = ::GetDlgItem(dialog, AFX_IDC_FILE_NAME)) {
      ::SetWindowTextA(name, target.c_str());
      ::PostMessageA(dialog, WM_COMMAND, IDOK, 0);
      return true;
    }
    return false;
  });
  for (auto _ : state) {
    ::DeleteFileA(target.c_str());
    FileObject source;
    if (!source.Open(Source().c_str())) {
      state.SkipWithError("the list did not open");
      break;
    }
    TextCSVtoDBF screen;
    char chosen[260] = {};
    const bool named = screen.PrepareTarget(&source, chosen, sizeof chosen);
    source.Close();
    if (!named || screen.DoModal() != IDOK) {
      state.SkipWithError("the screen did not convert");
      break;
    }
  }
  win32::setModalIdleHandler(previous);
  if (RecordBytes(ReadAll(target)) != RecordBytes(ReadAll(WriteFloor(Folder() + "/floor.dbf"))))
    state.SkipWithError("the records differ from the floor's");
  state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_ConvertScreen)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_FloorStdio(benchmark::State& state) {
  for (auto _ : state) WriteFloor(Folder() + "/floor.dbf");
  state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_FloorStdio)->Unit(benchmark::kMillisecond);

void BM_PythonCsvAndDbf(benchmark::State& state) {
  const std::string script = Folder() + "/convert.py";
  std::ofstream(script) << "import csv, dbf, sys\n"
                           "rows = list(csv.reader(open(sys.argv[1], newline='')))\n"
                           "w = [max(1, max(len(r[k]) for r in rows)) for k in range(10)]\n"
                           "t = dbf.Table(sys.argv[2], '; '.join('FIELD%d C(%d)' % (k + 1, w[k]) for k in range(10)),"
                           " dbf_type='db3')\n"
                           "t.open(dbf.READ_WRITE)\n"
                           "for r in rows: t.append(tuple(r))\n"
                           "t.close()\n";
  const std::string command = "/usr/bin/python3 '" + script + "' '" + Source() + "' '" + Folder() + "/python.dbf'";
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) {
      state.SkipWithError("python3-dbf is needed (Debian package python3-dbf)");
      return;
    }
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_PythonCsvAndDbf)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
