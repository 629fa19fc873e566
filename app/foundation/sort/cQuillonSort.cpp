/*
 * Sorts fixed-length keys with their data by passing them to a root bucket table, and supplies the
 * buckets with what they share: the memory budget, reusable buffers and spill file names. All Add
 * calls come before Sort, which GetNext starts itself if needed. The temporary file made at
 * construction reserves a unique base name and is deleted at destruction.
 */
#include "cQuillonSort.h"

#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "SortBucketTable.h"
#include "cException.h"

cQuillonSort::cQuillonSort(DWORD keyLength, DWORD dataLength)
    : m_dwMemoryBudget(kMemoryBudget), m_dwSpillCounter(0), m_dwKeyLength(keyLength), m_dwDataLength(dataLength) {
  if (keyLength == 0) throw std::invalid_argument("cQuillonSort needs a key of at least one byte");
  char folder[MAX_PATH];
  DWORD folderLength = GetTempPathA(MAX_PATH, folder);
  if (folderLength == 0 || folderLength >= MAX_PATH) folder[0] = '\0';
  if (GetTempFileNameA(folder, "vk", 0, m_szTempBaseFile) == 0)
    throw cException(cException::kCannotOpenFile, folder);
  // The spill base is the base file's path without its extension.
  strcpy(m_szSpillBaseName, m_szTempBaseFile);
  char* dot = strrchr(m_szSpillBaseName, '.');
  char* separator = strrchr(m_szSpillBaseName, '/');
  char* backslash = strrchr(m_szSpillBaseName, '\\');
  if (backslash > separator) separator = backslash;
  // A dot in a folder name does not count: /tmp/vk1.tmp becomes /tmp/vk1, while /tmp.d/vk1 stays
  // whole.
  if (dot && dot > separator) *dot = '\0';
  m_pRootTable.reset(new SortBucketTable(*this, nullptr, 0));
}

cQuillonSort::~cQuillonSort() {
  // This comes first because bucket destructors still call this object to return their buffers.
  m_pRootTable.reset();  // buckets remove their spill files
  DeleteFileA(m_szTempBaseFile);
}

std::string cQuillonSort::NextSpillFileName() {
  char name[MAX_PATH + 16];
  // Counter 10 gives the extension .00a; past fff the number simply grows to four digits.
  snprintf(name, sizeof name, "%s.%03x", m_szSpillBaseName, static_cast<unsigned>(m_dwSpillCounter));
  ++m_dwSpillCounter;
  return name;
}

std::unique_ptr<uint8_t[]> cQuillonSort::TakeBucketBuffer() {
  if (m_spareBuffers.empty()) return std::unique_ptr<uint8_t[]>(new uint8_t[m_dwMemoryBudget]);
  std::unique_ptr<uint8_t[]> buffer = std::move(m_spareBuffers.back());
  m_spareBuffers.pop_back();
  return buffer;
}

void cQuillonSort::ReturnBucketBuffer(std::unique_ptr<uint8_t[]> buffer) {
  // A buffer beyond kSpareBuffers is freed when the parameter goes out of scope.
  if (buffer && m_spareBuffers.size() < kSpareBuffers) m_spareBuffers.push_back(std::move(buffer));
}

void cQuillonSort::Add(const void* key, const void* data) {
  if (m_bSorted) throw std::logic_error("cQuillonSort::Add after Sort");
  m_pRootTable->Add(static_cast<const uint8_t*>(key), static_cast<const uint8_t*>(data));
}

void cQuillonSort::Sort() {
  if (m_bSorted) return;
  m_bSorted = true;
  m_pRootTable->Finish();
}

bool cQuillonSort::GetNext(void* key, void* data) {
  Sort();
  return m_pRootTable->GetNext(static_cast<uint8_t*>(key), static_cast<uint8_t*>(data));
}
