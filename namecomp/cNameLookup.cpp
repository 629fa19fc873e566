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
    if (!duplicate) m_slots[slot] = Slot{row + 1, hash, uint32_t(length)};  // the first of equal keys answers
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

uint32_t cKeyIndex::Hash(const char* key, size_t length) {
  // Eight characters at a time (the zeros after the key complete the last eight): the keys are
  // short and asked for dozens of times a name.
  uint64_t hash = 0x9E3779B97F4A7C15ull ^ length;
  for (size_t i = 0; i < length; i += 8) {
    uint64_t chunk;
    std::memcpy(&chunk, key + i, 8);
    hash = (hash ^ chunk) * 0xFF51AFD7ED558CCDull;
    hash ^= hash >> 32;
  }
  return uint32_t(hash ^ (hash >> 17));
}

int32_t cKeyIndex::Find(const cLookup& table, char* key, size_t length) const {
  if (m_slots.empty()) return -1;
  length = TrimmedLength(key, length);
  // A row whose trimmed key is the key begins with the same character and has its length.
  if (length && !(m_lengths[static_cast<unsigned char>(key[0])] & LengthBit(length))) return -1;
  std::memset(key + length, 0, kHashPadding);
  uint32_t hash = Hash(key, length);
  // A row whose key without its trailing blanks is the key, byte for byte.
  for (uint32_t slot = hash & m_mask; m_slots[slot].row; slot = (slot + 1) & m_mask) {
    const Slot& candidate = m_slots[slot];
    if (candidate.hash != hash || candidate.length != length) continue;
    if (std::memcmp(table.GetRow(candidate.row - 1), key, length) == 0) return candidate.row - 1;
  }
  return -1;
}

cNameLookup::cNameLookup(const cLookup& table, std::shared_ptr<const cKeyIndex> index, std::unique_ptr<cLookup> owned)
    : cLookup(table), m_owned(std::move(owned)), m_index(std::move(index)) {
  if (!m_index) m_index = std::make_shared<cKeyIndex>(table);
  m_key.assign(size_t(GetColumnWidth(1)) + cKeyIndex::kHashPadding, '\0');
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
  m_bKeyMapKnown = true;
}

bool cNameLookup::Find(const char* key) {
  int width = GetColumnWidth(1);
  if (!key || m_nRowCount <= 0 || width <= 0) return false;
  // The key through the key map; a key longer than the key column is never there.
  char* work = m_key.data();
  if (!m_bKeyMapKnown || m_pKeyMapTables != m_pKeyTables) BuildKeyMap();
  const uint16_t* map = m_keyMap;
  // The folded key begins with the first character that is kept: no key begins with it, no key
  // is found.
  uint16_t first = map[static_cast<unsigned char>(key[0])];
  if (key[0] && (first >> 8) && !m_index->AnyKeyStartsWith(static_cast<unsigned char>(first))) return false;
  const size_t limit = size_t(width);
  size_t used = 0, length = 0;
  for (; key[length]; ++length) {
    if (length == limit) return false;
    uint16_t mapped = map[static_cast<unsigned char>(key[length])];
    work[used] = char(mapped);
    used += mapped >> 8;
  }
  work[used] = '\0';
  bool endsInPeriod = used > 1 && work[used - 1] == '.';
  auto search = [&](size_t keyLength) {
    int32_t row = m_index->Find(*this, work, keyLength);
    if (row < 0) return false;
    m_nCurrentRow = row;
    return true;
  };
  // As cLookup::Find: a key ending in a period is tried with it when the table has such keys,
  // then without it.
  if (m_bKeyPeriod && endsInPeriod && search(used)) return true;
  if (endsInPeriod) --used;
  return search(used);
}

}  // namespace proclib
