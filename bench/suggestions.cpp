// The suggestion search on one core: the failed addresses of the held-out set (the synthetic
// national set with DPV open, testdata/make_national_set.js ... suggestions; those the check
// itself puts right are left out), each verified and then asked for its first suggestion, or for
// all of them, with no time limit (beside the failed verification alone, the floor); then with a
// limit of 0.05 s, how far a search runs past it.
// Beside them the peer a user would reach for: Python's difflib.get_close_matches over the
// street names of each address's ZIP (its city's ZIPs without one), run under /usr/bin/python3
// in the same run, its speed and its share of first streets right given as ratios to ours.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cAddressCheck.h"
#include "scratch_folder.h"

namespace {

struct Row {
  std::string kind, line, city, state, zip, source, sourceZip;
  size_t index;
};

struct HeldOut {
  bench_scratch::ScratchFolder folder{"bench-suggestions"};
  cAddressCheck engine, fresh;
  std::vector<Row> failed;
  std::vector<std::string> sourceKeys;
  std::vector<int> peerRight;  // difflib's answer for each row of the set
  double peerSeconds = 0;
  size_t rows = 0;
  bool ready = false;
  std::string error;

  HeldOut() {
    std::string set = VANTREL_SUGGESTION_HELD_OUT_SET;
    std::string convert = std::string("'") + VANTREL_LOCIVEX_CONVERT + "' '" + set + "' '" + folder.path + "' > /dev/null";
    if (std::system(convert.c_str()) != 0) {
      error = "the held-out set was not converted";
      return;
    }
    WriteDpvDate(set);
    std::string peer = std::string("/usr/bin/python3 '") + VANTREL_DIFFLIB_PEER + "' '" + set + "' '" + folder.path +
                       "/peer.txt'";
    if (std::system(peer.c_str()) != 0) {
      error = "the difflib peer did not run";
      return;
    }
    std::ifstream answers(folder.path + "/peer.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(answers, line);) lines.push_back(line);
    if (lines.empty()) return;
    peerSeconds = std::atof(lines.back().c_str());
    for (size_t i = 0; i + 1 < lines.size(); ++i) peerRight.push_back(lines[i] == "1");
    for (cAddressCheck* e : {&engine, &fresh}) {
      e->SetPathToUSFiles(folder.path.c_str());
      e->SetPathToDPVFiles(folder.path.c_str());
      if (e->InitializeDataFiles() != 0) {
        error = e->GetInitializeErrorString();
        return;
      }
    }
    std::ifstream in(set + "/suggestions.tsv");
    for (std::string line; std::getline(in, line); ++rows) {
      std::vector<std::string> f;
      std::stringstream columns(line);
      for (std::string field; std::getline(columns, field, '\t');) f.push_back(field);
      f.resize(8);
      Row row{f[0], f[1], f[2], f[3], f[4], f[5], f[6], rows};
      if (Verify(engine, row.line, row.city, row.state, row.zip)) continue;
      Verify(fresh, row.source, "", "", row.sourceZip);
      failed.push_back(row);
      sourceKeys.push_back(fresh.GetAddressKey());
    }
    ready = !failed.empty() && peerRight.size() == rows;
  }

  // dph.dte of the set's data date (header.txt: "date<TAB>YYYY-MM-DD"): day at 80, month at 82,
  // year at 84 of the last 4,184-byte block.
  void WriteDpvDate(const std::string& set) {
    std::ifstream header(set + "/header.txt");
    std::string label;
    int year = 0, month = 0, day = 0;
    char dash;
    header >> label >> year >> dash >> month >> dash >> day;
    std::string bytes(5000, ' ');
    char date[16];
    std::snprintf(date, sizeof date, "%02d%02d%04d", day, month, year);
    bytes.replace(bytes.size() - 4184 + 80, 8, date);
    std::ofstream(folder.path + "/dph.dte", std::ios::binary) << bytes;
  }

  static bool Verify(cAddressCheck& e, const std::string& line, const std::string& city, const std::string& state,
                     const std::string& zip) {
    e.ClearProperties();
    e.SetAddress(line.c_str());
    e.SetCity(city.c_str());
    e.SetState(state.c_str());
    e.SetZip(zip.c_str());
    return e.VerifyAddress() && std::string(e.GetStatusCode()) == "V";
  }
};

HeldOut& Set() {
  static HeldOut set;
  return set;
}

// Verifies the failed address and asks for its suggestions: the first only, or every one.
int Suggest(HeldOut& set, const Row& row, bool all) {
  HeldOut::Verify(set.engine, row.line, row.city, row.state, row.zip);
  int count = set.engine.FindSuggestion();
  if (all)
    while (count > 0 && set.engine.FindSuggestionNext()) ++count;
  return count;
}

void ReportPeer(benchmark::State& state, HeldOut& set, double oursPerSecond, int oursFirst) {
  int peerFirst = 0;
  for (const Row& row : set.failed) peerFirst += set.peerRight[row.index];
  double peerPerSecond = set.rows / set.peerSeconds;
  state.counters["difflib_per_second"] = peerPerSecond;
  state.counters["speed_vs_difflib"] = oursPerSecond / peerPerSecond;
  state.counters["first_right"] = double(oursFirst) / set.failed.size();
  state.counters["difflib_first_right"] = double(peerFirst) / set.failed.size();
  state.counters["first_right_vs_difflib"] = double(oursFirst) / std::max(1, peerFirst);
}

// The floor: the failed verification alone, which every search follows.
void BM_FailedVerificationAlone(benchmark::State& state) {
  HeldOut& set = Set();
  if (!set.ready) return state.SkipWithError(set.error.empty() ? "no failed addresses" : set.error.c_str());
  size_t n = 0;
  for (auto _ : state) {
    const Row& row = set.failed[n++ % set.failed.size()];
    benchmark::DoNotOptimize(HeldOut::Verify(set.engine, row.line, row.city, row.state, row.zip));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FailedVerificationAlone)->Iterations(2000)->Unit(benchmark::kMillisecond);

void BM_FailedAddressToFirstSuggestion(benchmark::State& state) {
  HeldOut& set = Set();
  if (!set.ready) return state.SkipWithError(set.error.empty() ? "no failed addresses" : set.error.c_str());
  size_t n = 0;
  int right = 0, asked = 0;
  auto started = std::chrono::steady_clock::now();
  for (auto _ : state) {
    const Row& row = set.failed[n % set.failed.size()];
    if (Suggest(set, row, false) > 0 && n < set.failed.size())
      right += set.engine.GetAddressKey() == set.sourceKeys[n];
    ++asked;
    ++n;
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  state.SetItemsProcessed(state.iterations());
  state.counters["failed_addresses"] = double(set.failed.size());
  if (asked >= int(set.failed.size())) ReportPeer(state, set, asked / seconds, right);
}
BENCHMARK(BM_FailedAddressToFirstSuggestion)->Iterations(2000)->Unit(benchmark::kMillisecond);

void BM_FailedAddressToLastSuggestion(benchmark::State& state) {
  HeldOut& set = Set();
  if (!set.ready) return state.SkipWithError(set.error.empty() ? "no failed addresses" : set.error.c_str());
  size_t n = 0;
  long suggestions = 0;
  for (auto _ : state) suggestions += Suggest(set, set.failed[n++ % set.failed.size()], true);
  state.SetItemsProcessed(state.iterations());
  state.counters["suggestions_per_address"] = double(suggestions) / state.iterations();
}
BENCHMARK(BM_FailedAddressToLastSuggestion)->Iterations(2000)->Unit(benchmark::kMillisecond);

// Every failed address once with a limit (0.05 s; and 2 ms, which no search here stays within,
// to see the overrun of searches that are cut short): the longest search and how far past the
// limit the searches that were cut short ran.
void BM_TimeLimitOverrun(benchmark::State& state) {
  HeldOut& set = Set();
  if (!set.ready) return state.SkipWithError(set.error.empty() ? "no failed addresses" : set.error.c_str());
  const double kLimit = state.range(0) / 1000.0;
  set.engine.SetReserved("SuggestionsLimit", std::to_string(kLimit).c_str());
  double longest = 0, overrun = 0;
  int cut = 0;
  for (auto _ : state) {
    for (const Row& row : set.failed) {
      auto started = std::chrono::steady_clock::now();
      Suggest(set, row, true);
      double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
      longest = std::max(longest, seconds);
      if (set.engine.GetSuggestionEngine().IsTimedOut()) {
        ++cut;
        overrun = std::max(overrun, seconds - kLimit);
      }
    }
  }
  set.engine.GetSuggestionEngine().m_dTimeLimit = 0;  // the Reserved key takes only values above 0
  state.counters["longest_search_s"] = longest;
  state.counters["cut_short"] = cut;
  state.counters["largest_overrun_s"] = overrun;
}
BENCHMARK(BM_TimeLimitOverrun)->Arg(50)->Arg(2)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
