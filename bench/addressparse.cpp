// The address-line parser on one core: over 100,000 generated delivery lines (street, unit, box,
// route, military and Puerto Rico forms), ParseAddressLine alone and with every alternative
// reading walked, and over the evaluation set of labelled delivery lines. Then the accuracy
// table, per field and whole line, beside the peer npm parse-address run by node on the same
// lines in the same run: on the evaluation set (tests/data/delivery-lines.tsv), on its lines
// without a last line, and on the 62 labelled lines of the peer's own test table (read as data).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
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
  // The line cut to the parser's limit, as a formatted print into the buffer would cut it, but
  // without its cost in the measured loop.
  char buffer[cAddressLineParser::kLineLimit + 1];
  size_t length = std::min(line.text.size(), sizeof buffer - 1);
  memcpy(buffer, line.text.data(), length);
  buffer[length] = '\0';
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

// ---- accuracy on the labelled lines, beside the peer ----------------------------------------

std::string upper(std::string text) {
  for (char& c : text) c = char(toupper((unsigned char)c));
  while (!text.empty() && (text.back() == '.' || text.back() == ' ')) text.pop_back();
  return text;
}

enum Field { kNumber, kPre, kStreet, kSuffix, kPost, kUnitName, kUnitNumber, kFieldCount };
const char* const kFieldNames[kFieldCount] = {"house number", "predirectional", "street name", "suffix",
                                              "postdirectional", "unit designator", "unit number"};

struct LabelledLine {
  std::string delivery, last, state;
  std::string fields[kFieldCount];
};
using Parts = std::vector<std::string>;

// The state of a last line ("Springfield, IL 62704"): its last two-letter word.
std::string stateOf(const std::string& last) {
  std::string state, word;
  std::stringstream words(last);
  while (words >> word) {
    while (!word.empty() && (word.back() == ',' || word.back() == '.')) word.pop_back();
    if (word.size() == 2 && isalpha((unsigned char)word[0]) && isalpha((unsigned char)word[1])) state = upper(word);
  }
  return state;
}

// Rows of tab-separated columns: the delivery line, with withLastLine its last line, then the
// seven labels; ";" lines are comments.
std::vector<LabelledLine> readLabelled(const char* path, bool withLastLine) {
  std::vector<LabelledLine> lines;
  std::ifstream in(path);
  for (std::string row; std::getline(in, row);) {
    if (row.empty() || row[0] == ';') continue;
    std::vector<std::string> columns;
    std::stringstream split(row);
    for (std::string column; std::getline(split, column, '\t');) columns.push_back(column);
    columns.resize(size_t(kFieldCount) + (withLastLine ? 2 : 1));
    LabelledLine line;
    size_t c = 0;
    line.delivery = columns[c++];
    if (withLastLine) line.last = columns[c++];
    line.state = stateOf(line.last);
    for (int f = 0; f < kFieldCount; ++f) line.fields[f] = columns[c++];
    lines.push_back(line);
  }
  if (lines.empty()) fprintf(stderr, "no labelled lines in %s\n", path);
  return lines;
}

const std::vector<LabelledLine>& evaluationSet() {
  static const std::vector<LabelledLine> lines = readLabelled(VANTREL_DELIVERY_LINES, true);
  return lines;
}

const std::vector<LabelledLine>& smallTable() {
  static const std::vector<LabelledLine> lines = readLabelled(VANTREL_LABELLED_LINES, false);
  return lines;
}

// A part in its USPS standard form, the way the parser writes it.
std::string standardPart(cAddressLineParser& p, Field field, const std::string& text) {
  char word[cAddressLineParser::kTokenBytes];
  snprintf(word, sizeof word, "%s", upper(text).c_str());
  for (char* c = word; *c; ++c)
    if (*c == '.') memmove(c, c + 1, strlen(c));
  if (field == kSuffix) p.StandardizeSuffix(word);
  if (field == kPre || field == kPost) p.AbbreviateDirectional(word);
  if (field == kUnitName) p.AbbreviateUnitWord(word);
  return word;
}

Parts ourParts(cAddressLineParser& p, const LabelledLine& line) {
  AddressWorkRecord record;
  parseLine(p, {line.delivery, line.state, 0}, record);
  return {record.AddressRange, record.PreDirection, record.StreetName,  record.Suffix,
          record.PostDirection, record.SuiteName,  record.SuiteRange};
}

// What the peer reads: the delivery line and its last line as one text.
std::string peerText(const LabelledLine& line) { return line.last.empty() ? line.delivery : line.delivery + ", " + line.last; }

// The peer's parts of every line, and its rate in lines a second, from one node run.
std::vector<Parts> peerParts(const std::vector<LabelledLine>& lines, double* rate) {
  *rate = 0;
  const char* folder = getenv("TMPDIR");
  std::string path = std::string(folder && *folder ? folder : "/tmp") + "/bench_addressparse_peer_lines.txt";
  {
    std::ofstream out(path);
    for (const LabelledLine& line : lines) out << peerText(line) << "\n";
  }
  std::string command = std::string(VANTREL_NODE) + " " + VANTREL_PEER_SCRIPT + " " + VANTREL_PARSE_ADDRESS_DIR + " " + path;
  std::vector<Parts> parts;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char row[1024];
    while (fgets(row, sizeof row, pipe)) {
      std::string text(row);
      if (!text.empty() && text.back() == '\n') text.pop_back();
      if (sscanf(text.c_str(), "rate %lf", rate) == 1) continue;
      Parts columns;
      std::stringstream split(text);
      for (std::string column; std::getline(split, column, '\t');) columns.push_back(column);
      columns.resize(kFieldCount);
      parts.push_back(columns);
    }
    if (pclose(pipe) != 0) fprintf(stderr, "the peer (npm parse-address under node) did not run\n");
  }
  std::remove(path.c_str());
  if (parts.size() != lines.size()) parts.assign(lines.size(), Parts(kFieldCount));
  return parts;
}

struct Score {
  int equal[kFieldCount] = {};
  int whole = 0, lines = 0;
};

// Equal to the label after USPS standardisation, ignoring case; "#" as the label's designator
// also counts as none.
void addToScore(cAddressLineParser& p, const LabelledLine& line, const Parts& parts, Score& score) {
  bool allEqual = true;
  for (int f = 0; f < kFieldCount; ++f) {
    std::string label = standardPart(p, Field(f), line.fields[f]);
    std::string parsed = standardPart(p, Field(f), parts[size_t(f)]);
    if (f == kUnitName && label == "#" && parsed.empty()) label.clear();
    bool equal = parsed == label;
    score.equal[f] += equal;
    allEqual &= equal;
  }
  score.whole += allEqual;
  ++score.lines;
}

double share(int count, int lines) { return lines ? 100.0 * count / lines : 0; }

void BM_ParseEvaluationLines(benchmark::State& state) {
  std::vector<Line> lines;
  for (const LabelledLine& line : evaluationSet()) lines.push_back({line.delivery, line.state, 0});
  cAddressLineParser& p = parser();
  AddressWorkRecord record;
  size_t n = 0;
  for (auto _ : state) {
    parseLine(p, lines[n++ % lines.size()], record);
    benchmark::DoNotOptimize(record.StreetName[0]);
  }
  state.counters["lines/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ParseEvaluationLines)->Iterations(20000)->Unit(benchmark::kMicrosecond);

// The accuracy table: the evaluation set whole, its lines without a last line, and the small
// table of the peer's own test, each for this parser and the peer.
void reportAccuracy() {
  cAddressLineParser& p = parser();
  struct Column {
    const char* title;
    const std::vector<LabelledLine>* lines;
    bool bareOnly;
    Score ours, peer;
  } columns[] = {{"evaluation set", &evaluationSet(), false, {}, {}},
                 {"bare delivery lines", &evaluationSet(), true, {}, {}},
                 {"62-line small table", &smallTable(), false, {}, {}}};
  double rate = 0, smallRate = 0;
  std::vector<Parts> evaluationPeer = peerParts(evaluationSet(), &rate);
  std::vector<Parts> smallPeer = peerParts(smallTable(), &smallRate);
  for (Column& column : columns) {
    const std::vector<Parts>& peer = column.lines == &smallTable() ? smallPeer : evaluationPeer;
    for (size_t i = 0; i < column.lines->size(); ++i) {
      const LabelledLine& line = (*column.lines)[i];
      if (column.bareOnly && !line.last.empty()) continue;
      addToScore(p, line, ourParts(p, line), column.ours);
      addToScore(p, line, peer[i], column.peer);
    }
  }
  printf("\nAccuracy (equal to the label after USPS standardisation, ignoring case): this parser / npm parse-address\n");
  printf("  %-16s", "");
  for (const Column& column : columns) printf("  %-13s (%4d)", column.title, column.ours.lines);
  printf("\n");
  for (int f = 0; f <= kFieldCount; ++f) {
    printf("  %-16s", f < kFieldCount ? kFieldNames[f] : "whole line");
    for (const Column& column : columns) {
      int ours = f < kFieldCount ? column.ours.equal[f] : column.ours.whole;
      int peer = f < kFieldCount ? column.peer.equal[f] : column.peer.whole;
      printf("  %5.1f%% / %5.1f%%   ", share(ours, column.ours.lines), share(peer, column.peer.lines));
    }
    printf("\n");
  }
  printf("npm parse-address on the evaluation set: %.0f lines/s (node, one core)\n", rate);
}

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
// --probe parses the lines of standard input and prints each record.
int dumpReadings(const char* file) {
  FILE* out = std::fopen(file, "w");
  if (!out) return 1;
  std::vector<Line> all = streetLines();
  for (const LabelledLine& line : smallTable()) all.push_back({line.delivery, line.state, 0});
  for (const LabelledLine& line : evaluationSet()) all.push_back({line.delivery, line.state, 0});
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
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--dump=", 7) == 0) return dumpReadings(argv[i] + 7);
    if (std::strcmp(argv[i], "--probe") == 0) {
      for (std::string text; std::getline(std::cin, text);) {
        AddressWorkRecord record;
        parseLine(parser(), {text, "", 0}, record);
        dumpRecord(stdout, text.c_str(), record);
      }
      return 0;
    }
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  reportAccuracy();
  return 0;
}
