// The records of cQuillonSort that share one key prefix: a buffer of record images and, once
// the buffer has overflowed, a spill file of them.
//
// An image is the key after the prefix followed by the data. A bucket whose records arrived
// in key order (or whose prefix is the whole key) is read back from its spill file in arrival
// order; an out-of-order spilled bucket is split again by the next key byte into a sub-table
// when its turn comes; a bucket that never spilled is sorted in its buffer. Offsets in spill
// files are 64-bit. The spill file, if any, is removed when the bucket goes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "windows.h"

class cQuillonSort;
class SortBucketTable;

class SortBucket {
 public:
  // prefix: prefixLength bytes, the owner table's prefix and this bucket's byte.
  SortBucket(cQuillonSort& owner, const uint8_t* prefix, DWORD prefixLength);
  ~SortBucket();
  SortBucket(const SortBucket&) = delete;
  SortBucket& operator=(const SortBucket&) = delete;

  // remainingKey: the key after the prefix.
  void Add(const uint8_t* remainingKey, const uint8_t* data);
  void Finish();
  bool GetNext(uint8_t* key, uint8_t* data);

  uint64_t GetRecordCount() const { return m_nRecordCount; }
  uint64_t GetCapacity() const { return m_nCapacity; }
  bool IsInOrder() const { return m_bInOrder; }
  bool HasSpilled() const { return !m_strSpillFile.empty(); }

 private:
  // Writes the buffered images to the end of the spill file, creating it the first time.
  void WriteBuffered();
  // Fills the buffer with the next chunk of the spill file, from image m_nReadCount on.
  void LoadChunk();
  // Distributes the spill file over a new sub-table by the next key byte, then deletes it.
  void BuildSubTable();
  void HandOut(const uint8_t* image, uint8_t* key, uint8_t* data) const;
  [[noreturn]] void ThrowReadFailure() const;
  void RemoveSpillFile();
  void ReleaseBuffer();

  bool m_bInOrder = true;
  std::unique_ptr<SortBucketTable> m_pSubTable;
  bool m_bSubTableDone = false;
  std::string m_strSpillFile;
  cQuillonSort& m_owner;
  std::vector<uint8_t> m_prefix;
  std::vector<uint8_t> m_lastKey;
  DWORD m_dwPrefixLength;
  DWORD m_dwRemainingKeyLength;
  DWORD m_dwImageSize;
  uint64_t m_nRecordCount = 0;
  uint64_t m_nBufferedCount = 0;
  uint64_t m_nReadCount = 0;
  uint64_t m_nCapacity;
  std::unique_ptr<uint8_t[]> m_buffer;
};
