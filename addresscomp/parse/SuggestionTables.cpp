/*
 * Answers suffix codes from an array indexed by code, filled from kSuffixRows on first use, and
 * tests texts for blankness.
 */
#include "SuggestionTables.h"

#include <mutex>

#include "SuffixRows.h"

namespace {

enum { kSuffixCodeLimit = 256, kLastSuffixCode = kSuffixRowCount };

struct SuffixCodeTable {
  const char* abbreviation[kSuffixCodeLimit] = {};
};

const SuffixCodeTable& SuffixCodes() {
  static SuffixCodeTable table;
  static std::once_flag built;
  std::call_once(built, [] {
    // If two rows share a code, the later one wins.
    for (const SuffixRow& row : kSuffixRows)
      if (row.code > 0 && row.code < kSuffixCodeLimit) table.abbreviation[row.code] = row.abbreviation;
  });
  return table;
}

}  // namespace

bool GetSuffixAbbreviation(proclib::cString& abbreviation, unsigned char code) {
  if (code == 0) {
    abbreviation = "";
    return true;
  }
  if (code > kLastSuffixCode) return false;
  const char* text = SuffixCodes().abbreviation[code];
  // A code without a row has a null entry, and the caller's text stays as it was.
  if (!text) return false;
  abbreviation = text;
  return true;
}

bool IsBlankText(const char* text) {
  for (const unsigned char* c = reinterpret_cast<const unsigned char*>(text); *c; ++c)
    if (!(*c == ' ' || (*c >= '\t' && *c <= '\r'))) return false;
  return true;
}
