// See registry_file.h.
#include "registry_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace win32 {

// Reads whole files and replaces them by way of a temporary file, keeping errno from the step that
// failed. Reading appends to `text`, so a caller who wants just the file passes an empty string.
// Interrupted reads and writes are repeated.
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
  std::string temporary = path + ".tmp." + std::to_string(getpid()) + "." + std::to_string(++counter);
  mode_t mode = 0644;
  struct stat info;
  if (stat(path.c_str(), &info) == 0) mode = info.st_mode & 07777;
  // O_EXCL makes the call fail rather than write into a leftover file of the same name.
  int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  if (fd < 0) return false;
  size_t done = 0;
  bool ok = true;
  while (ok && done < text.size()) {
    ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    // A write may take part of the text, so the loop goes on from `done`. A result of zero counts
    // as failure, or the loop might never end.
    ok = n > 0;
    if (ok) done += static_cast<size_t>(n);
  }
  if (!ok && errno == 0) errno = EIO;
  // The data must be on disk before the rename; otherwise a crash could leave the new name on an
  // incomplete file.
  ok = ok && fsync(fd) == 0;
  int savedErrno = errno;
  close(fd);
  if (ok && rename(temporary.c_str(), path.c_str()) == 0) return true;
  // With `ok` still true it was the rename that failed, so its error replaces the saved one before
  // unlink can change errno.
  if (ok) savedErrno = errno;
  unlink(temporary.c_str());
  errno = savedErrno;
  return false;
}

}  // namespace win32
