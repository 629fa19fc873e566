// See file_atomic.h.
#include "file_atomic.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace win32 {
namespace {

std::string folderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

void flushFolderOf(const std::string& path) {
  int folder = open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return;
  fsync(folder);
  close(folder);
}

}  // namespace

void removeTemporaryLeftovers(const std::string& path, const std::string& infix) {
  std::string folder = folderOf(path);
  std::string prefix = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1) + infix;
  DIR* entries = opendir(folder.c_str());
  if (!entries) return;
  while (dirent* entry = readdir(entries)) {
    const char* name = entry->d_name;
    if (std::strncmp(name, prefix.c_str(), prefix.size()) != 0) continue;
    char* end = nullptr;
    long pid = std::strtol(name + prefix.size(), &end, 10);
    if (pid <= 0 || !end || *end != '.' || end[1] < '0' || end[1] > '9') continue;
    if (kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;  // running, or not ours to ask
    unlinkat(dirfd(entries), name, 0);
  }
  closedir(entries);
}

FileLock::FileLock(const std::string& path) {
  std::string lockPath = path + ".lock";
  fd_ = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd_ < 0 && errno == EACCES) fd_ = open(lockPath.c_str(), O_RDONLY | O_CLOEXEC);  // another's lock file
  if (fd_ < 0) return;
  while (flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
  }
}

FileLock::~FileLock() {
  if (fd_ >= 0) close(fd_);  // closing releases the lock
}

bool readWholeFile(const std::string& path, std::string& text) {
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  char buffer[65536];
  ssize_t n;
  while ((n = read(fd, buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR))
    if (n > 0) text.append(buffer, static_cast<size_t>(n));
  int savedErrno = errno;
  close(fd);
  errno = savedErrno;
  return n == 0;
}

bool replaceFileAtomically(const std::string& path, const std::string& text) {
  static std::atomic<unsigned> counter{0};
  // Unique per process and call, so that concurrent writers never share a temporary file.
  removeTemporaryLeftovers(path, ".tmp.");
  std::string temporary = path + ".tmp." + std::to_string(getpid()) + "." + std::to_string(++counter);
  // A new file gets what the umask leaves of 0666; a replaced one keeps its own permissions.
  int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  struct stat info;
  bool ok = stat(path.c_str(), &info) != 0 || fchmod(fd, info.st_mode & 07777) == 0;
  size_t done = 0;
  while (ok && done < text.size()) {
    ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) done += static_cast<size_t>(n);
  }
  if (!ok && errno == 0) errno = EIO;
  ok = ok && fsync(fd) == 0;
  int savedErrno = errno;
  close(fd);
  if (ok && rename(temporary.c_str(), path.c_str()) == 0) {
    flushFolderOf(path);
    return true;
  }
  if (ok) savedErrno = errno;
  unlink(temporary.c_str());
  errno = savedErrno;
  return false;
}

}  // namespace win32
