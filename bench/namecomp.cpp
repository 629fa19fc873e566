// Names per second of vkName::Parse (genders, casing and salutation included) on one core, over
// the labelled names the build makes (bin/NameData/bench-names.tsv), side by side with
// python-nameparser over the same file in the same run; then the accuracy of both per field.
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

const std::vector<LabelledName>& names() {
  static std::vector<LabelledName> all = [] {
    std::vector<LabelledName> rows;
    std::ifstream in(dataFolder() + "/bench-names.tsv");
    std::string line;
    while (std::getline(in, line)) {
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
  }();
  return all;
}

void initialise(vkName& name) {
  name.SetPathToNameFiles(dataFolder().c_str());
  if (name.InitializeDataFiles() != vkName::NoError) std::fprintf(stderr, "no vkName.dat in %s\n", dataFolder().c_str());
}

void BM_Ondrel2Parse(benchmark::State& state) {
  const std::vector<LabelledName>& all = names();
  if (all.empty()) {
    state.SkipWithError("bench-names.tsv is missing: build the target namecomp_bench_set");
    return;
  }
  vkName name;
  initialise(name);
  size_t next = 0;
  for (auto _ : state) {
    name.SetFullName(all[next].full.c_str());
    benchmark::DoNotOptimize(name.Parse());
    benchmark::DoNotOptimize(name.GetSalutation());
    if (++next == all.size()) next = 0;
  }
  state.counters["names/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Ondrel2Parse)->MinTime(2.0);

std::string plain(const std::string& text) {
  std::string out;
  bool blank = true;
  for (char c : text) {
    if (c == '.' || c == ',' || c == ' ') {
      if (!blank) out += ' ';
      blank = true;
      continue;
    }
    out += char(c >= 'a' && c <= 'z' ? c - 32 : c);
    blank = false;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

const char* const kFields[7] = {"prefix", "first", "middle", "last", "suffix", "first2", "last2"};

void reportAccuracy(double peerRate, const std::map<std::string, int>& peerRight) {
  vkName name;
  initialise(name);
  int right[7] = {0}, dualRows = 0;
  std::map<std::string, std::pair<int, int>> byLabel;
  for (const LabelledName& row : names()) {
    name.SetFullName(row.full.c_str());
    name.Parse();
    const char* got[7] = {name.GetPrefix(), name.GetFirstName(), name.GetMiddleName(), name.GetLastName(),
                          name.GetSuffix(), name.GetFirstName2(), name.GetLastName2()};
    bool all = true;
    for (int i = 0; i < 7; ++i) {
      bool same = plain(got[i]) == plain(row.parts[i]);
      right[i] += same;
      all = all && same;
    }
    dualRows += !row.parts[5].empty();
    auto& label = byLabel[row.label];
    label.first += all;
    ++label.second;
  }
  size_t total = names().size();
  std::printf("\nAccuracy over %zu names (field equal to its label, case and periods ignored)\n", total);
  std::printf("%-8s %10s %14s\n", "field", "Ondrel2", "nameparser");
  for (int i = 0; i < 7; ++i) {
    auto peer = peerRight.find(kFields[i]);
    std::string peerText = peer == peerRight.end() ? "-" : std::to_string(100.0 * peer->second / double(total)).substr(0, 5) + "%";
    std::printf("%-8s %9.2f%% %14s\n", kFields[i], 100.0 * right[i] / double(total), peerText.c_str());
  }
  std::printf("(the second person, first2 and last2, is %d of the names; nameparser does not split two persons)\n",
              dualRows);
  std::printf("\nOndrel2, whole name right, by construction:\n");
  for (const auto& [label, counts] : byLabel)
    std::printf("  %-28s %6.2f%% of %d\n", label.c_str(), 100.0 * counts.first / counts.second, counts.second);
  if (peerRate > 0) std::printf("\npython-nameparser: %.0f names/s on one core (timed inside Python)\n", peerRate);
}

double runPeer(std::map<std::string, int>* right) {
  std::string command = "/usr/bin/python3 " + dataFolder() + "/nameparser_peer.py " + dataFolder() + "/bench-names.tsv";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return 0;
  double rate = 0;
  char line[256];
  while (std::fgets(line, sizeof line, pipe)) {
    char field[64];
    int count = 0, total = 0;
    if (std::sscanf(line, "rate %lf", &rate) == 1) continue;
    if (std::sscanf(line, "%63s %d %d", field, &count, &total) == 3) (*right)[field] = count;
  }
  if (pclose(pipe) != 0) std::fprintf(stderr, "python-nameparser did not run (Debian package python3-nameparser)\n");
  return rate;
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
  std::map<std::string, int> peerRight;
  double peerRate = runPeer(&peerRight);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  reportAccuracy(peerRate, peerRight);
  return 0;
}
