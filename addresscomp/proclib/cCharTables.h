// cCharTables: the four Windows-1252 translation tables of the text processors and lookups.
//
// Table 1 maps to capitals, table 2 to small letters, table 3 folds accented letters to their
// plain letter (case unchanged), table 4 is the caller's translation (identity when built).
// Each table holds 256 entries and a closing zero. Every table maps 0 to 0.
// The tables are built from the built-in rules only; the object owns nothing else.
#pragma once

namespace proclib {

class cCharTables {
 public:
  enum { kTableSize = 257 };

  cCharTables();

  // Maps every character in place through table 4; a character that maps to 0 becomes the
  // replacement, or is removed when the replacement is 0.
  void Translate(char* text, char replacement) const;

  // Compare after folding each character to table1[table3[c]]; n = 0 places no limit.
  int Compare(const char* a, const char* b) const;
  int CompareN(const char* a, const char* b, int n) const;

  unsigned char Fold(unsigned char c) const { return m_upper[m_fold[c]]; }

  unsigned char m_upper[kTableSize];
  unsigned char m_lower[kTableSize];
  unsigned char m_fold[kTableSize];
  unsigned char m_translate[kTableSize];
};

}  // namespace proclib
