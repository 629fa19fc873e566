// cLookup (see cLookup.h).
#include "cLookup.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "RecordSort.h"
#include "StrFunctions.h"
#include "cCharTables.h"
#include "cConfigSection.h"
#include "cException.h"
#include "windows.h"

namespace proclib {

namespace {

// 0xFF is the highest value in the unsigned byte comparison of CompareFixedKey, so rows filled
// with it sort behind the written ones and vanish once m_nRowCount leaves them out.
const unsigned char kRemovedByte = 0xFF;

// One entry line split at every ',' (empty values count); values past `limit` are not kept.
struct SplitLine {
  // The pointers in values refer into this buffer, so a SplitLine must stay where it was built and
  // its values are valid only while it lives. The loaders also edit the key in place through
  // values[0].
  char text[cLookup::kEntrySize];
  std::vector<const char*> values;
  std::vector<int> lengths;

  SplitLine(const char* line, int limit) {
    std::snprintf(text, sizeof text, "%s", line);
    char* context = nullptr;
    for (char* value = StrNextToken(text, ',', &context); value; value = StrNextToken(nullptr, ',', &context)) {
      if (int(values.size()) == limit) break;
      values.push_back(value);
      lengths.push_back(int(std::strlen(value)));
    }
  }
  int count() const { return int(values.size()); }
};

// Index of the last character that is not a blank; -1 when there is none.
int lastNonBlank(const char* text, int length) {
  int last = length - 1;
  while (last >= 0 && text[last] == ' ') --last;
  return last;
}

// A key whose last non-blank character is a period at index 2 or later.
bool endsInKeyPeriod(const char* key, int length) {
  // The index limit leaves one-letter keys alone: "A." has its period at index 1 and does not
  // count, "ST." has it at index 2 and does.
  int last = lastNonBlank(key, length);
  return last >= 2 && key[last] == '.';
}

const cCharTables& builtInTables() {
  static const cCharTables tables;
  return tables;
}

}  // namespace

// Serves both sorting and searching, so that the two agree on the order. A search may pass a
// length below the key width to compare only a prefix; a length of 0 makes every record equal.
int CompareFixedKey(void* context, const void* key, const void* record) {
  int length = *static_cast<const int32_t*>(context);
  int result = length > 0 ? std::memcmp(key, record, size_t(length)) : 0;
  return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

cLookup::cLookup() { Clear(); }

cLookup::cLookup(const char* path, const char* section, bool fold) { LoadSection(path, section, fold); }

cLookup::cLookup(const char* const* rows, const char* path, const char* section, bool fold) {
  InitFromRows(rows, path, section, fold);
}

cLookup::cLookup(const cLookup& other) { CopyConstruct(other); }

// Moving a vector hands over its heap block without relocating the elements, so the raw pointers
// copied here still point at the right rows, widths and offsets.
cLookup::cLookup(cLookup&& other) noexcept
    : m_pRows(other.m_pRows),
      m_nRowWidth(other.m_nRowWidth),
      m_nColumnCount(other.m_nColumnCount),
      m_nRowCount(other.m_nRowCount),
      m_pColumnWidths(other.m_pColumnWidths),
      m_pColumnOffsets(other.m_pColumnOffsets),
      m_bCopy(other.m_bCopy),
      m_bFold(other.m_bFold),
      m_nCurrentRow(other.m_nCurrentRow),
      m_nKeyWordMaximum(other.m_nKeyWordMaximum),
      m_bKeyPeriod(other.m_bKeyPeriod),
      m_pKeyTables(other.m_pKeyTables),
      m_rowStorage(std::move(other.m_rowStorage)),
      m_widthStorage(std::move(other.m_widthStorage)),
      m_offsetStorage(std::move(other.m_offsetStorage)),
      m_workKey(std::move(other.m_workKey)) {
  // Without this the other table would keep raw pointers to rows that now belong to this one.
  other.Clear();
}

cLookup::~cLookup() = default;

// In a sharing copy these vectors are empty, so clearing them does not touch the rows of the
// source.
void cLookup::ResetOwnedStorage() {
  m_rowStorage.clear();
  m_widthStorage.clear();
  m_offsetStorage.clear();
}

// Resets the fold flag and the key tables pointer as well, so both have to be set after this call,
// as the loaders do with m_bFold.
void cLookup::Clear() {
  ResetOwnedStorage();
  m_pRows = nullptr;
  m_nRowWidth = 0;
  m_nColumnCount = 0;
  m_nRowCount = 0;
  m_pColumnWidths = nullptr;
  m_pColumnOffsets = nullptr;
  m_bCopy = false;
  m_bFold = false;
  m_nCurrentRow = 0;
  m_nKeyWordMaximum = 0;
  m_bKeyPeriod = false;
  m_pKeyTables = nullptr;
}

void cLookup::CopyConstruct(const cLookup& other) {
  Clear();
  m_pRows = other.m_pRows;
  m_nRowWidth = other.m_nRowWidth;
  m_nColumnCount = other.m_nColumnCount;
  m_nRowCount = other.m_nRowCount;
  m_pColumnWidths = other.m_pColumnWidths;
  m_pColumnOffsets = other.m_pColumnOffsets;
  m_bCopy = true;
  m_bFold = other.m_bFold;
  m_nCurrentRow = 0;
  m_nKeyWordMaximum = other.m_nKeyWordMaximum;
  m_bKeyPeriod = other.m_bKeyPeriod;
  m_pKeyTables = other.m_pKeyTables;
  // With a work key and a current row of its own, the copy can search without disturbing the table
  // it shares rows with.
  m_workKey.assign(size_t(m_nRowWidth) + 1, '\0');
}

void cLookup::AllocateColumns(int count) {
  m_widthStorage.assign(size_t(count), 0);
  m_offsetStorage.assign(size_t(count), 0);
  m_pColumnWidths = m_widthStorage.data();
  m_pColumnOffsets = m_offsetStorage.data();
  m_nColumnCount = count;
}

// The widths must be final by now: 5, 3 and 10 give the offsets 0, 5 and 8 and a row width of 18.
void cLookup::ComputeOffsets() {
  int32_t offset = 0;
  for (int i = 0; i < m_nColumnCount; ++i) {
    m_pColumnOffsets[i] = offset;
    offset += m_pColumnWidths[i];
  }
  m_nRowWidth = offset;
  m_workKey.assign(size_t(m_nRowWidth) + 1, '\0');
}

// The size depends on m_nRowWidth, so ComputeOffsets has to run first. m_nRowCount stays as it is;
// the caller sets it once the rows are written.
void cLookup::AllocateRows(int capacity) {
  m_rowStorage.assign(size_t(capacity) * size_t(m_nRowWidth), kRemovedByte);
  m_pRows = m_rowStorage.data();
}

void cLookup::SortRows(int count) {
  if (count < 2 || m_nRowWidth <= 0 || m_nColumnCount <= 0) return;
  int32_t keyWidth = m_pColumnWidths[0];
  // The comparison sees the key column alone, so rows with equal keys all stay in the table and
  // their other columns do not decide their order.
  QSortWithContext(m_pRows, size_t(count), size_t(m_nRowWidth), CompareFixedKey, &keyWidth);
}

// Scans from the front because rows are still in writing order while a table is built; bisection
// works only after SortRows.
int cLookup::FindWrittenRow(const char* key, int count) const {
  size_t keyWidth = size_t(m_pColumnWidths[0]);
  for (int row = 0; row < count; ++row)
    if (std::memcmp(GetRow(row), key, keyWidth) == 0) return row;
  return -1;
}

// Columns at or past count stay blank. Values are stored without a NUL, so only the column width
// tells where one ends.
void cLookup::WriteRow(int row, const char* const* values, const int* lengths, int count) {
  unsigned char* target = RowAt(row);
  std::memset(target, ' ', size_t(m_nRowWidth));
  for (int i = 0; i < count && i < m_nColumnCount; ++i)
    std::memcpy(target + m_pColumnOffsets[i], values[i], size_t(std::min(lengths[i], m_pColumnWidths[i])));
}

void cLookup::NoteKey(const char* key) { m_nKeyWordMaximum = std::max(m_nKeyWordMaximum, int32_t(StrCountWords(key))); }

// Reads the section twice: the first pass measures column widths and counts rows, the second
// writes the rows, which are sorted last. A null or absent section leaves an empty table, while an
// absent file throws.
void cLookup::LoadSection(const char* path, const char* section, bool fold) {
  Clear();
  m_bFold = fold;
  if (!path || _access(path, 0) != 0) throw cException::FileNotFound(33, path);
  cConfigSection reader(path, cFile::kLineAny);
  if (!section || !reader.FindSection(section)) return;

  // Measure first, so that the rows are allocated once in their final size.
  std::vector<int> widths;
  int rows = 0;
  char line[kEntrySize];
  do {
    line[0] = '\0';
    reader.GetEntry(line, sizeof line);
    SplitLine split(line, kMaxConfigColumns);
    // Each column ends up as wide as its longest value, and the row with the most values sets the
    // column count: "ST,STREET" and "AVENUE,AVE,X" give the widths 6, 6 and 1.
    if (split.count() > int(widths.size())) widths.resize(size_t(split.count()), 0);
    for (int i = 0; i < split.count(); ++i) widths[size_t(i)] = std::max(widths[size_t(i)], split.lengths[size_t(i)]);
    ++rows;
  } while (reader.NextEntry());

  AllocateColumns(int(widths.size()));
  std::copy(widths.begin(), widths.end(), m_pColumnWidths);
  ComputeOffsets();
  if (m_nRowWidth == 0) return;  // nothing but empty values: no row can be told apart
  AllocateRows(rows);

  int written = 0;
  // Finding the section again puts the reader back at its first entry for the second pass.
  if (reader.FindSection(section)) {
    do {
      line[0] = '\0';
      reader.GetEntry(line, sizeof line);
      SplitLine split(line, kMaxConfigColumns);
      char* key = const_cast<char*>(split.values[0]);
      // The period stays in the stored key here; the flag tells Find to try a key with its period
      // before trying it without.
      if (endsInKeyPeriod(key, split.lengths[0])) m_bKeyPeriod = true;
      NoteKey(key);
      if (m_bFold) FoldUpper(key);
      WriteRow(written++, split.values.data(), split.lengths.data(), split.count());
    } while (written < rows && reader.NextEntry());
  }
  m_nRowCount = written;
  SortRows(written);
}

// Measures the built-in rows, loads the file section into a temporary table, and sizes the columns
// for both. It then writes the built-in rows, applies the file rows to them one by one, and sorts
// at the end.
void cLookup::InitFromRows(const char* const* rows, const char* path, const char* section, bool fold) {
  Clear();
  m_bFold = fold;

  std::vector<int> widths;
  int builtInCount = 0;
  for (; rows && rows[builtInCount]; ++builtInCount) {
    SplitLine split(rows[builtInCount], kMaxBuiltInColumns);
    const char* key = split.values[0];
    // Wider than the endsInKeyPeriod test used when the rows are written: "A." keeps its period in
    // the row, and Find can only reach it with this flag set.
    if (split.lengths[0] > 0 && key[split.lengths[0] - 1] == '.') m_bKeyPeriod = true;
    if (split.count() > int(widths.size())) widths.resize(size_t(split.count()), 0);
    for (int i = 0; i < split.count(); ++i) widths[size_t(i)] = std::max(widths[size_t(i)], split.lengths[size_t(i)]);
  }

  // Loaded with the same fold setting, so that its keys can be compared byte for byte with the
  // keys written below. WriteRow copies its rows, so it need not outlive this call.
  cLookup config;
  if (path && section) {
    try {
      config.LoadSection(path, section, fold);
    } catch (const cException&) {
      config.Clear();  // no readable file: the built-in rows alone
    }
  }

  // Columns the built-in rows lack are dropped; a table without built-in rows takes the file's.
  int columns = widths.empty() ? config.m_nColumnCount : int(widths.size());
  widths.resize(size_t(columns), 0);
  for (int i = 0; i < columns && i < config.m_nColumnCount; ++i)
    widths[size_t(i)] = std::max(widths[size_t(i)], int(config.m_pColumnWidths[i]));
  AllocateColumns(columns);
  std::copy(widths.begin(), widths.end(), m_pColumnWidths);
  ComputeOffsets();
  if (m_nRowWidth == 0) return;

  // An upper bound, since a file row that replaces a built-in one takes no new row. Ten built-in
  // rows with one replacing, one adding and one removing file row give 12.
  int capacity = builtInCount;
  for (int row = 0; row < config.m_nRowCount; ++row)
    if (config.GetRow(row)[0] != '-') ++capacity;
  AllocateRows(capacity);

  int written = 0;
  for (; written < builtInCount; ++written) {
    SplitLine split(rows[written], kMaxBuiltInColumns);
    char* key = const_cast<char*>(split.values[0]);
    // Built-in keys are stored without their final period; Find tries keys with and without it.
    if (endsInKeyPeriod(key, split.lengths[0])) key[lastNonBlank(key, split.lengths[0])] = ' ';
    NoteKey(key);
    if (m_bFold) FoldUpper(key);
    WriteRow(written, split.values.data(), split.lengths.data(), split.count());
  }

  // Rows from the file add, replace or (with '-') remove rows, in the file table's key order.
  int keyWidth = m_pColumnWidths[0];
  int shared = std::min(columns, config.m_nColumnCount);
  std::vector<char> key(static_cast<size_t>(keyWidth));
  std::vector<const char*> values(static_cast<size_t>(shared));
  std::vector<int> lengths(static_cast<size_t>(shared));
  int removed = 0;
  // The file table is sorted and '-' comes before digits and letters, so removals run ahead of
  // rows whose keys start with those. A section holding both "-ST" and "ST,..." therefore drops
  // the built-in row and then adds the new one.
  for (int row = 0; row < config.m_nRowCount; ++row) {
    const char* source = reinterpret_cast<const char*>(config.GetRow(row));
    int configKeyWidth = config.m_pColumnWidths[0];
    bool removal = configKeyWidth > 0 && source[0] == '-';
    int skip = removal ? 1 : 0;
    std::fill(key.begin(), key.end(), ' ');
    // The copy fits because keyWidth is at least the file's key width. For a removal the '-' is
    // skipped and the blank fill makes up for the lost character, so "-ST" looks for "ST".
    std::memcpy(key.data(), source + skip, size_t(configKeyWidth - skip));
    int found = FindWrittenRow(key.data(), written);
    if (removal) {
      if (found >= 0) {
        // The row keeps its place and written does not go down; the final sort moves it behind the
        // live rows.
        std::memset(RowAt(found), kRemovedByte, size_t(m_nRowWidth));
        ++removed;
      }
      continue;
    }
    for (int i = 0; i < shared; ++i) {
      values[size_t(i)] = source + config.m_pColumnOffsets[i];
      lengths[size_t(i)] = config.m_pColumnWidths[i];
    }
    if (found < 0) {
      if (written == capacity) continue;
      found = written++;
    }
    // A replaced row is blanked first, so columns the file does not have become blank instead of
    // keeping their built-in values.
    WriteRow(found, values.data(), lengths.data(), shared);
  }
  // Keys of the file keep their period and word count: searches must see them as the file's.
  m_bKeyPeriod = m_bKeyPeriod || config.m_bKeyPeriod;
  m_nKeyWordMaximum = std::max(m_nKeyWordMaximum, config.m_nKeyWordMaximum);

  // Sorts the whole capacity, so that removed and unused rows, all 0xFF, gather at the end. In the
  // example of 12 above, 11 rows are written and one is removed, which leaves a count of 10.
  SortRows(capacity);
  m_nRowCount = written - removed;
}

bool cLookup::PrepareKey(const char* key) {
  if (!key || m_nRowCount <= 0 || m_nColumnCount <= 0 || !m_pRows) return false;
  size_t keyWidth = size_t(m_pColumnWidths[0]);
  size_t length = std::strlen(key);
  // A text longer than the key column cannot equal a key, and refusing it here also keeps the copy
  // below within the work key. The phrase operations of cProcessor rely on this when they try a
  // whole text as a key.
  if (length > keyWidth) return false;
  if (m_workKey.size() < size_t(m_nRowWidth) + 1) m_workKey.assign(size_t(m_nRowWidth) + 1, '\0');
  std::memcpy(m_workKey.data(), key, length + 1);
  // Translation comes before folding because the stored keys were folded last; the other order
  // could leave translated characters unfolded.
  if (m_pKeyTables) m_pKeyTables->Translate(m_workKey.data(), 0);
  if (m_bFold) FoldUpper(m_workKey.data());
  return true;
}

bool cLookup::SearchWorkKey(int length) {
  int32_t compareLength = length;
  const void* found = BSearchWithContext(m_workKey.data(), m_pRows, size_t(m_nRowCount), size_t(m_nRowWidth),
                                         CompareFixedKey, &compareLength);
  // A failed search leaves m_nCurrentRow alone, so GetColumn still reads the row of the last
  // successful one.
  if (!found) return false;
  m_nCurrentRow = int32_t((static_cast<const unsigned char*>(found) - m_pRows) / m_nRowWidth);
  return true;
}

// With a key width of 6 and m_bKeyPeriod set, "ST." is tried as "ST." plus three blanks and then
// as "ST" plus four. The blanks are needed because the whole key column is compared.
bool cLookup::Find(const char* key) {
  if (!PrepareKey(key)) return false;
  char* work = m_workKey.data();
  int keyWidth = m_pColumnWidths[0];
  int length = int(std::strlen(work));
  bool endsInPeriod = length > 1 && work[length - 1] == '.';
  auto padded = [&](int used) {
    std::memset(work + used, ' ', size_t(keyWidth - used));
    work[keyWidth] = '\0';
  };
  if (m_bKeyPeriod && endsInPeriod) {
    padded(length);
    if (SearchWorkKey(keyWidth)) return true;
  }
  // Padding from the shortened length overwrites the period with a blank.
  if (endsInPeriod) --length;
  padded(length);
  return SearchWorkKey(keyWidth);
}

// Rows sorted by the whole key are also in order by any leading part of it, so bisection works
// with a shorter length. A final period is dropped without trying it, and an empty text matches
// whichever row is probed first.
bool cLookup::FindPrefix(const char* text) {
  if (!PrepareKey(text)) return false;
  const char* work = m_workKey.data();
  int length = int(std::strlen(work));
  if (length > 1 && work[length - 1] == '.') --length;
  return SearchWorkKey(length);
}

void cLookup::GetColumn(int n, char* buffer) const {
  buffer[0] = '\0';
  if (n < 1 || n > m_nColumnCount || m_nCurrentRow < 0 || m_nCurrentRow >= m_nRowCount) return;
  int width = m_pColumnWidths[n - 1];
  std::memcpy(buffer, GetRow(m_nCurrentRow) + m_pColumnOffsets[n - 1], size_t(width));
  buffer[width] = '\0';
}

void cLookup::FoldUpper(char* text) {
  const cCharTables& tables = builtInTables();
  // The unsigned pointer matters: as a signed char, a character above 0x7F would give a negative
  // table index.
  for (unsigned char* c = reinterpret_cast<unsigned char*>(text); *c; ++c) *c = tables.m_upper[*c];
}

}  // namespace proclib
