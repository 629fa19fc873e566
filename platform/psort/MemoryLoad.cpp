/*
 * Copies records into one arena, sorts small index entries instead of the records, and hands the
 * records out in index order.
 */
#include "MemoryLoad.h"

#include <algorithm>
#include <cstring>

void MemoryLoad::add(const uint8_t* record, uint32_t length) {
  // The offset is the arena's size before the insert below, so the entry must be built first.
  Entry entry{m_key.prefix(record, length), static_cast<uint32_t>(m_arena.size()), length};
  m_arena.insert(m_arena.end(), record, record + length);
  m_entries.push_back(entry);
}

void MemoryLoad::sort() {
  const uint8_t* arena = m_arena.data();
  const KeyColumns& key = m_key;
  std::stable_sort(m_entries.begin(), m_entries.end(), [&](const Entry& a, const Entry& b) {
    // Equal prefixes prove nothing: the keys may differ after eight bytes, or in length.
    if (a.keyPrefix != b.keyPrefix) return a.keyPrefix < b.keyPrefix;
    return key.compare(arena + a.offset, a.length, arena + b.offset, b.length) < 0;
  });
  m_readIndex = 0;
}

void MemoryLoad::clear() {
  m_arena.clear();
  m_entries.clear();
  m_readIndex = 0;
}

RecordSource::Result MemoryLoad::next(const uint8_t*& record, uint32_t& length) {
  if (m_readIndex == m_entries.size()) return kEnd;
  const Entry& entry = m_entries[m_readIndex++];
  record = m_arena.data() + entry.offset;
  length = entry.length;
  return kRecord;
}
