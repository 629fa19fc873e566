// The suggestion search's national fixture (data/suggestion-fixture): Springfield IL with four
// ZIPs (62701 and 62702 of one post office, finance number 700; 62703 and 62704 others), Springfield MO
// (65801) and New York (10001). 62701 holds MAIN ST 100-198 even (add-on 1001) and 101-199 odd
// (1002) with its alias CENTRE ST (100-198 even), KNIGHT ST, PHILLIPS AVE, 5TH AVE, MAINE AVE, and the high-rise 500 OAK ST with APT 1 to
// 20 (one add-on, 1010); 62704 (Springfield IL) only ELM ST 1-99; every other ZIP a MAIN ST
// 100-199 (New York's 10001 a BROADWAY). Converted into a folder of its
// own with delivery points for every number of every range and every apartment.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "EngineFixture.h"

namespace engine_test {

inline void WriteSuggestionDpv(const TempFolder& folder) {
  struct Range {
    int32_t zip;
    int addon, low, high, step;
  };
  const Range ranges[] = {{62701, 1001, 100, 198, 2}, {62701, 1002, 101, 199, 2}, {62701, 1003, 1, 99, 1},
                          {62701, 1004, 1, 99, 1},    {62701, 1005, 1, 99, 1},    {62701, 1007, 1, 199, 1},
                          {62702, 2001, 100, 198, 2}, {62702, 2002, 101, 199, 2}, {62703, 3001, 100, 198, 2},
                          {62703, 3002, 101, 199, 2}, {65801, 4001, 100, 198, 2}, {65801, 4002, 101, 199, 2},
                          {62704, 6001, 1, 99, 1},    {10001, 5001, 1, 99, 1}};
  std::vector<DpvKey> points;
  for (const Range& r : ranges)
    for (int n = r.low; n <= r.high; n += r.step) points.push_back(Key(r.zip, r.addon, std::to_string(n).c_str()));
  points.push_back(Key(62701, 1010, "500"));
  for (int apartment = 1; apartment <= 20; ++apartment)
    points.push_back(Key(62701, 1010, "500", std::to_string(apartment).c_str()));
  folder.Write("dph.hsa", WriteDpvTable(points, "DPV 2026-11-30"));
  for (const char* table : {"dph.hsc", "dph.hsf", "dph.hsx", "dph.hsv"}) folder.Write(table, WriteDpvTable({}, ""));
  WriteDpvDate(folder, kDataYear, kDataMonth, kDataDay);
}

// Texts joined by "; ", as the tests show lists of suggestions.
inline std::string Joined(const std::vector<std::string>& texts) {
  std::string joined;
  for (const std::string& t : texts) joined += (joined.empty() ? "" : "; ") + t;
  return joined;
}

struct SuggestionFolder {
  TempFolder folder;
  std::string path;
  SuggestionFolder() {
    std::string command = std::string("'") + VANTREL_LOCIVEX_CONVERT + "' '" + VANTREL_ENGINE_SCRIPTS +
                          "/data/suggestion-fixture' '" + folder.folder() + "' > /dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    WriteSuggestionDpv(folder);
    path = folder.folder() + "/";
  }
};

}  // namespace engine_test
