// Opening, locking, reading and writing back one compound file on disk (see
// storage_compound_file.h).
#include "storage_compound_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "storage_compound_writer.h"

namespace compound {

namespace {

OpenFault faultFromErrno(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return OpenFault::NotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
      return OpenFault::AccessDenied;
    case EWOULDBLOCK:
      return OpenFault::SharingViolation;
    default:
      return OpenFault::IoError;
  }
}

OpenFault faultFromRead(ReadFault fault) {
  switch (fault) {
    case ReadFault::None: return OpenFault::None;
    case ReadFault::NotCompoundFile: return OpenFault::NotCompoundFile;
    case ReadFault::InvalidHeader: return OpenFault::InvalidHeader;
    case ReadFault::Corrupt: return OpenFault::Corrupt;
  }
  return OpenFault::Corrupt;
}

// Opens and locks; the descriptor is closed again on any failure.
OpenFault openLocked(const std::string& hostPath, int flags, int lockKind, int& descriptor) {
  descriptor = ::open(hostPath.c_str(), flags | O_CLOEXEC, 0666);
  if (descriptor < 0) return faultFromErrno(errno);
  struct stat status;
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(descriptor);
    return OpenFault::AccessDenied;
  }
  if (flock(descriptor, lockKind | LOCK_NB) != 0) {
    int error = errno;
    ::close(descriptor);
    return error == EWOULDBLOCK ? OpenFault::SharingViolation : faultFromErrno(error);
  }
  return OpenFault::None;
}

bool readWhole(int descriptor, std::vector<uint8_t>& bytes) {
  struct stat status;
  if (fstat(descriptor, &status) != 0) return false;
  bytes.resize(size_t(status.st_size));
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t got = pread(descriptor, bytes.data() + done, bytes.size() - done, off_t(done));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    done += size_t(got);
  }
  return true;
}

}  // namespace

OpenFault CompoundFile::create(const std::string& hostPath, std::shared_ptr<CompoundFile>& file) {
  int descriptor;
  // Lock first, empty afterwards: a file another open holds must not lose its contents.
  OpenFault fault = openLocked(hostPath, O_RDWR | O_CREAT, LOCK_EX, descriptor);
  if (fault != OpenFault::None) return fault;
  if (ftruncate(descriptor, 0) != 0) {
    int error = errno;
    ::close(descriptor);
    return faultFromErrno(error);
  }
  std::shared_ptr<CompoundFile> made(new CompoundFile(descriptor, true));
  made->root_ = makeRootElement();
  made->changed_ = true;
  if (!made->flush()) return OpenFault::IoError;
  file = std::move(made);
  return OpenFault::None;
}

OpenFault CompoundFile::open(const std::string& hostPath, bool writable, Sharing sharing,
                             std::shared_ptr<CompoundFile>& file) {
  int descriptor;
  int lockKind = sharing == Sharing::Exclusive ? LOCK_EX : LOCK_SH;
  OpenFault fault = openLocked(hostPath, writable ? O_RDWR : O_RDONLY, lockKind, descriptor);
  if (fault != OpenFault::None) return fault;
  std::shared_ptr<CompoundFile> made(new CompoundFile(descriptor, writable));
  std::vector<uint8_t> bytes;
  if (!readWhole(descriptor, bytes)) return OpenFault::IoError;
  ReadResult result = readCompoundImage(bytes.data(), bytes.size());
  if (result.fault != ReadFault::None) return faultFromRead(result.fault);
  made->root_ = result.root;
  file = std::move(made);
  return OpenFault::None;
}

CompoundFile::~CompoundFile() {
  flush();
  ::close(descriptor_);  // also drops the lock
}

bool CompoundFile::flush() {
  if (!changed_ || !writable_ || !root_) return true;
  std::vector<uint8_t> image = writeCompoundImage(*root_);
  size_t done = 0;
  while (done < image.size()) {
    ssize_t put = pwrite(descriptor_, image.data() + done, image.size() - done, off_t(done));
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    done += size_t(put);
  }
  if (ftruncate(descriptor_, off_t(image.size())) != 0) return false;
  changed_ = false;
  return true;
}

}  // namespace compound
