// cBlobFile and the process-wide list of shared data-file entries (see cBlobFile.h).
#include "cBlobFile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "SystemErrorText.h"
#include "cBlobEntry.h"
#include "cCriticalSection.h"

namespace proclib {

namespace {

// The entries of the process and the lock of every open and close. It is never destroyed:
// a handle closed by another static object's destructor at exit must still find it.
struct BlobRegistry {
  cCriticalSection lock;
  std::vector<std::unique_ptr<cBlobEntry>> entries;
  bool streamLimitRaised = false;
};

BlobRegistry& registry() {
  static BlobRegistry* instance = new BlobRegistry;
  return *instance;
}

class RegistryLock {
 public:
  RegistryLock() { registry().lock.Enter(); }
  ~RegistryLock() { registry().lock.Leave(); }
  RegistryLock(const RegistryLock&) = delete;
  RegistryLock& operator=(const RegistryLock&) = delete;
};

// The entry of the same physical file: the same device and inode. An entry opened under the
// same path is preferred when two entries qualify.
cBlobEntry* findEntry(const std::string& path, uint64_t device, uint64_t inode) {
  cBlobEntry* sameFile = nullptr;
  for (const auto& entry : registry().entries) {
    if (!entry->IsSameFile(device, inode)) continue;
    if (entry->m_path == path) return entry.get();
    if (!sameFile) sameFile = entry.get();
  }
  return sameFile;
}

}  // namespace

cBlobFile::cBlobFile()
    : m_pData(nullptr), m_nOffset(0), m_nLength(0), m_pEntry(nullptr), m_nErrorCode(0), m_szErrorText{} {}

cBlobFile::cBlobFile(const char* path) : cBlobFile() { Open(path, 0, 0, nullptr); }

cBlobFile::~cBlobFile() { Close(); }

void cBlobFile::RecordError(int code, const char* text) {
  m_nErrorCode = code;
  if (text) std::snprintf(m_szErrorText, sizeof m_szErrorText, "%s", text);
}

void cBlobFile::RecordSystemError(DWORD code) {
  m_nErrorCode = int32_t(code);
  FormatSystemError(code, m_szErrorText, sizeof m_szErrorText);
}

bool cBlobFile::Open(const char* path, uint32_t offset, uint32_t length, const char* mode) {
  RegistryLock lock;
  Close();
  m_nErrorCode = 0;
  m_szErrorText[0] = '\0';
  m_nOffset = offset;
  m_nLength = length;
  if (!path || !*path) {
    RecordError(kRangeError, "empty file name invalid");
    return false;
  }
  std::string name(path);
  std::replace(name.begin(), name.end(), '\\', '/');

  BlobRegistry& blobs = registry();
  if (!blobs.streamLimitRaised) {
    _setmaxstdio(2048);
    blobs.streamLimitRaised = true;
  }

  struct _stat status;
  bool identified = _stat(name.c_str(), &status) == 0;
  cBlobEntry* entry = identified ? findEntry(name, uint64_t(status.st_dev), uint64_t(status.st_ino)) : nullptr;
  if (entry) {
    ++entry->m_nUseCount;
  } else {
    std::unique_ptr<cBlobEntry> created = cBlobEntry::Create(name.c_str(), mode);
    if (!created->Load(*this)) return false;
    // The file may have appeared between the two looks; without an identity it is not shared.
    if (!identified) identified = _stat(name.c_str(), &status) == 0;
    created->m_bIdentityKnown = identified;
    created->m_nDevice = identified ? uint64_t(status.st_dev) : 0;
    created->m_nInode = identified ? uint64_t(status.st_ino) : 0;
    created->m_nUseCount = 1;
    entry = created.get();
    blobs.entries.push_back(std::move(created));
  }
  m_pEntry = entry;

  uint64_t size = entry->m_nSize;
  if (!entry->m_pData) return false;
  if (offset >= size) {
    RecordError(kRangeError, "requested offset exceeds length of file");
  } else if (length > size) {
    RecordError(kRangeError, "requested length exceeds actual length of file");
  } else if (uint64_t(offset) + length > size) {
    RecordError(kRangeError, "requested offset+length exceeds length of file");
  } else {
    m_pData = entry->m_pData + offset;
    if (length == 0) m_nLength = uint32_t(size - offset);
  }
  return m_pData != nullptr;
}

void cBlobFile::Close() {
  RegistryLock lock;
  cBlobEntry* entry = m_pEntry;
  m_pEntry = nullptr;
  m_pData = nullptr;
  if (!entry) return;
  if (--entry->m_nUseCount > 0 || entry->m_bSticky) return;
  auto& entries = registry().entries;
  auto held = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.get() == entry; });
  if (held == entries.end()) return;
  entry->Release(*this);
  entries.erase(held);
}

uint32_t cBlobFile::GetLength() const { return m_pData && m_pEntry && m_pEntry->m_pData ? m_nLength : 0; }

bool cBlobFile::IsWithin(uint64_t offset, uint64_t count, uint64_t width) const {
  uint64_t length = GetLength();
  if (offset > length) return false;
  uint64_t room = length - offset;
  if (width == 0 || count == 0) return true;
  return count <= room / width;
}

}  // namespace proclib
