/*
 * Translates between codes and texts by position in constant tables. An entry's index is its code,
 * so inserting or reordering entries changes what already stored codes mean.
 */
#include "DetailCodes.h"

#include <cstring>

namespace coderdata {

namespace {
const char* const kDirectionals[] = {"", "N", "S", "E", "W", "NW", "NE", "SW", "SE"};
const char* const kUnitDesignators[] = {"",    "APT", "BLDG", "DEPT", "FL", "LOT", "RM",
                                        "STE", "TRLR", "UNIT", "SPC", "PH", "OFC", "HNGR"};
const char kOddEvenLetters[] = " EOBBCHRG";
const char kRecordTypeLetters[] = "FGHMPRSAZE";

// N is deduced from the table, so the bound follows when entries are appended.
template <size_t N>
const char* TextOf(const char* const (&table)[N], unsigned code) {
  return code < N ? table[code] : "";
}
// Compares exactly, including case, and needs a non-null text: "NW" gives 5, "nw" gives -1.
template <size_t N>
int CodeOf(const char* const (&table)[N], const char* text) {
  for (size_t n = 0; n < N; ++n)
    if (strcmp(table[n], text) == 0) return int(n);
  return -1;
}
}  // namespace

const char* DirectionalText(unsigned code) { return TextOf(kDirectionals, code); }
const char* UnitDesignatorText(unsigned code) { return TextOf(kUnitDesignators, code); }
int DirectionalCode(const char* text) { return CodeOf(kDirectionals, text); }
int UnitDesignatorCode(const char* text) { return CodeOf(kUnitDesignators, text); }

int RecordTypeIndex(char letter) {
  // A zero letter is excluded first because strchr would match the terminator and yield index 10.
  const char* found = letter ? strchr(kRecordTypeLetters, letter) : nullptr;
  return found ? int(found - kRecordTypeLetters) : -1;
}

char RecordTypeLetter(int index) {
  // sizeof counts the terminating NUL, hence the subtraction.
  return index >= 0 && index < int(sizeof kRecordTypeLetters - 1) ? kRecordTypeLetters[index] : '?';
}

char OddEvenLetter(unsigned index) { return index < sizeof kOddEvenLetters - 1 ? kOddEvenLetters[index] : ' '; }

}  // namespace coderdata
