// Reading every value of a 1,000,000-row, 10-column .xlsx workbook: through AdoExcelObj (the
// program's list format over the ADO layer's workbook provider) and, as the peer, through
// openpyxl's read-only mode in a child process (/usr/bin/python3, Debian's python3-openpyxl),
// in the same run. The workbook is written once by openpyxl (write-only mode) and kept in the
// temporary folder. items_per_second is rows per second; the child's time includes starting
// Python and importing openpyxl (about a tenth of a second), as a user running it would pay.
// Each side also reports its peak resident memory while it reads (peak_bytes): this process's
// high-water mark, reset before the reading, and the child's maximum resident size.
#include <benchmark/benchmark.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "AdoExcelObj.h"
#include "FieldList.h"

namespace {

constexpr int kRows = 1000000;

std::string workbookPath() {
  const char* tmp = getenv("TMPDIR");
  return std::string(tmp && *tmp ? tmp : "/tmp") + "/vantrel_bench_1m.xlsx";
}

bool ensureWorkbook() {
  static bool ready = [] {
    struct stat info;
    if (stat(workbookPath().c_str(), &info) == 0 && info.st_size > 0) return true;
    std::string program =
        "import datetime, openpyxl, sys\n"
        "book = openpyxl.Workbook(write_only=True)\n"
        "sheet = book.create_sheet('Customers')\n"
        "sheet.append(['First', 'Last', 'Company', 'Address', 'City', 'State', 'Zip', 'Amount', 'Joined', 'Active'])\n"
        "first = ['Mary', 'John', 'Patricia', 'Robert', 'Linda', 'Michael', 'Barbara', 'William']\n"
        "last = ['Smith', 'Johnson', 'Williams', 'Brown', 'Jones', 'Garcia', 'Miller', 'Davis', 'Wilson']\n"
        "cities = ['Springfield', 'Riverside', 'Franklin', 'Greenville', 'Bristol', 'Clinton', 'Salem']\n"
        "for i in range(" + std::to_string(kRows) + "):\n"
        "    sheet.append([first[i % 8], last[i % 9], last[i // 3 % 9] + ' Supply Co', '%d Main St' % (1 + i * 37 % 9999),\n"
        "                  cities[i % 7], 'MA', 10000 + i * 7 % 89999, round(i * 1.37 % 1000, 2),\n"
        "                  datetime.datetime(2000 + i % 20, 1 + i % 12, 1 + i % 28), i % 2 == 0])\n"
        "book.save(sys.argv[1])\n";
    std::string script = workbookPath() + ".make.py";
    FILE* file = fopen(script.c_str(), "w");
    if (!file) return false;
    fputs(program.c_str(), file);
    fclose(file);
    std::string command = "/usr/bin/python3 '" + script + "' '" + workbookPath() + "'";
    return system(command.c_str()) == 0;
  }();
  return ready;
}

// The process's resident high-water mark starts again from what is resident now (Linux).
void resetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

double peakMemoryBytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.compare(0, 6, "VmHWM:") == 0) return std::atof(line.c_str() + 6) * 1024;
  return 0;
}

void BM_AdoExcelObj_ReadEveryValue(benchmark::State& state) {
  if (!ensureWorkbook()) {
    state.SkipWithError("the workbook could not be made (python3-openpyxl)");
    return;
  }
  int64_t rows = 0;
  size_t characters = 0;
  double peak = 0;
  for (auto _ : state) {
    resetPeakMemory();
    AdoExcelObj list;
    FieldList fields;
    if (!list.Open(workbookPath().c_str()) || !list.OpenTable("Customers$")) {
      state.SkipWithError(list.GetErrorText());
      return;
    }
    list.SetFieldList(&fields);
    list.BuildFieldMap();
    int16_t columns = list.GetFieldCount();
    char value[256];
    list.Reset();
    while (list.ReadNext()) {
      for (int16_t column = 0; column < columns; ++column) {
        list.GetField(column, value);
        characters += value[0] != 0;
      }
      ++rows;
    }
    peak = std::max(peak, peakMemoryBytes());
    list.Close();
  }
  benchmark::DoNotOptimize(characters);
  state.SetItemsProcessed(rows);
  state.counters["peak_bytes"] = peak;
}

void BM_Openpyxl_ReadOnly_ReadEveryValue(benchmark::State& state) {
  if (!ensureWorkbook()) {
    state.SkipWithError("the workbook could not be made (python3-openpyxl)");
    return;
  }
  std::string command =
      "/usr/bin/python3 -c \"import openpyxl, sys\n"
      "book = openpyxl.load_workbook(sys.argv[1], read_only=True)\n"
      "rows = 0\n"
      "for row in book['Customers'].iter_rows(min_row=2, values_only=True):\n"
      "    for value in row: str(value)\n"
      "    rows += 1\n"
      "import resource\n"
      "print(rows, resource.getrusage(resource.RUSAGE_SELF).ru_maxrss)\" '" + workbookPath() + "'";
  int64_t rows = 0;
  double peak = 0;
  for (auto _ : state) {
    FILE* pipe = popen(command.c_str(), "r");
    long counted = 0, peakKilobytes = 0;
    if (!pipe || fscanf(pipe, "%ld %ld", &counted, &peakKilobytes) != 2) {
      if (pipe) pclose(pipe);
      state.SkipWithError("openpyxl failed");
      return;
    }
    pclose(pipe);
    rows += counted;
    peak = std::max(peak, double(peakKilobytes) * 1024);
  }
  state.SetItemsProcessed(rows);
  state.counters["peak_bytes"] = peak;
}

}  // namespace

BENCHMARK(BM_AdoExcelObj_ReadEveryValue)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_Openpyxl_ReadOnly_ReadEveryValue)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
