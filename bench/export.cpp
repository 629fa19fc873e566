// Exporting a 1 M-record, ten-field dBase list to a comma-delimited and to a fixed-length
// file. The program's run is the export progress screen in a list window of the program
// (headless): one posted step message per record, the pump before each step, the gauge and count as the screen shows them.
// Beside it, in the same run: the same record work called in a plain loop with no messages
// (so the share of the step messages is the difference), the floor (a plain C++ loop that
// reads the table file with stdio and writes the same CSV bytes), and Python's dbfread with
// csv under /usr/bin/python3 writing the same bytes. Every comma-delimited output is compared
// with the floor's byte for byte. items_per_second is records per second.
#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ExportImportRun.h"
#include "FileObject.h"
#include "JobStore.h"
#include "KR8W32App.h"
#include "KR8W32Doc.h"
#include "ListScreenFlow.h"
#include "MainFrm.h"
#include "dBExportImportProc.h"
#include "listmgr_browse_resources.h"
#include "listmgr_export.h"
#include "nthrecselresult.h"
#include "scratch_folder.h"
#include "shared_controls_resources.h"
#include "ten_field_list.h"
#include "user_display.h"
#include "vt32_shell_resources.h"
#include "wininet.h"

namespace {

constexpr int32_t kRecords = 1000000;

using bench_list::kColumnCount;
using bench_list::kColumns;
constexpr int kRecordLength = 1 + 15 + 20 + 30 + 35 + 20 + 2 + 10 + 12 + 9 + 8;

// The benchmark's own scratch folder, removed with everything in it when the program ends.
const std::string& Folder() {
  static const bench_scratch::ScratchFolder folder("bench_export");
  return folder.path;
}

// The values of record r as the table stores them (padded to their widths).
void RecordImage(int32_t r, char* out) {
  static const char* first[] = {"Mary", "John", "Patricia", "Robert", "Linda", "Michael", "Barbara"};
  static const char* last[] = {"Smith", "Johnson", "O\"Neil", "Brown", "Jones", "Garcia", "Miller", "Smithson"};
  static const char* streets[] = {"Main St", "Oak Ave", "Maple Dr", "Cedar Ln", "Elm St", "Lake Rd"};
  static const char* cities[] = {"Springfield", "Riverside", "Fairfield", "Greenville", "Bristol", "Clinton"};
  static const char* states[] = {"MA", "NY", "CA", "TX", "OH", "IL", "WA", "FL", "NJ"};
  const uint32_t u = uint32_t(r);
  char company[40], address[40], zip[16], phone[16], amount[16], joined[16];
  std::snprintf(company, sizeof company, "%s", u % 3 ? "Supply Co, Inc" : "");
  std::snprintf(address, sizeof address, "%u %s", 1 + u * 37 % 9999, streets[u % 6]);
  std::snprintf(zip, sizeof zip, "%05u-%04u", 1000 + u * 89 % 98999, u * 13 % 9999);
  std::snprintf(phone, sizeof phone, "%03u-555-%04u", 200 + u % 799, u * 7 % 9999);
  std::snprintf(amount, sizeof amount, "%9.2f", double(u * 1237 % 100000) / 100.0);
  std::snprintf(joined, sizeof joined, "%04u%02u%02u", 1950 + u % 70, 1 + u % 12, 1 + u % 28);
  const char* values[] = {first[u % 7], last[u / 3 % 8], company, address, cities[u / 5 % 6],
                          states[u % 9], zip,           phone,   amount,  joined};
  *out++ = ' ';
  for (int c = 0; c < kColumnCount; ++c) {
    size_t length = std::min(std::strlen(values[c]), size_t(kColumns[c].width));
    std::memset(out, ' ', size_t(kColumns[c].width));
    std::memcpy(out, values[c], length);
    out += kColumns[c].width;
  }
}

// A dBase III table written byte by byte: it is the input, not what is measured.
struct Table {
  std::string path = Folder() + "/LIST.DBF";
  Table() {
    std::vector<char> header(32 + 32 * kColumnCount + 1, '\0');
    header[0] = 0x03;
    header[1] = 126, header[2] = 1, header[3] = 1;
    uint32_t count = kRecords;
    uint16_t headerLength = uint16_t(header.size()), recordLength = kRecordLength;
    std::memcpy(&header[4], &count, 4);
    std::memcpy(&header[8], &headerLength, 2);
    std::memcpy(&header[10], &recordLength, 2);
    for (int c = 0; c < kColumnCount; ++c) {
      char* d = &header[32 + 32 * size_t(c)];
      std::strncpy(d, kColumns[c].name, 10);
      d[11] = kColumns[c].type;
      d[16] = char(kColumns[c].width);
      d[17] = char(kColumns[c].decimals);
    }
    header.back() = '\r';
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) std::abort();
    std::fwrite(header.data(), 1, header.size(), file);
    char record[kRecordLength];
    for (int32_t r = 0; r < kRecords; ++r) {
      RecordImage(r, record);
      std::fwrite(record, 1, sizeof record, file);
    }
    std::fputc(0x1A, file);
    if (std::fclose(file) != 0) std::abort();
  }
};

const Table& TheTable() {
  static const Table table;
  return table;
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// --- the floor: stdio in, stdio out, the same bytes as the program's comma-delimited file ---

void AppendQuoted(std::string& line, const char* value, size_t length) {
  line += '"';
  for (size_t i = 0; i < length; ++i) {
    line += value[i];
    if (value[i] == '"') line += '"';
  }
  line += '"';
}

void StdioExport(const std::string& from, const std::string& to) {
  FILE* in = std::fopen(from.c_str(), "rb");
  FILE* out = std::fopen(to.c_str(), "wb");
  if (!in || !out) std::abort();
  unsigned char head[32];
  if (std::fread(head, 1, 32, in) != 32) std::abort();
  uint16_t headerLength = uint16_t(head[8] | head[9] << 8), recordLength = uint16_t(head[10] | head[11] << 8);
  uint32_t count = uint32_t(head[4] | head[5] << 8 | head[6] << 16 | uint32_t(head[7]) << 24);
  std::fseek(in, headerLength, SEEK_SET);
  std::vector<char> record(recordLength);
  std::string line;
  for (uint32_t r = 0; r < count && std::fread(record.data(), 1, recordLength, in) == recordLength; ++r) {
    line.clear();
    const char* field = record.data() + 1;
    for (int c = 0; c < kColumnCount; ++c) {
      size_t length = size_t(kColumns[c].width);
      const char* value = field;
      field += length;
      while (length > 0 && (unsigned char)value[length - 1] <= ' ') --length;
      if (kColumns[c].type == 'N')
        while (length > 0 && *value == ' ') ++value, --length;
      if (c) line += ',';
      if (kColumns[c].type == 'D' && length == 8) {
        char date[11] = {value[4], value[5], '/', value[6], value[7], '/', value[0], value[1], value[2], value[3], 0};
        AppendQuoted(line, date, 10);
      } else {
        AppendQuoted(line, value, length);
      }
    }
    line += "\r\n";
    std::fwrite(line.data(), 1, line.size(), out);
  }
  std::fclose(in);
  if (std::fclose(out) != 0) std::abort();
}

std::string& FloorBytes() {
  static std::string bytes;
  return bytes;
}

// Only the comma-delimited file has the floor's bytes; a fixed-length one is named as such.
void Compare(benchmark::State& state, const std::string& path) {
  state.SetLabel(state.range(0) == kExportFixed ? "fixed-length" : "comma-delimited");
  if (FloorBytes().empty() || state.range(0) != kExportComma) return;
  if (ReadAll(path) != FloorBytes()) state.SkipWithError(("the output differs from the floor's: " + path).c_str());
}

void BM_StdioFloor(benchmark::State& state) {
  const std::string& table = TheTable().path;
  std::string out = Folder() + "/FLOOR.CSV";
  for (auto _ : state) StdioExport(table, out);
  FloorBytes() = ReadAll(out);
  state.SetItemsProcessed(state.iterations() * kRecords);
}

// --- the program: a list window of vt32, headless ---

struct Program {
  std::unique_ptr<CKR8W32App> app;
  CString line;
  Program() {
    setenv("VANTREL_DISPLAY", "headless", 1);
    std::string registry = Folder() + "/registry";
    mkdir(registry.c_str(), 0700);
    setenv("VANTREL_REGISTRY", registry.c_str(), 1);
    JobStore::SetStoreFolder(Folder().c_str());
    std::ofstream(Folder() + "/VT_DAT.xml") << "<?xml version=\"1.0\"?>\r\n<VT_DAT>\r\n</VT_DAT>\r\n";
    wininet::setConnectedState(wininet::ConnectedState::Online);
    // No box may wait for an answer in a benchmark: each is named and cancelled.
    win32::setModalIdleHandler([](HWND dialog) {
      char caption[256] = {};
      ::GetWindowTextA(dialog, caption, sizeof caption);
      std::fprintf(stderr, "box \"%s\" cancelled\n", caption);
      ::EndDialog(dialog, IDCANCEL);
      return true;
    });
    register_shared_controls_resources();
    register_vt32_shell_resources();
    register_listmgr_browse_resources();
    app = std::make_unique<CKR8W32App>();
    line = TheTable().path.c_str();
    app->m_lpCmdLine = line.GetBuffer(line.GetLength());
    if (!app->InitInstance()) std::abort();
    Pump();
    if (!Document() || !Document()->GetFileObject()) std::abort();
  }
  static void Pump() {
    MSG message;
    while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      ::TranslateMessage(&message);
      ::DispatchMessageA(&message);
    }
  }
  CMDIChildWnd* Child() {
    auto* main = dynamic_cast<CMainFrame*>(app->m_pMainWnd);
    return main ? main->MDIGetActive() : nullptr;
  }
  CKR8W32Doc* Document() { return Child() ? dynamic_cast<CKR8W32Doc*>(Child()->GetActiveDocument()) : nullptr; }
  CView* View() { return Child() ? Child()->GetActiveView() : nullptr; }
};

Program& TheProgram() {
  static Program program;
  return program;
}

// The benchmark's argument is the export's file type: comma-delimited or fixed-length.
ExportNthOptions ExportOptions(const std::string& path, int64_t fileType) {
  ExportNthOptions options{};
  std::strncpy(options.path, path.c_str(), sizeof options.path - 1);
  options.fileType = static_cast<decltype(options.fileType)>(fileType);
  options.selection = kSelectAll;
  return options;
}

std::vector<FieldDescriptor> Descriptors() {
  std::vector<FieldDescriptor> fields(kColumnCount + 1);
  for (int c = 0; c < kColumnCount; ++c) {
    std::strncpy(fields[size_t(c)].name, kColumns[c].name, 11);
    fields[size_t(c)].type = kColumns[c].type;
    fields[size_t(c)].length = kColumns[c].width;
    fields[size_t(c)].decimals = kColumns[c].decimals;
  }
  return fields;
}

void BM_ExportScreenSteps(benchmark::State& state) {
  Program& program = TheProgram();
  std::string out = Folder() + (state.range(0) == kExportFixed ? "/SCREEN.TXT" : "/SCREEN.CSV");
  std::vector<FieldDescriptor> fields = Descriptors();
  int64_t exported = 0;
  for (auto _ : state) {
    CView* listView = program.View();
    auto* progress = dynamic_cast<dBExportImportProc*>(CreateListScreen(listView, RUNTIME_CLASS(dBExportImportProc)));
    if (!progress) std::abort();
    uint8_t failed = 0;
    progress->SetupSelectiveExport(ExportOptions(out, state.range(0)), fields.data(), kColumnCount, &failed);
    if (failed) std::abort();
    HWND progressWindow = progress->m_hWnd;
    ShowListScreen(listView, progress);
    // The screen's own chain runs until the result screen replaces it.
    while (::IsWindow(progressWindow)) {
      MSG message;
      if (!::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) continue;
      ::TranslateMessage(&message);
      ::DispatchMessageA(&message);
    }
    state.PauseTiming();
    if (!dynamic_cast<nthrecselresult*>(program.View())) std::abort();
    exported = kRecords;
    program.View()->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_RESULT_OK, BN_CLICKED), 0);
    Program::Pump();
    state.ResumeTiming();
  }
  Compare(state, out);
  state.counters["exported"] = double(exported);
  state.SetItemsProcessed(state.iterations() * kRecords);
}

void BM_ExportRecordLoop(benchmark::State& state) {
  Program& program = TheProgram();
  FileObject& list = *program.Document()->GetFileObject();
  std::string out = Folder() + (state.range(0) == kExportFixed ? "/LOOP.TXT" : "/LOOP.CSV");
  std::vector<FieldDescriptor> fields = Descriptors();
  int64_t exported = 0;
  for (auto _ : state) {
    ExportImportRun run;
    if (!run.SetupSelectiveExport(list, ExportOptions(out, state.range(0)), fields.data(), kColumnCount)) std::abort();
    run.Begin();
    while (run.ProcessRecord()) {
    }
    exported = run.GetExported();
    if (!run.Finish(false)) std::abort();
  }
  Compare(state, out);
  state.counters["exported"] = double(exported);
  state.SetItemsProcessed(state.iterations() * kRecords);
}

const char kPython[] = R"(import csv, sys
from dbfread import DBF
table = DBF(sys.argv[1], raw=True)
with open(sys.argv[2], 'w', newline='', encoding='latin-1') as out:
    writer = csv.writer(out, quoting=csv.QUOTE_ALL, lineterminator='\r\n')
    types = [f.type for f in table.fields]
    for record in table:
        row = []
        for kind, value in zip(types, record.values()):
            text = value.rstrip(bytes(range(33))).decode('latin-1')
            if kind == 'N':
                text = text.lstrip(' ')
            elif kind == 'D' and len(text) == 8:
                text = text[4:6] + '/' + text[6:8] + '/' + text[0:4]
            row.append(text)
        writer.writerow(row)
)";

void BM_PythonDbfreadCsv(benchmark::State& state) {
  const std::string& table = TheTable().path;
  std::string script = Folder() + "/export.py", out = Folder() + "/PYTHON.CSV";
  std::ofstream(script) << kPython;
  std::string command = "/usr/bin/python3 '" + script + "' '" + table + "' '" + out + "'";
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    if (std::system(command.c_str()) != 0) {
      state.SkipWithError("/usr/bin/python3 with dbfread (Debian's python3-dbfread) did not run");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  Compare(state, out);
  state.SetItemsProcessed(state.iterations() * kRecords);
}

}  // namespace

// The floor first, so that every later output is compared with its bytes; then the sides take
// turns round by round, so that a change of load on the machine meets all of them.
BENCHMARK(BM_StdioFloor)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ExportScreenSteps)->Arg(kExportComma)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ExportScreenSteps)->Arg(kExportFixed)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ExportRecordLoop)->Arg(kExportComma)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ExportRecordLoop)->Arg(kExportFixed)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_StdioFloor)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PythonDbfreadCsv)->Arg(kExportComma)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_ExportScreenSteps)->Arg(kExportComma)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ExportScreenSteps)->Arg(kExportFixed)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ExportRecordLoop)->Arg(kExportComma)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ExportRecordLoop)->Arg(kExportFixed)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_StdioFloor)->Unit(benchmark::kMillisecond)->Iterations(1);
