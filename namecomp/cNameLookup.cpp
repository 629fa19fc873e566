// cNameLookup and cKeyIndex (see cNameLookup.h).
#include "cNameLookup.h"

#include <algorithm>
#include <array>
#include <cstring>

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

}  // namespace

size_t cKeyIndex::TrimmedLength(const char* key, size_t width) {
  while (width > 0 && key[width - 1] == ' ') --width;
  return width;
}

cKeyIndex::cKeyIndex(const cLookup& table) : m_mask(0) {
  int rows = table.GetRowCount();
  int width = table.GetColumnWidth(1);
  if (rows <= 0 || width <= 0) return;
  uint32_t size = 16;
  while (size < uint32_t(rows) * 2) size *= 2;
  m_slots.assign(size, Slot{0, 0, 0});
  m_mask = size - 1;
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
    }
  }
}

bool cKeyIndex::StartsPhrase(const char* word, size_t length, const unsigned char* upper) const {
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
  if (m_nRowCount > 0 && GetColumnWidth(1) > 0) m_nKeyWidth = size_t(GetColumnWidth(1));
  m_key.assign(m_nKeyWidth + cKeyIndex::kHashPadding, '\0');
  m_pKeyMapTables = kUnbuiltKeyMap;
}

bool cNameLookup::MayStartPhrase(const char* word, size_t length) {
  const unsigned char* upper = m_bFold ? builtInTables().m_upper : kIdentity;
  // Find translates the key through the key tables, then folds it. Where the translation
  // changes nothing and folding keeps a blank and makes no other character one, a phrase's key
  // is its words' keys joined by blanks.
  if (!m_bWordwiseKnown || m_pWordwiseTables != m_pKeyTables) {
    m_bWordwise = upper[' '] == ' ';
    for (int c = 1; c < 256 && m_bWordwise; ++c)
      m_bWordwise = (!m_pKeyTables || m_pKeyTables->m_translate[c] == c) && (c == ' ' || upper[c] != ' ');
    m_pWordwiseTables = m_pKeyTables;
    m_bWordwiseKnown = true;
  }
  return !m_bWordwise || m_index->StartsPhrase(word, length, upper);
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
  m_pKeyMapTables = m_pKeyTables;
}

bool cNameLookup::Find(const char* key) {
  if (!key || !m_nKeyWidth) return false;
  if (m_pKeyMapTables != m_pKeyTables) BuildKeyMap();
  const unsigned char* c = reinterpret_cast<const unsigned char*>(key);
  // The folded key begins with the first character that is kept: no key begins with it, no key
  // is found.
  if (FirstRulesOut(c[0])) return false;
  // The key through the key map; a key longer than the key column is never there.
  const uint16_t* map = m_keyMap;
  const unsigned char* stop = c + m_nKeyWidth;
  char* work = m_key.data();
  size_t used = 0;
  for (; *c; ++c) {
    if (c == stop) return false;
    uint16_t mapped = map[*c];
    work[used] = char(mapped);
    used += mapped >> 8;
  }
  return FindMapped(used);
}

bool cNameLookup::Find(const char* key, size_t length) {
  if (!key || !m_nKeyWidth || length > m_nKeyWidth) return false;
  if (m_pKeyMapTables != m_pKeyTables) BuildKeyMap();
  const unsigned char* c = reinterpret_cast<const unsigned char*>(key);
  if (length && FirstRulesOut(c[0])) return false;
  const uint16_t* map = m_keyMap;
  char* work = m_key.data();
  size_t used = 0;
  for (size_t i = 0; i < length; ++i) {
    uint16_t mapped = map[c[i]];
    work[used] = char(mapped);
    used += mapped >> 8;
  }
  return FindMapped(used);
}

bool cNameLookup::FindMapped(size_t used) {
  char* work = m_key.data();
  auto search = [&](size_t keyLength) {
    while (keyLength > 0 && work[keyLength - 1] == ' ') --keyLength;
    std::memset(work + keyLength, 0, cKeyIndex::kHashPadding);
    int32_t row = m_index->FindTrimmed(*this, work, keyLength);
    if (row < 0) return false;
    m_nCurrentRow = row;
    return true;
  };
  // As cLookup::Find: a key ending in a period is tried with it when the table has such keys,
  // then without it.
  bool endsInPeriod = used > 1 && work[used - 1] == '.';
  if (m_bKeyPeriod && endsInPeriod && search(used)) return true;
  if (endsInPeriod) --used;
  return search(used);
}

}  // namespace proclib
