// The address-line parser over 100,000 generated delivery lines (street, unit, box, route,
// military and Puerto Rico forms) on one core: ParseAddressLine alone, and with every
// alternative reading walked. A third run prints the accuracy table on the held-out labelled
// delivery lines (read as data from npm parse-address's test table): per field, the share of
// lines whose parsed part equals the label after USPS standardisation, ignoring case.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cAddressLineParser.h"
#include "cStreetProcessor.h"

namespace {

struct Line {
  std::string text, state;
  int zip;
};

const std::vector<Line>& streetLines() {
  static const std::vector<Line> lines = [] {
    std::vector<Line> out;
    std::ifstream in(VANTREL_BENCH_STREET_LINES);
    std::string row;
    while (std::getline(in, row)) {
      std::stringstream columns(row);
      Line line;
      std::string zip;
      std::getline(columns, line.text, '\t');
      std::getline(columns, line.state, '\t');
      std::getline(columns, zip, '\t');
      line.zip = atoi(zip.c_str());
      out.push_back(line);
    }
    if (out.empty()) fprintf(stderr, "no lines in %s\n", VANTREL_BENCH_STREET_LINES);
    return out;
  }();
  return lines;
}

cAddressLineParser& parser() {
  static cAddressLineParser* instance = [] {
    auto* p = new cAddressLineParser(true);
    p->Initialize(VANTREL_SUFFIX_FOLDER);
    return p;
  }();
  return *instance;
}

void parseLine(cAddressLineParser& p, const Line& line, AddressWorkRecord& record) {
  char buffer[cAddressLineParser::kLineLimit + 1];
  snprintf(buffer, sizeof buffer, "%s", line.text.c_str());
  memset(&record, 0, sizeof record);
  record.ZipNumber = line.zip;
  p.ParseAddressLine(buffer, record, line.state.c_str());
}

void BM_ParseAddressLine(benchmark::State& state) {
  const auto& lines = streetLines();
  cAddressLineParser& p = parser();
  AddressWorkRecord record;
  size_t n = 0;
  for (auto _ : state) {
    parseLine(p, lines[n++ % lines.size()], record);
    benchmark::DoNotOptimize(record.StreetName[0]);
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["lines/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ParseAddressLine)->Iterations(100000)->Unit(benchmark::kMicrosecond);

void BM_ParseWithEveryAlternative(benchmark::State& state) {
  const auto& lines = streetLines();
  cAddressLineParser& p = parser();
  AddressWorkRecord record;
  size_t n = 0, readings = 0;
  for (auto _ : state) {
    parseLine(p, lines[n++ % lines.size()], record);
    while (p.ParseNextAlternative(record)) ++readings;
    benchmark::DoNotOptimize(record.StreetName[0]);
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["lines/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["alternatives/line"] = double(readings) / double(state.iterations());
}
BENCHMARK(BM_ParseWithEveryAlternative)->Iterations(100000)->Unit(benchmark::kMicrosecond);

// ---- accuracy on the labelled lines ----------------------------------------------------------

std::string upper(std::string text) {
  for (char& c : text) c = char(toupper((unsigned char)c));
  while (!text.empty() && (text.back() == '.' || text.back() == ' ')) text.pop_back();
  return text;
}

enum Field { kNumber, kPre, kStreet, kSuffix, kPost, kUnitName, kUnitNumber, kFieldCount };
const char* const kFieldNames[kFieldCount] = {"house number", "predirectional", "street name", "suffix",
                                              "postdirectional", "unit designator", "unit number"};

// A label in its USPS standard form, the way the parser writes the part.
std::string standardLabel(cAddressLineParser& p, Field field, const std::string& label) {
  char word[cAddressLineParser::kTokenBytes];
  snprintf(word, sizeof word, "%s", upper(label).c_str());
  for (char* c = word; *c; ++c)
    if (*c == '.') memmove(c, c + 1, strlen(c));
  if (field == kSuffix) p.StandardizeSuffix(word);
  if (field == kPre || field == kPost) p.AbbreviateDirectional(word);
  if (field == kUnitName) p.AbbreviateUnitWord(word);
  return word;
}

void BM_LabelledAccuracy(benchmark::State& state) {
  std::ifstream in(VANTREL_LABELLED_LINES);
  std::vector<std::vector<std::string>> rows;
  std::string row;
  while (std::getline(in, row)) {
    std::vector<std::string> columns;
    std::stringstream split(row);
    std::string column;
    while (std::getline(split, column, '\t')) columns.push_back(column);
    columns.resize(1 + kFieldCount);
    rows.push_back(columns);
  }
  int equal[kFieldCount] = {};
  cAddressLineParser& p = parser();
  for (auto _ : state) {
    for (const auto& columns : rows) {
      AddressWorkRecord record;
      parseLine(p, {columns[0], "", 0}, record);
      const char* parsed[kFieldCount] = {record.AddressRange, record.PreDirection, record.StreetName, record.Suffix,
                                         record.PostDirection, record.SuiteName, record.SuiteRange};
      for (int f = 0; f < kFieldCount; ++f) {
        std::string label = standardLabel(p, Field(f), columns[1 + f]);
        if (f == kUnitName && label == "#" && upper(parsed[f]).empty()) label.clear();
        if (upper(parsed[f]) == label) ++equal[f];
      }
    }
  }
  printf("\nAccuracy on %zu labelled delivery lines (equal to the label after USPS standardisation):\n",
         rows.size());
  for (int f = 0; f < kFieldCount; ++f) {
    double share = rows.empty() ? 0 : 100.0 * equal[f] / double(rows.size());
    printf("  %-16s %3d of %zu  %5.1f%%\n", kFieldNames[f], equal[f], rows.size(), share);
    state.counters[kFieldNames[f]] = share;
  }
}
BENCHMARK(BM_LabelledAccuracy)->Iterations(1);

// ---- every reading, for a byte-for-byte check of a change ------------------------------------

// Lines the generated set lacks: punctuation only, care-of lines, long and repeated words.
const char* const kDumpExtras[] = {
    "", " ", ".-.", "#", "-", "C/O JOHN SMITH", "ATTN BILLING 100 MAIN ST", "123 N MAIN ST APT 4", "RR 2 BOX 45",
    "PSC 1234 BOX 56", "PO BOX 123", "GENERAL DELIVERY", "N123W456 MAIN ST", "123 1/2 MAIN ST", "1 3 CR Q 1 3 CR Q",
    "100 W 12 ST AVENUE AVENUE", "123 N S E W ST", "CALLE 5 # 12 URB LAS VEGAS", "HC 1 BOX 2",
    "STAR RTE 4 BOX 9", "100 MAIN ST STE 200 PMB 7", "12-34 56TH AVE", "1ST AVE", "ONE TWENTY THIRD ST",
    "1 MAIN PLZ", "12-14 ELM ST", "12-34 ELM ST", "5-123 MAIN ST", "100 W 12 ST", "12 REAR 2 FL", "#12 MAIN ST",
    "APT #12", "N 123 W 456", "BLQ 12 CASA 5", "123 CALLE SOL URB LAS GLADIOLAS", "100 FT WORTH ST", "121/2 MAIN ST",
    "2 ND ST", "123 A MAIN ST", "12-A MAIN ST", "TWENTY-ONE MAIN ST", "12-1/2 MAIN ST", "1 RURAL ROUTE 2",
    "100 NORTH WOOD DR", "10 SPRING HILL RD", "100 MAIN AVE", "P O BOX 5", "R R 2 BOX 7", "* RTE 3 BOX 4",
    "GEN DEL", "CARE OF JOHN", "U S HWY 1", "F M 1960", "H C 2 BOX 3", "100 MAIN ST 2 FL", "12 ST APT 4"};

void dumpRecord(FILE* out, const char* tag, const AddressWorkRecord& r) {
  std::fprintf(out, "%s\t%s|%s|%s|%s|%s|%s|%s|%s|%s|%s|%s|%d|%s\n", tag, r.AddressRange, r.PreDirection, r.StreetName,
               r.Suffix, r.PostDirection, r.SuiteName, r.SuiteRange, r.PrivateMailboxName, r.PrivateMailboxNumber,
               r.Garbage, r.ChangeCode, int(r.MilitaryFlag), r.Urbanization);
}

// --dump=FILE writes, for every generated and labelled line and a few odd ones, each reading of
// the street processor and each record of the address-line parser with its alternatives.
int dumpReadings(const char* file) {
  FILE* out = std::fopen(file, "w");
  if (!out) return 1;
  std::vector<Line> all = streetLines();
  std::ifstream labelled(VANTREL_LABELLED_LINES);
  for (std::string row; std::getline(labelled, row);) all.push_back({row.substr(0, row.find('\t')), "", 0});
  for (const char* extra : kDumpExtras) all.push_back({extra, "", 0});
  cStreetProcessor processor;
  processor.Initialize(VANTREL_SUFFIX_FOLDER);
  cAddressLineParser& p = parser();
  for (const Line& line : all) {
    std::fprintf(out, "LINE\t%s\t%s\t%d\n", line.text.c_str(), line.state.c_str(), line.zip);
    processor.Reset();
    processor.SetLine(line.text.c_str());
    processor.SetState(line.state.c_str());
    processor.SetZip(line.zip ? std::to_string(line.zip).c_str() : "");
    while (processor.NextResult()) {
      std::fprintf(out, "S");
      for (int part = 0; part < cStreetProcessor::kPartCount; ++part)
        std::fprintf(out, "|%s", processor.GetPart(cStreetProcessor::Part(part)));
      std::fprintf(out, "|%d|%llx\n", processor.GetResultType(), (unsigned long long)processor.GetOptionsInForce());
    }
    AddressWorkRecord record;
    parseLine(p, line, record);
    dumpRecord(out, "P", record);
    while (p.ParseNextAlternative(record)) dumpRecord(out, "A", record);
  }
  return std::fclose(out) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], "--dump=", 7) == 0) return dumpReadings(argv[i] + 7);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
