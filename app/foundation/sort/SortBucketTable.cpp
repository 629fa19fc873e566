/*
 * Spreads records over buckets by one key byte and reads the buckets back in ascending byte order,
 * which makes the output ordered by that byte. Add creates buckets on demand, Finish must follow
 * the last Add, and GetNext then drains one bucket at a time.
 */
#include "SortBucketTable.h"

#include "SortBucket.h"
#include "cQuillonSort.h"

SortBucketTable::SortBucketTable(cQuillonSort& owner, const uint8_t* prefix, DWORD prefixLength)
    : m_owner(owner), m_prefix(prefix, prefix + prefixLength), m_dwPrefixLength(prefixLength) {
  m_prefix.push_back(0);  // room for the bucket byte
}

SortBucketTable::~SortBucketTable() = default;

void SortBucketTable::Add(const uint8_t* keyTail, const uint8_t* data) {
  std::unique_ptr<SortBucket>& bucket = m_buckets[keyTail[0]];
  if (!bucket) {
    // The bucket's prefix is the table's prefix plus this byte; the last place in m_prefix is
    // overwritten for each new bucket.
    m_prefix[m_dwPrefixLength] = keyTail[0];
    bucket.reset(new SortBucket(m_owner, m_prefix.data(), m_dwPrefixLength + 1));
  }
  bucket->Add(keyTail + 1, data);
}

void SortBucketTable::Finish() {
  for (auto& bucket : m_buckets)
    if (bucket) bucket->Finish();
  m_nReadIndex = 0;
}

bool SortBucketTable::GetNext(uint8_t* key, uint8_t* data) {
  for (; m_nReadIndex < kBucketCount; ++m_nReadIndex) {
    std::unique_ptr<SortBucket>& bucket = m_buckets[m_nReadIndex];
    if (!bucket) continue;
    if (bucket->GetNext(key, data)) return true;
    bucket.reset();  // read out: its memory and spill file go now
  }
  return false;
}
