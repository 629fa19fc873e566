/*
 * Ranks suggestions and matches a suite to an address, working on the texts in the records and
 * changing nothing. CompareSuggestions is a strict less-than, so two equal records give false both
 * ways, as std::sort requires.
 */
#include "SuggestionOrder.h"

#include <cstring>

#include "SuggestionTables.h"
#include "SuggestionText.h"

namespace {

enum { kSortKeySize = 128 };

// The keys put numbers in numeric order: 9 becomes 00000009 and 10 becomes 00000010, which strcmp
// then ranks as numbers.
int CompareKeys(const char* a, const char* b) {
  char x[kSortKeySize], y[kSortKeySize];
  suggestiontext::BuildNaturalSortKey(a, x, sizeof x);
  suggestiontext::BuildNaturalSortKey(b, y, sizeof y);
  return std::strcmp(x, y);
}

const char* Either(const char* text, const char* otherwise) { return IsBlankText(text) ? otherwise : text; }

}  // namespace

bool CompareSuggestions(const SuggestionRecord& a, const SuggestionRecord& b) {
  if (a.score != b.score) return a.score > b.score;
  int house = CompareKeys(Either(a.houseNumber, a.primaryLow), Either(b.houseNumber, b.primaryLow));
  if (house != 0) return house < 0;
  return CompareKeys(Either(a.unitNumber, a.unitLow), Either(b.unitNumber, b.unitLow)) < 0;
}

// A null unit matches only a record whose unitNumber is empty.
bool IsSameAddressWithUnit(const SuggestionRecord& a, const SuggestionRecord& b, const char* unit) {
  return std::strcmp(b.primaryLow, a.primaryLow) == 0 && std::strcmp(b.streetName, a.streetName) == 0 &&
         std::strcmp(b.zip, a.zip) == 0 && std::strcmp(b.preDirection, a.preDirection) == 0 &&
         std::strcmp(b.postDirection, a.postDirection) == 0 && std::strcmp(b.suffix, a.suffix) == 0 &&
         std::strcmp(b.unitNumber, unit ? unit : "") == 0;
}
