// Names per second of vkName::Parse (genders, casing and salutation included) on one core, side
// by side with python-nameparser over the same names in the same run, and the accuracy of both:
// over the names the build makes from the component's own tables (bin/NameData/bench-names.tsv,
// the generated set) and over the names labelled by hand (namecomp/tests/data/real-names.tsv,
// copied beside it), those as written, all in Windows-1252 and all in UTF-8 with EncodingType
// UTF-8 set as a client with a UTF-8 list sets it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "vkName.h"

namespace {

struct LabelledName {
  std::string label, full, parts[7];  // prefix, first, middle, last, suffix, first2, last2
};

std::string dataFolder() {
  char self[4096];
  ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
  std::string path(self, length > 0 ? size_t(length) : 0);
  return path.substr(0, path.rfind('/')) + "/NameData";
}

std::vector<LabelledName> readNames(const std::string& file) {
  std::vector<LabelledName> rows;
  std::ifstream in(dataFolder() + "/" + file);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    std::stringstream split(line);
    std::string field;
    while (std::getline(split, field, '\t')) fields.push_back(field);
    fields.resize(9);
    LabelledName row{fields[0], fields[1], {}};
    for (int i = 0; i < 7; ++i) row.parts[i] = fields[size_t(i) + 2];
    rows.push_back(row);
  }
  return rows;
}

const std::vector<LabelledName>& names() {
  static std::vector<LabelledName> all = readNames("bench-names.tsv");
  return all;
}

// Whether the text is well-formed UTF-8 with a byte above 0x7F (the lines of the real set in
// UTF-8); the others are Windows-1252.
bool utf8Line(const std::string& text) {
  bool high = false;
  for (size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    high = true;
    size_t more = c >= 0xC2 && c <= 0xDF ? 1 : c >= 0xE0 && c <= 0xEF ? 2 : c >= 0xF0 && c <= 0xF4 ? 3 : 0;
    if (!more || i + more >= text.size() + 1) return false;
    for (size_t k = 1; k <= more; ++k)
      if (i + k >= text.size() || (static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    i += more + 1;
  }
  return high;
}

// The Latin-1 letters of the real set between the two encodings (it holds no other).
std::string toUtf8(const std::string& latin1) {
  std::string out;
  for (char ch : latin1) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (c < 0x80) {
      out += ch;
    } else {
      out += char(0xC0 | (c >> 6));
      out += char(0x80 | (c & 0x3F));
    }
  }
  return out;
}
std::string toLatin1(const std::string& utf8) {
  std::string out;
  for (size_t i = 0; i < utf8.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(utf8[i]);
    if (c >= 0xC2 && c <= 0xC3 && i + 1 < utf8.size()) {
      out += char(((c & 0x03) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3F));
      continue;
    }
    out += char(c);
  }
  return out;
}

enum class Encoding { kAsWritten, kWindows1252, kUtf8 };

// The real set in one encoding: each line's name and labels converted alike.
const std::vector<LabelledName>& realNames(Encoding encoding) {
  static std::vector<LabelledName> sets[3];
  std::vector<LabelledName>& set = sets[int(encoding)];
  if (set.empty()) {
    set = readNames("real-names.tsv");
    if (encoding != Encoding::kAsWritten)
      for (LabelledName& row : set) {
        bool utf8 = utf8Line(row.full);
        auto convert = [&](std::string& text) {
          if (encoding == Encoding::kUtf8 && !utf8) text = toUtf8(text);
          if (encoding == Encoding::kWindows1252 && utf8) text = toLatin1(text);
        };
        convert(row.full);
        for (std::string& part : row.parts) convert(part);
      }
  }
  return set;
}

void initialise(vkName& name) {
  name.SetPathToNameFiles(dataFolder().c_str());
  if (name.InitializeDataFiles() != vkName::NoError) std::fprintf(stderr, "no vkName.dat in %s\n", dataFolder().c_str());
}

void parseAll(benchmark::State& state, const std::vector<LabelledName>& all, const char* encoding) {
  if (all.empty()) {
    state.SkipWithError("the labelled names are missing: build the target namecomp_bench_set");
    return;
  }
  vkName name;
  initialise(name);
  if (encoding) name.SetReserved("EncodingType", encoding);
  size_t next = 0;
  for (auto _ : state) {
    name.SetFullName(all[next].full.c_str());
    benchmark::DoNotOptimize(name.Parse());
    benchmark::DoNotOptimize(name.GetSalutation());
    if (++next == all.size()) next = 0;
  }
  state.counters["names/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_Ondrel2Parse(benchmark::State& state) { parseAll(state, names(), nullptr); }
BENCHMARK(BM_Ondrel2Parse)->MinTime(2.0);
// The real names as the file holds them (Windows-1252 and UTF-8 lines), no encoding set.
void BM_Ondrel2ParseRealNames(benchmark::State& state) { parseAll(state, realNames(Encoding::kAsWritten), nullptr); }
BENCHMARK(BM_Ondrel2ParseRealNames)->MinTime(2.0);
void BM_Ondrel2ParseRealNamesWindows1252(benchmark::State& state) {
  parseAll(state, realNames(Encoding::kWindows1252), nullptr);
}
BENCHMARK(BM_Ondrel2ParseRealNamesWindows1252)->MinTime(2.0);
void BM_Ondrel2ParseRealNamesUtf8(benchmark::State& state) { parseAll(state, realNames(Encoding::kUtf8), "UTF-8"); }
BENCHMARK(BM_Ondrel2ParseRealNamesUtf8)->MinTime(2.0);

// A field as it is compared: periods, commas and runs of blanks as one blank, letters in
// capitals (the Latin-1 ones too, in Windows-1252 and in UTF-8).
std::string plain(const std::string& text) {
  std::string out;
  bool blank = true;
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '.' || c == ',' || c == ' ') {
      if (!blank) out += ' ';
      blank = true;
      continue;
    }
    if (c == 0xC3 && i + 1 < text.size()) {
      unsigned char next = static_cast<unsigned char>(text[i + 1]);
      out += char(c);
      out += char(next >= 0xA0 && next <= 0xBE && next != 0xB7 ? next - 0x20 : next);
      ++i;
    } else if (c >= 'a' && c <= 'z') {
      out += char(c - 32);
    } else {
      out += char(c >= 0xE0 && c <= 0xFE && c != 0xF7 ? c - 0x20 : c);
    }
    blank = false;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// Whether a parsed field matches its label; a label "a|b" accepts either.
bool matches(const std::string& got, const std::string& label) {
  std::string want = plain(got);
  for (size_t start = 0;;) {
    size_t bar = label.find('|', start);
    if (plain(label.substr(start, bar == std::string::npos ? std::string::npos : bar - start)) == want) return true;
    if (bar == std::string::npos) return false;
    start = bar + 1;
  }
}

const char* const kFields[7] = {"prefix", "first", "middle", "last", "suffix", "first2", "last2"};

// python-nameparser's parts of each name (prefix to suffix; it does not split two persons) and
// its rate, from one run of the peer over a file of labelled names.
struct PeerRun {
  double rate = 0;
  std::vector<std::vector<std::string>> parts;
};

PeerRun runPeer(const std::string& file) {
  PeerRun run;
  std::string command = "/usr/bin/python3 " + dataFolder() + "/nameparser_peer.py " + dataFolder() + "/" + file;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::string line;
  for (int c; (c = std::fgetc(pipe)) != EOF;) {
    if (c != '\n') {
      line += char(c);
      continue;
    }
    if (line.compare(0, 5, "rate ") == 0) {
      run.rate = std::atof(line.c_str() + 5);
    } else {
      std::vector<std::string> fields;
      std::stringstream split(line);
      std::string field;
      while (std::getline(split, field, '\t')) fields.push_back(field);
      fields.resize(7);
      run.parts.push_back(fields);
    }
    line.clear();
  }
  if (pclose(pipe) != 0) std::fprintf(stderr, "python-nameparser did not run (Debian package python3-nameparser)\n");
  return run;
}

// Per field and whole names right, for one-person names (companies apart) and two-person names,
// for the component and the peer; the component's whole names by kind when byLabel.
void reportAccuracy(const char* title, const std::vector<LabelledName>& rows, const char* encoding, const PeerRun& peer,
                    bool byLabel) {
  vkName name;
  initialise(name);
  if (encoding) name.SetReserved("EncodingType", encoding);
  int right[2][7] = {}, whole[2][3] = {}, counts[3] = {};
  std::map<std::string, std::pair<int, int>> labels;
  bool peerRan = peer.parts.size() == rows.size();
  for (size_t r = 0; r < rows.size(); ++r) {
    const LabelledName& row = rows[r];
    name.SetFullName(row.full.c_str());
    name.Parse();
    const char* got[7] = {name.GetPrefix(), name.GetFirstName(), name.GetMiddleName(), name.GetLastName(),
                          name.GetSuffix(), name.GetFirstName2(), name.GetLastName2()};
    int kind = row.label == "COMPANY" ? 2 : row.parts[5].empty() ? 0 : 1;
    ++counts[kind];
    bool all[2] = {true, true};
    for (int i = 0; i < 7; ++i) {
      bool same = matches(got[i], row.parts[i]);
      bool peerSame = peerRan && matches(peer.parts[r][size_t(i)], row.parts[i]);
      right[0][i] += same;
      right[1][i] += peerSame;
      all[0] = all[0] && same;
      all[1] = all[1] && peerSame;
    }
    whole[0][kind] += all[0];
    whole[1][kind] += all[1];
    auto& label = labels[row.label];
    label.first += all[0];
    ++label.second;
  }
  auto percent = [](int count, int total) { return total ? 100.0 * count / total : 0.0; };
  size_t total = rows.size();
  std::printf("\n%s: accuracy over %zu names (field equal to its label, case and periods ignored)\n", title, total);
  std::printf("%-24s %10s %12s\n", "field", "Ondrel2", "nameparser");
  auto peerText = [&](int count, int of) {
    char text[32] = "-";
    if (peerRan) std::snprintf(text, sizeof text, "%.2f%%", percent(count, of));
    return std::string(text);
  };
  for (int i = 0; i < 7; ++i)
    std::printf("%-24s %9.2f%% %12s\n", kFields[i], percent(right[0][i], int(total)),
                peerText(right[1][i], int(total)).c_str());
  static const char* const kKinds[3] = {"whole name, one person", "whole name, two persons", "whole name, companies"};
  for (int k = 0; k < 3; ++k)
    if (counts[k])
      std::printf("%-24s %9.2f%% %12s  (%d names)\n", kKinds[k], percent(whole[0][k], counts[k]),
                  peerText(whole[1][k], counts[k]).c_str(), counts[k]);
  std::printf("(nameparser does not split two persons)\n");
  if (byLabel) {
    std::printf("Ondrel2, whole name right, by kind:\n");
    for (const auto& [label, count] : labels)
      std::printf("  %-36s %6.2f%% of %d\n", label.c_str(), percent(count.first, count.second), count.second);
  }
  if (peer.rate > 0) std::printf("python-nameparser: %.0f names/s on one core (timed inside Python)\n", peer.rate);
}

// --dump=FILE writes every output of every name under settings that reach each processor and
// option, so that a change to the engine can be checked to give the same bytes.
struct DumpSetting {
  int primary, secondary, middle, population, aggression, spelling;
  const char* salutations;  // AddSalutation kinds in order, as digits
  const char *prefix, *suffix, *slug, *encoding;
  bool company;
};

const DumpSetting kDumpSettings[] = {
    {4, 4, 0, 2, 2, 0, "", "", "", "", "", false},
    {7, 1, 0, 2, 2, 0, "", "", "", "", "", false},
    {5, 4, 1, 3, 1, 0, "1", "", "", "", "", false},
    {9, 9, 2, 1, 3, 1, "", "", "", "", "", false},
    {8, 4, 0, 2, 2, 1, "123", "Dear ", ":", "Friend", "", false},
    {1, 5, 0, 3, 3, 0, "30", "", ",", "Resident", "", false},
    {2, 7, 1, 1, 1, 0, "2", "", "", "", "UTF-8", false},
    {6, 8, 2, 2, 1, 1, "0", "To ", "", "", "windows-1252", false},
    {3, 4, 0, 2, 2, 0, "", "", "", "", "", true},
};

// Names the benchmark's set lacks: suspect phrases, companies, particles, apostrophes, misspelt
// given names, unmatched joins, punctuation and accented Latin-1 letters.
const char* const kDumpExtras[] = {
    "CURRENT RESIDENT", "ESTATE OF JOHN SMITH", "SMITH FAMILY TRUST", "ACME INC", "Widget Corporation LLC",
    "JOHN VAN DER BERG", "MARY DE LA CRUZ", "PATRICK OBRIEN", "SEAN O'CONNOR", "MICHEAL JORDAN", "JOSPEH SMITH JR",
    "JOHN &", "& MARY SMITH", "JOHN AND MARY SMITH", "MR AND MRS JOHN A SMITH III", "DR & MRS JAMES BROWN",
    "SMITH, JOHN & MARY", "JONES, DR ROBERT", "J. R. R. TOLKIEN", "MARY-ANN SMITH-JONES", "mcdonald, ronald",
    "MACDONALD DAVID", "REV. MARTIN L. KING JR.", "Ren\xE9" "e Fran\xE7ois", "JOS\xC9 GARC\xCD" "A", "\xC9" "MILE ZOLA",
    "A", "", "   ", "SMITH", "JOHN", "JOHN SMITH 2ND", "JOHN SMITH ESQ", "PROF JANE Q PUBLIC PHD",
    "JOHN SMITH & MARY JONES", "MR JOHN SMITH & MS MARY JONES", "JOHN & MARY & SUE SMITH", "LEE, KIM",
    "MS. JORDAN TAYLOR", "JORDAN", "SMITH JOHN", "VON TRAPP MARIA", "BOXHOLDER", "UNKNOWN", "HOMEOWNER",
    "MR JOHN SMITH DECEASED", "JOHN Q SMITH SR.", "D'ANGELO, MARIE", "JOHN  O  SMITH", "JOHN,SMITH",
    "ST JOHN PAUL", "JOHN 3RD SMITH", "MRS JOHN SMITH", "THE HONORABLE JOHN SMITH", "JOHN SMITH, JR.",
};

int dumpOutputs(const char* file) {
  FILE* out = std::fopen(file, "w");
  if (!out) return 1;
  static const char* const kKeys[] = {"QuillonPattern", "QuillonPatternNo", "QuillonNameType1", "QuillonNameType2",
                                      "QuillonSplitType", "QuillonBitmap", "QuillonNameProfile",
                                      "QuillonNameParseError"};
  int index = 0;
  for (const DumpSetting& setting : kDumpSettings) {
    vkName name;
    name.SetPrimaryNameHint(vkName::NameHints(setting.primary));
    name.SetSecondaryNameHint(vkName::NameHints(setting.secondary));
    name.SetMiddleNameLogic(vkName::MiddleNameLogic(setting.middle));
    name.SetGenderPopulation(vkName::Population(setting.population));
    name.SetGenderAggression(vkName::Aggression(setting.aggression));
    name.SetFirstNameSpellingCorrection(setting.spelling);
    for (const char* kind = setting.salutations; *kind; ++kind) name.AddSalutation(vkName::Salutations(*kind - '0'));
    name.SetSalutationPrefix(setting.prefix);
    name.SetSalutationSuffix(setting.suffix);
    name.SetSalutationSlug(setting.slug);
    initialise(name);
    if (*setting.encoding) name.SetReserved("EncodingType", setting.encoding);
    std::vector<std::string> all;
    for (const LabelledName& row : names()) all.push_back(row.full);
    all.insert(all.end(), std::begin(kDumpExtras), std::end(kDumpExtras));
    for (const std::string& full : all) {
      name.SetFullName(full.c_str());
      int parsed = name.Parse();
      std::fprintf(out, "%d\t%s\t%d", index, full.c_str(), parsed);
      const char* fields[] = {name.GetPrefix(),  name.GetFirstName(),  name.GetMiddleName(),  name.GetLastName(),
                              name.GetSuffix(),  name.GetPrefix2(),    name.GetFirstName2(),  name.GetMiddleName2(),
                              name.GetLastName2(), name.GetSuffix2(),  name.GetGender(),      name.GetGender2(),
                              name.GetSalutation()};
      for (const char* field : fields) std::fprintf(out, "\t%s", field);
      std::fprintf(out, "\t%s", name.GetStatusCode());
      std::fprintf(out, "\t%s", name.GetErrorCode());
      std::fprintf(out, "\t%s", name.GetChangeCode());
      std::fprintf(out, "\t%s", name.GetResults());
      for (const char* key : kKeys) std::fprintf(out, "\t%s", name.GetDebugInfo(key));
      if (setting.company) std::fprintf(out, "\t%s", name.StandardizeCompany(full.c_str()));
      std::fputc('\n', out);
    }
    ++index;
  }
  return std::fclose(out) == 0 ? 0 : 1;
}

// --parse=N parses the first N names as the benchmark does, once, for instruction counts (run
// it under callgrind with N and with 0: the difference over N is the cost of a name).
int parseOnly(long count) {
  vkName name;
  initialise(name);
  const std::vector<LabelledName>& all = names();
  for (long i = 0; i < count && !all.empty(); ++i) {
    name.SetFullName(all[size_t(i) % all.size()].full.c_str());
    name.Parse();
    benchmark::DoNotOptimize(name.GetSalutation());
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--dump=", 7) == 0) return dumpOutputs(argv[i] + 7);
    if (std::strncmp(argv[i], "--parse=", 8) == 0) return parseOnly(std::atol(argv[i] + 8));
  }
  benchmark::Initialize(&argc, argv);
  PeerRun generated = runPeer("bench-names.tsv"), real = runPeer("real-names.tsv");
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  reportAccuracy("Generated set (names drawn from the component's own tables)", names(), nullptr, generated, true);
  reportAccuracy("Real names labelled by hand, as written", realNames(Encoding::kAsWritten), nullptr, real, true);
  reportAccuracy("Real names, all in UTF-8 with EncodingType UTF-8", realNames(Encoding::kUtf8), "UTF-8", PeerRun(), false);
  return 0;
}
