// cNameLookup and cKeyIndex (see cNameLookup.h).
#include "cNameLookup.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <new>

#include <sys/mman.h>

#include "cCharTables.h"

namespace namecomp {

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
    // The whole of the last huge page is asked for too, so that the memory's tail is no slower.
    size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    memory = std::aligned_alloc(kHugePage, rounded);
    if (memory) madvise(memory, rounded, MADV_HUGEPAGE);  // advice only: small pages serve as well
  }
  if (!memory) memory = std::malloc(bytes);
  if (!memory) throw std::bad_alloc();
  std::memset(memory, 0, bytes);
  return memory;
}

}  // namespace

// Gathers the shared slots of one or two tables: the first table's keys are inserted as word
// 0's rows, the second's as word 1's.
struct cKeyIndex::Building {
  SharedSlots& shared;
  const cLookup* tables[2];

  void AllocateSlots(int64_t keys) {
    uint32_t size = 16;
    while (size < keys * 2) size *= 2;
    shared.slots.reset(static_cast<Slot*>(AllocateZeroed(size_t(size) * sizeof(Slot))));
    shared.mask = size - 1;
  }
  void CopyRows(int part, bool always) {
    const cLookup& table = *tables[part];
    size_t rowBytes = size_t(table.GetRowCount()) * size_t(table.GetRowWidth());
    shared.rowWidths[part] = table.GetRowWidth();
    shared.keyWidths[part] = table.GetColumnWidth(1);
    if (!rowBytes || (!always && rowBytes < kHugePage)) return;
    shared.rows[part].reset(static_cast<unsigned char*>(AllocateZeroed(rowBytes)));
    std::memcpy(shared.rows[part].get(), table.GetRow(0), rowBytes);
  }
  // Whether the slot's key, read from a row of a table that has it, is the key of length
  // characters whose head and length byte the slot holds.
  bool SlotHolds(const Slot& slot, const char* key, size_t length) const {
    if (length <= 8) return true;
    int part = slot.words[0] ? 0 : 1;
    uint32_t row = part ? slot.words[1] >> kLengthBits : slot.words[0];
    const char* text = reinterpret_cast<const char*>(tables[part]->GetRow(int(row) - 1));
    return TrimmedLength(text, size_t(tables[part]->GetColumnWidth(1))) == length && std::memcmp(text, key, length) == 0;
  }
  void InsertKeys(int part) {
    const cLookup& table = *tables[part];
    int rows = table.GetRowCount();
    size_t width = size_t(table.GetColumnWidth(1));
    std::vector<char> padded(width + kHashPadding, '\0');
    Slot* slots = shared.slots.get();
    for (int row = 0; row < rows; ++row) {
      const char* key = reinterpret_cast<const char*>(table.GetRow(row));
      size_t length = TrimmedLength(key, width);
      std::memcpy(padded.data(), key, length);
      std::memset(padded.data() + length, 0, kHashPadding);
      uint64_t head = Head(padded.data());
      uint32_t lengthByte = LengthByte(length);
      uint32_t slot = Hash(padded.data(), length) & shared.mask;
      while (slots[slot].words[1] &&
             !(slots[slot].head == head && (slots[slot].words[1] & kLengthMask) == lengthByte &&
               SlotHolds(slots[slot], padded.data(), length)))
        slot = (slot + 1) & shared.mask;
      Slot& found = slots[slot];
      if (!found.words[1]) {
        found.head = head;
        found.words[1] = lengthByte;
      }
      // The first of equal keys answers.
      if (part == 0 && !found.words[0]) found.words[0] = uint32_t(row) + 1;
      if (part == 1 && !(found.words[1] >> kLengthBits)) found.words[1] |= (uint32_t(row) + 1) << kLengthBits;
    }
  }
};

void cKeyIndex::NoteKeys(const cLookup& table) {
  int rows = table.GetRowCount();
  size_t width = size_t(table.GetColumnWidth(1));
  for (int row = 0; row < rows; ++row) {
    const char* key = reinterpret_cast<const char*>(table.GetRow(row));
    size_t length = TrimmedLength(key, width);
    m_lengths[static_cast<unsigned char>(key[0])] |= LengthBit(length);
    const char* blank = static_cast<const char*>(std::memchr(key, ' ', length));
    if (blank) {
      std::string start(key, size_t(blank - key));
      if (std::find(m_phraseStarts.begin(), m_phraseStarts.end(), start) == m_phraseStarts.end())
        m_phraseStarts.push_back(start);
      m_phraseStartLengths[static_cast<unsigned char>(key[0])] |= LengthBit(start.size());
    }
  }
}

cKeyIndex::cKeyIndex(const cLookup& table) : m_shared(std::make_shared<SharedSlots>()) {
  Building building{*m_shared, {&table, nullptr}};
  int rows = table.GetRowCount();
  bool keyed = rows > 0 && table.GetColumnWidth(1) > 0;
  // One empty slot for a table without rows: every probe ends there.
  building.AllocateSlots(keyed ? rows : 0);
  if (keyed) {
    building.CopyRows(0, false);
    building.InsertKeys(0);
    NoteKeys(table);
    if (m_shared->rows[0]) {
      m_pRows = m_shared->rows[0].get();
      m_nRowCount = rows;
      m_nRowWidth = table.GetRowWidth();
    }
  }
  m_slots = m_shared->slots.get();
  m_mask = m_shared->mask;
}

std::pair<std::shared_ptr<const cKeyIndex>, std::shared_ptr<const cKeyIndex>> cKeyIndex::Joint(const cLookup& first,
                                                                                             const cLookup& second) {
  const cLookup* tables[2] = {&first, &second};
  for (const cLookup* table : tables)
    if (table->GetRowCount() <= 0 || table->GetColumnWidth(1) <= 0) return {};
  // Word 1 holds the second table's row + 1 above the length byte.
  if (second.GetRowCount() >= (int64_t(1) << (32 - kLengthBits)) - 1) return {};
  auto shared = std::make_shared<SharedSlots>();
  Building building{*shared, {&first, &second}};
  building.AllocateSlots(int64_t(first.GetRowCount()) + second.GetRowCount());
  std::shared_ptr<cKeyIndex> indexes[2];
  for (int part = 0; part < 2; ++part) {
    building.CopyRows(part, true);
    building.InsertKeys(part);
    indexes[part].reset(new cKeyIndex());
    cKeyIndex& index = *indexes[part];
    index.NoteKeys(*tables[part]);
    index.m_shared = shared;
    index.m_slots = shared->slots.get();
    index.m_mask = shared->mask;
    index.m_nOwnWord = uint32_t(part);
    index.m_nOwnShift = part ? kLengthBits : 0;
    index.m_pRows = shared->rows[part].get();
    index.m_nRowCount = tables[part]->GetRowCount();
    index.m_nRowWidth = tables[part]->GetRowWidth();
  }
  return {indexes[0], indexes[1]};
}

int32_t cKeyIndex::FindLong(const cLookup& table, const char* key, size_t length) const {
  uint64_t head = Head(key);
  uint32_t lengthByte = LengthByte(length);
  for (uint32_t slot = Hash(key, length) & m_mask;; slot = (slot + 1) & m_mask) {
    const Slot& candidate = m_slots[slot];
    if (!candidate.words[1]) return -1;
    if (candidate.head != head || (candidate.words[1] & kLengthMask) != lengthByte) continue;
    // The slot's key is read from this table's row, or from the other table's when only that
    // one has the key.
    uint32_t own = OwnRow(candidate);
    const char* text;
    size_t width;
    if (own) {
      text = reinterpret_cast<const char*>(table.GetRow(int(own) - 1));
      width = size_t(table.GetColumnWidth(1));
    } else {
      uint32_t other = 1 - m_nOwnWord;
      uint32_t row = other ? candidate.words[1] >> kLengthBits : candidate.words[0];
      text = reinterpret_cast<const char*>(m_shared->rows[other].get()) + size_t(row - 1) * size_t(m_shared->rowWidths[other]);
      width = size_t(m_shared->keyWidths[other]);
    }
    // A length byte below its greatest is the key's length; keys as long as that or longer
    // have their length read from the row.
    if ((lengthByte < kMaxLengthByte || TrimmedLength(text, width) == length) &&
        std::memcmp(text + 8, key + 8, length - 8) == 0)
      return int32_t(own) - 1;
  }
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
  // A text whose first character is dropped may begin with anything after it.
  for (int c = 0; c < 256; ++c)
    m_mayBegin[c] = !c || !(m_keyMap[c] >> 8) || m_index->AnyKeyStartsWith(static_cast<unsigned char>(m_keyMap[c]));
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
  // Most keys asked are words of one to eight plain ASCII characters without a trailing blank or
  // period: they are mapped at once and asked from here, with nothing else to call.
  if (length - 1 >= 8 || length - 1 >= m_nKeyWidth || m_pKeyMapTables != m_pKeyTables || m_asciiMap == kAsciiOneByOne)
    return FindOther(key, length);
  uint64_t chunk = LoadUpTo8(reinterpret_cast<const unsigned char*>(key), length);
  if (chunk & kHighBits) return FindOther(key, length);
  if (m_asciiMap == kAsciiCapitals) chunk = AsciiCapitals(chunk);
  unsigned last = unsigned(chunk >> (8 * (length - 1))) & 0xFF;
  if (last == ' ' || (last == '.' && length > 1)) return FindOther(key, length);
  int32_t row = m_index->FindHead(chunk, length);
  if (row < 0) return false;
  m_nCurrentRow = row;
  return true;
}

bool cNameLookup::FindOther(const char* key, size_t length) {
  // A key longer than the key column is never there; the empty key is the rare case.
  if (length - 1 >= m_nKeyWidth) return length == 0 && key && m_nKeyWidth && FindWork(0);
  if (m_pKeyMapTables != m_pKeyTables) {
    BuildKeyMap();
    return Find(key, length);
  }
  const unsigned char* c = reinterpret_cast<const unsigned char*>(key);
  uint64_t chunk = length <= 8 && m_asciiMap != kAsciiOneByOne ? LoadUpTo8(c, length) : kHighBits;
  if (chunk & kHighBits) {
    // The folded key begins with the first character that is kept: no key begins with it, no
    // key is found (the index tells as much of a key mapped at once).
    if (FirstRulesOut(c[0])) return false;
    return FindWork(MapKey(c, length));
  }
  // Up to eight plain characters ending in a blank or a period, which the search takes off.
  if (m_asciiMap == kAsciiCapitals) chunk = AsciiCapitals(chunk);
  StoreEight(m_key.data(), chunk);
  return FindWork(length);
}

}  // namespace namecomp
