/*
 * Holds a run of consecutive elements and moves it to and from the place in the spill file that
 * its first index gives. Callers change elements through the pointer from HandOut without telling
 * the page, so a clean page keeps a copy of the element last handed out, and CheckHandedOut
 * compares the two.
 */
#include "PagedArrayPage.h"

#include <cassert>
#include <cerrno>
#include <cstring>
#include <new>

std::unique_ptr<PagedArrayPage> PagedArrayPage::Create(DWORD elementSize, DWORD capacity) {
  size_t bytes = size_t(elementSize) * capacity;
  // The nothrow form gives null instead of an exception, which lets ObtainPage carry on with fewer
  // pages.
  std::unique_ptr<uint8_t[]> data(new (std::nothrow) uint8_t[bytes]);
  std::unique_ptr<uint8_t[]> copy(new (std::nothrow) uint8_t[elementSize]);
  if (!data || !copy) return nullptr;
  return std::unique_ptr<PagedArrayPage>(new (std::nothrow)
                                             PagedArrayPage(elementSize, capacity, std::move(data), std::move(copy)));
}

PagedArrayPage::PagedArrayPage(DWORD elementSize, DWORD capacity, std::unique_ptr<uint8_t[]> data,
                               std::unique_ptr<uint8_t[]> handedOutCopy)
    : m_dwElementSize(elementSize),
      m_dwCapacity(capacity),
      m_data(std::move(data)),
      m_handedOutCopy(std::move(handedOutCopy)) {}

void PagedArrayPage::Reset(LONG firstIndex) {
  m_nFirstIndex = firstIndex;
  m_dwCount = 0;
  m_nHandedOutPosition = -1;
  // Nothing of a newly started page is in the spill file yet; Release clears the flag again to
  // mark a reusable slot.
  m_bDirty = true;
}

void PagedArrayPage::Release() {
  Reset(-1);
  m_bDirty = false;
}

void PagedArrayPage::Append(const void* element) {
  assert(m_nFirstIndex >= 0 && !IsFull());
  memcpy(ElementAt(m_dwCount++), element, m_dwElementSize);
  m_bDirty = true;
}

void PagedArrayPage::CheckHandedOut() {
  if (!m_bDirty && m_nHandedOutPosition >= 0 &&
      memcmp(ElementAt(DWORD(m_nHandedOutPosition)), m_handedOutCopy.get(), m_dwElementSize) != 0)
    m_bDirty = true;
}

bool PagedArrayPage::IsDirty() {
  CheckHandedOut();
  return m_bDirty;
}

void* PagedArrayPage::HandOut(LONG index) {
  assert(Holds(index));
  DWORD position = DWORD(index - m_nFirstIndex);
  // The previous element must be checked before its copy is overwritten, or a change to it would
  // go unnoticed.
  CheckHandedOut();
  if (!m_bDirty) {
    memcpy(m_handedOutCopy.get(), ElementAt(position), m_dwElementSize);
    m_nHandedOutPosition = LONG(position);
  }
  return ElementAt(position);
}

bool PagedArrayPage::Write(FILE* spillFile) {
  if (m_dwCount == 0) return true;
  // The cast comes first so that the product is formed in off_t; first index 162 with 100-byte
  // elements gives 16200.
  off_t offset = off_t(m_nFirstIndex) * m_dwElementSize;
  errno = 0;
  // Buffered bytes may fail only at the flush, so it belongs to the test; on failure the page
  // stays dirty.
  if (fseeko(spillFile, offset, SEEK_SET) != 0 ||
      fwrite(m_data.get(), m_dwElementSize, m_dwCount, spillFile) != m_dwCount || fflush(spillFile) != 0) {
    m_nLastError = errno ? errno : EIO;
    return false;
  }
  m_bDirty = false;
  return true;
}

bool PagedArrayPage::Read(FILE* spillFile, LONG firstIndex, DWORD count) {
  assert(firstIndex >= 0 && count >= 1 && count <= m_dwCapacity);
  Release();
  off_t offset = off_t(firstIndex) * m_dwElementSize;
  errno = 0;
  if (fseeko(spillFile, offset, SEEK_SET) != 0 || fread(m_data.get(), m_dwElementSize, count, spillFile) != count) {
    // Every element that is not in memory was written, so a short read is damage.
    m_nLastError = errno ? errno : EIO;
    // The stream is shared by the array's pages, so its error and end-of-file flags must not
    // linger.
    clearerr(spillFile);
    return false;
  }
  m_nFirstIndex = firstIndex;
  m_dwCount = count;
  m_bDirty = false;
  return true;
}
