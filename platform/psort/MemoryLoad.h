// The records of a run that are held in memory: one arena of bytes and an index over it.
//
// Sorting orders the index, stably, by the key columns; the load then reads as a source in
// that order. Each index entry keeps the first eight key bytes, so most comparisons are
// settled without touching the records. The accounted size is the record bytes plus one index
// entry per record, which is what the memory option limits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "KeyColumns.h"
#include "RecordSource.h"

class MemoryLoad : public RecordSource {
 public:
  static constexpr size_t kEntryBytes = 16;

  explicit MemoryLoad(const KeyColumns& key) : m_key(key) {}
  void add(const uint8_t* record, uint32_t length);
  size_t accountedBytes() const { return m_arena.size() + m_entries.size() * kEntryBytes; }
  bool empty() const { return m_entries.empty(); }
  void sort();
  void clear();
  // Reading in sorted order from the first record.
  void rewind() { m_readIndex = 0; }
  Result next(const uint8_t*& record, uint32_t& length) override;

 private:
  struct Entry {
    uint64_t keyPrefix;  // the first eight key bytes as a big-endian number, zero-padded
    uint32_t offset;
    uint32_t length;
  };
  static_assert(sizeof(Entry) == kEntryBytes, "an index entry is a key prefix and two 32-bit values");

  const KeyColumns& m_key;
  std::vector<uint8_t> m_arena;
  std::vector<Entry> m_entries;
  size_t m_readIndex = 0;
};
