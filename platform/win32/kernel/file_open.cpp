// CreateFileA, the file object behind its handle and the process-wide table of shared opens.
//
// Windows decides sharing per file, not per name, so the table is keyed by device and inode.
// An open is admitted and entered under one lock, and a file is truncated only after its open
// was admitted, so a refused open never damages a file that another handle holds.
#include <fcntl.h>
#include <sys/sysmacros.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <mutex>
#include <vector>

#include "fileapi.h"
#include "timeapi.h"
#include "winpath.h"

namespace win32 {
namespace {

constexpr DWORD kReadRights = GENERIC_READ | GENERIC_ALL | GENERIC_EXECUTE | FILE_READ_DATA | FILE_EXECUTE;
constexpr DWORD kWriteRights = GENERIC_WRITE | GENERIC_ALL | FILE_WRITE_DATA | FILE_APPEND_DATA;
constexpr DWORD kDeleteRights = DELETE | GENERIC_ALL;

struct SharedOpen {
  const FileObject* owner;
  DWORD access;  // as FILE_SHARE_* bits: which uses this open makes of the file
  DWORD share;
};

struct OpenFile {
  std::vector<SharedOpen> opens;
  bool deletePending = false;
  std::string deletePath;
};

struct ShareTable {
  std::mutex mutex;
  std::map<std::pair<uint64_t, uint64_t>, OpenFile> files;
};

ShareTable& shareTable() {
  static ShareTable* instance = new ShareTable;  // never destroyed: handles may close during exit
  return *instance;
}

// The uses an access mask makes, in the bits of the share mode that would permit them.
DWORD usesOf(DWORD access, bool deleteOnClose) {
  DWORD uses = 0;
  if (access & kReadRights) uses |= FILE_SHARE_READ;
  if (access & kWriteRights) uses |= FILE_SHARE_WRITE;
  if ((access & kDeleteRights) || deleteOnClose) uses |= FILE_SHARE_DELETE;
  return uses;
}

// An open that neither reads, writes nor deletes (attributes only) takes part in no sharing.
bool compatible(const SharedOpen& held, DWORD uses, DWORD share) {
  if (held.access == 0 || uses == 0) return true;
  return (uses & ~held.share) == 0 && (held.access & ~share) == 0;
}

bool isReadOnlyMode(mode_t mode) { return (mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0; }

}  // namespace

bool readHostFileInfo(int directory, const char* path, HostFileInfo& info) {
  struct statx sx;
  int flags = (path && *path) ? 0 : AT_EMPTY_PATH;
  if (statx(directory, path ? path : "", flags, STATX_BASIC_STATS | STATX_BTIME, &sx) != 0) return false;
  bool isDirectory = S_ISDIR(sx.stx_mode);
  info.attributes = isDirectory ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_ARCHIVE;
  if (isReadOnlyMode(sx.stx_mode)) info.attributes |= FILE_ATTRIBUTE_READONLY;
  info.size = isDirectory ? 0 : sx.stx_size;
  info.lastAccessTime = fileTimeFromUnixTime(sx.stx_atime.tv_sec, sx.stx_atime.tv_nsec);
  info.lastWriteTime = fileTimeFromUnixTime(sx.stx_mtime.tv_sec, sx.stx_mtime.tv_nsec);
  info.creationTime = (sx.stx_mask & STATX_BTIME) ? fileTimeFromUnixTime(sx.stx_btime.tv_sec, sx.stx_btime.tv_nsec)
                                                  : info.lastWriteTime;
  info.device = makedev(sx.stx_dev_major, sx.stx_dev_minor);
  info.inode = sx.stx_ino;
  info.links = sx.stx_nlink;
  return true;
}

DWORD fileAttributesOf(const std::string& hostPath) {
  HostFileInfo info;
  if (hostPath.empty() || !readHostFileInfo(AT_FDCWD, hostPath.c_str(), info)) return INVALID_FILE_ATTRIBUTES;
  return info.attributes;
}

DWORD notFoundError(const std::string& hostPath) {
  size_t slash = hostPath.find_last_of('/');
  if (slash == std::string::npos || slash == 0) return ERROR_FILE_NOT_FOUND;
  struct stat info;
  std::string folder = hostPath.substr(0, slash);
  if (stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return ERROR_PATH_NOT_FOUND;
  return ERROR_FILE_NOT_FOUND;
}

bool sharingAllows(const std::string& hostPath, DWORD shareNeeded) {
  struct stat info;
  if (hostPath.empty() || stat(hostPath.c_str(), &info) != 0) return true;
  ShareTable& table = shareTable();
  std::lock_guard<std::mutex> lock(table.mutex);
  auto found = table.files.find({uint64_t(info.st_dev), uint64_t(info.st_ino)});
  if (found == table.files.end()) return true;
  for (const SharedOpen& held : found->second.opens)
    if (held.access != 0 && (held.share & shareNeeded) != shareNeeded) return fail(ERROR_SHARING_VIOLATION);
  return true;
}

FileObject::FileObject(int descriptor, std::string hostPath, DWORD access, bool deleteOnClose, dev_t device,
                       ino_t inode)
    : descriptor_(descriptor),
      hostPath_(std::move(hostPath)),
      access_(access),
      deleteOnClose_(deleteOnClose),
      device_(device),
      inode_(inode) {}

FileObject::~FileObject() {
  ShareTable& table = shareTable();
  {
    std::lock_guard<std::mutex> lock(table.mutex);
    auto found = table.files.find({uint64_t(device_), uint64_t(inode_)});
    if (found != table.files.end()) {
      OpenFile& file = found->second;
      for (size_t i = 0; i < file.opens.size(); ++i)
        if (file.opens[i].owner == this) {
          file.opens.erase(file.opens.begin() + long(i));
          break;
        }
      if (deleteOnClose_ && !file.deletePending) {
        file.deletePending = true;
        file.deletePath = hostPath_;
      }
      if (file.opens.empty()) {
        // The name may have been moved since; delete only if it still names this file.
        struct stat info;
        if (file.deletePending && stat(file.deletePath.c_str(), &info) == 0 && info.st_dev == device_ &&
            info.st_ino == inode_)
          unlink(file.deletePath.c_str());
        table.files.erase(found);
      }
    }
  }
  close(descriptor_);
}

bool FileObject::canRead() const { return (access_ & kReadRights) != 0; }
bool FileObject::canWrite() const { return (access_ & kWriteRights) != 0; }

}  // namespace win32

extern "C" HANDLE CreateFileA(LPCSTR lpFileName, DWORD dwDesiredAccess, DWORD dwShareMode, LPSECURITY_ATTRIBUTES,
                              DWORD dwCreationDisposition, DWORD dwFlagsAndAttributes, HANDLE) {
  using namespace win32;
  if (!lpFileName || !*lpFileName) {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  if (dwCreationDisposition < CREATE_NEW || dwCreationDisposition > TRUNCATE_EXISTING ||
      (dwCreationDisposition == TRUNCATE_EXISTING && !(dwDesiredAccess & kWriteRights))) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_HANDLE_VALUE;
  }
  std::string host = hostPath(lpFileName);
  if (host.empty()) {
    SetLastError(ERROR_BAD_PATHNAME);
    return INVALID_HANDLE_VALUE;
  }
  bool wantsRead = (dwDesiredAccess & kReadRights) != 0;
  bool wantsWrite = (dwDesiredAccess & kWriteRights) != 0;
  bool deleteOnClose = (dwFlagsAndAttributes & FILE_FLAG_DELETE_ON_CLOSE) != 0;
  bool truncates = dwCreationDisposition == CREATE_ALWAYS || dwCreationDisposition == TRUNCATE_EXISTING;

  struct stat existing;
  bool existed = stat(host.c_str(), &existing) == 0;
  auto failWith = [](DWORD error) {
    SetLastError(error);
    return INVALID_HANDLE_VALUE;
  };
  if (existed) {
    if (dwCreationDisposition == CREATE_NEW) return failWith(ERROR_FILE_EXISTS);
    if (S_ISDIR(existing.st_mode) &&
        (!(dwFlagsAndAttributes & FILE_FLAG_BACKUP_SEMANTICS) || wantsWrite || truncates))
      return failWith(ERROR_ACCESS_DENIED);
    // Root passes every permission check; the read-only attribute must hold for it too.
    if (isReadOnlyMode(existing.st_mode) && !S_ISDIR(existing.st_mode) && (wantsWrite || truncates || deleteOnClose))
      return failWith(ERROR_ACCESS_DENIED);
  } else if (dwCreationDisposition == OPEN_EXISTING || dwCreationDisposition == TRUNCATE_EXISTING) {
    return failWith(notFoundError(host));
  }

  int flags = O_CLOEXEC;
  if (wantsWrite)
    flags |= wantsRead ? O_RDWR : O_WRONLY;
  else
    flags |= O_RDONLY;
  if (wantsWrite && !(dwDesiredAccess & (GENERIC_WRITE | GENERIC_ALL | FILE_WRITE_DATA))) flags |= O_APPEND;
  if (dwCreationDisposition == CREATE_NEW)
    flags |= O_CREAT | O_EXCL;
  else if (dwCreationDisposition == CREATE_ALWAYS || dwCreationDisposition == OPEN_ALWAYS)
    flags |= O_CREAT;
  mode_t mode = (dwFlagsAndAttributes & FILE_ATTRIBUTE_READONLY) ? 0444 : 0666;
  int descriptor = open(host.c_str(), flags, mode);
  if (descriptor < 0) {
    if (errno == EEXIST) return failWith(ERROR_FILE_EXISTS);
    if (errno == ENOENT) return failWith(notFoundError(host));
    failFromErrno();
    return INVALID_HANDLE_VALUE;
  }
  struct stat opened;
  fstat(descriptor, &opened);
  bool created = !existed;

  std::shared_ptr<FileObject> file;
  {
    ShareTable& table = shareTable();
    std::lock_guard<std::mutex> lock(table.mutex);
    OpenFile& entry = table.files[{uint64_t(opened.st_dev), uint64_t(opened.st_ino)}];
    DWORD uses = usesOf(dwDesiredAccess, deleteOnClose);
    DWORD share = dwShareMode & (FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
    DWORD refusal = entry.deletePending ? DWORD(ERROR_ACCESS_DENIED) : DWORD(ERROR_SUCCESS);
    for (const SharedOpen& held : entry.opens)
      if (!refusal && !compatible(held, uses, share)) refusal = ERROR_SHARING_VIOLATION;
    if (refusal) {
      if (entry.opens.empty()) table.files.erase({uint64_t(opened.st_dev), uint64_t(opened.st_ino)});
      close(descriptor);
      if (created) unlink(host.c_str());
      return failWith(refusal);
    }
    file = std::make_shared<FileObject>(descriptor, host, dwDesiredAccess, deleteOnClose, opened.st_dev,
                                        opened.st_ino);
    entry.opens.push_back(SharedOpen{file.get(), uses, share});
  }
  if (existed && truncates) {
    int result = (flags & (O_WRONLY | O_RDWR)) ? ftruncate(descriptor, 0) : truncate(host.c_str(), 0);
    if (result != 0) {
      failFromErrno();
      return INVALID_HANDLE_VALUE;  // `file` closes the descriptor and leaves the table
    }
  }
  HANDLE handle = registerHandle(std::move(file));
  bool alreadyThere = existed && (dwCreationDisposition == OPEN_ALWAYS || dwCreationDisposition == CREATE_ALWAYS);
  SetLastError(alreadyThere ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
  return handle;
}
