// cStreetSuffixTable: the street suffixes of the address-line parser: the USPS rows (each an
// abbreviation, its full spelling and a code, searched by the word's letter group) and the extra
// spellings of "duZari.sfx", each tied to the code of the row its key names and kept sorted.
// Words are NUL-terminated upper-case texts of fewer than kWordBytes bytes, changed in place;
// a word no row knows is left as it is.
#pragma once

#include <cstdint>
#include <cstdio>

class cStreetSuffixTable {
 public:
  enum { kWordBytes = 76, kMaxSuffixEntries = 500, kSuffixSpellingBytes = 16, kFileLineLimit = 254 };

  cStreetSuffixTable();

  bool IsStreetSuffix(const char* word) const;
  bool FindSuffixCode(const char* word, int32_t& code) const;
  bool FindSuffixAbbreviationByCode(char* word, int32_t code) const;
  // A row's spelling or a file spelling becomes the row's abbreviation.
  void StandardizeSuffix(char* word) const;
  void AbbreviateSuffixWord(char* word) const;
  void SpellOutSuffix(char* word) const;
  // The file in the data folder, or else on the search path; false when none was read (a read
  // error keeps no spelling).
  bool LoadSuffixFile(const char* dataFolder);
  int GetSuffixFileCount() const { return m_nSuffixFileCount; }

 private:
  struct SuffixFileEntry {
    char spelling[kSuffixSpellingBytes];
    int32_t code;
  };
  static_assert(sizeof(SuffixFileEntry) == 20, "a suffix-file entry is 20 bytes");

  bool ReadSuffixLine(FILE* file, char* key, char* value, bool* error);

  SuffixFileEntry m_suffixFile[kMaxSuffixEntries];
  int32_t m_nSuffixFileCount;
};
