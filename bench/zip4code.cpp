// The ZIP+4 coder on one core: CodeAddress over the addresses of every form of the synthetic
// national set of the benchmark's seed (testdata/make_national_set.js, its truth-forms.tsv,
// converted once into TMPDIR), beside ParseAddressLine on the same lines (the parser is the
// floor: coding a line parses it first);
// FindZip over every ZIP of the build's auxiliary tables (the public ZIP list, 42,555 ZIPs) in a
// shuffled order; the delivery-point check (Evaluate) over a key table of 200,000 generated
// delivery points, half the look-ups present.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "cAddressCoder.h"
#include "cAddressLineParser.h"
#include "cDpvLookup.h"

namespace {

struct Address {
  std::string line, zip;
};

// The addresses of the benchmark's national set, in their file's order.
const std::vector<Address>& addresses() {
  // The file is read on the first call and the result kept for the process, so both benchmarks
  // that use it walk the same lines in the same order and the reading is not repeated.
  static const std::vector<Address> out = [] {
    std::vector<Address> lines;
    std::ifstream in(std::string(VANTREL_BENCH_NATIONAL_SET) + "/truth-forms.tsv");
    std::string row;
    while (std::getline(in, row)) {
      std::stringstream columns(row);
      std::string kind;
      // A fresh Address for each row means a row with missing columns leaves its fields empty
      // instead of keeping the previous row's. Columns after the third are ignored.
      Address a;
      std::getline(columns, kind, '\t');
      std::getline(columns, a.line, '\t');
      std::getline(columns, a.zip, '\t');
      lines.push_back(a);
    }
    return lines;
  }();
  return out;
}

void BM_ParseAddressLine(benchmark::State& state) {
  // The library may call this function several times while it settles on an iteration count. The
  // parser object outlives those calls, but Initialize runs again in each, before the timed loop.
  static cAddressLineParser parser(true);
  parser.Initialize(VANTREL_SUFFIX_FOLDER);
  const std::vector<Address>& lines = addresses();
  size_t n = 0;
  AddressWorkRecord record;
  char buffer[cAddressLineParser::kLineLimit + 1];
  for (auto _ : state) {
    // The copy into the buffer, cut at kLineLimit characters, and the clearing of the record are
    // inside the loop, so their cost is part of the reported time.
    snprintf(buffer, sizeof buffer, "%s", lines[n++ % lines.size()].line.c_str());
    memset(&record, 0, sizeof record);
    parser.ParseAddressLine(buffer, record, "");
    benchmark::DoNotOptimize(record);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ParseAddressLine);

void BM_CodeAddress(benchmark::State& state) {
  const char* base = std::getenv("TMPDIR");
  // The process id in the name keeps two runs at the same time from sharing, and then deleting,
  // one folder.
  std::string folder = std::string(base && *base ? base : "/tmp") + "/bench-coder-" + std::to_string(getpid()) + "/";
  std::string command = "mkdir -p '" + folder + "' && '" VANTREL_LOCIVEX_CONVERT "' '" VANTREL_BENCH_NATIONAL_SET "' '" +
                        folder + "' > /dev/null";
  if (std::system(command.c_str()) != 0) {
    state.SkipWithError("the national set was not converted");
    return;
  }
  {
    // The inner scope destroys the coder before the folder it was opened on is removed.
    cAddressCoder coder;
    // There is no return after a failed Open: once SkipWithError is called the loop below runs no
    // iterations, and control still reaches the removal of the folder.
    if (!coder.Open(folder.c_str(), folder.c_str(), "")) state.SkipWithError(coder.GetErrorDetail());
    coder.InitializeParser(VANTREL_SUFFIX_FOLDER);
    const std::vector<Address>& lines = addresses();
    size_t n = 0, coded = 0;
    CassSummaryRecord cass;
    AddressWorkRecord input, parsed;
    for (auto _ : state) {
      const Address& a = lines[n++ % lines.size()];
      // Zeroing the block for each address drops the previous answer. ErrorCode then starts as 0,
      // not a blank, so an address counts as coded only if the call itself stored the blank.
      AddressFieldsBlock block = {};
      snprintf(block.record.Address, sizeof block.record.Address, "%s", a.line.c_str());
      snprintf(block.record.Zip, sizeof block.record.Zip, "%s", a.zip.c_str());
      coder.CodeAddress(block, input, parsed, cass, 30);
      if (block.record.ErrorCode == ' ') ++coded;
      benchmark::DoNotOptimize(block);
    }
    state.SetItemsProcessed(state.iterations());
    // The share is over iterations, not distinct addresses: 900 blanks in 1,000 iterations give
    // 0.9. The max keeps the divisor at 1 when the loop did not run.
    state.counters["coded"] = benchmark::Counter(double(coded) / double(std::max<size_t>(n, 1)));
  }
  command = "rm -rf '" + folder + "'";
  if (std::system(command.c_str()) != 0) state.SkipWithError("the converted set was not removed");
}
BENCHMARK(BM_CodeAddress);

void BM_FindZip(benchmark::State& state) {
  static cAddressCoder coder;
  if (!coder.Open(VANTREL_NATIONAL_FOLDER, VANTREL_NATIONAL_FOLDER, "")) {
    state.SkipWithError(coder.GetErrorDetail());
    return;
  }
  std::vector<std::string> zips;
  // Tries 00001 to 99999, padded to five digits (501 becomes "00501"), and keeps those found, so
  // the timed loop asks only for ZIPs that are present.
  for (int zip = 1; zip <= 99999; ++zip) {
    char text[8];
    snprintf(text, sizeof text, "%05d", zip);
    if (coder.FindZip(text)) zips.push_back(text);
  }
  // The fixed seed repeats the same order in every run.
  std::shuffle(zips.begin(), zips.end(), std::mt19937(20261130));
  size_t n = 0;
  for (auto _ : state) benchmark::DoNotOptimize(coder.FindZip(zips[n++ % zips.size()].c_str()));
  state.SetItemsProcessed(state.iterations());
  state.counters["zips"] = double(zips.size());
}
BENCHMARK(BM_FindZip);

void BM_Evaluate(benchmark::State& state) {
  const char* base = std::getenv("TMPDIR");
  std::string folder = std::string(base && *base ? base : "/tmp") + "/bench-dpv-" + std::to_string(getpid()) + "/";
  std::string command = "mkdir -p '" + folder + "'";
  if (std::system(command.c_str()) != 0) return;
  std::mt19937 random(7);
  std::vector<DpvKey> keys;
  struct Point {
    int zip, addon;
    std::string primary;
  };
  std::vector<Point> points;
  for (int n = 0; n < 200000; ++n) {
    // Braces evaluate the three draws left to right, so the fixed seed gives the same points each
    // time: ZIP 1 to 99999, add-on 0 to 9999, primary number 1 to 20000.
    Point p{int(random() % 99999) + 1, int(random() % 10000), std::to_string(random() % 20000 + 1)};
    // Only even n enter the key table, 100,000 keys, while every point is looked up, so expected
    // hits and misses alternate.
    if (n % 2 == 0) keys.push_back(MakeDpvKey(DpvKeyText(p.zip, p.addon, p.primary.c_str(), "")));
    points.push_back(p);
  }
  auto write = [&](const char* name, const std::vector<DpvKey>& table, const char* version) {
    std::vector<unsigned char> bytes = WriteDpvTable(table, version);
    FILE* file = std::fopen((folder + name).c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
  };
  write("dph.hsa", keys, "bench");
  // The other four tables get a single key each, that of point 0, which is always in keys because
  // 0 is even.
  for (const char* name : {"dph.hsc", "dph.hsf", "dph.hsx", "dph.hsv"}) write(name, {keys[0]}, "");
  {
    cDpvLookup dpv;
    if (!dpv.Open(folder.c_str())) state.SkipWithError(dpv.GetVersionText());
    size_t n = 0;
    for (auto _ : state) {
      const Point& p = points[n++ % points.size()];
      dpv.ResetFootnotes();
      dpv.Evaluate(p.zip, p.addon, p.primary.c_str(), "", "", "", "", 'S', ' ', ' ');
      benchmark::DoNotOptimize(dpv.IsConfirmed());
    }
    state.SetItemsProcessed(state.iterations());
  }
  command = "rm -rf '" + folder + "'";
  if (std::system(command.c_str()) != 0) state.SkipWithError("the key tables were not removed");
}
BENCHMARK(BM_Evaluate);

}  // namespace
