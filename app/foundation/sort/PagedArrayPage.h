// One page of a PagedArray: a run of consecutive elements held in memory, and whether it
// differs from the spill file.
//
// A caller may change the element it was handed last through its address. The page keeps a
// copy of that element and compares it before it hands out another one and when it is asked
// whether it is dirty, so such a change is never lost when the page leaves memory.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>

#include "windows.h"

class PagedArrayPage {
 public:
  // A page for `capacity` elements; null when the memory cannot be had.
  static std::unique_ptr<PagedArrayPage> Create(DWORD elementSize, DWORD capacity);

  // Empties the page for the elements from firstIndex on; it is dirty (not in the file yet).
  void Reset(LONG firstIndex);
  // Empties the page and marks it free (first index -1).
  void Release();

  bool Holds(LONG index) const { return m_nFirstIndex >= 0 && index >= m_nFirstIndex && index < m_nFirstIndex + LONG(m_dwCount); }
  bool IsFull() const { return m_dwCount == m_dwCapacity; }
  bool IsEmpty() const { return m_dwCount == 0; }
  LONG GetFirstIndex() const { return m_nFirstIndex; }
  DWORD GetCount() const { return m_dwCount; }
  DWORD GetCapacity() const { return m_dwCapacity; }
  int GetLastError() const { return m_nLastError; }

  void Append(const void* element);
  // The address of element index (which the page holds), with the change check above.
  void* HandOut(LONG index);
  bool IsDirty();

  // Writes the page's elements at their place in the spill file; false (error kept) on failure.
  bool Write(FILE* spillFile);
  // Reads `count` elements from firstIndex on; false (error kept, page left free) when the
  // file does not hold them all. A page read back is clean.
  bool Read(FILE* spillFile, LONG firstIndex, DWORD count);

 private:
  PagedArrayPage(DWORD elementSize, DWORD capacity, std::unique_ptr<uint8_t[]> data,
                 std::unique_ptr<uint8_t[]> handedOutCopy);
  void CheckHandedOut();
  uint8_t* ElementAt(DWORD position) const { return m_data.get() + size_t(position) * m_dwElementSize; }

  DWORD m_dwElementSize;
  DWORD m_dwCapacity;
  DWORD m_dwCount = 0;
  std::unique_ptr<uint8_t[]> m_data;
  std::unique_ptr<uint8_t[]> m_handedOutCopy;
  LONG m_nHandedOutPosition = -1;
  LONG m_nFirstIndex = -1;
  int m_nLastError = 0;
  bool m_bDirty = false;
};
