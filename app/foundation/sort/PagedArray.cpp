/*
 * Appends go to the page that ends the array and reads find their page by index; both get a slot
 * from ObtainPage when that page is not in memory. Once the page limit is reached, EvictPage frees
 * a slot, writing a page to the spill file if none is clean. The vector m_pages owns the pages,
 * and m_lookupOrder points to the same ones, so both must change together.
 */
#include "PagedArray.h"

#include <algorithm>
#include <cassert>
#include <cerrno>

#include "winpath.h"

PagedArray::PagedArray(DWORD elementSize, DWORD sizeHint, const char* spillFolder)
    : m_strSpillFolder(spillFolder ? spillFolder : "."), m_dwElementSize(elementSize) {
  if (sizeHint == 0 || elementSize == 0) {
    m_bFailing = true;
    m_nLastError = EINVAL;
    return;
  }
  // A hint of 100000 gives pages of 8196 bytes and at most 12 in memory; with elements of 100
  // bytes a page holds 81.
  m_dwPageBytes = std::min(sizeHint, kMaximumPageBytes);
  m_dwMaximumPages = std::max<DWORD>(1, std::min(sizeHint / m_dwPageBytes, kMaximumPagesInMemory));
  // An element larger than a page still gets a page of its own.
  m_dwElementsPerPage = std::max<DWORD>(1, m_dwPageBytes / elementSize);
  std::unique_ptr<PagedArrayPage> first = PagedArrayPage::Create(elementSize, m_dwElementsPerPage);
  if (!first) {
    m_bFailing = true;
    m_nLastError = ENOMEM;
    return;
  }
  first->Reset(0);
  m_lookupOrder.push_back(first.get());
  m_pages.push_back(std::move(first));
}

PagedArray::~PagedArray() {
  if (m_pSpillFile) fclose(m_pSpillFile);
  if (!m_strSpillFileName.empty()) DeleteFileA(m_strSpillFileName.c_str());
}

void PagedArray::MoveToFront(PagedArrayPage* page) {
  auto found = std::find(m_lookupOrder.begin(), m_lookupOrder.end(), page);
  if (found == m_lookupOrder.begin()) return;
  if (found != m_lookupOrder.end()) m_lookupOrder.erase(found);
  m_lookupOrder.insert(m_lookupOrder.begin(), page);
}

PagedArrayPage* PagedArray::FindPage(LONG index) {
  for (PagedArrayPage* page : m_lookupOrder) {
    if (page->Holds(index)) {
      // This reorders the vector the loop runs over, so the return must follow at once.
      MoveToFront(page);
      return page;
    }
  }
  return nullptr;
}

bool PagedArray::OpenSpillFile() {
  if (m_pSpillFile) return true;
  char name[MAX_PATH];
  char fullName[MAX_PATH];
  // With 0 as its number the call also creates the file, so a failed fopen below has to delete it.
  if (GetTempFileNameA(m_strSpillFolder.c_str(), "TMP", 0, name) == 0) {
    m_nLastError = ENOENT;
    return false;
  }
  // A full name, so that a later change of the current folder does not lose the file.
  DWORD length = GetFullPathNameA(name, MAX_PATH, fullName, nullptr);
  m_strSpillFileName = length > 0 && length < MAX_PATH ? fullName : name;
  m_pSpillFile = fopen(win32::hostPath(m_strSpillFileName.c_str()).c_str(), "wb+");
  if (!m_pSpillFile) {
    m_nLastError = errno;
    DeleteFileA(m_strSpillFileName.c_str());
    m_strSpillFileName.clear();
    return false;
  }
  return true;
}

PagedArrayPage* PagedArray::EvictPage() {
  // Opened before a page is given up, so that a failure here loses no elements.
  if (!OpenSpillFile()) return nullptr;
  for (auto& page : m_pages) {
    // IsDirty also detects changes made through a pointer from Get, so such a page is not dropped
    // unwritten.
    if (!page->IsDirty()) {
      page->Release();
      return page.get();
    }
  }
  PagedArrayPage* oldest = m_pages.front().get();
  if (!oldest->Write(m_pSpillFile)) {
    m_nLastError = oldest->GetLastError();
    return nullptr;
  }
  // The written page's slot moves to the back, so dirty pages leave in turn. Only the owning
  // pointers move, and oldest stays valid.
  std::rotate(m_pages.begin(), m_pages.begin() + 1, m_pages.end());
  oldest->Release();
  return oldest;
}

PagedArrayPage* PagedArray::ObtainPage() {
  if (m_pages.size() < m_dwMaximumPages) {
    if (std::unique_ptr<PagedArrayPage> page = PagedArrayPage::Create(m_dwElementSize, m_dwElementsPerPage)) {
      PagedArrayPage* added = page.get();
      m_pages.push_back(std::move(page));
      m_lookupOrder.push_back(added);
      assert(m_pages.size() <= m_dwMaximumPages && m_lookupOrder.size() == m_pages.size());
      return added;
    }
    // No memory for another page: this array stays with the pages it has.
    m_dwMaximumPages = DWORD(m_pages.size());
  }
  return EvictPage();
}

PagedArrayPage* PagedArray::TailPage() {
  // With 81 elements per page, a count of 200 gives 162, a tail of 38 elements; a count of 162
  // also gives 162, where a new page begins. At count 0 the page reset by the constructor or Clear
  // is found and used.
  LONG first = m_nElementCount - m_nElementCount % LONG(m_dwElementsPerPage);
  if (m_nElementCount % LONG(m_dwElementsPerPage) == 0) {
    // The array ends at a page boundary: the tail is a page of its own.
    for (auto& page : m_pages)
      if (page->GetFirstIndex() == first) return page.get();
    PagedArrayPage* page = ObtainPage();
    if (page) page->Reset(first);
    return page;
  }
  if (PagedArrayPage* page = FindPage(first)) return page;
  PagedArrayPage* page = ObtainPage();
  if (!page) return nullptr;
  if (!page->Read(m_pSpillFile, first, DWORD(m_nElementCount - first))) {
    m_nLastError = page->GetLastError();
    return nullptr;
  }
  return page;
}

BOOL PagedArray::Append(const void* element) {
  if (m_bFailing) return FALSE;
  PagedArrayPage* page = TailPage();
  if (!page) return FALSE;
  // An append always goes to the page that ends the array, and that page has room.
  assert(page->GetFirstIndex() + LONG(page->GetCount()) == m_nElementCount && !page->IsFull());
  MoveToFront(page);
  page->Append(element);
  ++m_nElementCount;
  return TRUE;
}

void* PagedArray::Get(LONG index) {
  if (m_bFailing || index < 0 || index >= m_nElementCount) return nullptr;
  PagedArrayPage* page = FindPage(index);
  if (!page) {
    // Without a spill file every element is in memory, so its page was found.
    assert(m_pSpillFile != nullptr);
    if (!m_pSpillFile) return nullptr;
    page = ObtainPage();
    if (!page) return nullptr;
    LONG first = index - index % LONG(m_dwElementsPerPage);
    // The last page may be partly filled: with 81 per page and 200 elements, index 170 gives first
    // 162 and count 38.
    DWORD count = DWORD(std::min<LONG>(LONG(m_dwElementsPerPage), m_nElementCount - first));
    // A failed read leaves the page empty and clean, so EvictPage can hand out its slot again.
    if (!page->Read(m_pSpillFile, first, count)) {
      m_nLastError = page->GetLastError();
      return nullptr;
    }
    MoveToFront(page);
  }
  return page->HandOut(index);
}

void PagedArray::Clear() {
  // There are no pages only when the constructor failed.
  if (m_pages.empty()) return;
  m_pages.resize(1);
  m_pages.front()->Reset(0);
  // The resize destroyed the other pages, so their pointers must leave the lookup list too.
  m_lookupOrder.assign(1, m_pages.front().get());
  m_nElementCount = 0;
}
