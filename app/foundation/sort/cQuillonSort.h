// External sort of fixed-size records (a key followed by data) in ascending unsigned byte
// order of the keys, with bounded memory per bucket and spill files for what does not fit.
//
// A most-significant-byte radix split: records go to 256 buckets by their first key byte; a
// bucket that overflows its buffer spills to a numbered file beside the sort's temporary base
// file and, when its turn comes, is split again by the next key byte. Buckets are read in byte
// order, so the records come out in key order with no merge of runs. Buckets whose records
// arrived in key order are never sorted and are read back in arrival order.
//
// Phases: Add ... Sort (once) ... GetNext until false. Everything runs on the caller's thread.
// Failures throw cException: code 1 when a spill file cannot be created or opened, 35 when
// writing one fails, 36 when reading one back fails or finds fewer records than were written
// (so no record is ever lost or repeated silently). After a throw the sorter can only be
// destroyed. Destroying it removes its base file and every spill file still on disk.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "windows.h"

class SortBucketTable;

class cQuillonSort {
 public:
  // Bytes of every bucket buffer, and the chunk size for re-reading spill files.
  static constexpr DWORD kMemoryBudget = 0x180000;

  // keyLength must be at least 1. Throws cException code 1 when the temporary base file
  // cannot be created.
  cQuillonSort(DWORD keyLength, DWORD dataLength);
  ~cQuillonSort();
  cQuillonSort(const cQuillonSort&) = delete;
  cQuillonSort& operator=(const cQuillonSort&) = delete;

  void Add(const void* key, const void* data);
  // Ends the input. A GetNext before it ends the input itself.
  void Sort();
  // The next record in key order: the key and a zero byte (keyLength + 1 bytes) into key, the
  // data into data; either may be null. False when all records were returned.
  bool GetNext(void* key, void* data);

  DWORD GetKeyLength() const { return m_dwKeyLength; }
  DWORD GetDataLength() const { return m_dwDataLength; }
  DWORD GetMemoryBudget() const { return m_dwMemoryBudget; }
  const char* GetTempBaseFile() const { return m_szTempBaseFile; }
  const char* GetSpillBaseName() const { return m_szSpillBaseName; }
  // The name of the next spill file of this sort: base.000, base.001, ... base.fff, base.1000.
  std::string NextSpillFileName();

  // Bucket buffers of the budget's size. A read-out bucket hands its buffer back and the next
  // new bucket takes it, so the memory of the sort is not given back to the system and faulted
  // in again with every split; at most kSpareBuffers wait, which never adds to the peak.
  static constexpr size_t kSpareBuffers = 64;
  std::unique_ptr<uint8_t[]> TakeBucketBuffer();
  void ReturnBucketBuffer(std::unique_ptr<uint8_t[]> buffer);

 private:
  DWORD m_dwMemoryBudget;
  char m_szTempBaseFile[MAX_PATH];
  char m_szSpillBaseName[MAX_PATH];
  DWORD m_dwSpillCounter;
  DWORD m_dwKeyLength;
  DWORD m_dwDataLength;
  std::vector<std::unique_ptr<uint8_t[]>> m_spareBuffers;
  std::unique_ptr<SortBucketTable> m_pRootTable;
  bool m_bSorted = false;
};
