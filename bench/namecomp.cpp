// Names per second of vkName::Parse (genders, casing and salutation included) on one core, over
// the labelled names the build makes (bin/NameData/bench-names.tsv), side by side with
// python-nameparser over the same file in the same run; then the accuracy of both per field.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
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

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  std::map<std::string, int> peerRight;
  double peerRate = runPeer(&peerRight);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  reportAccuracy(peerRate, peerRight);
  return 0;
}
