/*
 * Lists the unit numbers between the two ends of a range, such as 1A to 2B giving 1A, 1B, 2A and
 * 2B. ExpandUnitRange cuts both ends into runs of letters, digits or punctuation, has
 * AreUnitRunsCompatible pair them slot by slot, and bounds the result with UnitCount before
 * Expansion builds the units by recursion, one run per depth. That order matters: the count and
 * the loops assume pairs already found compatible.
 */
#include "UnitRanges.h"

#include <cstdio>
#include <cstring>

namespace {

enum { kLetters = 1, kDigits = 2, kPunctuation = 3 };

int ClassOf(unsigned char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return kLetters;
  if (c >= '0' && c <= '9') return kDigits;
  if (c == ' ' || (c > ' ' && c < 0x7F)) return kPunctuation;
  return 0;
}

bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }

// A digit run's value; runs of more digits than the type holds saturate (and then give more
// units than a range may have, unless both ends are the same text).
unsigned long long ValueOf(const std::string& digits) {
  const unsigned long long kSaturated = 1000000000000000000ULL;
  unsigned long long value = 0;
  for (char c : digits) {
    value = value * 10 + unsigned(c - '0');
    // Checked after each digit, so value is below 10^18 before the next one and the step to at
    // most 10^19 - 1 fits in 64 bits.
    if (value >= kSaturated) return kSaturated;
  }
  return value;
}

struct Expansion {
  const UnitRun (&low)[kUnitRunSlots];
  const UnitRun (&high)[kUnitRunSlots];
  std::vector<std::string>& units;
  const std::function<bool()>& timeUp;
  bool toldTooLong = false;
  bool stopped = false;

  void Generate(const std::string& prefix, int depth, char oddEven) {
    if (stopped) return;
    if (prefix.size() > kLongestUnit) {
      // Told once per range; later overlong units are dropped silently and the expansion goes on.
      if (!toldTooLong) std::fprintf(stderr, "discarding suite %s because it's too long\n", prefix.c_str());
      toldTooLong = true;
      return;
    }
    if (depth >= kUnitRunSlots || low[depth].kind == 0) {
      // Asked once per finished unit; stopped then unwinds the recursion and its loops.
      if (timeUp && timeUp()) {
        stopped = true;
        return;
      }
      units.push_back(prefix);
      return;
    }
    const UnitRun& a = low[depth];
    const UnitRun& b = high[depth];
    if (a.kind == kPunctuation) {
      Generate(prefix + a.text, depth + 1, oddEven);
    } else if (a.kind == kDigits) {
      if (a.text == b.text) {
        // The odd or even rule holds for the first digit run only, so deeper runs get B.
        Generate(prefix + a.text, depth + 1, 'B');
        return;
      }
      // From 101 to 105 the rule O leaves 101, 103 and 105.
      for (unsigned long long v = ValueOf(a.text), end = ValueOf(b.text); v <= end && !stopped; ++v) {
        if ((oddEven == 'O' && v % 2 == 0) || (oddEven == 'E' && v % 2 == 1)) continue;
        char number[40];
        // The width comes from the low end: 008 to 010 gives 008, 009, 010.
        if (a.zeroPadded)
          std::snprintf(number, sizeof number, "%0*llu", int(a.text.size()), v);
        else
          std::snprintf(number, sizeof number, "%llu", v);
        Generate(prefix + number, depth + 1, 'B');
      }
    } else if (a.text == b.text) {
      Generate(prefix + a.text, depth + 1, oddEven);
    } else {
      // Differing letter runs are single letters of the same case by now, so comparing first
      // letters is enough.
      for (char c = a.text[0]; c <= b.text[0] && !stopped; ++c) Generate(prefix + c, depth + 1, oddEven);
    }
  }
};

// How many units the runs give, stopping early once past the most a range may give.
unsigned long long UnitCount(const UnitRun (&low)[kUnitRunSlots], const UnitRun (&high)[kUnitRunSlots],
                             char oddEven) {
  unsigned long long count = 1;
  bool firstDigits = true;
  for (int i = 0; i < kUnitRunSlots && low[i].kind; ++i) {
    unsigned long long here = 1;
    if (low[i].kind == kDigits && low[i].text != high[i].text) {
      unsigned long long a = ValueOf(low[i].text), b = ValueOf(high[i].text);
      here = b - a + 1;
      // Rounded up, so it may be one too high: 101 to 105 counts 3 for E although only 102 and 104
      // result.
      if (firstDigits && (oddEven == 'O' || oddEven == 'E')) here = (here + 1) / 2;
    } else if (low[i].kind == kLetters && low[i].text != high[i].text) {
      here = (unsigned char)high[i].text[0] - (unsigned char)low[i].text[0] + 1;
    }
    if (low[i].kind == kDigits) firstDigits = false;
    // Tested before multiplying, so neither factor exceeds kMostUnitsPerRange.
    if (here > kMostUnitsPerRange) return here;
    count *= here;
    if (count > kMostUnitsPerRange) return count;
  }
  return count;
}

}  // namespace

bool SplitUnitRuns(const char* text, UnitRun (&runs)[kUnitRunSlots]) {
  // Clears the runs of an earlier text; a kind of 0 marks the end for UnitCount and Generate.
  for (UnitRun& run : runs) run = UnitRun();
  if (!text) return false;
  int count = 0;
  for (const unsigned char* c = reinterpret_cast<const unsigned char*>(text); *c;) {
    int kind = ClassOf(*c);
    if (kind == 0) return false;
    const unsigned char* end = c;
    while (*end && ClassOf(*end) == kind) ++end;
    if (count < kUnitRunSlots) {
      UnitRun& run = runs[count];
      run.kind = kind;
      run.text.assign(reinterpret_cast<const char*>(c), size_t(end - c));
      run.zeroPadded = kind == kDigits && *c == '0';
    }
    ++count;
    c = end;
  }
  return true;
}

bool AreUnitRunsCompatible(const UnitRun (&low)[kUnitRunSlots], const UnitRun (&high)[kUnitRunSlots]) {
  for (int i = 0; i < kUnitRunSlots; ++i) {
    const UnitRun& a = low[i];
    const UnitRun& b = high[i];
    if (a.text.size() > kLongestUnitRun || b.text.size() > kLongestUnitRun || a.kind != b.kind) return false;
    switch (a.kind) {
      case kPunctuation:
        if (a.text != b.text) return false;
        break;
      case kDigits:
        if (ValueOf(b.text) < ValueOf(a.text)) return false;
        break;
      case kLetters:
        if (IsCapital(a.text[0]) != IsCapital(b.text[0]) || b.text[0] < a.text[0]) return false;
        // Only single letters may differ, so A to D passes while AB to AD is refused.
        if ((a.text.size() > 1 || b.text.size() > 1) && a.text != b.text) return false;
        break;
      default:
        break;
    }
  }
  return true;
}

bool ExpandUnitRange(std::vector<std::string>& units, const char* low, const char* high, const char* oddEven,
                     const std::function<bool()>& timeUp) {
  if (!low || !high || !oddEven) return false;
  if (std::strlen(low) > kLongestUnitRun || std::strlen(high) > kLongestUnitRun) return false;
  UnitRun lowRuns[kUnitRunSlots], highRuns[kUnitRunSlots];
  if (!SplitUnitRuns(low, lowRuns) || !SplitUnitRuns(high, highRuns)) return false;
  if (!AreUnitRunsCompatible(lowRuns, highRuns)) return false;
  // A text other than O or E means both.
  char rule = std::strcmp(oddEven, "O") == 0 ? 'O' : std::strcmp(oddEven, "E") == 0 ? 'E' : 'B';
  // Refused before a unit is added, so units is unchanged; a stop by timeUp returns false with the
  // units built so far left in it.
  if (UnitCount(lowRuns, highRuns, rule) > kMostUnitsPerRange) return false;
  Expansion expansion{lowRuns, highRuns, units, timeUp};
  expansion.Generate("", 0, rule);
  return !expansion.stopped;
}
