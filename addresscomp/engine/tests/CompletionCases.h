// The street auto-completion cases on the completion fixture (tests/data/completion-fixture, ZIP
// 20001 with streets, buildings and unit ranges of every form), held in one table so the
// engine's test and the StreetData client's test answer to the same expectations. Each case is
// one sequence from a reset: the completions in order, then the empty text. Without DPV data the
// inner check reads the lines in capitals.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace engine_test {

// The completion modes as the StreetData interface numbers them.
enum { kSingle = 0, kRanged = 1, kPlaceHolder = 2, kNoSuite = 3 };

// A ranged completion: the line and its range, blanks up to column 45, the odd/even mark.
inline std::string RangedCompletion(const std::string& line, const char* mark) {
  std::string text = line;
  text.resize(45, ' ');
  return text + mark;
}

struct CompletionCase {
  const char* name;
  const char* typed;
  int mode;
  std::vector<std::string> completions;
};

inline const CompletionCase kCompletionCases[] = {
    {"a house number alone: every street whose range holds it", "100", kSingle, {"100 MAIN ST", "100 N MAPLE AVE"}},
    {"a number and the street's beginning", "100 MAP", kSingle, {"100 N MAPLE AVE"}},
    {"a number on the other side of the street", "101 MAIN", kSingle, {"101 MAIN ST"}},
    {"no street of the ZIP holds the number", "5000", kSingle, {}},
    {"no street begins so", "100 ZEBRA", kSingle, {}},
    {"units 1 to 3", "300 OAK", kSingle, {"300 OAK ST APT 1", "300 OAK ST APT 2", "300 OAK ST APT 3"}},
    {"units A to C", "302 OAK", kSingle, {"302 OAK ST STE A", "302 OAK ST STE B", "302 OAK ST STE C"}},
    {"units 1A to 3A", "304 OAK", kSingle, {"304 OAK ST APT 1A", "304 OAK ST APT 2A", "304 OAK ST APT 3A"}},
    {"units A1 to A3", "306 OAK", kSingle, {"306 OAK ST APT A1", "306 OAK ST APT A2", "306 OAK ST APT A3"}},
    {"an odd pair: the low end, then the high end", "308 OAK", kSingle, {"308 OAK ST APT A", "308 OAK ST APT 10"}},
    {"one building's two unit ranges, one after the other", "800 FIR", kSingle,
     {"800 FIR ST APT 1", "800 FIR ST APT 2", "800 FIR ST APT 3", "800 FIR ST APT 4"}},
    {"ranged: an odd unit range", "400 PINE", kRanged, {RangedCompletion("400 PINE ST STE 1 - 9", "(Odd)")}},
    {"ranged: an even unit range", "402 PINE", kRanged, {RangedCompletion("402 PINE ST STE 2 - 8", "(Even)")}},
    {"ranged: a range of both sides", "300 OAK", kRanged, {RangedCompletion("300 OAK ST APT 1 - 3", "")}},
    {"placeholder: the building with its units", "300 OAK", kPlaceHolder, {"300 OAK ST #"}},
    {"placeholder: a building's default line is no completion", "700 WALNUT", kPlaceHolder, {}},
    {"no unit", "300 OAK", kNoSuite, {"300 OAK ST"}},
    {"a descending unit range ends", "500 ELM", kSingle, {}},
};

// Converts the completion fixture into a folder.
inline void ConvertCompletionFixture(const std::string& folder) {
  std::string command = std::string("'") + VANTREL_LOCIVEX_CONVERT + "' '" + VANTREL_COMPLETION_FIXTURE + "' '" +
                        folder + "' > /dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

}  // namespace engine_test
