/*
 * Collects record images in a buffer, overflows them into a file, and gives them back in key
 * order. All Add calls come before Finish, and Finish before GetNext, because the buffer and
 * m_nBufferedCount serve first for filling and then for reading. GetNext takes one of three paths:
 * straight from the sorted buffer, chunk by chunk from the spill file, or through a sub-table
 * built on the first call. A failed write or read of the spill file is thrown as cException.
 */
#include "SortBucket.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "KeyBytes.h"
#include "QuickSortRecords.h"
#include "SortBucketTable.h"
#include "cException.h"
#include "cFile.h"
#include "cQuillonSort.h"

namespace {

constexpr DWORD kSpillShare = FILE_SHARE_READ | FILE_SHARE_WRITE;

}  // namespace

SortBucket::SortBucket(cQuillonSort& owner, const uint8_t* prefix, DWORD prefixLength)
    : m_owner(owner),
      m_prefix(prefix, prefix + prefixLength),
      m_dwPrefixLength(prefixLength),
      m_dwRemainingKeyLength(owner.GetKeyLength() - prefixLength),
      m_dwImageSize(m_dwRemainingKeyLength + owner.GetDataLength()) {
  assert(prefixLength <= owner.GetKeyLength());
  // An image larger than the budget still gets a slot of its own.
  DWORD budget = owner.GetMemoryBudget();
  // With a budget of 1000 bytes, images of 300 bytes get 3 slots; an image of 1500 gives 0, raised
  // to 1. The inner max avoids a division by zero when the prefix is the whole key and there is no
  // data.
  m_nCapacity = std::max<uint64_t>(1, budget / std::max<DWORD>(1, m_dwImageSize));
  if (m_dwImageSize <= budget)
    m_buffer = owner.TakeBucketBuffer();
  else
    m_buffer.reset(new uint8_t[m_dwImageSize]);
  m_lastKey.resize(m_dwRemainingKeyLength);
}

SortBucket::~SortBucket() {
  m_pSubTable.reset();
  RemoveSpillFile();
  ReleaseBuffer();
}

void SortBucket::ReleaseBuffer() {
  // Only budget-sized buffers go back to the owner for reuse; a larger one is freed below. After
  // BuildSubTable the destructor comes here again with a null buffer, which the owner ignores.
  if (m_dwImageSize <= m_owner.GetMemoryBudget()) m_owner.ReturnBucketBuffer(std::move(m_buffer));
  m_buffer.reset();
}

void SortBucket::RemoveSpillFile() {
  if (m_strSpillFile.empty()) return;
  DeleteFileA(m_strSpillFile.c_str());
}

void SortBucket::Add(const uint8_t* remainingKey, const uint8_t* data) {
  if (m_bInOrder) {
    // Equal keys still count as in order. Once the flag falls, m_lastKey goes stale, as Add stops
    // comparing.
    if (m_nRecordCount > 0 && CompareKeyBytes(m_lastKey.data(), remainingKey, m_dwRemainingKeyLength) > 0)
      m_bInOrder = false;
    else
      memcpy(m_lastKey.data(), remainingKey, m_dwRemainingKeyLength);
  }
  // A full buffer is written only when one more record arrives: with 3 slots, three records stay
  // in memory and the fourth causes the first spill.
  if (m_nBufferedCount == m_nCapacity) {
    WriteBuffered();
    m_nBufferedCount = 0;
  }
  assert(m_nBufferedCount < m_nCapacity);
  uint8_t* slot = m_buffer.get() + m_nBufferedCount * m_dwImageSize;
  memcpy(slot, remainingKey, m_dwRemainingKeyLength);
  memcpy(slot + m_dwRemainingKeyLength, data, m_owner.GetDataLength());
  ++m_nBufferedCount;
  ++m_nRecordCount;
}

void SortBucket::WriteBuffered() {
  bool first = m_strSpillFile.empty();
  if (first) m_strSpillFile = m_owner.NextSpillFileName();
  cFile file(m_strSpillFile.c_str(), first ? CREATE_ALWAYS : OPEN_EXISTING, GENERIC_WRITE, kSpillShare);
  bool written = true;
  if (!first) {
    file.Seek(0, 0, FILE_END);  // the low 32 bits of a large file may look like a failure
    written = GetLastError() == NO_ERROR;
  }
  DWORD bytes = static_cast<DWORD>(m_nBufferedCount * m_dwImageSize);
  written = written && file.Write(m_buffer.get(), bytes) && file.GetTransferCount() == bytes;
  if (!written) throw cException(cException::kSpillWriteFailed, "cQuillonSort", m_strSpillFile.c_str());
}

void SortBucket::Finish() {
  if (HasSpilled()) {
    // The tail must reach the file too, since a spilled bucket is read back from there alone.
    if (m_nBufferedCount > 0) WriteBuffered();
  } else if (!m_bInOrder) {
    // Images compare by their remaining key only; the data takes no part.
    const size_t keyLength = m_dwRemainingKeyLength;
    QuickSortRecordsWith(m_buffer.get(), m_nBufferedCount, m_dwImageSize,
                         [keyLength](const void* a, const void* b) { return CompareKeyBytes(a, b, keyLength); });
    m_bInOrder = true;
  }
  // From here on this is the read position within the loaded chunk; 0 makes GetNext load the first
  // one.
  m_nBufferedCount = 0;
}

void SortBucket::HandOut(const uint8_t* image, uint8_t* key, uint8_t* data) const {
  if (key) {
    memcpy(key, m_prefix.data(), m_dwPrefixLength);
    memcpy(key + m_dwPrefixLength, image, m_dwRemainingKeyLength);
    // The caller's key buffer needs one byte more than the key length for this terminator.
    key[m_owner.GetKeyLength()] = '\0';
  }
  if (data) memcpy(data, image + m_dwRemainingKeyLength, m_owner.GetDataLength());
}

void SortBucket::ThrowReadFailure() const {
  throw cException(cException::kSpillReadFailed, "cQuillonSort", m_strSpillFile.c_str());
}

void SortBucket::LoadChunk() {
  cFile file(m_strSpillFile.c_str(), OPEN_EXISTING, GENERIC_READ, kSpillShare);
  // With 3 slots and 8 records, the chunks hold 3, 3 and 2 images.
  uint64_t images = std::min(m_nCapacity, m_nRecordCount - m_nReadCount);
  DWORD bytes = static_cast<DWORD>(images * m_dwImageSize);
  if (!file.Seek(m_nReadCount * m_dwImageSize) || !file.Read(m_buffer.get(), bytes) ||
      file.GetTransferCount() != bytes)
    ThrowReadFailure();
}

void SortBucket::BuildSubTable() {
  // Only an out-of-order spilled bucket is split again, and only while a key byte is left.
  assert(HasSpilled() && !m_bInOrder && m_dwPrefixLength < m_owner.GetKeyLength());
  m_pSubTable.reset(new SortBucketTable(m_owner, m_prefix.data(), m_dwPrefixLength));
  {
    cFile file(m_strSpillFile.c_str(), OPEN_EXISTING, GENERIC_READ, kSpillShare);
    const DWORD dataOffset = m_dwRemainingKeyLength;
    for (uint64_t done = 0; done < m_nRecordCount;) {
      uint64_t images = std::min(m_nCapacity, m_nRecordCount - done);
      DWORD bytes = static_cast<DWORD>(images * m_dwImageSize);
      if (!file.Read(m_buffer.get(), bytes) || file.GetTransferCount() != bytes) ThrowReadFailure();
      for (uint64_t i = 0; i < images; ++i) {
        const uint8_t* image = m_buffer.get() + i * m_dwImageSize;
        // An image starts with the key after this bucket's prefix, which is exactly the key tail
        // the sub-table expects. Its buckets have a prefix one byte longer, so repeated splitting
        // ends at the key length.
        m_pSubTable->Add(image, image + dataOffset);
      }
      done += images;
    }
  }
  RemoveSpillFile();
  m_strSpillFile.clear();
  // The sub-table's buckets hold everything now; this buffer is not needed again.
  ReleaseBuffer();
  m_pSubTable->Finish();
}

bool SortBucket::GetNext(uint8_t* key, uint8_t* data) {
  // BuildSubTable clears the spill file name, so HasSpilled alone would send a split bucket down
  // this path with its buffer gone; the other two tests prevent that, during and after the
  // sub-table's reading.
  if (!HasSpilled() && !m_pSubTable && !m_bSubTableDone) {
    // A bucket that never spilled was sorted in its buffer by Finish.
    assert(m_bInOrder);
    if (m_nReadCount == m_nRecordCount) return false;
    HandOut(m_buffer.get() + m_nReadCount * m_dwImageSize, key, data);
    ++m_nReadCount;
    return true;
  }
  // When the prefix is the whole key, all keys here are equal and no byte is left to split on, so
  // arrival order will do.
  if (HasSpilled() && (m_bInOrder || m_dwPrefixLength == m_owner.GetKeyLength())) {
    if (m_nReadCount == m_nRecordCount) return false;
    if (m_nBufferedCount == 0) LoadChunk();
    HandOut(m_buffer.get() + m_nBufferedCount * m_dwImageSize, key, data);
    if (++m_nBufferedCount == m_nCapacity) m_nBufferedCount = 0;
    ++m_nReadCount;
    return true;
  }
  if (m_bSubTableDone) return false;
  if (!m_pSubTable) BuildSubTable();
  if (m_pSubTable->GetNext(key, data)) return true;
  m_pSubTable.reset();
  m_bSubTableDone = true;
  return false;
}
