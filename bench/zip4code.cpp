// The ZIP+4 coder's look-ups on one core, beside the address-line parser on the same lines (the
// parser is the floor: coding a line parses it first). FindZip over every ZIP of the build's
// auxiliary tables (the public ZIP list, 42,555 ZIPs) in a shuffled order; the delivery-point
// check (Evaluate) over a key table of 200,000 generated delivery points, half the look-ups
// present. CodeAddress itself is not built yet, so it has no figure here.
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

std::vector<std::string> streetLines() {
  std::vector<std::string> out;
  std::ifstream in(VANTREL_BENCH_STREET_LINES);
  std::string row;
  while (std::getline(in, row)) out.push_back(row.substr(0, row.find('\t')));
  return out;
}

void BM_ParseAddressLine(benchmark::State& state) {
  static cAddressLineParser parser(true);
  parser.Initialize(VANTREL_SUFFIX_FOLDER);
  std::vector<std::string> lines = streetLines();
  size_t n = 0;
  AddressWorkRecord record;
  char buffer[cAddressLineParser::kLineLimit + 1];
  for (auto _ : state) {
    snprintf(buffer, sizeof buffer, "%s", lines[n++ % lines.size()].c_str());
    memset(&record, 0, sizeof record);
    parser.ParseAddressLine(buffer, record, "");
    benchmark::DoNotOptimize(record);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ParseAddressLine);

void BM_FindZip(benchmark::State& state) {
  static cAddressCoder coder;
  if (!coder.Open(VANTREL_NATIONAL_FOLDER, VANTREL_NATIONAL_FOLDER, "")) {
    state.SkipWithError(coder.GetErrorDetail());
    return;
  }
  std::vector<std::string> zips;
  for (int zip = 1; zip <= 99999; ++zip) {
    char text[8];
    snprintf(text, sizeof text, "%05d", zip);
    if (coder.FindZip(text)) zips.push_back(text);
  }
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
    Point p{int(random() % 99999) + 1, int(random() % 10000), std::to_string(random() % 20000 + 1)};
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
