// CreateFileMappingA / MapViewOfFile / UnmapViewOfFile on mmap(2).
//
// A mapping keeps its own duplicate of the file's descriptor, so it stays usable after the
// file handle closes, and a view stays valid after the mapping handle closes, both as on
// Windows. A mapping of INVALID_HANDLE_VALUE is backed by an anonymous memory file. Copy-on-
// write views (FILE_MAP_COPY) are private mappings: they need only read access to the file and
// never change it. Names are accepted but not shared: each call makes a new mapping.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <mutex>

#include "fileapi.h"

namespace win32 {
namespace {

class FileMapping : public KernelObject {
 public:
  FileMapping(int descriptor, DWORD protection, uint64_t size)
      : descriptor(descriptor), protection(protection), size(size) {}
  ~FileMapping() override { close(descriptor); }
  FileMapping(const FileMapping&) = delete;
  FileMapping& operator=(const FileMapping&) = delete;

  const int descriptor;
  const DWORD protection;  // PAGE_READONLY, PAGE_READWRITE or PAGE_WRITECOPY
  const uint64_t size;
};

struct ViewTable {
  std::mutex mutex;
  std::map<const void*, size_t> lengths;  // by view base address
};

ViewTable& views() {
  static ViewTable* instance = new ViewTable;
  return *instance;
}

}  // namespace
}  // namespace win32

extern "C" HANDLE CreateFileMappingA(HANDLE hFile, LPSECURITY_ATTRIBUTES, DWORD flProtect, DWORD dwMaximumSizeHigh,
                                     DWORD dwMaximumSizeLow, LPCSTR) {
  using namespace win32;
  DWORD protection = flProtect & 0xFF;
  if (protection != PAGE_READONLY && protection != PAGE_READWRITE && protection != PAGE_WRITECOPY) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  uint64_t size = (uint64_t(dwMaximumSizeHigh) << 32) | dwMaximumSizeLow;
  int descriptor;
  if (hFile == INVALID_HANDLE_VALUE) {
    if (size == 0) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return nullptr;
    }
    descriptor = memfd_create("vantrel-mapping", MFD_CLOEXEC);
    if (descriptor < 0 || ftruncate(descriptor, off_t(size)) != 0) {
      failFromErrno();
      if (descriptor >= 0) close(descriptor);
      return nullptr;
    }
  } else {
    auto file = lookupHandleAs<FileObject>(hFile);
    if (!file) return nullptr;
    if (!file->canRead() || (protection == PAGE_READWRITE && !file->canWrite())) {
      SetLastError(ERROR_ACCESS_DENIED);
      return nullptr;
    }
    struct stat info;
    if (fstat(file->descriptor(), &info) != 0) {
      failFromErrno();
      return nullptr;
    }
    if (size == 0) size = uint64_t(info.st_size);
    if (size == 0) {
      SetLastError(ERROR_FILE_INVALID);  // an empty file cannot be mapped
      return nullptr;
    }
    if (size > uint64_t(info.st_size)) {
      // Windows grows the file to the mapping's size, which needs write access.
      if (protection != PAGE_READWRITE) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
      }
      if (ftruncate(file->descriptor(), off_t(size)) != 0) {
        failFromErrno();
        return nullptr;
      }
    }
    descriptor = fcntl(file->descriptor(), F_DUPFD_CLOEXEC, 0);
    if (descriptor < 0) {
      failFromErrno();
      return nullptr;
    }
  }
  SetLastError(ERROR_SUCCESS);
  return registerHandle(std::make_shared<FileMapping>(descriptor, protection, size));
}

extern "C" LPVOID MapViewOfFile(HANDLE hFileMappingObject, DWORD dwDesiredAccess, DWORD dwFileOffsetHigh,
                                DWORD dwFileOffsetLow, SIZE_T dwNumberOfBytesToMap) {
  using namespace win32;
  auto mapping = lookupHandleAs<FileMapping>(hFileMappingObject);
  if (!mapping) return nullptr;
  uint64_t offset = (uint64_t(dwFileOffsetHigh) << 32) | dwFileOffsetLow;
  if (offset % uint64_t(sysconf(_SC_PAGESIZE)) != 0) {
    SetLastError(ERROR_MAPPED_ALIGNMENT);
    return nullptr;
  }
  if (offset >= mapping->size || dwNumberOfBytesToMap > mapping->size - offset) {
    SetLastError(ERROR_ACCESS_DENIED);
    return nullptr;
  }
  size_t length = dwNumberOfBytesToMap ? dwNumberOfBytesToMap : size_t(mapping->size - offset);
  bool copy = (dwDesiredAccess & FILE_MAP_COPY) && !(dwDesiredAccess & ~DWORD(FILE_MAP_COPY) & FILE_MAP_WRITE);
  bool write = !copy && (dwDesiredAccess & FILE_MAP_WRITE);
  if (write && mapping->protection != PAGE_READWRITE) {
    SetLastError(ERROR_ACCESS_DENIED);
    return nullptr;
  }
  int protection = PROT_READ | ((write || copy) ? PROT_WRITE : 0);
  int flags = copy || mapping->protection == PAGE_WRITECOPY ? MAP_PRIVATE : MAP_SHARED;
  void* view = mmap(nullptr, length, protection, flags, mapping->descriptor, off_t(offset));
  if (view == MAP_FAILED) {
    failFromErrno();
    return nullptr;
  }
  ViewTable& table = views();
  std::lock_guard<std::mutex> lock(table.mutex);
  table.lengths[view] = length;
  return view;
}

extern "C" BOOL UnmapViewOfFile(LPCVOID lpBaseAddress) {
  using namespace win32;
  ViewTable& table = views();
  size_t length;
  {
    std::lock_guard<std::mutex> lock(table.mutex);
    auto found = table.lengths.find(lpBaseAddress);
    if (found == table.lengths.end()) return fail(ERROR_INVALID_ADDRESS);
    length = found->second;
    table.lengths.erase(found);
  }
  return munmap(const_cast<void*>(lpBaseAddress), length) == 0 ? TRUE : failFromErrno();
}
