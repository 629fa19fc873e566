// Calls about paths and folders rather than files: temporary folder and names, the current
// folder, full and short path names, free disk space.
//
// The paths handed out are host paths with '/' separators: the path rule takes them back, and
// host libraries the program hands them to (SQLite, the C runtime) can open them as they are.
// There are no 8.3 names here, so GetShortPathNameA returns the long name unchanged.
#include <fcntl.h>
#include <sys/statvfs.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "fileapi.h"
#include "stringapi.h"
#include "winpath.h"

namespace {

// The Windows way of returning a text: its length when it fits, else the size it needs.
DWORD copyOut(const std::string& text, DWORD bufferLength, LPSTR buffer) {
  if (!buffer || text.size() + 1 > bufferLength) return DWORD(text.size() + 1);
  std::memcpy(buffer, text.c_str(), text.size() + 1);
  return DWORD(text.size());
}

std::string currentDirectory() {
  std::vector<char> buffer(4096);
  while (!getcwd(buffer.data(), buffer.size())) {
    if (errno != ERANGE) return {};
    buffer.resize(buffer.size() * 2);
  }
  return win32::narrowFromHost(buffer.data());
}

bool isDirectory(const std::string& host) {
  struct stat info;
  return !host.empty() && stat(host.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Where GetTempFileNameA starts looking for a free number: differs between processes and calls.
UINT nextTemporaryNumber() {
  static std::atomic<UINT> counter{UINT(getpid() ^ time(nullptr))};
  return counter.fetch_add(1) & 0xFFFF;
}

}  // namespace

extern "C" DWORD GetTempPathA(DWORD nBufferLength, LPSTR lpBuffer) {
  const char* fromEnvironment = std::getenv("TMPDIR");
  std::string path = (fromEnvironment && *fromEnvironment) ? win32::narrowFromHost(fromEnvironment) : "/tmp";
  if (path.back() != '/') path += '/';
  return copyOut(path, nBufferLength, lpBuffer);
}

extern "C" UINT GetTempFileNameA(LPCSTR lpPathName, LPCSTR lpPrefixString, UINT uUnique, LPSTR lpTempFileName) {
  if (!lpPathName || !lpTempFileName) return win32::fail(ERROR_INVALID_PARAMETER);
  std::string folder(lpPathName);
  if (!isDirectory(win32::hostPath(folder.c_str()))) return win32::fail(ERROR_DIRECTORY);
  if (!folder.empty() && folder.back() != '/' && folder.back() != '\\') folder += '/';
  std::string prefix = lpPrefixString ? std::string(lpPrefixString).substr(0, 3) : std::string();
  auto nameFor = [&](UINT number) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "%X", number);
    return folder + prefix + hex + ".TMP";
  };
  auto hand = [&](const std::string& name, UINT number) -> UINT {
    if (name.size() + 1 > MAX_PATH) return win32::fail(ERROR_BUFFER_OVERFLOW);
    std::memcpy(lpTempFileName, name.c_str(), name.size() + 1);
    return number;
  };
  uUnique &= 0xFFFF;
  if (uUnique != 0) return hand(nameFor(uUnique), uUnique);  // named only, not created
  UINT number = nextTemporaryNumber();
  for (UINT attempt = 0; attempt < 0x10000; ++attempt, number = (number + 1) & 0xFFFF) {
    if (number == 0) continue;
    std::string name = nameFor(number);
    if (name.size() + 1 > MAX_PATH) return win32::fail(ERROR_BUFFER_OVERFLOW);
    int descriptor = open(win32::hostPath(name.c_str()).c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
    if (descriptor >= 0) {
      close(descriptor);
      return hand(name, number);
    }
    if (errno != EEXIST) return win32::failFromErrno();
  }
  return win32::fail(ERROR_FILE_EXISTS);
}

extern "C" DWORD GetCurrentDirectoryA(DWORD nBufferLength, LPSTR lpBuffer) {
  std::string path = currentDirectory();
  if (path.empty()) return win32::failFromErrno();
  return copyOut(path, nBufferLength, lpBuffer);
}

extern "C" BOOL SetCurrentDirectoryA(LPCSTR lpPathName) {
  std::string host = win32::hostPath(lpPathName);
  if (host.empty()) return win32::fail(ERROR_PATH_NOT_FOUND);
  if (chdir(host.c_str()) == 0) return TRUE;
  if (errno == ENOENT) return win32::fail(win32::notFoundError(host));
  if (errno == ENOTDIR) return win32::fail(ERROR_DIRECTORY);
  return win32::failFromErrno();
}

extern "C" DWORD GetFullPathNameA(LPCSTR lpFileName, DWORD nBufferLength, LPSTR lpBuffer, LPSTR* lpFilePart) {
  if (lpFilePart) *lpFilePart = nullptr;
  if (!lpFileName || !*lpFileName) return win32::fail(ERROR_INVALID_NAME);
  // Like Windows, the name is only combined with the current folder and tidied; the disk is
  // not consulted, so the case stays as written.
  std::string path(lpFileName);
  for (char& c : path)
    if (c == '\\') c = '/';
  bool hasDrive = path.size() >= 2 && path[1] == ':';
  if (hasDrive)
    path = "/" + path.substr(2);
  else if (path[0] != '/')
    path = currentDirectory() + "/" + path;
  bool trailing = path.back() == '/';
  std::vector<std::string> parts;
  size_t pos = 0;
  while (pos <= path.size()) {
    size_t next = path.find('/', pos);
    if (next == std::string::npos) next = path.size();
    std::string part = path.substr(pos, next - pos);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    pos = next + 1;
  }
  std::string full;
  for (const std::string& part : parts) full += "/" + part;
  if (full.empty() || trailing) full += "/";
  DWORD result = copyOut(full, nBufferLength, lpBuffer);
  if (result == full.size() && lpFilePart && full.back() != '/') *lpFilePart = lpBuffer + full.find_last_of('/') + 1;
  return result;
}

extern "C" DWORD GetShortPathNameA(LPCSTR lpszLongPath, LPSTR lpszShortPath, DWORD cchBuffer) {
  if (!lpszLongPath) return win32::fail(ERROR_INVALID_PARAMETER);
  std::string host = win32::hostPath(lpszLongPath);
  if (win32::fileAttributesOf(host) == INVALID_FILE_ATTRIBUTES) return win32::fail(win32::notFoundError(host));
  return copyOut(lpszLongPath, cchBuffer, lpszShortPath);
}

extern "C" BOOL GetDiskFreeSpaceExA(LPCSTR lpDirectoryName, PULARGE_INTEGER lpFreeBytesAvailableToCaller,
                                    PULARGE_INTEGER lpTotalNumberOfBytes, PULARGE_INTEGER lpTotalNumberOfFreeBytes) {
  std::string host = lpDirectoryName ? win32::hostPath(lpDirectoryName) : std::string(".");
  struct statvfs info;
  if (host.empty() || statvfs(host.c_str(), &info) != 0) {
    if (errno == ENOENT) return win32::fail(ERROR_PATH_NOT_FOUND);
    return win32::failFromErrno();
  }
  if (lpFreeBytesAvailableToCaller) lpFreeBytesAvailableToCaller->QuadPart = uint64_t(info.f_bavail) * info.f_frsize;
  if (lpTotalNumberOfBytes) lpTotalNumberOfBytes->QuadPart = uint64_t(info.f_blocks) * info.f_frsize;
  if (lpTotalNumberOfFreeBytes) lpTotalNumberOfFreeBytes->QuadPart = uint64_t(info.f_bfree) * info.f_frsize;
  return TRUE;
}
