// The built-in street-suffix rows: every USPS suffix with its code (the code the national detail
// records store) and the Spanish street types. The address-line parser searches them by letter
// groups; the suggestion tables index them by code.
#pragma once

#include <cstdint>

struct SuffixRow {
  int32_t code;
  int32_t flag;
  const char* abbreviation;
  const char* fullSpelling;
};

enum { kSuffixRowCount = 207 };
extern const SuffixRow kSuffixRows[kSuffixRowCount];
