// cPatternTable: the street parsers' token-class pattern rows (class pattern, role mapping,
// option flags, region mask) built from built-in rows and one section of an address
// configuration file, searched in row order from a cursor. StringList: a sorted built-in list of
// texts (the suffix keyword lists). RegionTable: ZIP ranges and their region flags.
//
// The shared table owns the rows; an instance copy shares them and owns only its used-row
// marks, so it must not outlive the shared table. Rows are never sorted: built-in rows come
// first in their order, then the file's rows in file order, and earlier rows win.
#pragma once

#include <cstdint>
#include <vector>

struct PatternRow {
  int32_t patternLength;
  char classPattern[10];
  char roleMapping[10];
  uint64_t optionFlags;
  uint64_t regionMask;
};

// Splits a pattern or region row's text into its fields; false when a text field does not fit
// its 10 bytes (cutting it would change what it matches).
bool ScanPatternRow(const char* text, PatternRow& row);

class StringList {
 public:
  explicit StringList(const char* const* texts);

  // The row of the word blank-padded to four characters (only its first four count) allows
  // the key: its fifth character is "*", or the key occurs in it.
  bool HasKeyword(const char* word, int wordLength, const char* key) const;
  bool Contains(const char* text) const;
  int GetCount() const { return m_nCount; }

 private:
  const char* const* m_ppTexts;
  int32_t m_nCount;
};

class cPatternTable {
 public:
  enum { kEntrySize = 1024 };  // a file entry of this length or more is skipped

  cPatternTable();
  ~cPatternTable();
  cPatternTable(const cPatternTable&) = delete;
  cPatternTable& operator=(const cPatternTable&) = delete;

  // Builds the shared table; the keyword lists (null when the table has none) are the rows of
  // StreetPatterns' suffix lists.
  void Load(const char* const* rows, const char* configPath, const char* section, const char* const* keywordRowsA,
            const char* const* keywordRowsB);
  void CopyForInstance(const cPatternTable& shared);

  // US searches: from the cursor, the next row that is not used and passes the US row filter;
  // on success the role mapping is copied into roles (10 bytes), the match position and the
  // row's flags and mask are returned and the cursor moves past the row.
  bool FindContainedInRegion(const char* classes, char* roles, int* position, uint64_t* flags, uint64_t* mask,
                             uint64_t allowedOptions, uint64_t regionFlags);
  bool FindWholeInRegion(const char* classes, char* roles, int* position, uint64_t* flags, uint64_t* mask,
                         uint64_t allowedOptions, uint64_t regionFlags, int length);
  bool FindFromPositionInRegion(const char* classes, char* roles, int* position, uint64_t* flags, uint64_t* mask,
                                uint64_t allowedOptions, uint64_t regionFlags, int length);
  // Canadian searches: option bits 1, 2, 4 and 8 only; a lower-case "s" in the class string
  // lets the pattern match ignoring case.
  bool FindContained(const char* classes, int* position, char* roles, uint64_t allowedOptions);
  bool FindWhole(const char* classes, int* position, char* roles, int length, uint64_t allowedOptions);
  bool FindFromPosition(const char* classes, int* position, char* roles, int length, uint64_t allowedOptions);

  int GetRowCount() const { return m_nRowCount; }
  const PatternRow& GetRowAt(int i) const { return m_pRows[i]; }
  int GetCursor() const { return m_nCursor; }
  void SetCursor(int cursor) { m_nCursor = cursor; }
  bool IsRowUsed(int i) const { return m_pUsedRows[i] != 0; }
  void SetRowUsed(int i, bool used) { m_pUsedRows[i] = used ? 1 : 0; }
  void ClearUsedRows();
  void SetContext(const char* text, int length, const char* key) {
    m_pszContextText = text;
    m_nContextLength = length;
    m_pszContextKey = key;
  }

 private:
  enum class Length { AtMostUntaken = 0, Exactly = 1, AtLeast = 2 };
  bool SearchUs(const char* classes, char* roles, int* position, uint64_t* flags, uint64_t* mask,
                uint64_t allowedOptions, uint64_t regionFlags, Length rule, int length);
  bool SearchCanadian(const char* classes, int* position, char* roles, uint64_t allowedOptions, Length rule,
                      int length);
  bool PassesUsFilter(const PatternRow& row, uint64_t allowedOptions, uint64_t regionFlags) const;
  // For each rule and length (cut to 0..kLengthSteps-1), the rows in order whose pattern length
  // passes it: a search walks only those. Built with the rows, shared by instance copies.
  enum { kLengthSteps = sizeof(PatternRow::classPattern) + 1 };
  void BuildLengthLists();
  struct RowList {
    const int32_t* rows;
    int32_t count;
  };
  RowList RowsFitting(Length rule, int length) const;

  uint8_t m_bCopy;
  int32_t m_nCursor;
  int32_t m_nRowCount;
  uint8_t* m_pUsedRows;
  const PatternRow* m_pRows;
  const char* m_pszContextText;
  const char* m_pszContextKey;
  int32_t m_nContextLength;
  const StringList* m_pKeywordsA;
  const StringList* m_pKeywordsB;
  RowList m_lengthLists[3][kLengthSteps];

  std::vector<PatternRow> m_rowStorage;
  std::vector<uint8_t> m_usedStorage;
  std::vector<StringList> m_keywordStorage;
  std::vector<int32_t> m_lengthListStorage;
};

class RegionTable {
 public:
  struct Row {
    uint64_t flags;
    char low[10];
    char high[10];
  };

  RegionTable();
  RegionTable(const RegionTable& other);  // non-owning
  RegionTable& operator=(const RegionTable&) = delete;

  void Load(const char* const* rows, const char* configPath, const char* section);
  uint64_t GetRegionFlags(const char* key) const;
  int GetRowCount() const { return m_nRowCount; }
  const Row& GetRowAt(int i) const { return m_pRows[i]; }

 private:
  uint8_t m_bCopy;
  int32_t m_nRowCount;
  const Row* m_pRows;
  std::vector<Row> m_rowStorage;
};
