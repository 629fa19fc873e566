// Reading, writing, positioning, sizing and dating an open file handle.
//
// Reads and writes loop until the whole count is moved (or end of file), as Windows does for
// files; a short count is never reported as complete. Every call checks the handle and the
// access it was opened with, so a read through a write-only handle fails with
// ERROR_ACCESS_DENIED as on Windows rather than with a host error.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "fileapi.h"
#include "stringapi.h"
#include "timeapi.h"

namespace {

std::shared_ptr<win32::FileObject> fileOf(HANDLE handle) { return win32::lookupHandleAs<win32::FileObject>(handle); }

// Moves the position; false with the Windows error on a bad method or a negative result.
bool movePointer(const win32::FileObject& file, int64_t distance, DWORD method, int64_t& position) {
  int whence;
  switch (method) {
    case FILE_BEGIN: whence = SEEK_SET; break;
    case FILE_CURRENT: whence = SEEK_CUR; break;
    case FILE_END: whence = SEEK_END; break;
    default: return win32::fail(ERROR_INVALID_PARAMETER);
  }
  off_t base = 0;
  if (whence == SEEK_CUR) base = lseek(file.descriptor(), 0, SEEK_CUR);
  if (whence == SEEK_END) {
    struct stat info;
    if (fstat(file.descriptor(), &info) != 0) return win32::failFromErrno();
    base = info.st_size;
  }
  if (base + distance < 0) return win32::fail(ERROR_NEGATIVE_SEEK);
  off_t result = lseek(file.descriptor(), base + distance, SEEK_SET);
  if (result < 0) return win32::failFromErrno();
  position = result;
  return true;
}

}  // namespace

extern "C" BOOL ReadFile(HANDLE hFile, LPVOID lpBuffer, DWORD nNumberOfBytesToRead, LPDWORD lpNumberOfBytesRead,
                         LPOVERLAPPED lpOverlapped) {
  if (lpNumberOfBytesRead) *lpNumberOfBytesRead = 0;
  auto file = fileOf(hFile);
  if (!file) return FALSE;
  if (!file->canRead()) return win32::fail(ERROR_ACCESS_DENIED);
  if (!lpBuffer && nNumberOfBytesToRead) return win32::fail(ERROR_INVALID_PARAMETER);
  if (lpOverlapped) {
    int64_t position = (int64_t(lpOverlapped->OffsetHigh) << 32) | lpOverlapped->Offset;
    if (lseek(file->descriptor(), position, SEEK_SET) < 0) return win32::failFromErrno();
  }
  DWORD done = 0;
  while (done < nNumberOfBytesToRead) {
    ssize_t count = read(file->descriptor(), static_cast<char*>(lpBuffer) + done, nNumberOfBytesToRead - done);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return win32::failFromErrno();
    if (count == 0) break;
    done += DWORD(count);
  }
  if (lpNumberOfBytesRead) *lpNumberOfBytesRead = done;
  if (lpOverlapped) lpOverlapped->InternalHigh = done;
  SetLastError(ERROR_SUCCESS);
  return TRUE;
}

extern "C" BOOL WriteFile(HANDLE hFile, LPCVOID lpBuffer, DWORD nNumberOfBytesToWrite,
                          LPDWORD lpNumberOfBytesWritten, LPOVERLAPPED lpOverlapped) {
  if (lpNumberOfBytesWritten) *lpNumberOfBytesWritten = 0;
  auto file = fileOf(hFile);
  if (!file) return FALSE;
  if (!file->canWrite()) return win32::fail(ERROR_ACCESS_DENIED);
  if (!lpBuffer && nNumberOfBytesToWrite) return win32::fail(ERROR_INVALID_PARAMETER);
  if (lpOverlapped) {
    int64_t position = (int64_t(lpOverlapped->OffsetHigh) << 32) | lpOverlapped->Offset;
    if (lseek(file->descriptor(), position, SEEK_SET) < 0) return win32::failFromErrno();
  }
  DWORD done = 0;
  while (done < nNumberOfBytesToWrite) {
    ssize_t count =
        write(file->descriptor(), static_cast<const char*>(lpBuffer) + done, nNumberOfBytesToWrite - done);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) {
      if (lpNumberOfBytesWritten) *lpNumberOfBytesWritten = done;
      return win32::failFromErrno();
    }
    done += DWORD(count);
  }
  if (lpNumberOfBytesWritten) *lpNumberOfBytesWritten = done;
  if (lpOverlapped) lpOverlapped->InternalHigh = done;
  SetLastError(ERROR_SUCCESS);
  return TRUE;
}

extern "C" BOOL FlushFileBuffers(HANDLE hFile) {
  auto file = fileOf(hFile);
  if (!file) return FALSE;
  if (!file->canWrite()) return win32::fail(ERROR_ACCESS_DENIED);
  return fsync(file->descriptor()) == 0 ? TRUE : win32::failFromErrno();
}

extern "C" BOOL SetEndOfFile(HANDLE hFile) {
  auto file = fileOf(hFile);
  if (!file) return FALSE;
  if (!file->canWrite()) return win32::fail(ERROR_ACCESS_DENIED);
  off_t position = lseek(file->descriptor(), 0, SEEK_CUR);
  if (position < 0 || ftruncate(file->descriptor(), position) != 0) return win32::failFromErrno();
  return TRUE;
}

extern "C" DWORD SetFilePointer(HANDLE hFile, LONG lDistanceToMove, PLONG lpDistanceToMoveHigh, DWORD dwMoveMethod) {
  auto file = fileOf(hFile);
  if (!file) return INVALID_SET_FILE_POINTER;
  // Without a high part the distance is a signed 32-bit value and the result must fit 32 bits;
  // with one, the two halves form a signed 64-bit distance.
  int64_t distance = lpDistanceToMoveHigh
                         ? int64_t((uint64_t(uint32_t(*lpDistanceToMoveHigh)) << 32) | uint32_t(lDistanceToMove))
                         : int64_t(lDistanceToMove);
  int64_t position = 0;
  if (!lpDistanceToMoveHigh) {
    // Check before moving: a failed call leaves the position where it was.
    int64_t probe = 0;
    off_t before = lseek(file->descriptor(), 0, SEEK_CUR);
    if (!movePointer(*file, distance, dwMoveMethod, probe)) return INVALID_SET_FILE_POINTER;
    if (probe > int64_t(0xFFFFFFFFu)) {
      lseek(file->descriptor(), before, SEEK_SET);
      SetLastError(ERROR_INVALID_PARAMETER);
      return INVALID_SET_FILE_POINTER;
    }
    position = probe;
  } else {
    if (!movePointer(*file, distance, dwMoveMethod, position)) return INVALID_SET_FILE_POINTER;
    *lpDistanceToMoveHigh = LONG(uint64_t(position) >> 32);
  }
  // A position whose low part is 0xFFFFFFFF is valid; the caller tells it apart by the error.
  SetLastError(ERROR_SUCCESS);
  return DWORD(uint64_t(position) & 0xFFFFFFFFu);
}

extern "C" BOOL SetFilePointerEx(HANDLE hFile, LARGE_INTEGER liDistanceToMove, PLARGE_INTEGER lpNewFilePointer,
                                 DWORD dwMoveMethod) {
  auto file = fileOf(hFile);
  if (!file) return FALSE;
  int64_t position = 0;
  if (!movePointer(*file, liDistanceToMove.QuadPart, dwMoveMethod, position)) return FALSE;
  if (lpNewFilePointer) lpNewFilePointer->QuadPart = position;
  return TRUE;
}

extern "C" BOOL GetFileSizeEx(HANDLE hFile, PLARGE_INTEGER lpFileSize) {
  auto file = fileOf(hFile);
  if (!file) return FALSE;
  if (!lpFileSize) return win32::fail(ERROR_INVALID_PARAMETER);
  struct stat info;
  if (fstat(file->descriptor(), &info) != 0) return win32::failFromErrno();
  lpFileSize->QuadPart = info.st_size;
  return TRUE;
}

extern "C" DWORD GetFileSize(HANDLE hFile, LPDWORD lpFileSizeHigh) {
  LARGE_INTEGER size;
  if (!GetFileSizeEx(hFile, &size)) return INVALID_FILE_SIZE;
  if (lpFileSizeHigh) *lpFileSizeHigh = DWORD(uint64_t(size.QuadPart) >> 32);
  SetLastError(ERROR_SUCCESS);  // a low part of 0xFFFFFFFF is valid
  return DWORD(uint64_t(size.QuadPart) & 0xFFFFFFFFu);
}

extern "C" BOOL GetFileTime(HANDLE hFile, LPFILETIME lpCreationTime, LPFILETIME lpLastAccessTime,
                            LPFILETIME lpLastWriteTime) {
  auto file = fileOf(hFile);
  if (!file) return FALSE;
  win32::HostFileInfo info;
  if (!win32::readHostFileInfo(file->descriptor(), "", info)) return win32::failFromErrno();
  if (lpCreationTime) *lpCreationTime = info.creationTime;
  if (lpLastAccessTime) *lpLastAccessTime = info.lastAccessTime;
  if (lpLastWriteTime) *lpLastWriteTime = info.lastWriteTime;
  return TRUE;
}

extern "C" BOOL SetFileTime(HANDLE hFile, const FILETIME*, const FILETIME* lpLastAccessTime,
                            const FILETIME* lpLastWriteTime) {
  auto file = fileOf(hFile);
  if (!file) return FALSE;
  if (!file->canWrite()) return win32::fail(ERROR_ACCESS_DENIED);
  struct timespec times[2];
  const FILETIME* given[2] = {lpLastAccessTime, lpLastWriteTime};
  for (int i = 0; i < 2; ++i) {
    // A null time, or one of all ones, leaves that time as it is.
    if (!given[i] || (given[i]->dwLowDateTime == 0xFFFFFFFFu && given[i]->dwHighDateTime == 0xFFFFFFFFu)) {
      times[i].tv_sec = 0;
      times[i].tv_nsec = UTIME_OMIT;
      continue;
    }
    int64_t seconds, nanoseconds;
    win32::unixTimeFromFileTime(*given[i], seconds, nanoseconds);
    times[i].tv_sec = time_t(seconds);
    times[i].tv_nsec = long(nanoseconds);
  }
  return futimens(file->descriptor(), times) == 0 ? TRUE : win32::failFromErrno();
}

extern "C" BOOL GetFileInformationByHandle(HANDLE hFile, LPBY_HANDLE_FILE_INFORMATION lpFileInformation) {
  auto file = fileOf(hFile);
  if (!file) return FALSE;
  if (!lpFileInformation) return win32::fail(ERROR_INVALID_PARAMETER);
  win32::HostFileInfo info;
  if (!win32::readHostFileInfo(file->descriptor(), "", info)) return win32::failFromErrno();
  lpFileInformation->dwFileAttributes = info.attributes;
  lpFileInformation->ftCreationTime = info.creationTime;
  lpFileInformation->ftLastAccessTime = info.lastAccessTime;
  lpFileInformation->ftLastWriteTime = info.lastWriteTime;
  lpFileInformation->dwVolumeSerialNumber = DWORD(info.device ^ (info.device >> 32));
  lpFileInformation->nFileSizeHigh = DWORD(info.size >> 32);
  lpFileInformation->nFileSizeLow = DWORD(info.size & 0xFFFFFFFFu);
  lpFileInformation->nNumberOfLinks = info.links;
  lpFileInformation->nFileIndexHigh = DWORD(info.inode >> 32);
  lpFileInformation->nFileIndexLow = DWORD(info.inode & 0xFFFFFFFFu);
  return TRUE;
}

extern "C" DWORD GetFinalPathNameByHandleA(HANDLE hFile, LPSTR lpszFilePath, DWORD cchFilePath, DWORD /*dwFlags*/) {
  auto file = fileOf(hFile);
  if (!file) return 0;
  // The kernel keeps the path an open descriptor leads to, links resolved, renames followed.
  char link[64];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", file->descriptor());
  char target[PATH_MAX];
  ssize_t length = readlink(link, target, sizeof target - 1);
  if (length <= 0) return win32::failFromErrno();
  std::string path = win32::narrowFromHost(std::string_view(target, size_t(length)));
  if (!lpszFilePath || path.size() + 1 > cchFilePath) return DWORD(path.size() + 1);
  std::memcpy(lpszFilePath, path.c_str(), path.size() + 1);
  return DWORD(path.size());
}
