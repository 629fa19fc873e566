// cLookup: the processing library's keyed table of comma-separated rows, stored as fixed-width,
// blank-padded rows sorted by their first column (the key) and searched by bisection.
//
// A table comes from one section of a configuration text file, or from built-in rows that such
// a section amends (a row adds or replaces the row with its key, a row whose key starts with
// '-' removes one, ';' starts a comment). Keys may be folded to capitals when loaded and when
// searched; a key that ends in a period is found with and without it.
// A copy made with CopyConstruct shares the rows of the table it copies, owns nothing and must
// not outlive it. The key tables are never owned. The table does not grow after it is built:
// there is no insertion or removal of single rows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace proclib {

class cCharTables;

class cLookup {
 public:
  enum {
    kEntrySize = 4096,         // line buffer of the loaders
    kMaxConfigColumns = 16,    // values after these in a configuration row are not kept
    kMaxBuiltInColumns = 80,   // values after these in a built-in row are not kept
  };

  // An empty table (no rows, no columns): every search fails.
  cLookup();
  // Loads one section of a configuration file; throws cException code 33 "File not found: %s"
  // when the file does not exist, and code 36 when a line is too long for the reader.
  cLookup(const char* path, const char* section, bool fold);
  // Built-in rows (a null-terminated array) merged with the same section of a configuration
  // file; a file that cannot be read leaves the built-in rows alone.
  cLookup(const char* const* rows, const char* path, const char* section, bool fold);
  // A non-owning copy (see CopyConstruct).
  cLookup(const cLookup& other);
  // Takes the other table's rows and ownership; the other table is left empty.
  cLookup(cLookup&& other) noexcept;
  cLookup& operator=(const cLookup&) = delete;
  cLookup& operator=(cLookup&&) = delete;
  virtual ~cLookup();

  void InitFromRows(const char* const* rows, const char* path, const char* section, bool fold);
  // Shares the other table's rows, widths and offsets; copies its counts, flags and key tables
  // pointer; the current row starts at 0.
  void CopyConstruct(const cLookup& other);

  bool Find(const char* key);
  // A row whose key starts with the text: the first one the bisection probes, not necessarily
  // the first in order.
  bool FindPrefix(const char* text);
  // Column n (1-based) of the current row in its whole width with the blank padding, and a
  // NUL: the buffer needs GetColumnWidth(n) + 1 bytes. Empty for a column that does not exist
  // or when there is no current row.
  void GetColumn(int n, char* buffer) const;

  // Folds in place through the built-in capitals table (table 1 of cCharTables).
  static void FoldUpper(char* text);

  int GetRowCount() const { return m_nRowCount; }
  int GetColumnCount() const { return m_nColumnCount; }
  int GetColumnWidth(int n) const { return n >= 1 && n <= m_nColumnCount ? m_pColumnWidths[n - 1] : 0; }
  int GetRowWidth() const { return m_nRowWidth; }
  int GetCurrentRow() const { return m_nCurrentRow; }
  int GetKeyWordMaximum() const { return m_nKeyWordMaximum; }
  bool HasKeyPeriod() const { return m_bKeyPeriod; }
  bool IsFolding() const { return m_bFold; }
  bool IsCopy() const { return m_bCopy; }
  const unsigned char* GetRow(int row) const { return m_pRows + size_t(row) * size_t(m_nRowWidth); }
  // The key tables translate search keys before they are folded; the owner of the table keeps
  // them alive.
  void SetKeyTables(const cCharTables* tables) { m_pKeyTables = tables; }

 protected:
  // The derived tables of the parsers and the name component fill these themselves.
  void Clear();
  void AllocateColumns(int count);  // widths zero, offsets zero
  void ComputeOffsets();            // offsets and row width from the widths
  void AllocateRows(int capacity);  // capacity rows of 0xFF bytes
  unsigned char* RowAt(int row) { return m_pRows + size_t(row) * size_t(m_nRowWidth); }
  void SortRows(int count);
  // The rows among the first `count` whose key column equals the key (blank-padded to the key
  // width) byte for byte; -1 when none.
  int FindWrittenRow(const char* key, int count) const;
  // Blank-fills the row and copies each value into its column, cut to the column's width.
  void WriteRow(int row, const char* const* values, const int* lengths, int count);
  void NoteKey(const char* key);  // word maximum

  unsigned char* m_pRows;
  int32_t m_nRowWidth;
  int32_t m_nColumnCount;
  int32_t m_nRowCount;
  int32_t* m_pColumnWidths;
  int32_t* m_pColumnOffsets;
  bool m_bCopy;
  bool m_bFold;
  int32_t m_nCurrentRow;
  int32_t m_nKeyWordMaximum;
  bool m_bKeyPeriod;
  const cCharTables* m_pKeyTables;

 private:
  void LoadSection(const char* path, const char* section, bool fold);
  // Copies and prepares a search key; false when the table cannot hold it.
  bool PrepareKey(const char* key);
  bool SearchWorkKey(int length);
  void ResetOwnedStorage();

  std::vector<unsigned char> m_rowStorage;
  std::vector<int32_t> m_widthStorage;
  std::vector<int32_t> m_offsetStorage;
  std::vector<char> m_workKey;  // row width + 1 bytes, so a search allocates nothing
};

// Compares *(int32_t*)context bytes of key and record as unsigned bytes: -1, 0 or 1.
int CompareFixedKey(void* context, const void* key, const void* record);

}  // namespace proclib
