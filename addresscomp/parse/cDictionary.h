// cDictionary: the street parsers' word table. Fixed-width rows of NUL-terminated, zero-padded
// columns, sorted by the key (column 1), built from built-in rows that one section of an address
// configuration file amends (a row adds a row or replaces the row with its key, "-KEY" removes
// one row). Searches are bisections with a cursor: exact and prefix searches, the walk over a
// run of equal prefixes, the longest phrase at a word of a line, and the closest key to a
// misspelled word through an optional index of key positions.
//
// Equal keys may occur; a search may land on any of them. FindExact answers from a hash index
// of the distinct keys, each holding the row the bisection lands on for it, so it lands where
// the bisection would; the longest phrase at a word walks the run of keys with the word's prefix
// kept for every prefix of every key, as the prefix search and its walk would find it. A copy made with the copy
// constructor shares everything with the table it copies, owns nothing, has its own cursor and
// must not outlive it. A table never changes after it is built.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cLookup.h"

namespace proclib {
class cWordList;
}
class cWordGroup;

class cDictionary : public proclib::cLookup {
 public:
  enum {
    kMaxColumns = 80,
    kEntrySize = 4096,  // a file entry of this length or more is skipped
    kFlagWidth = 8,
  };

  // rows: a null-terminated array of built-in rows; configPath: the configuration file, or
  // null or "" for none. flagWords makes columns 4 and 5 flag words; keepDuplicates adds every
  // file row instead of letting it replace the row with its key.
  cDictionary(const char* const* rows, const char* configPath, const char* section, bool flagWords,
              bool keepDuplicates);
  // As above, then indexes positionCount key positions of subKeyLength bytes for FindClosest.
  cDictionary(const char* const* rows, const char* configPath, const char* section, int positionCount,
              int subKeyLength, bool flagWords, bool keepDuplicates);
  cDictionary(const cDictionary& other);
  cDictionary& operator=(const cDictionary&) = delete;
  ~cDictionary() override;

  // The lookup table's own searches compare blank-padded keys; these rows are zero-padded.
  bool Find(const char*) = delete;
  bool FindPrefix(const char*) = delete;

  bool FindExact(const char* key, int length);
  bool FindPrefix(const char* text, int length);
  void RewindToFirstMatch(const char* text, int length);
  bool NextMatch(const char* text, int length);
  bool FindPhrase(const proclib::cWordList& words, int n, int* wordCountOut);
  bool FindPhraseInGroup(cWordGroup& group, int n, int* wordCountOut);
  bool FindLeadingPhrase(const char* text, int* wordCountOut);
  bool FindClosest(const char* word, int limit);
  // Whether the word (not terminated at its end, shorter than kWordBytes) is a key whose
  // column 4 has any of classFlags (any row, for 0); the found row stays current.
  enum { kWordBytes = 161 };
  bool HasWord(const char* word, int length, uint64_t classFlags = 0);

  // Column n (1-based) of the current row: GetColumn copies its text into the buffer (which
  // must hold the column's width) and returns the text inside the row, or the buffer with the
  // empty text past the last column; a flag-word column reads as eight hexadecimal digits.
  const char* GetColumn(int n, char* buffer) const;
  uint64_t GetColumnFlags(int n) const;
  uint32_t GetColumnHex(int n) const;

  static int EditDistance(const char* a, const char* b);

  void SetCurrentRow(int row) { m_nCurrentRow = row; }
  bool IsFlagColumn(int n) const { return m_bFlagWords && (n == 4 || n == 5) && n <= m_nColumnCount; }
  int GetKeyLength(int row) const { return m_pKeyLengths[row]; }
  int GetKeyWordCount(int row) const { return m_pKeyWordCounts[row]; }
  const char* GetKey(int row) const { return reinterpret_cast<const char*>(GetRow(row)); }
  int GetPositionCount() const { return m_nPositionCount; }

 private:
  void Build(const char* const* rows, const char* configPath, const char* section, bool keepDuplicates);
  void BuildPositionIndex(int positionCount, int subKeyLength);
  void BuildExactIndex();
  // The row the bisection lands on for the key of exactly these bytes (no NUL among them,
  // at most the key width), or -1.
  int LookupExact(const char* key, int length) const;
  // Every prefix of every key (the empty one too) with the run of rows FindPrefix and the walk
  // over equal prefixes reach for it: FindLongestKeyAt walks that run without the searches.
  struct PrefixRun {
    int32_t row;  // a row whose key begins with the prefix, or -1 for an empty slot
    int32_t length;
    int32_t first;
    int32_t count;
  };
  void BuildPrefixIndex();
  const PrefixRun* LookupPrefix(const char* text, int length) const;
  void WriteColumns(int row, const std::vector<std::string>& values);
  // Walks the run of keys that begin with the first `length` bytes of text and keeps the one of
  // most words whose whole key matches the text up to a blank or its end.
  bool FindLongestKeyAt(const char* text, int length, int wordsLeft, int* wordCountOut);
  bool FindPhraseAt(const char* word, int length, int wordsLeft, int* wordCountOut);
  bool FindClosestVariant(const char* variant, int wordLength, int limit);
  template <typename CompareT>
  bool Bisect(CompareT compare);  // compare(row): the searched text against the row, -1, 0 or 1
  int KeyWidth() const { return m_nColumnCount > 0 ? m_pColumnWidths[0] : 0; }

  // Position index and per-row arrays (shared by copies; owned by the table that built them).
  unsigned char** m_ppPositionEntries;
  int32_t* m_pKeyWordCounts;
  int32_t* m_pKeyLengths;
  int32_t* m_pPositionEntryCounts;
  int32_t m_nPositionCount;
  int32_t m_nPositionSubKeyLength;
  int32_t m_nPositionEntryWidth;
  bool m_bFlagWords;
  // Open addressing over a power-of-two number of slots, each a row or -1.
  const int32_t* m_pExactSlots;
  uint32_t m_nExactMask;
  const PrefixRun* m_pPrefixSlots;
  uint32_t m_nPrefixMask;

  std::vector<int32_t> m_exactSlotStorage;
  std::vector<PrefixRun> m_prefixSlotStorage;
  std::vector<std::vector<unsigned char>> m_positionStorage;
  std::vector<unsigned char*> m_positionPointers;
  std::vector<int32_t> m_keyWordCountStorage;
  std::vector<int32_t> m_keyLengthStorage;
  std::vector<int32_t> m_positionCountStorage;
};
