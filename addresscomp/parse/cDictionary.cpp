// cDictionary (see cDictionary.h).
#include "cDictionary.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <deque>
#include <string>
#include <unordered_map>

#include "AddressConfig.h"
#include "StrFunctions.h"
#include "cWordGroup.h"
#include "cWordList.h"

using namespace proclib;

namespace {

// Builds a sorted table of fixed-width rows from built-in rows and one configuration section, then
// answers word and phrase searches over it. The constructor lays out, fills and sorts the rows
// first, because the hash indexes and the optional position index are all derived from their final
// order. The bisecting searches serve both as queries and as the means by which the two hash
// indexes are filled, so indexed answers land on the same rows. Results are passed on through one
// cursor, the current row: a successful search moves it and the column getters read from it.
const unsigned char kRemovedByte = 0xFF;

// One row's columns, at most cDictionary::kMaxColumns of them.
struct RowColumns {
  std::vector<std::string> values;

  // Columns past the limit are dropped without notice, for built-in and file rows alike.
  explicit RowColumns(const char* row) : values(SplitAt(row, ',')) {
    if (values.size() > size_t(cDictionary::kMaxColumns)) values.resize(size_t(cDictionary::kMaxColumns));
  }
  int count() const { return int(values.size()); }
  int length(int i) const { return int(values[size_t(i)].size()); }
  // Only blanks at the end of a value go, and Build calls this for file rows alone; a built-in
  // row's blanks stay part of its values and count towards the column widths.
  void trimRight() {
    for (std::string& value : values)
      while (!value.empty() && value.back() == ' ') value.pop_back();
  }
};

// Hexadecimal text: leading blanks skipped, reading stops at the first non-digit, values above
// FFFFFFFF give FFFFFFFF.
uint32_t readHex32(const char* text, int length) {
  int i = 0;
  while (i < length && text[i] == ' ') ++i;
  // The sum is kept in 64 bits so that a ninth significant digit shows up as a value above
  // FFFFFFFF instead of wrapping. "1F" gives 1 * 16 + 15 = 31, and "12G4" stops at the G and gives
  // 18.
  uint64_t value = 0;
  for (; i < length; ++i) {
    char c = text[i];
    int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    if (digit < 0) break;
    value = value * 16 + uint64_t(digit);
    if (value > 0xFFFFFFFFull) return 0xFFFFFFFFu;
  }
  return uint32_t(value);
}

// Takes a length instead of relying on a NUL, so a prefix of a key can be hashed in place; length
// 0 is valid and gives the start value, which is how the empty prefix gets a slot. Filling and
// lookup must use this same function, or stored entries are not found again.
uint32_t hashKey(const char* key, int length) {
  uint32_t hash = 2166136261u;
  for (int i = 0; i < length; ++i) hash = (hash ^ static_cast<unsigned char>(key[i])) * 16777619u;
  return hash;
}

// The text is the left operand although it is the second parameter: a negative result means the
// text sorts before the row, which is the sign Bisect expects. Both sides must have `length`
// readable bytes.
int compareKeyPrefix(const unsigned char* row, const char* text, int length) {
  return std::memcmp(text, row, size_t(length));
}

}  // namespace

// Passing zero positions skips the position index, so FindClosest returns false on such a table.
cDictionary::cDictionary(const char* const* rows, const char* configPath, const char* section, bool flagWords,
                         bool keepDuplicates)
    : cDictionary(rows, configPath, section, 0, 0, flagWords, keepDuplicates) {}

cDictionary::cDictionary(const char* const* rows, const char* configPath, const char* section, int positionCount,
                         int subKeyLength, bool flagWords, bool keepDuplicates)
    : m_ppPositionEntries(nullptr),
      m_pKeyWordCounts(nullptr),
      m_pKeyLengths(nullptr),
      m_pPositionEntryCounts(nullptr),
      m_nPositionCount(0),
      m_nPositionSubKeyLength(0),
      m_nPositionEntryWidth(0),
      m_bFlagWords(flagWords),
      m_pExactSlots(nullptr),
      m_nExactMask(0),
      m_pPrefixSlots(nullptr),
      m_nPrefixMask(0) {
  // The order matters: Build sets the row count and key lengths that the index builders loop over,
  // and both hash indexes bisect rows that must already be sorted.
  Build(rows, configPath, section, keepDuplicates);
  BuildExactIndex();
  BuildPrefixIndex();
  if (positionCount > 0 && subKeyLength > 0) BuildPositionIndex(positionCount, subKeyLength);
}

// The storage vectors are missing from the list on purpose of ownership: they start empty here,
// and only the pointers into the other table's storage are taken. Because pointers are copied from
// pointers, a copy of a copy works too. A new shared field needs its own entry in this list.
cDictionary::cDictionary(const cDictionary& other)
    : cLookup(other),
      m_ppPositionEntries(other.m_ppPositionEntries),
      m_pKeyWordCounts(other.m_pKeyWordCounts),
      m_pKeyLengths(other.m_pKeyLengths),
      m_pPositionEntryCounts(other.m_pPositionEntryCounts),
      m_nPositionCount(other.m_nPositionCount),
      m_nPositionSubKeyLength(other.m_nPositionSubKeyLength),
      m_nPositionEntryWidth(other.m_nPositionEntryWidth),
      m_bFlagWords(other.m_bFlagWords),
      m_pExactSlots(other.m_pExactSlots),
      m_nExactMask(other.m_nExactMask),
      m_pPrefixSlots(other.m_pPrefixSlots),
      m_nPrefixMask(other.m_nPrefixMask) {}

cDictionary::~cDictionary() = default;

void cDictionary::WriteColumns(int row, const std::vector<std::string>& values) {
  unsigned char* target = RowAt(row);
  // Clearing the whole row first means that a replacement with fewer or shorter values leaves
  // nothing of the old row behind; columns it doesn't give read as empty text or zero flags.
  std::memset(target, 0, size_t(m_nRowWidth));
  int count = std::min(int(values.size()), int(m_nColumnCount));
  for (int i = 0; i < count; ++i) {
    unsigned char* column = target + m_pColumnOffsets[i];
    // IsFlagColumn counts columns from 1, while the loop counts from 0.
    if (IsFlagColumn(i + 1)) {
      uint32_t flags = readHex32(values[size_t(i)].c_str(), int(values[size_t(i)].size()));
      std::memcpy(column, &flags, sizeof flags);  // the high half stays zero
      continue;
    }
    // Widths cover every value plus its NUL, so nothing is cut; the bound only guards it.
    std::memcpy(column, values[size_t(i)].data(), size_t(std::min(int(values[size_t(i)].size()), m_pColumnWidths[i] - 1)));
  }
}

// Works in two passes: the first measures all rows to settle the column widths and the capacity,
// the second writes the built-in rows and applies the file's rows to them. Sorting comes last, so
// row numbers used while merging are not the final ones.
void cDictionary::Build(const char* const* rows, const char* configPath, const char* section, bool keepDuplicates) {
  std::vector<RowColumns> builtIn;
  for (int i = 0; rows && rows[i]; ++i) builtIn.emplace_back(rows[i]);

  int columns = 0;
  for (const RowColumns& row : builtIn) columns = std::max(columns, row.count());
  std::vector<int> widths(size_t(columns), 0);
  // The extra byte is for the NUL that ends each value.
  for (const RowColumns& row : builtIn)
    for (int i = 0; i < row.count(); ++i) widths[size_t(i)] = std::max(widths[size_t(i)], row.length(i) + 1);
  // Counts from 0, so 3 and 4 here are columns 4 and 5 of IsFlagColumn.
  auto isFlag = [&](int i) { return m_bFlagWords && (i == 3 || i == 4); };
  // A flag column holds a binary word, so its width doesn't depend on its text: the value "1"
  // would need two bytes as text but takes eight here.
  for (int i = 0; i < columns; ++i)
    if (isFlag(i)) widths[size_t(i)] = kFlagWidth;

  // The file's rows, keys folded, in key order; columns past the built-in ones are not kept.
  std::vector<std::string> entries;
  std::vector<RowColumns> fileRows;
  if (ReadConfigSection(configPath, section, kEntrySize, entries)) {
    for (const std::string& entry : entries) {
      fileRows.emplace_back(entry.c_str());
      RowColumns& row = fileRows.back();
      row.trimRight();
      // Only the key is folded; the other columns keep their case. Built-in keys are stored as
      // written, so a file row can replace or remove a built-in row only if that row's key is
      // already in folded form.
      FoldUpper(row.values[0].data());
      if (row.count() > columns) row.values.resize(size_t(columns));
    }
    // Stability keeps rows of equal key in file order, so when duplicates are not kept the last of
    // them wins. "-" also sorts before digits and letters: with both "-MAIN" and "MAIN" in the
    // section, the removal takes out a built-in row first and the file's own row is added
    // afterwards.
    std::stable_sort(fileRows.begin(), fileRows.end(), [](const RowColumns& a, const RowColumns& b) {
      return a.values[0] < b.values[0];
    });
    for (const RowColumns& row : fileRows)
      for (int i = 0; i < row.count(); ++i)
        if (!isFlag(i)) widths[size_t(i)] = std::max(widths[size_t(i)], row.length(i) + 1);
  }

  AllocateColumns(columns);
  // The widths must be final here: the offsets and the row storage follow from them, and
  // WriteColumns bounds each value by its column's width.
  std::copy(widths.begin(), widths.end(), m_pColumnWidths);
  ComputeOffsets();
  // An upper bound, since a replacing row needs no new space. With three built-in rows and file
  // rows that replace one, add one and remove one, the capacity is 5, four rows are written, one
  // is removed and three remain.
  int capacity = int(builtIn.size());
  for (const RowColumns& row : fileRows)
    if (row.values[0].compare(0, 1, "-") != 0) ++capacity;
  m_keyWordCountStorage.assign(size_t(capacity), 0);
  m_keyLengthStorage.assign(size_t(capacity), 0);
  m_pKeyWordCounts = m_keyWordCountStorage.data();
  m_pKeyLengths = m_keyLengthStorage.data();
  m_nRowCount = 0;
  if (columns == 0 || capacity == 0) return;
  AllocateRows(capacity);

  int written = 0;
  for (const RowColumns& row : builtIn) WriteColumns(written++, row.values);

  // The rows written so far by key, each key's rows in array order: a file row replaces, and a
  // "-" row removes, the first of them, as a search of the rows in order would find it.
  std::unordered_map<std::string, std::deque<int>> rowsByKey;
  // Listing rows in ascending order makes the front of each queue the first row with that key.
  for (int row = 0; row < written; ++row) rowsByKey[GetKey(row)].push_back(row);
  int removed = 0;
  for (const RowColumns& row : fileRows) {
    const std::string& key = row.values[0];
    if (!key.empty() && key[0] == '-') {
      auto found = rowsByKey.find(key.substr(1));
      if (found != rowsByKey.end() && !found->second.empty()) {
        unsigned char* target = RowAt(found->second.front());
        // Taking the row off its queue lets a second "-KEY" entry remove the next duplicate, and
        // keeps a later file row from replacing a row already marked as removed. A removal whose
        // key isn't present is ignored.
        found->second.pop_front();
        target[0] = kRemovedByte;
        target[1] = 0;
        ++removed;
      }
      continue;
    }
    std::deque<int>& equal = rowsByKey[key];
    int target;
    // With an empty queue, whether the key is new or its rows were all removed, the row is
    // appended. With keepDuplicates it is appended in any case.
    if (!keepDuplicates && !equal.empty()) {
      target = equal.front();
    } else {
      target = written++;
      equal.push_back(target);
    }
    WriteColumns(target, row.values);
  }
  // Unfilled reserved rows are 0xFF throughout and sort last with the removed ones.
  SortRows(capacity);
  // Removed and unfilled rows sit behind the live ones after the sort, so lowering the count is
  // enough to hide them from the searches.
  m_nRowCount = written - removed;
  int keyWidth = KeyWidth();
  // Filled only after the sort, because both arrays are indexed by final row number.
  for (int row = 0; row < m_nRowCount; ++row) {
    const char* key = GetKey(row);
    m_pKeyLengths[row] = int32_t(strnlen(key, size_t(keyWidth)));
    m_pKeyWordCounts[row] = StrCountWords(key);
  }
  m_nCurrentRow = 0;
}

// For each key position p, stores one entry per key that reaches p: the subKeyLength bytes
// starting there, then the whole key. With p = 1 and three bytes, "MAIN" is stored as "AIN"
// followed by "MAIN". Sorting these entries lets FindClosestVariant bisect for keys that share a
// fragment at the same place.
void cDictionary::BuildPositionIndex(int positionCount, int subKeyLength) {
  int keyWidth = KeyWidth();
  m_nPositionCount = positionCount;
  m_nPositionSubKeyLength = subKeyLength;
  m_nPositionEntryWidth = subKeyLength + keyWidth;
  m_positionStorage.assign(size_t(positionCount), {});
  m_positionPointers.assign(size_t(positionCount), nullptr);
  m_positionCountStorage.assign(size_t(positionCount), 0);
  size_t width = size_t(m_nPositionEntryWidth);
  for (int p = 0; p < positionCount; ++p) {
    std::vector<unsigned char>& entries = m_positionStorage[size_t(p)];
    for (int row = 0; row < m_nRowCount; ++row) {
      int length = m_pKeyLengths[row];
      // A key too short to have a byte at p gets no entry, so "MAIN" appears at positions 0 to 3
      // only.
      if (length <= p) continue;
      size_t at = entries.size();
      entries.resize(at + width, 0);
      // Bytes past the key's end keep the zero from the resize: at position 3 the sub-key of
      // "MAIN" is "N" and two zeros. FindClosestVariant pads its sub-keys the same way, which lets
      // word endings match.
      for (int i = 0; i < subKeyLength && p + i < length; ++i) entries[at + size_t(i)] = GetRow(row)[p + i];
      std::memcpy(entries.data() + at + size_t(subKeyLength), GetRow(row), size_t(keyWidth));
    }
    int count = int(entries.size() / width);
    // Sort whole entries: an index of rows, then the bytes rebuilt in that order.
    std::vector<int> order(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) order[size_t(i)] = i;
    std::sort(order.begin(), order.end(), [&](int a, int b) {
      return std::memcmp(entries.data() + size_t(a) * width, entries.data() + size_t(b) * width, width) < 0;
    });
    std::vector<unsigned char> sorted(entries.size());
    for (int i = 0; i < count; ++i)
      std::memcpy(sorted.data() + size_t(i) * width, entries.data() + size_t(order[size_t(i)]) * width, width);
    entries.swap(sorted);
    // The pointer is taken after the swap, since the swap exchanges the buffers and an earlier
    // pointer would lead into the one about to be freed.
    m_positionPointers[size_t(p)] = entries.data();
    m_positionCountStorage[size_t(p)] = count;
  }
  m_ppPositionEntries = m_positionPointers.data();
  m_pPositionEntryCounts = m_positionCountStorage.data();
}

void cDictionary::BuildExactIndex() {
  // At least twice as many slots as rows leaves empty slots, which is what ends the probing loops;
  // the power of two lets the mask replace a division. Twenty rows give 64 slots, as 32 is below
  // 40.
  uint32_t slots = 16;
  while (slots < uint32_t(std::max(m_nRowCount, 0)) * 2) slots *= 2;
  m_exactSlotStorage.assign(slots, -1);
  m_nExactMask = slots - 1;
  int keyWidth = KeyWidth();
  // The bisections below move the cursor, so it is put back at the end.
  int saved = m_nCurrentRow;
  for (int row = 0; row < m_nRowCount; ++row) {
    const char* key = GetKey(row);
    int length = m_pKeyLengths[row];
    uint32_t slot = hashKey(key, length) & m_nExactMask;
    bool seen = false;
    // Linear probing: steps past slots taken by other keys, wrapping round through the mask, until
    // it meets this key or an empty slot.
    for (; m_exactSlotStorage[slot] >= 0; slot = (slot + 1) & m_nExactMask) {
      int other = m_exactSlotStorage[slot];
      if (m_pKeyLengths[other] == length && std::memcmp(GetKey(other), key, size_t(length)) == 0) {
        seen = true;
        break;
      }
    }
    if (seen) continue;
    // The key with its NUL, as a caller would give it, bisected as the search always did.
    std::string text(key, size_t(length));
    Bisect([&](int probe) { return std::strncmp(text.c_str(), GetKey(probe), size_t(keyWidth)); });
    // Stores the row the bisection chose, not `row`: among equal keys the two can differ, and
    // their other columns may differ too.
    m_exactSlotStorage[slot] = m_nCurrentRow;
  }
  m_nCurrentRow = saved;
  m_pExactSlots = m_exactSlotStorage.data();
}

// Leaves the cursor alone; callers move it once they accept the row.
int cDictionary::LookupExact(const char* key, int length) const {
  for (uint32_t slot = hashKey(key, length) & m_nExactMask;; slot = (slot + 1) & m_nExactMask) {
    int row = m_pExactSlots[slot];
    // Entries are not taken out after the build, so the first empty slot on the probe path proves
    // that the key is absent.
    if (row < 0) return -1;
    if (m_pKeyLengths[row] == length && std::memcmp(GetKey(row), key, size_t(length)) == 0) return row;
  }
}

void cDictionary::BuildPrefixIndex() {
  size_t prefixes = 1;
  // A key of n bytes has n + 1 prefixes, counting the empty one. "ST" and "STE" give 1 + 3 + 4 =
  // 8, hence 16 slots; shared prefixes make the real number of entries smaller.
  for (int row = 0; row < m_nRowCount; ++row) prefixes += size_t(m_pKeyLengths[row]) + 1;
  uint32_t slots = 16;
  while (slots < prefixes * 2) slots *= 2;
  m_prefixSlotStorage.assign(slots, PrefixRun{-1, 0, 0, 0});
  m_nPrefixMask = slots - 1;
  m_pPrefixSlots = m_prefixSlotStorage.data();
  int saved = m_nCurrentRow;
  for (int row = 0; row < m_nRowCount; ++row) {
    const char* key = GetKey(row);
    for (int length = 0; length <= m_pKeyLengths[row]; ++length) {
      uint32_t slot = hashKey(key, length) & m_nPrefixMask;
      bool seen = false;
      for (; m_prefixSlotStorage[slot].row >= 0; slot = (slot + 1) & m_nPrefixMask) {
        const PrefixRun& other = m_prefixSlotStorage[slot];
        if (other.length == length && std::memcmp(GetKey(other.row), key, size_t(length)) == 0) {
          seen = true;
          break;
        }
      }
      if (seen) continue;
      // The run as the searches reach it: the row the bisection lands on, back to the first
      // equal prefix before it, on to the last after it.
      std::string text(key, size_t(length));
      // `row` only supplies the prefix's bytes for later comparisons; the run itself is `first`
      // and `count`. With rows "ST", "STE" and "STREET", the prefix "ST" bisects to row 1, rewinds
      // to row 0 and walks on to a count of 3.
      PrefixRun run{row, length, 0, 0};
      if (FindPrefix(text.c_str(), length)) {
        RewindToFirstMatch(text.c_str(), length);
        run.first = m_nCurrentRow;
        run.count = 1;
        while (NextMatch(text.c_str(), length)) ++run.count;
      }
      m_prefixSlotStorage[slot] = run;
    }
  }
  m_nCurrentRow = saved;
}

// The text needs no NUL. A null result means that no key begins with these bytes.
const cDictionary::PrefixRun* cDictionary::LookupPrefix(const char* text, int length) const {
  for (uint32_t slot = hashKey(text, length) & m_nPrefixMask;; slot = (slot + 1) & m_nPrefixMask) {
    const PrefixRun& run = m_pPrefixSlots[slot];
    if (run.row < 0) return nullptr;
    if (run.length == length && std::memcmp(GetKey(run.row), text, size_t(length)) == 0) return &run;
  }
}

// Moves the cursor only on a hit. Where several neighbouring rows compare equal it stops at
// whichever the halving meets first, so callers that need the whole run must rewind.
template <typename CompareT>
bool cDictionary::Bisect(CompareT compare) {
  int low = 0, high = m_nRowCount - 1;
  while (low <= high) {
    int middle = low + (high - low) / 2;
    int order = compare(middle);
    if (order == 0) {
      m_nCurrentRow = middle;
      return true;
    }
    if (order < 0) high = middle - 1;
    else low = middle + 1;
  }
  return false;
}

// `length` serves only as a check against the key width; the key itself is read up to its NUL. A
// failed search leaves the cursor where it was.
bool cDictionary::FindExact(const char* key, int length) {
  int keyWidth = KeyWidth();
  if (!key || length > keyWidth || m_nRowCount <= 0) return false;
  // The bisection compared at most the key width, up to the key's NUL.
  int row = LookupExact(key, int(strnlen(key, size_t(keyWidth))));
  if (row < 0) return false;
  m_nCurrentRow = row;
  return true;
}

// Limiting the length to the key width keeps the comparison inside the key column. Length 0
// matches every row and therefore lands on the middle one.
bool cDictionary::FindPrefix(const char* text, int length) {
  if (!text || length < 0 || length > KeyWidth() || m_nRowCount <= 0) return false;
  return Bisect([&](int row) { return compareKeyPrefix(GetRow(row), text, length); });
}

// Expects the cursor to be on a matching row already, as FindPrefix leaves it; the current row
// itself isn't compared.
void cDictionary::RewindToFirstMatch(const char* text, int length) {
  if (!text || length < 0 || length > KeyWidth()) return;
  while (m_nCurrentRow > 0 && m_nCurrentRow <= m_nRowCount &&
         compareKeyPrefix(GetRow(m_nCurrentRow - 1), text, length) == 0)
    --m_nCurrentRow;
}

// On false the cursor stays on the last match, so a loop over this method ends there.
bool cDictionary::NextMatch(const char* text, int length) {
  if (!text || length < 0 || length > KeyWidth()) return false;
  int next = m_nCurrentRow + 1;
  if (next < 0 || next >= m_nRowCount || compareKeyPrefix(GetRow(next), text, length) != 0) return false;
  m_nCurrentRow = next;
  return true;
}

// `length` covers the first word only, and the text must run on past it to a NUL. For "NEW YORK
// AVE" with length 3, the run of "NEW" may hold "NEW", "NEW YORK" and "NEWPORT"; the first two
// match and the two-word key wins.
bool cDictionary::FindLongestKeyAt(const char* text, int length, int wordsLeft, int* wordCountOut) {
  if (!text || length < 0 || length > KeyWidth() || m_nRowCount <= 0) return false;
  int saved = m_nCurrentRow;
  int first = 0, count = 0;
  if (!std::memchr(text, 0, size_t(length))) {
    if (const PrefixRun* run = LookupPrefix(text, length)) {
      first = run->first;
      count = run->count;
    }
  } else if (FindPrefix(text, length)) {
    // A NUL inside the prefix could only meet a key's padding: the searches themselves decide.
    RewindToFirstMatch(text, length);
    first = m_nCurrentRow;
    count = 1;
    while (NextMatch(text, length)) ++count;
  }
  if (count == 0) return false;
  int bestWords = 0, bestRow = -1;
  for (int row = first; row < first + count; ++row) {
    int words = m_pKeyWordCounts[row];
    // The strict comparison keeps the first row among keys of equal word count. wordsLeft 0 means
    // no limit.
    if (words <= bestWords || (wordsLeft > 0 && words > wordsLeft)) continue;
    int keyLength = m_pKeyLengths[row];
    // strncmp stops at the text's NUL, so a key longer than the rest of the text never matches.
    if (std::strncmp(GetKey(row), text, size_t(keyLength)) != 0) continue;
    char after = text[keyLength];
    // The key must end at a word boundary of the text, otherwise "NEW" would be found in
    // "NEWPORT".
    if (after != ' ' && after != '\0') continue;
    bestWords = words;
    bestRow = row;
  }
  if (bestRow < 0) {
    // The path through FindPrefix may have moved the cursor even though no key fitted.
    m_nCurrentRow = saved;
    return false;
  }
  m_nCurrentRow = bestRow;
  if (wordCountOut) *wordCountOut = bestWords;
  return true;
}

bool cDictionary::FindPhraseAt(const char* word, int length, int wordsLeft, int* wordCountOut) {
  if (wordsLeft == 1) {
    // The last word: only a key equal to the whole rest of the text.
    if (!FindExact(word, length)) return false;
    if (wordCountOut) *wordCountOut = 1;
    return true;
  }
  return FindLongestKeyAt(word, length, wordsLeft, wordCountOut);
}

// The words left include word n itself: word 4 of 5 leaves 2. Multi-word keys can match only if
// the text returned for word n continues with the words after it.
bool cDictionary::FindPhrase(const cWordList& words, int n, int* wordCountOut) {
  if (n < 1 || n > words.GetCount()) return false;
  return FindPhraseAt(words.GetWordText(n), words.GetWordLength(n), words.GetCount() - n + 1, wordCountOut);
}

bool cDictionary::FindPhraseInGroup(cWordGroup& group, int n, int* wordCountOut) {
  if (n < 1 || n > group.GetWordCount()) return false;
  return FindPhraseAt(group.GetWordText(n), group.GetWordLength(n), group.GetWordCount() - n + 1, wordCountOut);
}

bool cDictionary::FindLeadingPhrase(const char* text, int* wordCountOut) {
  if (!text) return false;
  const char* blank = std::strchr(text, ' ');
  if (!blank) {
    if (!FindExact(text, int(std::strlen(text)))) return false;
    if (wordCountOut) *wordCountOut = 1;
    return true;
  }
  // The first word's length is the distance to the blank, 4 for "MAIN ST", and the 0 lifts the
  // limit on the number of words.
  return FindLongestKeyAt(text, int(blank - text), 0, wordCountOut);
}

// Counts single-character insertions, deletions and substitutions, with trailing blanks ignored.
// Identical texts give 1, not 0, and a text shorter than two characters gives 255, which stands
// for no usable distance.
int cDictionary::EditDistance(const char* a, const char* b) {
  if (std::strcmp(a, b) == 0) return 1;
  auto measured = [](const char* text) {
    int length = int(std::strlen(text));
    while (length > 1 && text[length - 1] == ' ') --length;
    return length;
  };
  int lengthA = measured(a), lengthB = measured(b);
  if (lengthA < 2 || lengthB < 2) return 255;
  std::vector<int> matrix(size_t(lengthA + 1) * size_t(lengthB + 1));
  auto cell = [&](int i, int j) -> int& { return matrix[size_t(i) * size_t(lengthB + 1) + size_t(j)]; };
  for (int i = 0; i <= lengthA; ++i) cell(i, 0) = i;
  for (int j = 0; j <= lengthB; ++j) cell(0, j) = j;
  // Each cell is the cheapest way to turn the first i characters of a into the first j of b, so
  // its upper, left and diagonal neighbours must be filled first.
  for (int i = 1; i <= lengthA; ++i)
    for (int j = 1; j <= lengthB; ++j)
      cell(i, j) = std::min({cell(i - 1, j) + 1, cell(i, j - 1) + 1, cell(i - 1, j - 1) + (a[i - 1] == b[j - 1] ? 0 : 1)});
  return cell(lengthA, lengthB);
}

// Measures only keys that share a sub-key with the variant at the same position, which avoids
// computing a distance for the whole table. With three-byte sub-keys, "MAPEL" meets "MAPLE"
// through "MAP" at position 0; their distance is 2, lowered to 1 for equal length.
bool cDictionary::FindClosestVariant(const char* variant, int wordLength, int limit) {
  int subKeyLength = m_nPositionSubKeyLength;
  size_t width = size_t(m_nPositionEntryWidth);
  int variantLength = int(std::strlen(variant));
  std::vector<unsigned char> subKey(static_cast<size_t>(subKeyLength));
  int bestDistance = 255;
  std::string bestKey;
  for (int p = 0; p < m_nPositionCount; ++p) {
    for (int i = 0; i < subKeyLength; ++i)
      subKey[size_t(i)] = p + i < variantLength ? static_cast<unsigned char>(variant[p + i]) : 0;
    const unsigned char* entries = m_ppPositionEntries[p];
    int count = m_pPositionEntryCounts[p];
    auto at = [&](int i) { return entries + size_t(i) * width; };
    // The first entry whose sub-key is not below the variant's.
    int low = 0, high = count;
    while (low < high) {
      int middle = low + (high - low) / 2;
      if (std::memcmp(at(middle), subKey.data(), size_t(subKeyLength)) < 0) low = middle + 1;
      else high = middle;
    }
    for (int i = low; i < count && std::memcmp(at(i), subKey.data(), size_t(subKeyLength)) == 0; ++i) {
      const char* key = reinterpret_cast<const char*>(at(i) + subKeyLength);
      int distance = EditDistance(variant, key);
      // The limit is applied before the equal-length bonus, so the bonus affects the ranking but
      // doesn't admit further keys. A limit of 1 lets distances up to 2 through.
      if (distance > limit + 1) continue;
      // wordLength is the length of the word as the caller gave it, not of the shifted variant.
      if (int(strnlen(key, size_t(KeyWidth()))) == wordLength) --distance;
      if (distance <= limit + 1 && distance < bestDistance) {
        bestDistance = distance;
        bestKey.assign(key, strnlen(key, size_t(KeyWidth())));
      }
    }
  }
  if (bestDistance >= 255) return false;
  // Index entries carry the key but no row number, so the row is found again by its key, which
  // also sets the cursor.
  return FindExact(bestKey.c_str(), int(bestKey.size()));
}

bool cDictionary::HasWord(const char* word, int length, uint64_t classFlags) {
  if (!word || length <= 0 || length >= kWordBytes) return false;
  // The word as a NUL-terminated key: up to a NUL inside it, if any.
  if (length > KeyWidth() || m_nRowCount <= 0) return false;
  int row = LookupExact(word, int(strnlen(word, size_t(length))));
  if (row < 0) return false;
  // Set before the flags are read, because GetColumnFlags works on the current row; the cursor
  // therefore moves even when the flag test then fails. In a table without flag words, any
  // non-zero classFlags gives false.
  m_nCurrentRow = row;
  return classFlags == 0 || (GetColumnFlags(4) & classFlags) != 0;
}

bool cDictionary::FindClosest(const char* word, int limit) {
  if (!word || !*word || m_nPositionCount <= 0) return false;
  int wordLength = int(std::strlen(word));
  // Sub-keys are compared at equal positions, so a missing or extra first letter would shift all
  // of them. " APLE" lines up with "MAPLE" from position 1, and dropping the X from "XMAPLE" lines
  // that up too. The first variant with a hit wins, even if a later one would be closer.
  std::string variants[3] = {word, std::string(" ") + word, std::string(word + 1)};
  for (const std::string& variant : variants) {
    int saved = m_nCurrentRow;
    if (FindClosestVariant(variant.c_str(), wordLength, limit)) return true;
    m_nCurrentRow = saved;
  }
  return false;
}

const char* cDictionary::GetColumn(int n, char* buffer) const {
  buffer[0] = '\0';
  if (n < 1 || n > m_nColumnCount || m_nCurrentRow < 0 || m_nCurrentRow >= m_nRowCount) return buffer;
  const char* text = reinterpret_cast<const char*>(GetRow(m_nCurrentRow) + m_pColumnOffsets[n - 1]);
  if (IsFlagColumn(n)) {
    // Eight digits and the NUL take nine bytes of the buffer; flags 1F read as "0000001F". The
    // result points to the buffer here, as the row holds no text for this column.
    std::snprintf(buffer, size_t(kFlagWidth) + 1, "%08X", unsigned(GetColumnFlags(n)));
    return buffer;
  }
  size_t length = strnlen(text, size_t(m_pColumnWidths[n - 1]));
  std::memcpy(buffer, text, length);
  buffer[length] = '\0';
  return text;
}

uint64_t cDictionary::GetColumnFlags(int n) const {
  if (!IsFlagColumn(n) || m_nCurrentRow < 0 || m_nCurrentRow >= m_nRowCount) return 0;
  uint64_t flags = 0;
  // Copied bytewise because a column's offset need not be a multiple of eight.
  std::memcpy(&flags, GetRow(m_nCurrentRow) + m_pColumnOffsets[n - 1], sizeof flags);
  return flags;
}

uint32_t cDictionary::GetColumnHex(int n) const {
  if (n < 1 || n > m_nColumnCount || m_nCurrentRow < 0 || m_nCurrentRow >= m_nRowCount) return 0;
  // A flag column holds binary data, so its value must not go through the text reader below.
  if (IsFlagColumn(n)) return uint32_t(GetColumnFlags(n));
  const char* text = reinterpret_cast<const char*>(GetRow(m_nCurrentRow) + m_pColumnOffsets[n - 1]);
  return readHex32(text, int(strnlen(text, size_t(m_pColumnWidths[n - 1]))));
}
