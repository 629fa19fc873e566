// The number words of US street names (cardinal TWELVE, ordinal TWELFTH, run-together tens
// such as TWENTYONE and TWENTYFIRST) and the fraction test of house numbers (12 1/2).
//
// The tables are made from their rule once, not typed: ZERO to NINETEEN, the tens (written
// NINTY among the cardinals and NINTIETH among the ordinals, as the street files spell them)
// alone and with ONE to NINE or FIRST to NINTH, then HUNDRED and THOUSAND; 102 words each.
#pragma once

namespace number_words {

enum { kTableSize = 102 };

struct NumberWord {
  char word[16];
  int value;
  char suffix[3];  // ordinal suffix of the value: ST, ND, RD or TH
};

const NumberWord* CardinalTable();
const NumberWord* OrdinalTable();

// The row of a word of `length` characters, or null.
const NumberWord* FindCardinal(const char* word, int length);
const NumberWord* FindOrdinal(const char* word, int length);
// The row of a value, or null.
const NumberWord* CardinalOfValue(int value);
const NumberWord* OrdinalOfValue(int value);

// The ordinal suffix of a value: the table's when the value is in it, else TH for values
// ending in 11, 12 or 13, ST, ND, RD for values ending in 1, 2, 3 and TH for the rest.
const char* OrdinalSuffix(int value);

}  // namespace number_words

// A fraction as a house number carries it: a "/" with only digits 1 to 8 before it (none at
// all will do), a digit 1 to 8 right after it, no second "/" and no "/" at the end.
bool IsFraction(const char* text);
