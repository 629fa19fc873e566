// Calls on files and folders by name: attributes, delete, move, copy, make and remove folders.
//
// rename(2) replaces an existing target silently; Windows' MoveFileA never does. The move
// without replacement is done atomically with renameat2(RENAME_NOREPLACE), falling back to
// link+unlink on file systems without it, so no check-then-rename race can lose a file.
// CopyFileA writes a temporary file beside the target and renames it into place: a failed copy
// never leaves a half-written target.
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "fileapi.h"
#include "winpath.h"

namespace {

bool isReadOnly(const std::string& host) {
  DWORD attributes = win32::fileAttributesOf(host);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) &&
         !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

BOOL failNotFoundOrErrno(const std::string& host) {
  if (errno == ENOENT) return win32::fail(win32::notFoundError(host));
  return win32::failFromErrno();
}

// Renames without ever replacing: EEXIST when the target exists.
int renameNoReplace(const std::string& from, const std::string& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return -1;
  struct stat info;
  if (lstat(from.c_str(), &info) != 0) return -1;
  if (S_ISDIR(info.st_mode)) {
    if (lstat(to.c_str(), &info) == 0) {
      errno = EEXIST;
      return -1;
    }
    return rename(from.c_str(), to.c_str());
  }
  if (link(from.c_str(), to.c_str()) != 0) return -1;
  return unlink(from.c_str());
}

// Copies the bytes, mode and times of `from` into a new file beside `to`, then puts it in
// place: replacing `to` when `replace`, else only if `to` does not exist.
bool copyInto(const std::string& from, const std::string& to, bool replace) {
  int source = open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (source < 0) return failNotFoundOrErrno(from);
  struct stat info;
  if (fstat(source, &info) != 0 || S_ISDIR(info.st_mode)) {
    close(source);
    return win32::fail(ERROR_ACCESS_DENIED);
  }
  std::string temporary = to + ".copy-XXXXXX";
  int target = mkstemp(&temporary[0]);
  if (target < 0) {
    close(source);
    return failNotFoundOrErrno(to);
  }
  bool ok = true;
  char buffer[65536];
  for (;;) {
    ssize_t count = read(source, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) {
      ok = count == 0;
      break;
    }
    for (ssize_t done = 0; ok && done < count;) {
      ssize_t written = write(target, buffer + done, size_t(count - done));
      if (written < 0 && errno == EINTR) continue;
      if (written < 0) ok = false;
      else done += written;
    }
    if (!ok) break;
  }
  int savedErrno = errno;
  if (ok) {
    struct timespec times[2] = {info.st_atim, info.st_mtim};
    futimens(target, times);
    fchmod(target, info.st_mode & 07777);
    ok = fsync(target) == 0;
    savedErrno = errno;
  }
  close(source);
  close(target);
  if (ok) {
    ok = (replace ? rename(temporary.c_str(), to.c_str()) : renameNoReplace(temporary, to)) == 0;
    savedErrno = errno;
  }
  if (!ok) {
    unlink(temporary.c_str());
    errno = savedErrno;
    if (errno == EEXIST) return win32::fail(ERROR_FILE_EXISTS);
    return win32::failFromErrno();
  }
  return true;
}

}  // namespace

extern "C" DWORD GetFileAttributesA(LPCSTR lpFileName) {
  std::string host = win32::hostPath(lpFileName);
  DWORD attributes = win32::fileAttributesOf(host);
  if (attributes == INVALID_FILE_ATTRIBUTES) SetLastError(host.empty() ? ERROR_PATH_NOT_FOUND : win32::notFoundError(host));
  return attributes;
}

extern "C" BOOL SetFileAttributesA(LPCSTR lpFileName, DWORD dwFileAttributes) {
  std::string host = win32::hostPath(lpFileName);
  struct stat info;
  if (host.empty() || stat(host.c_str(), &info) != 0) return failNotFoundOrErrno(host);
  // On a folder Windows keeps the read-only bit without refusing new files in it; removing the
  // write bits here would refuse them, so folders keep their mode.
  if (S_ISDIR(info.st_mode)) return TRUE;
  mode_t mode = info.st_mode & 07777;
  if (dwFileAttributes & FILE_ATTRIBUTE_READONLY) {
    mode &= mode_t(~(S_IWUSR | S_IWGRP | S_IWOTH));
  } else if ((mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
    // Writable again for the owner, and for the others the umask lets write new files.
    mode_t mask = umask(0);
    umask(mask);
    mode |= S_IWUSR | ((S_IWGRP | S_IWOTH) & ~mask & ((mode & (S_IRGRP | S_IROTH)) >> 1));
  }
  if (mode != (info.st_mode & 07777) && chmod(host.c_str(), mode) != 0) return win32::failFromErrno();
  return TRUE;
}

extern "C" BOOL DeleteFileA(LPCSTR lpFileName) {
  std::string host = win32::hostPath(lpFileName);
  struct stat info;
  if (host.empty() || lstat(host.c_str(), &info) != 0) return failNotFoundOrErrno(host);
  if (S_ISDIR(info.st_mode) || isReadOnly(host)) return win32::fail(ERROR_ACCESS_DENIED);
  if (!win32::sharingAllows(host, FILE_SHARE_DELETE)) return FALSE;
  return unlink(host.c_str()) == 0 ? TRUE : failNotFoundOrErrno(host);
}

extern "C" BOOL MoveFileExA(LPCSTR lpExistingFileName, LPCSTR lpNewFileName, DWORD dwFlags) {
  if (!lpNewFileName) return win32::fail(ERROR_INVALID_PARAMETER);  // delete at reboot is not offered
  std::string from = win32::hostPath(lpExistingFileName);
  struct stat source;
  if (from.empty() || lstat(from.c_str(), &source) != 0) return failNotFoundOrErrno(from);
  if (!win32::sharingAllows(from, FILE_SHARE_DELETE)) return FALSE;

  std::string to = win32::hostPath(lpNewFileName);
  struct stat target;
  bool targetExists = !to.empty() && lstat(to.c_str(), &target) == 0;
  if (targetExists && target.st_dev == source.st_dev && target.st_ino == source.st_ino) {
    // The same file under another spelling: a change of case only, which Windows allows.
    std::string renamed = win32::hostPathForNewName(lpNewFileName);
    return rename(from.c_str(), renamed.c_str()) == 0 ? TRUE : win32::failFromErrno();
  }
  bool replace = (dwFlags & MOVEFILE_REPLACE_EXISTING) != 0;
  if (targetExists) {
    if (!replace) return win32::fail(ERROR_ALREADY_EXISTS);
    if (S_ISDIR(target.st_mode) || S_ISDIR(source.st_mode) || isReadOnly(to)) return win32::fail(ERROR_ACCESS_DENIED);
    if (!win32::sharingAllows(to, FILE_SHARE_DELETE)) return FALSE;
  }
  int result = replace ? rename(from.c_str(), to.c_str()) : renameNoReplace(from, to);
  if (result == 0) return TRUE;
  if (errno == EEXIST) return win32::fail(ERROR_ALREADY_EXISTS);
  if (errno == EXDEV && (dwFlags & MOVEFILE_COPY_ALLOWED) && !S_ISDIR(source.st_mode)) {
    if (!copyInto(from, to, replace)) {
      if (GetLastError() == ERROR_FILE_EXISTS) SetLastError(ERROR_ALREADY_EXISTS);
      return FALSE;
    }
    return unlink(from.c_str()) == 0 ? TRUE : win32::failFromErrno();
  }
  if (errno == ENOENT) return win32::fail(ERROR_PATH_NOT_FOUND);
  return win32::failFromErrno();
}

extern "C" BOOL MoveFileA(LPCSTR lpExistingFileName, LPCSTR lpNewFileName) {
  // MoveFileA moves a file to another volume by copying, as on Windows.
  return MoveFileExA(lpExistingFileName, lpNewFileName, MOVEFILE_COPY_ALLOWED);
}

extern "C" BOOL CopyFileA(LPCSTR lpExistingFileName, LPCSTR lpNewFileName, BOOL bFailIfExists) {
  std::string from = win32::hostPath(lpExistingFileName);
  std::string to = win32::hostPath(lpNewFileName);
  if (from.empty() || to.empty()) return win32::fail(ERROR_PATH_NOT_FOUND);
  struct stat source, target;
  if (stat(from.c_str(), &source) != 0) return failNotFoundOrErrno(from);
  if (stat(to.c_str(), &target) == 0) {
    if (bFailIfExists) return win32::fail(ERROR_FILE_EXISTS);
    if (target.st_dev == source.st_dev && target.st_ino == source.st_ino) return win32::fail(ERROR_SHARING_VIOLATION);
    if (S_ISDIR(target.st_mode) || isReadOnly(to)) return win32::fail(ERROR_ACCESS_DENIED);
    if (!win32::sharingAllows(to, FILE_SHARE_WRITE)) return FALSE;
  }
  return copyInto(from, to, !bFailIfExists) ? TRUE : FALSE;
}

extern "C" BOOL CreateDirectoryA(LPCSTR lpPathName, LPSECURITY_ATTRIBUTES) {
  std::string host = win32::hostPath(lpPathName);
  if (host.empty()) return win32::fail(ERROR_PATH_NOT_FOUND);
  if (mkdir(host.c_str(), 0777) == 0) return TRUE;
  if (errno == EEXIST) return win32::fail(ERROR_ALREADY_EXISTS);
  if (errno == ENOENT) return win32::fail(ERROR_PATH_NOT_FOUND);
  return win32::failFromErrno();
}

extern "C" BOOL RemoveDirectoryA(LPCSTR lpPathName) {
  std::string host = win32::hostPath(lpPathName);
  if (host.empty()) return win32::fail(ERROR_PATH_NOT_FOUND);
  if (rmdir(host.c_str()) == 0) return TRUE;
  if (errno == ENOTDIR) return win32::fail(ERROR_DIRECTORY);
  return failNotFoundOrErrno(host);
}
