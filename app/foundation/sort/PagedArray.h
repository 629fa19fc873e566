// A growable array of fixed-size elements that keeps a bounded number of pages in memory and
// moves the rest to one temporary spill file in a given folder.
//
// Pages hold floor(page bytes / element size) elements, page bytes being min(size hint, 8196),
// and at most min(size hint / page bytes, 30) pages stay in memory. The usual use is to append
// everything first and then read (and change) elements by index; reading in between is safe
// too, because an append always goes to the page that ends the array, loading it back when it
// was moved out. The spill file is a flat image of the array, made at the first eviction and
// deleted with the array.
//
// Failures are visible: an append answers false and a get null when the spill file cannot be
// made, or when a page cannot be written out or read back (a page that cannot be written stays
// in memory with its changes); GetError() then gives the system error number.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "PagedArrayPage.h"
#include "windows.h"

class PagedArray {
 public:
  static constexpr DWORD kMaximumPageBytes = 8196;
  static constexpr DWORD kMaximumPagesInMemory = 30;

  // sizeHint is in bytes and must not be 0 (with 0, every append fails).
  PagedArray(DWORD elementSize, DWORD sizeHint, const char* spillFolder);
  ~PagedArray();
  PagedArray(const PagedArray&) = delete;
  PagedArray& operator=(const PagedArray&) = delete;

  BOOL Append(const void* element);
  // The address of element index, valid until the next Get, Append or Clear; the caller may
  // change the element through it. Null outside 0..count-1 or when its page cannot be loaded.
  void* Get(LONG index);
  LONG GetCount() const { return m_nElementCount; }
  // Drops every element; an open spill file stays and is written over.
  void Clear();

  int GetError() const { return m_nLastError; }
  // The spill file's name, empty until the first page had to leave memory.
  const char* GetSpillFileName() const { return m_strSpillFileName.c_str(); }
  DWORD GetElementsPerPage() const { return m_dwElementsPerPage; }
  DWORD GetMaximumPagesInMemory() const { return m_dwMaximumPages; }

 private:
  PagedArrayPage* FindPage(LONG index);
  // A page to fill: a new one while fewer than the maximum are in memory, else an evicted one.
  PagedArrayPage* ObtainPage();
  // Frees a slot: the first clean page, or the first page once it is written out.
  PagedArrayPage* EvictPage();
  bool OpenSpillFile();
  void MoveToFront(PagedArrayPage* page);
  // The page that holds the array's last element (loading it back if needed); null on failure.
  PagedArrayPage* TailPage();

  std::vector<std::unique_ptr<PagedArrayPage>> m_pages;  // slots, in eviction order
  FILE* m_pSpillFile = nullptr;
  std::vector<PagedArrayPage*> m_lookupOrder;  // most recently found first
  std::string m_strSpillFileName;
  std::string m_strSpillFolder;
  int m_nLastError = 0;
  DWORD m_dwElementSize;
  DWORD m_dwMaximumPages = 1;
  DWORD m_dwElementsPerPage = 0;
  LONG m_nElementCount = 0;
  DWORD m_dwPageBytes = 0;
  bool m_bFailing = false;  // the first page could not be made
};
