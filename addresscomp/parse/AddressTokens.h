// The address-line parser's token classes and token roles (the role says which record field a
// token fills), and the unit-word prefixes that token splitting and the word lookups share.
#pragma once

namespace address_tokens {

enum Class {
  cNone = 0, cNumber = 1, cAlphanumeric = 2, cWord = 3, cDirectional = 4, cSuffix = 5, cUnitDesignator = 6,
  cUnitNumber = 7, cSpanishType = 8, cFraction = 9, cLetter = 10, cPmbDesignator = 12, cPmbNumber = 13,
};
enum Role {
  rDropped = 0, rHouseNumber = 1, rPreDirectional = 2, rStreetWord = 3, rSuffix = 4, rPostDirectional = 5,
  rUnitDesignator = 6, rUnitNumber = 7, rGarbage = 8, rPmbDesignator = 9, rPmbNumber = 10,
};

// In this order: the first that begins a token decides how it splits.
enum { kUnitWordPrefixCount = 44 };
extern const char* const kUnitWordPrefixes[kUnitWordPrefixCount];

}  // namespace address_tokens
