// cNameLookup and cKeyIndex (see cNameLookup.h).
#include "cNameLookup.h"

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
  m_slots.assign(size, Slot{0, 0});
  m_mask = size - 1;
  std::vector<char> padded(size_t(width) + kHashPadding, '\0');
  for (int row = 0; row < rows; ++row) {
    const char* key = reinterpret_cast<const char*>(table.GetRow(row));
    size_t length = TrimmedLength(key, size_t(width));
    std::memcpy(padded.data(), key, length);
    std::memset(padded.data() + length, 0, kHashPadding);
    uint32_t hash = Hash(padded.data(), length);
    uint32_t slot = hash & m_mask;
    bool duplicate = false;
    while (m_slots[slot].row && !duplicate) {
      duplicate = std::memcmp(table.GetRow(m_slots[slot].row - 1), key, size_t(width)) == 0;
      if (!duplicate) slot = (slot + 1) & m_mask;
    }
    if (!duplicate) m_slots[slot] = Slot{row + 1, hash};  // the first of equal keys answers
  }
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
  size_t width = size_t(table.GetColumnWidth(1));
  length = TrimmedLength(key, length);
  std::memset(key + length, 0, kHashPadding);
  uint32_t hash = Hash(key, length);
  for (uint32_t slot = hash & m_mask; m_slots[slot].row; slot = (slot + 1) & m_mask) {
    if (m_slots[slot].hash != hash) continue;
    const unsigned char* row = table.GetRow(m_slots[slot].row - 1);
    if (std::memcmp(row, key, length) != 0) continue;
    size_t i = length;
    while (i < width && row[i] == ' ') ++i;
    if (i == width) return m_slots[slot].row - 1;
  }
  return -1;
}

cNameLookup::cNameLookup(const cLookup& table, std::shared_ptr<const cKeyIndex> index, std::unique_ptr<cLookup> owned)
    : cLookup(table), m_owned(std::move(owned)), m_index(std::move(index)) {
  if (!m_index) m_index = std::make_shared<cKeyIndex>(table);
  m_key.assign(size_t(GetColumnWidth(1)) + cKeyIndex::kHashPadding, '\0');
}

bool cNameLookup::Find(const char* key) {
  int width = GetColumnWidth(1);
  if (!key || m_nRowCount <= 0 || width <= 0) return false;
  // The key through the key tables' translation (characters that map to 0 dropped) and, for a
  // folding table, the built-in capitals; a key longer than the key column is never there.
  char* work = m_key.data();
  const unsigned char* translate = m_pKeyTables ? m_pKeyTables->m_translate : nullptr;
  // Without folding, characters map to themselves.
  const unsigned char* upper = m_bFold ? builtInTables().m_upper : kIdentity;
  const size_t limit = size_t(width);
  size_t used = 0, length = 0;
  if (translate) {
    for (; key[length]; ++length) {
      if (length == limit) return false;
      unsigned char c = translate[static_cast<unsigned char>(key[length])];
      if (c) work[used++] = char(upper[c]);
    }
  } else {
    for (; key[length]; ++length) {
      if (length == limit) return false;
      work[length] = char(upper[static_cast<unsigned char>(key[length])]);
    }
    used = length;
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
