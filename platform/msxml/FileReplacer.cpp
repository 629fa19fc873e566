/*
 * Replaces a file by writing a temporary one beside it, flushing that to disk and renaming it over
 * the target. Up to the rename the old contents stay untouched. A failure on the way removes the
 * temporary file and returns the errno value; zero means success.
 */
#include "FileReplacer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

namespace MSXML {
namespace detail {

namespace {

std::string folderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

mode_t modeForNewFile() {
  // umask can be read only by setting it, so the old value is put back at once. A mask of 022
  // gives 0644.
  mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

bool writeAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // write may take fewer bytes than asked, so the loop continues after them.
    done += static_cast<size_t>(written);
  }
  return true;
}

}  // namespace

int replaceFile(const std::string& hostPath, const std::string& bytes) {
  struct stat existing;
  mode_t mode = ::stat(hostPath.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : modeForNewFile();

  std::string pattern = hostPath + ".XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  int fd = ::mkstemp(name.data());
  if (fd < 0) return errno;
  std::string temporary(name.data());

  int error = 0;
  if (::fchmod(fd, mode) != 0 || !writeAll(fd, bytes) || ::fsync(fd) != 0) error = errno;
  // An earlier error is kept over that of close.
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(temporary.c_str(), hostPath.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temporary.c_str());
    return error;
  }
  // The rename itself must reach the disk too, or a crash could bring back the old file.
  int folder = ::open(folderOf(hostPath).c_str(), O_RDONLY | O_DIRECTORY);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  return 0;
}

}  // namespace detail
}  // namespace MSXML
