// The units of a secondary range, as texts: "1A" to "3A" gives 1A, 2A, 3A; "A1" to "B2" gives A1,
// A2, B1, B2; "1" to "10" odd gives 1, 3, 5, 7, 9.
//
// Each end splits into runs of letters, of digits and of punctuation or blanks (at most six
// counted). Ranges expand run by run: digits from the low value to the high one (zero-padded to
// the low run's width when it starts with 0), the odd/even rule on the first digit run only;
// single letters from the low to the high; longer letter runs and punctuation only when both ends
// hold the same. Ends that do not split into runs of the same kinds, that hold a byte outside
// ASCII letters, digits and punctuation, or that would give more than kMostUnitsPerRange units,
// give none. A unit of more than kLongestUnit characters is left out with one line on the
// standard error stream for the range.
#pragma once

#include <functional>
#include <string>
#include <vector>

enum { kUnitRunSlots = 6, kLongestUnitRun = 30, kLongestUnit = 30, kMostUnitsPerRange = 1000 };

struct UnitRun {
  int kind = 0;  // 0 none, 1 letters, 2 digits, 3 punctuation or blanks
  bool zeroPadded = false;
  std::string text;
};

bool SplitUnitRuns(const char* text, UnitRun (&runs)[kUnitRunSlots]);
bool AreUnitRunsCompatible(const UnitRun (&low)[kUnitRunSlots], const UnitRun (&high)[kUnitRunSlots]);

// The units of low to high under the odd/even text ("O", "E", anything else both). `timeUp` is
// asked before each unit is written; when it answers true the expansion ends with the units so
// far and the result is false.
bool ExpandUnitRange(std::vector<std::string>& units, const char* low, const char* high, const char* oddEven,
                     const std::function<bool()>& timeUp = {});
