// cNameLookup and cKeyIndex (see cNameLookup.h).
#include "cNameLookup.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <new>

#include <sys/mman.h>

#include "cCharTables.h"

namespace proclib {

namespace {

// The tables cLookup::FoldUpper folds with (the built-in rules).
const cCharTables& builtInTables() {
  static const cCharTables tables;
  return tables;
}

constexpr std::array<unsigned char, 256> identityTable() {
  std::array<unsigned char, 256> table{};
  for (int i = 0; i < 256; ++i) table[size_t(i)] = static_cast<unsigned char>(i);
  return table;
}
constexpr std::array<unsigned char, 256> kIdentityTable = identityTable();
const unsigned char* const kIdentity = kIdentityTable.data();

// The key tables of a key map not built yet: no table's key tables are here.
const char kUnbuiltKeyMapMark = 0;
const cCharTables* const kUnbuiltKeyMap = reinterpret_cast<const cCharTables*>(&kUnbuiltKeyMapMark);

// The size of a huge page, and the alignment that lets one hold a big index's slots.
constexpr size_t kHugePage = size_t(2) << 20;

constexpr uint64_t kHighBits = 0x8080808080808080ull;

// The count (1 to 8) characters at text as the low bytes of a word, zeros above, reading no
// character past them.
inline uint64_t LoadUpTo8(const unsigned char* text, size_t count) {
  uint64_t word = 0;
  if (count == 8) {
    std::memcpy(&word, text, 8);
  } else if (count >= 4) {
    // Two overlapping four-character reads; the overlap holds the same characters.
    uint32_t low, high;
    std::memcpy(&low, text, 4);
    std::memcpy(&high, text + count - 4, 4);
    word = uint64_t(low) | (uint64_t(high) << (8 * (count - 4)));
  } else if (count) {
    word = uint64_t(text[0]) | (uint64_t(text[count / 2]) << (8 * (count / 2))) | (uint64_t(text[count - 1]) << (8 * (count - 1)));
  }
  return word;
}

inline void StoreEight(char* target, uint64_t word) { std::memcpy(target, &word, 8); }

// a-z made capitals in eight characters below 128 (the sums carry into no neighbour).
inline uint64_t AsciiCapitals(uint64_t word) {
  uint64_t fromA = word + 0x1F1F1F1F1F1F1F1Full;  // high bit: at least 'a'
  uint64_t pastZ = word + 0x0505050505050505ull;  // high bit: past 'z'
  return word ^ (((fromA & ~pastZ) & kHighBits) >> 2);
}

}  // namespace

size_t cKeyIndex::TrimmedLength(const char* key, size_t width) {
  while (width > 0 && key[width - 1] == ' ') --width;
  return width;
}

void cKeyIndex::FreeMemory::operator()(void* memory) const { std::free(memory); }

namespace {

// Zeroed memory of the given size, in huge pages where it fills one or more.
void* AllocateZeroed(size_t bytes) {
  void* memory = nullptr;
  if (bytes >= kHugePage) {
    memory = std::aligned_alloc(kHugePage, (bytes + kHugePage - 1) / kHugePage * kHugePage);
    if (memory) madvise(memory, bytes, MADV_HUGEPAGE);  // advice only: small pages serve as well
  }
  if (!memory) memory = std::malloc(bytes);
  if (!memory) throw std::bad_alloc();
  std::memset(memory, 0, bytes);
  return memory;
}

}  // namespace

void cKeyIndex::AllocateSlots(uint32_t count) {
  m_slots.reset(static_cast<Slot*>(AllocateZeroed(size_t(count) * sizeof(Slot))));
  m_mask = count - 1;
}

cKeyIndex::cKeyIndex(const cLookup& table) : m_mask(0) {
  int rows = table.GetRowCount();
  int width = table.GetColumnWidth(1);
  // One empty slot for a table without rows: every probe ends there.
  AllocateSlots(1);
  if (rows <= 0 || width <= 0) return;
  uint32_t size = 16;
  while (size < uint32_t(rows) * 2) size *= 2;
  AllocateSlots(size);
  size_t rowBytes = size_t(rows) * size_t(table.GetRowWidth());
  if (rowBytes >= kHugePage) {
    m_rows.reset(static_cast<unsigned char*>(AllocateZeroed(rowBytes)));
    std::memcpy(m_rows.get(), table.GetRow(0), rowBytes);
    m_nRowCount = rows;
    m_nRowWidth = table.GetRowWidth();
  }
  std::vector<char> padded(size_t(width) + kHashPadding, '\0');
  for (int row = 0; row < rows; ++row) {
    const char* key = reinterpret_cast<const char*>(table.GetRow(row));
    size_t length = TrimmedLength(key, size_t(width));
    std::memcpy(padded.data(), key, length);
    std::memset(padded.data() + length, 0, kHashPadding);
    uint32_t hash = Hash(padded.data(), length);
    m_lengths[static_cast<unsigned char>(key[0])] |= LengthBit(length);
    uint32_t slot = hash & m_mask;
    bool duplicate = false;
    while (m_slots[slot].row && !duplicate) {
      duplicate = std::memcmp(table.GetRow(m_slots[slot].row - 1), key, size_t(width)) == 0;
      if (!duplicate) slot = (slot + 1) & m_mask;
    }
    if (!duplicate) m_slots[slot] = Slot{Head(padded.data()), row + 1, uint32_t(length)};  // the first of equal keys answers
    const char* blank = static_cast<const char*>(std::memchr(key, ' ', length));
    if (blank) {
      std::string start(key, size_t(blank - key));
      if (std::find(m_phraseStarts.begin(), m_phraseStarts.end(), start) == m_phraseStarts.end())
        m_phraseStarts.push_back(start);
      m_phraseStartLengths[static_cast<unsigned char>(key[0])] |= LengthBit(start.size());
    }
  }
}

int32_t cKeyIndex::FindLong(const cLookup& table, const char* key, size_t length) const {
  uint64_t head = Head(key);
  for (uint32_t slot = Hash(key, length) & m_mask; m_slots[slot].row; slot = (slot + 1) & m_mask) {
    const Slot& candidate = m_slots[slot];
    if (candidate.head == head && candidate.length == length &&
        std::memcmp(table.GetRow(candidate.row - 1) + 8, key + 8, length - 8) == 0)
      return candidate.row - 1;
  }
  return -1;
}

bool cKeyIndex::StartsPhraseAmong(const char* word, size_t length, const unsigned char* upper) const {
  for (const std::string& start : m_phraseStarts) {
    if (start.size() != length) continue;
    size_t i = 0;
    while (i < length && upper[static_cast<unsigned char>(word[i])] == static_cast<unsigned char>(start[i])) ++i;
    if (i == length) return true;
  }
  return false;
}

cNameLookup::cNameLookup(const cLookup& table, std::shared_ptr<const cKeyIndex> index, std::unique_ptr<cLookup> owned)
    : cLookup(table), m_owned(std::move(owned)), m_index(std::move(index)) {
  if (!m_index) m_index = std::make_shared<cKeyIndex>(table);
  // The index's copy of a big table's rows lies in huge pages: the view reads it instead.
  if (const unsigned char* rows = m_index->Rows(m_nRowCount, m_nRowWidth)) m_pRows = const_cast<unsigned char*>(rows);
  if (m_nRowCount > 0 && GetColumnWidth(1) > 0) m_nKeyWidth = size_t(GetColumnWidth(1));
  m_key.assign(m_nKeyWidth + cKeyIndex::kHashPadding, '\0');
  m_pKeyMapTables = kUnbuiltKeyMap;
}

void cNameLookup::DecideWordwise() {
  const unsigned char* upper = m_bFold ? builtInTables().m_upper : kIdentity;
  // Find translates the key through the key tables, then folds it. Where the translation
  // changes nothing and folding keeps a blank and makes no other character one, a phrase's key
  // is its words' keys joined by blanks.
  m_bWordwise = upper[' '] == ' ';
  for (int c = 1; c < 256 && m_bWordwise; ++c)
    m_bWordwise = (!m_pKeyTables || m_pKeyTables->m_translate[c] == c) && (c == ' ' || upper[c] != ' ');
  m_pWordwiseUpper = upper;
  m_pWordwiseTables = m_pKeyTables;
  m_bWordwiseKnown = true;
}

void cNameLookup::BuildKeyMap() {
  // The key tables' translation (characters that map to 0 dropped) and, for a folding table,
  // the built-in capitals; without folding, characters map to themselves.
  const unsigned char* translate = m_pKeyTables ? m_pKeyTables->m_translate : kIdentity;
  const unsigned char* upper = m_bFold ? builtInTables().m_upper : kIdentity;
  for (int c = 0; c < 256; ++c) {
    unsigned char translated = translate[c];
    bool kept = translated || !m_pKeyTables;
    m_keyMap[c] = uint16_t(kept ? 0x100 | upper[translated] : 0);
  }
  bool same = true, capitals = true;
  for (int c = 1; c < 128; ++c) {
    int capital = c >= 'a' && c <= 'z' ? c - 32 : c;
    same = same && m_keyMap[c] == (0x100 | c);
    capitals = capitals && m_keyMap[c] == (0x100 | capital);
  }
  m_asciiMap = same ? kAsciiSame : (capitals ? kAsciiCapitals : kAsciiOneByOne);
  m_pKeyMapTables = m_pKeyTables;
}

size_t cNameLookup::MapKey(const unsigned char* key, size_t length) {
  // Eight plain ASCII characters at a time where the map allows, the rest one by one.
  char* work = m_key.data();
  size_t used = 0, done = 0;
  if (m_asciiMap != kAsciiOneByOne) {
    bool capitals = m_asciiMap == kAsciiCapitals;
    while (done < length) {
      size_t count = std::min<size_t>(8, length - done);
      uint64_t chunk = LoadUpTo8(key + done, count);
      if (chunk & kHighBits) break;
      StoreEight(work + used, capitals ? AsciiCapitals(chunk) : chunk);
      used += count;
      done += count;
    }
  }
  const uint16_t* map = m_keyMap;
  for (; done < length; ++done) {
    uint16_t mapped = map[key[done]];
    work[used] = char(mapped);
    used += mapped >> 8;
  }
  return used;
}

bool cNameLookup::SearchWork(size_t length) { return SearchWorkInline(length); }

inline bool cNameLookup::SearchWorkInline(size_t length) {
  char* work = m_key.data();
  while (length > 0 && work[length - 1] == ' ') --length;
  StoreEight(work + length, 0);
  int32_t row = m_index->FindTrimmed(*this, work, length);
  if (row < 0) return false;
  m_nCurrentRow = row;
  return true;
}

inline bool cNameLookup::FindWorkInline(size_t used) {
  // As cLookup::Find: a key ending in a period is tried with it when the table has such keys,
  // then without it.
  if (used > 1 && m_key[used - 1] == '.') {
    if (m_bKeyPeriod && SearchWork(used)) return true;
    --used;
  }
  return SearchWorkInline(used);
}

bool cNameLookup::FindWork(size_t used) { return FindWorkInline(used); }

bool cNameLookup::Find(const char* key, size_t length) {
  // A key longer than the key column is never there; the empty key is the rare case.
  if (length - 1 >= m_nKeyWidth) return length == 0 && key && m_nKeyWidth && FindWork(0);
  if (m_pKeyMapTables != m_pKeyTables) BuildKeyMap();
  const unsigned char* c = reinterpret_cast<const unsigned char*>(key);
  // A word of up to eight plain ASCII characters, most keys asked, is mapped at once.
  uint64_t chunk = length <= 8 && m_asciiMap != kAsciiOneByOne ? LoadUpTo8(c, length) : kHighBits;
  if (chunk & kHighBits) {
    // The folded key begins with the first character that is kept: no key begins with it, no
    // key is found (the index tells as much of a key mapped at once).
    if (FirstRulesOut(c[0])) return false;
    return FindWork(MapKey(c, length));
  }
  if (m_asciiMap == kAsciiCapitals) chunk = AsciiCapitals(chunk);
  // Without a trailing blank or period to take off, the key is asked as it is, from here.
  unsigned last = unsigned(chunk >> (8 * (length - 1))) & 0xFF;
  if (last != ' ' && (last != '.' || length == 1)) {
    int32_t row = m_index->FindHead(chunk, length);
    if (row < 0) return false;
    m_nCurrentRow = row;
    return true;
  }
  StoreEight(m_key.data(), chunk);
  return FindWork(length);
}

}  // namespace proclib
