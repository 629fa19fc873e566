// The Canadian address check on the generated container, over the held-out inputs of
// testdata/make_canada_check_inputs.js in their file's order: addresses verified per second on
// one core and on four threads (a check each), with the street-comparison cache's hit rate;
// candidates scored per second over the postal-code search's candidates of every input; and
// the Canadian parse of each input's lines alone (ParseLines until its first reading), the
// floor a verification stands on. No Canadian verifier is packaged to compare with.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "cCanadianAddressCheck.h"

namespace {

// Holds columns 1 to 5 of a row, in this order; inputs() fills it by position, so reordering the
// members would silently swap the values.
struct Input {
  std::string address, suite, city, province, postalCode;
};

// The rows are read once, on the first call; initialisation of a function-level static is
// thread-safe, so the four-thread run can share the list without a lock.
const std::vector<Input>& inputs() {
  static const std::vector<Input> out = [] {
    std::vector<Input> lines;
    std::ifstream in(VANTREL_CANADA_CHECK_INPUTS, std::ios::binary);
    std::string row;
    while (std::getline(in, row)) {
      std::vector<std::string> f;
      std::stringstream fields(row);
      std::string field;
      while (std::getline(fields, field, '\t')) f.push_back(field);
      // getline yields no last field when a row ends in a tab, so a row without a postal code
      // splits into five fields; padding to six keeps f[5] valid and empty. Column 0 is left out
      // of the Input.
      f.resize(6);
      lines.push_back({f[1], f[2], f[3], f[4], f[5]});
    }
    return lines;
  }();
  return out;
}

// Keeps the text up to and including the last slash. Without a slash, rfind gives npos, npos + 1
// wraps to 0 and the folder is the empty string.
std::string folder() {
  std::string container = VANTREL_CANADA_CONTAINER;
  return container.substr(0, container.rfind('/') + 1);
}

void setInputs(cCanadianAddressCheck& check, const Input& in) {
  check.ClearResults();
  check.SetAddress(in.address.c_str());
  check.SetSuite(in.suite.c_str());
  check.SetCity(in.city.c_str());
  check.SetProvince(in.province.c_str());
  check.SetPostalCode(in.postalCode.c_str());
}

// The vector has a fixed eight slots and is not resized, so threads can fill and use their own
// slots without locking. A thread count above eight would index past it.
void BM_VerifyAddress(benchmark::State& state) {
  static std::vector<std::unique_ptr<cCanadianAddressCheck>> checks(8);
  std::unique_ptr<cCanadianAddressCheck>& check = checks[size_t(state.thread_index())];
  // The library may call this function several times while it settles the iteration count; the
  // check outlives those calls, so its set-up happens once and outside the timed loop.
  if (!check) {
    check = std::make_unique<cCanadianAddressCheck>();
    if (check->Initialize(folder().c_str()) != 0) state.SkipWithError("no generated container");
  }
  const std::vector<Input>& lines = inputs();
  // Staggers the threads through the list: thread 3 starts at row 2991, modulo the list's length,
  // instead of verifying the same rows in step with thread 0.
  size_t n = size_t(state.thread_index()) * 997;
  // The check survives earlier calls, so its counters are read here and subtracted later to give
  // this run's hits alone.
  uint64_t hits = check->GetScorer().GetCacheHits(), queries = check->GetScorer().GetCacheQueries();
  for (auto _ : state) {
    setInputs(*check, lines[n++ % lines.size()]);
    benchmark::DoNotOptimize(check->VerifyAddress());
  }
  state.SetItemsProcessed(state.iterations());
  uint64_t asked = check->GetScorer().GetCacheQueries() - queries;
  // Counters are summed over the threads, and kAvgThreads divides the sum by their number: four
  // threads at 0.8 sum to 3.2 and report 0.8. A run without queries reports 0.
  state.counters["cache_hit_rate"] = benchmark::Counter(
      asked ? double(check->GetScorer().GetCacheHits() - hits) / double(asked) : 0.0, benchmark::Counter::kAvgThreads);
}
BENCHMARK(BM_VerifyAddress)->UseRealTime();
BENCHMARK(BM_VerifyAddress)->Threads(4)->UseRealTime();

void BM_ParseLines(benchmark::State& state) {
  static cCanadianStreetProcessor processor;
  processor.Initialize("");
  const std::vector<Input>& lines = inputs();
  size_t n = 0;
  CanadianAddressRecord record{};
  for (auto _ : state) {
    // Zeroing the record, copying the address and resetting the processor are inside the timing,
    // so nothing carries over from the previous row and their cost counts towards the figure.
    record = CanadianAddressRecord{};
    snprintf(record.Address, sizeof record.Address, "%s", lines[n++ % lines.size()].address.c_str());
    processor.Reset();
    benchmark::DoNotOptimize(processor.ParseLines(record));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ParseLines);

void BM_ScoreCandidate(benchmark::State& state) {
  static cCanadianStreetProcessor processor;
  processor.Initialize("");
  static cCanadianDatabase database;
  if (!database.Open((folder() + "vkCanada3.db").c_str())) state.SkipWithError("no generated container");
  struct Pair {
    CanadianAddressRecord record;
    CanadianMatchRecord candidate;
  };
  // Searching happens here, once and before timing. An input whose lines don't parse adds no pair;
  // one with four candidates adds four, each holding its own copy of the parsed record.
  static std::vector<Pair> pairs = [] {
    std::vector<Pair> out;
    for (const Input& in : inputs()) {
      Pair p{};
      snprintf(p.record.Address, sizeof p.record.Address, "%s", in.address.c_str());
      snprintf(p.record.PostalCode, sizeof p.record.PostalCode, "%s", in.postalCode.c_str());
      processor.Reset();
      if (!processor.ParseLines(p.record)) continue;
      uint32_t flags = 0;
      database.Search(p.record, 1, &flags, &processor);
      for (int i = 0; i < database.GetMatchCount(); ++i) {
        // Copies the match out of the database, so the pair does not depend on what later searches
        // do to the match list.
        p.candidate = *database.GetMatch(i);
        out.push_back(p);
      }
    }
    return out;
  }();
  CanadianCandidateScorer scorer(&processor, &database);
  size_t n = 0;
  uint32_t flags = 0;
  for (auto _ : state) {
    const Pair& p = pairs[n++ % pairs.size()];
    benchmark::DoNotOptimize(scorer.ScoreCandidate(p.record, p.candidate, 1, p.record.ParseFlags, 0, &flags));
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["pairs"] = double(pairs.size());
}
BENCHMARK(BM_ScoreCandidate);

}  // namespace
