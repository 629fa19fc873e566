// StgCreateDocfile, StgOpenStorage and StgIsStorageFile over the compound-file engine.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "storage_compound_reader.h"
#include "storage_objects.h"
#include "stringapi.h"
#include "winpath.h"

namespace compound {

// Turns the public storage calls into operations on CompoundFile and its outcomes into HRESULTs.
// Creating and opening clear the caller's out pointer, check the mode bits, convert the wide name
// to a host path and only then touch the disk, so a refused mode leaves the file alone. On success
// the new ElementStorage takes the shared CompoundFile, its root element and the mode. The
// signature test goes another way: it reads the header bytes itself and builds no CompoundFile.
HRESULT hresultFromOpenFault(OpenFault fault) {
  switch (fault) {
    case OpenFault::None: return S_OK;
    case OpenFault::NotFound: return STG_E_FILENOTFOUND;
    case OpenFault::AccessDenied: return STG_E_ACCESSDENIED;
    case OpenFault::SharingViolation: return STG_E_SHAREVIOLATION;
    // What the platform answers for a file that exists but is no storage.
    case OpenFault::NotCompoundFile: return STG_E_FILEALREADYEXISTS;
    case OpenFault::InvalidHeader: return STG_E_INVALIDHEADER;
    case OpenFault::Corrupt: return STG_E_DOCFILECORRUPT;
    case OpenFault::IoError: return STG_E_READFAULT;
  }
  return STG_E_UNKNOWN;
}

namespace {

constexpr DWORD kUnsupportedFileFlags = STGM_TRANSACTED | STGM_PRIORITY | STGM_SIMPLE | STGM_DELETEONRELEASE |
                                        STGM_CONVERT | STGM_NOSCRATCH | STGM_NOSNAPSHOT | STGM_DIRECT_SWMR;

// The Windows path in the program's code page, then the layer's path rule. Empty when the
// name is missing or cannot be told in that code page.
std::string hostPathOf(const OLECHAR* name, bool forNewFile) {
  if (!name || !*name) return {};
  // The length -1 makes the size count the terminator: for "a.stg" it is 6, and the resize below
  // cuts the string back to 5.
  int size = WideCharToMultiByte(CP_ACP, 0, reinterpret_cast<LPCWSTR>(name), -1, nullptr, 0, nullptr, nullptr);
  if (size <= 0) return {};
  std::string narrow(size_t(size), '\0');
  BOOL lossy = FALSE;
  WideCharToMultiByte(CP_ACP, 0, reinterpret_cast<LPCWSTR>(name), -1, narrow.data(), size, nullptr, &lossy);
  // A substituted character would make the path name a different file, so a lossy conversion
  // counts as no name.
  if (lossy) return {};
  narrow.resize(size_t(size - 1));
  return forNewFile ? win32::hostPathForNewName(narrow.c_str()) : win32::hostPath(narrow.c_str());
}

}  // namespace

}  // namespace compound

using compound::CompoundFile;
using compound::ElementStorage;
using compound::OpenFault;

HRESULT StgCreateDocfile(const OLECHAR* pwcsName, DWORD grfMode, DWORD, IStorage** ppstgOpen) {
  if (!ppstgOpen) return STG_E_INVALIDPOINTER;
  *ppstgOpen = nullptr;
  if (grfMode & compound::kUnsupportedFileFlags) return STG_E_INVALIDFLAG;
  // The low two bits hold the access mode. A new file has to be written, so STGM_READ (0) and the
  // undefined value 3 are refused.
  if ((grfMode & 0x3) != STGM_READWRITE && (grfMode & 0x3) != STGM_WRITE) return STG_E_INVALIDFLAG;
  if ((grfMode & 0x70) != STGM_SHARE_EXCLUSIVE) return STG_E_INVALIDFLAG;
  std::string path = compound::hostPathOf(pwcsName, true);
  if (path.empty()) return STG_E_INVALIDNAME;
  // CompoundFile::create replaces a file it finds, so an existing name is turned away here unless
  // STGM_CREATE allows the replacement.
  if (!(grfMode & STGM_CREATE) && access(path.c_str(), F_OK) == 0) return STG_E_FILEALREADYEXISTS;
  std::shared_ptr<CompoundFile> file;
  OpenFault fault = CompoundFile::create(path, file);
  // The shared mapping reports IoError as a read fault; creating a file writes, so that case is
  // answered first.
  if (fault == OpenFault::IoError) return STG_E_WRITEFAULT;
  if (fault != OpenFault::None) return compound::hresultFromOpenFault(fault);
  *ppstgOpen = new ElementStorage({file, file->root(), grfMode & ~DWORD(STGM_CREATE)});
  return S_OK;
}

HRESULT StgOpenStorage(const OLECHAR* pwcsName, IStorage* pstgPriority, DWORD grfMode, SNB snbExclude, DWORD,
                       IStorage** ppstgOpen) {
  if (!ppstgOpen) return STG_E_INVALIDPOINTER;
  *ppstgOpen = nullptr;
  if (pstgPriority || snbExclude) return STG_E_INVALIDFUNCTION;
  if (grfMode & (compound::kUnsupportedFileFlags | STGM_CREATE)) return STG_E_INVALIDFLAG;
  DWORD access = grfMode & 0x3;
  DWORD share = grfMode & 0x70;
  if (access == 0x3) return STG_E_INVALIDFLAG;
  bool writable = access != STGM_READ;
  CompoundFile::Sharing sharing;
  // Read access with STGM_SHARE_DENY_WRITE (mode 0x20) takes the shared lock, beside other such
  // readers. The same sharing with STGM_READWRITE (0x22) is refused, because a writer must hold
  // the lock alone.
  if (share == STGM_SHARE_EXCLUSIVE)
    sharing = CompoundFile::Sharing::Exclusive;
  else if (share == STGM_SHARE_DENY_WRITE && !writable)
    sharing = CompoundFile::Sharing::DenyWrite;
  else
    return STG_E_INVALIDFLAG;
  std::string path = compound::hostPathOf(pwcsName, false);
  if (path.empty()) return STG_E_INVALIDNAME;
  std::shared_ptr<CompoundFile> file;
  OpenFault fault = CompoundFile::open(path, writable, sharing, file);
  if (fault != OpenFault::None) return compound::hresultFromOpenFault(fault);
  *ppstgOpen = new ElementStorage({file, file->root(), grfMode});
  return S_OK;
}

// Takes no flock, so it can answer while another open holds the file exclusively. Only the
// signature is tested: a file with a damaged FAT still gets S_OK. S_FALSE is a success code too,
// so callers must compare with S_OK.
HRESULT StgIsStorageFile(const OLECHAR* pwcsName) {
  std::string path = compound::hostPathOf(pwcsName, false);
  if (path.empty()) return STG_E_INVALIDNAME;
  int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return errno == ENOENT || errno == ENOTDIR ? STG_E_FILENOTFOUND : STG_E_ACCESSDENIED;
  uint8_t header[compound::kHeaderSize];
  ssize_t got = pread(descriptor, header, sizeof header, 0);
  close(descriptor);
  if (got < 0) return STG_E_READFAULT;
  return compound::hasCompoundSignature(header, size_t(got)) ? S_OK : S_FALSE;
}
