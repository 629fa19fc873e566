// cNameLookup and cKeyIndex (see cNameLookup.h).
#include "cNameLookup.h"

#include <cstring>

#include "cCharTables.h"

namespace proclib {

cKeyIndex::cKeyIndex(const cLookup& table) : m_mask(0) {
  int rows = table.GetRowCount();
  int width = table.GetColumnWidth(1);
  if (rows <= 0 || width <= 0) return;
  uint32_t size = 16;
  while (size < uint32_t(rows) * 2) size *= 2;
  m_slots.assign(size, 0);
  m_mask = size - 1;
  for (int row = 0; row < rows; ++row) {
    const char* key = reinterpret_cast<const char*>(table.GetRow(row));
    uint32_t slot = Hash(key, width) & m_mask;
    bool duplicate = false;
    while (m_slots[slot] && !duplicate) {
      duplicate = std::memcmp(table.GetRow(m_slots[slot] - 1), key, size_t(width)) == 0;
      if (!duplicate) slot = (slot + 1) & m_mask;
    }
    if (!duplicate) m_slots[slot] = row + 1;  // the first of equal keys answers
  }
}

uint32_t cKeyIndex::Hash(const char* key, int width) {
  uint32_t hash = 2166136261u;
  for (int i = 0; i < width; ++i) hash = (hash ^ static_cast<unsigned char>(key[i])) * 16777619u;
  return hash ^ (hash >> 15);
}

int32_t cKeyIndex::Find(const cLookup& table, const char* paddedKey) const {
  if (m_slots.empty()) return -1;
  int width = table.GetColumnWidth(1);
  for (uint32_t slot = Hash(paddedKey, width) & m_mask; m_slots[slot]; slot = (slot + 1) & m_mask)
    if (std::memcmp(table.GetRow(m_slots[slot] - 1), paddedKey, size_t(width)) == 0) return m_slots[slot] - 1;
  return -1;
}

cNameLookup::cNameLookup(const cLookup& table, std::shared_ptr<const cKeyIndex> index, std::unique_ptr<cLookup> owned)
    : cLookup(table), m_owned(std::move(owned)), m_index(std::move(index)) {
  if (!m_index) m_index = std::make_shared<cKeyIndex>(table);
  m_key.assign(size_t(GetColumnWidth(1)) + 1, '\0');
}

bool cNameLookup::Find(const char* key) {
  int width = GetColumnWidth(1);
  if (!key || m_nRowCount <= 0 || width <= 0) return false;
  size_t length = std::strlen(key);
  if (length > size_t(width)) return false;
  char* work = m_key.data();
  std::memcpy(work, key, length + 1);
  if (m_pKeyTables) m_pKeyTables->Translate(work, 0);
  if (m_bFold) FoldUpper(work);
  length = std::strlen(work);
  bool endsInPeriod = length > 1 && work[length - 1] == '.';
  auto search = [&](size_t used) {
    std::memset(work + used, ' ', size_t(width) - used);
    int32_t row = m_index->Find(*this, work);
    if (row < 0) return false;
    m_nCurrentRow = row;
    return true;
  };
  // As cLookup::Find: a key ending in a period is tried with it when the table has such keys,
  // then without it.
  if (m_bKeyPeriod && endsInPeriod && search(length)) return true;
  if (endsInPeriod) --length;
  return search(length);
}

}  // namespace proclib
