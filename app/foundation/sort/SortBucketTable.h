// One level of the radix split of cQuillonSort: 256 buckets for the records that share a
// key prefix, chosen by the key byte that follows the prefix.
//
// Buckets are made when their first record arrives and freed as soon as they are read out.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "windows.h"

class cQuillonSort;
class SortBucket;

class SortBucketTable {
 public:
  static constexpr int kBucketCount = 256;

  // prefix: the prefixLength key bytes all records of this table share (null for the root).
  SortBucketTable(cQuillonSort& owner, const uint8_t* prefix, DWORD prefixLength);
  ~SortBucketTable();
  SortBucketTable(const SortBucketTable&) = delete;
  SortBucketTable& operator=(const SortBucketTable&) = delete;

  // keyTail: the key from this table's byte on (key length - prefix length bytes).
  void Add(const uint8_t* keyTail, const uint8_t* data);
  // Ends the input of every bucket, in byte order, and rewinds reading.
  void Finish();
  bool GetNext(uint8_t* key, uint8_t* data);

 private:
  cQuillonSort& m_owner;
  std::vector<uint8_t> m_prefix;
  DWORD m_dwPrefixLength;
  int m_nReadIndex = 0;
  std::unique_ptr<SortBucket> m_buckets[kBucketCount];
};
