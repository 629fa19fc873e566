// The runtime's file calls by name: _access, _stat, _fstat, _unlink, _tempnam, _setmaxstdio.
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "crt.h"
#include "fileapi.h"
#include "winpath.h"

namespace {

// st_ctime of the Windows runtime is the creation time.
void useBirthTime(int directory, const char* path, struct _stat* buffer) {
  struct statx sx;
  // With an empty path, AT_EMPTY_PATH makes statx describe the descriptor itself, which is how
  // _fstat uses this function.
  int flags = (path && *path) ? 0 : AT_EMPTY_PATH;
  // statx can succeed without supplying a birth time, so the mask is checked too; otherwise
  // st_ctime keeps the change time that stat stored.
  if (statx(directory, path, flags, STATX_BTIME, &sx) == 0 && (sx.stx_mask & STATX_BTIME)) {
    buffer->st_ctim.tv_sec = sx.stx_btime.tv_sec;
    buffer->st_ctim.tv_nsec = sx.stx_btime.tv_nsec;
  }
}

}  // namespace

extern "C" int _access(const char* path, int mode) {
  // Only bits 2 (write) and 4 (read) are accepted. Modes 0 and 4 both come down to whether the
  // path exists, as read permission is not tested.
  if (mode & ~6) {
    errno = EINVAL;
    return -1;
  }
  DWORD attributes = win32::fileAttributesOf(win32::hostPath(path));
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    errno = ENOENT;
    return -1;
  }
  if ((mode & 2) && (attributes & FILE_ATTRIBUTE_READONLY)) {
    errno = EACCES;
    return -1;
  }
  return 0;
}

extern "C" int _stat(const char* path, struct _stat* buffer) {
  std::string host = win32::hostPath(path);
  if (host.empty() || stat(host.c_str(), buffer) != 0) {
    // stat was not called for an empty host path, so errno must be set here; after a failed stat
    // its own errno stands.
    if (host.empty()) errno = ENOENT;
    return -1;
  }
  useBirthTime(AT_FDCWD, host.c_str(), buffer);
  return 0;
}

extern "C" int _fstat(int descriptor, struct _stat* buffer) {
  if (fstat(descriptor, buffer) != 0) return -1;
  useBirthTime(descriptor, "", buffer);
  return 0;
}

extern "C" int _unlink(const char* path) {
  if (DeleteFileA(path)) return 0;
  DWORD error = GetLastError();
  errno = (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) ? ENOENT : EACCES;
  return -1;
}

extern "C" char* _tempnam(const char* dir, const char* prefix) {
  const char* environment = std::getenv("TMPDIR");
  std::string folder;
  auto isFolder = [](const char* candidate) {
    if (!candidate || !*candidate) return false;
    DWORD attributes = win32::fileAttributesOf(win32::hostPath(candidate));
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
  };
  if (isFolder(environment))
    folder = environment;
  else if (isFolder(dir))
    folder = dir;
  else
    folder = "/tmp";
  // back() needs a non-empty string; isFolder refuses empty names and the fallback is a constant.
  if (folder.back() != '/' && folder.back() != '\\') folder += '/';
  // The atomic counter gives threads different numbers, and its start from process id and time
  // makes processes unlikely to try the same names. The remainder keeps the number to eight
  // digits.
  static std::atomic<unsigned> counter{unsigned(getpid()) * 7919u ^ unsigned(time(nullptr))};
  for (int attempt = 0; attempt < 100000; ++attempt) {
    std::string name = folder + (prefix ? prefix : "") + std::to_string(counter.fetch_add(1) % 100000000u);
    if (win32::fileAttributesOf(win32::hostPath(name.c_str())) == INVALID_FILE_ATTRIBUTES) {
      char* result = static_cast<char*>(std::malloc(name.size() + 1));
      if (!result) {
        errno = ENOMEM;
        return nullptr;
      }
      std::memcpy(result, name.c_str(), name.size() + 1);
      return result;
    }
  }
  errno = EEXIST;
  return nullptr;
}

extern "C" int _setmaxstdio(int newMaximum) {
  if (newMaximum < 20) return -1;
  struct rlimit limit;
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return -1;
  // Only the soft limit is raised, never lowered. With soft 1024 and hard 4096, asking for 512
  // changes nothing and returns 512, 2048 raises the limit, and 8192 returns -1.
  if (limit.rlim_cur >= rlim_t(newMaximum)) return newMaximum;
  if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max < rlim_t(newMaximum)) return -1;
  limit.rlim_cur = rlim_t(newMaximum);
  return setrlimit(RLIMIT_NOFILE, &limit) == 0 ? newMaximum : -1;
}
