// An owned POSIX file descriptor and the whole-buffer positioned reads and writes the table
// and memo files are made of.
#pragma once

#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>

namespace tablelib {

// The open flags that make a table or memo file: a new file only, or with `replace` a regular
// file emptied; a link at the name is refused either way.
inline int CreateFlags(bool replace) {
  return O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | (replace ? O_TRUNC : O_EXCL);
}

class FileDescriptor {
 public:
  FileDescriptor() = default;
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() { reset(); }
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  FileDescriptor& operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
      reset();
      fd_ = other.fd_;
      other.fd_ = -1;
    }
    return *this;
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  void reset() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

  // False unless every byte was read (a short read at the end of the file counts as failure).
  bool readAt(void* buffer, size_t length, uint64_t offset) const {
    size_t done = readUpTo(buffer, length, offset);
    return done == length;
  }
  // As many bytes as the file holds there, up to length; 0 on error.
  size_t readUpTo(void* buffer, size_t length, uint64_t offset) const {
    size_t done = 0;
    while (done < length) {
      ssize_t got = ::pread(fd_, static_cast<char*>(buffer) + done, length - done, off_t(offset + done));
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) break;
      done += size_t(got);
    }
    return done;
  }
  bool writeAt(const void* buffer, size_t length, uint64_t offset) const {
    size_t done = 0;
    while (done < length) {
      ssize_t put = ::pwrite(fd_, static_cast<const char*>(buffer) + done, length - done, off_t(offset + done));
      if (put < 0 && errno == EINTR) continue;
      if (put <= 0) return false;
      done += size_t(put);
    }
    return true;
  }
  // -1 on error.
  int64_t size() const {
    off_t end = ::lseek(fd_, 0, SEEK_END);
    return end < 0 ? -1 : int64_t(end);
  }

 private:
  int fd_ = -1;
};

}  // namespace tablelib
