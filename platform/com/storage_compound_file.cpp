// Opening, locking, reading and writing back one compound file on disk (see
// storage_compound_file.h).
#include "storage_compound_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include "file_atomic.h"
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

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Opens and locks; the descriptor is closed again on any failure. `realPath` is the file's
// path with links resolved, which a flush replaces.
OpenFault openLocked(const std::string& hostPath, int flags, int lockKind, int& descriptor, std::string& realPath) {
  // A writer that flushed between our open and our lock has put a new file under the name.
  for (int attempt = 0; attempt < 100; ++attempt) {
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
    char* resolved = realpath(hostPath.c_str(), nullptr);
    struct stat named;
    bool current = resolved && stat(resolved, &named) == 0 && sameFile(named, status);
    if (resolved) realPath = resolved;
    free(resolved);
    if (current) return OpenFault::None;
    ::close(descriptor);
  }
  return OpenFault::SharingViolation;
}

std::string folderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// Writes the image from the file's first byte.
bool writeAll(int descriptor, const std::vector<uint8_t>& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t put = pwrite(descriptor, bytes.data() + done, bytes.size() - done, off_t(done));
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    done += size_t(put);
  }
  return true;
}

std::string stagedNameFor(const std::string& path) {
  static std::atomic<unsigned> counter{0};
  win32::removeTemporaryLeftovers(path, ".stg.");  // of writers killed before their rename
  return path + ".stg." + std::to_string(getpid()) + "." + std::to_string(++counter);
}

// Fills the staged file and puts it on disk, locked exclusive; false with errno set.
bool fillStaged(int descriptor, const std::vector<uint8_t>& image) {
  return flock(descriptor, LOCK_EX | LOCK_NB) == 0 && writeAll(descriptor, image) && fsync(descriptor) == 0;
}

void flushFolderOf(const std::string& path) {
  int folder = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    fsync(folder);
    ::close(folder);
  }
}

// Closes and removes a staged file that did not take its place, keeping errno.
int abandonStaged(int descriptor, const std::string& staged) {
  int error = errno;
  ::close(descriptor);
  unlink(staged.c_str());
  errno = error;
  return -1;
}

// A new file beside `path` holding `image`, on disk and locked exclusive; -1 on failure (and
// nothing left behind).
int writeReplacement(const std::string& path, int current, const std::vector<uint8_t>& image) {
  std::string temporary = stagedNameFor(path);
  int descriptor = ::open(temporary.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (descriptor < 0) return -1;  // errno tells whether the folder refuses new files
  struct stat status;
  bool ok = fstat(current, &status) == 0 && fchmod(descriptor, status.st_mode & 07777) == 0;
  if (ok && geteuid() == 0) (void)!fchown(descriptor, status.st_uid, status.st_gid);
  ok = ok && fillStaged(descriptor, image) && rename(temporary.c_str(), path.c_str()) == 0;
  if (!ok) return abandonStaged(descriptor, temporary);
  flushFolderOf(path);
  return descriptor;
}

// A file at `path` that did not exist, holding `image` whole from the moment it has the name:
// staged beside it and linked into place, which refuses a file that appeared meanwhile (errno
// EEXIST). -1 on failure, with nothing left behind.
int writeNewFile(const std::string& path, const std::vector<uint8_t>& image) {
  std::string staged = stagedNameFor(path);
  int descriptor = ::open(staged.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (descriptor < 0) return -1;
  if (!fillStaged(descriptor, image) || link(staged.c_str(), path.c_str()) != 0)
    return abandonStaged(descriptor, staged);
  unlink(staged.c_str());
  flushFolderOf(path);
  return descriptor;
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

// For a file in a folder that takes no new files: rewritten in place, after the blocks for the
// whole image are reserved, so a full disk or a size limit fails before the first byte changes.
bool rewriteInPlace(int descriptor, const std::vector<uint8_t>& image) {
  if (!image.empty() && fallocate(descriptor, 0, 0, off_t(image.size())) != 0 && errno != EOPNOTSUPP) return false;
  return writeAll(descriptor, image) && ftruncate(descriptor, off_t(image.size())) == 0 && fsync(descriptor) == 0;
}

}  // namespace

OpenFault CompoundFile::create(const std::string& hostPath, std::shared_ptr<CompoundFile>& file) {
  std::shared_ptr<Element> root = makeRootElement();
  for (int attempt = 0; attempt < 100; ++attempt) {
    int descriptor;
    std::string realPath;
    // Lock first, replace afterwards: a file another open holds must not lose its contents, and
    // an earlier file stays whole until the empty compound file is on disk.
    OpenFault fault = openLocked(hostPath, O_RDWR, LOCK_EX, descriptor, realPath);
    if (fault == OpenFault::None) {
      std::shared_ptr<CompoundFile> made(new CompoundFile(descriptor, realPath, true));
      made->root_ = root;
      made->changed_ = true;
      if (!made->flush()) return OpenFault::IoError;
      file = std::move(made);
      return OpenFault::None;
    }
    if (fault != OpenFault::NotFound) return fault;
    // No file yet: the name only ever leads to a whole compound file, so a failed write or a
    // death before the link leaves no empty file that every later open would refuse.
    descriptor = writeNewFile(hostPath, writeCompoundImage(*root));
    if (descriptor < 0 && errno == EEXIST) {
      struct stat target;
      if (stat(hostPath.c_str(), &target) != 0) return OpenFault::NotFound;  // a link that leads nowhere
      continue;  // another open made it first
    }
    if (descriptor < 0) return faultFromErrno(errno);
    char* resolved = realpath(hostPath.c_str(), nullptr);
    realPath = resolved ? resolved : hostPath;
    free(resolved);
    std::shared_ptr<CompoundFile> made(new CompoundFile(descriptor, realPath, true));
    made->root_ = root;
    file = std::move(made);
    return OpenFault::None;
  }
  return OpenFault::SharingViolation;
}

OpenFault CompoundFile::open(const std::string& hostPath, bool writable, Sharing sharing,
                             std::shared_ptr<CompoundFile>& file) {
  int descriptor;
  std::string realPath;
  int lockKind = sharing == Sharing::Exclusive ? LOCK_EX : LOCK_SH;
  OpenFault fault = openLocked(hostPath, writable ? O_RDWR : O_RDONLY, lockKind, descriptor, realPath);
  if (fault != OpenFault::None) return fault;
  std::shared_ptr<CompoundFile> made(new CompoundFile(descriptor, realPath, writable));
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
  int replacement = writeReplacement(path_, descriptor_, image);
  if (replacement < 0) {
    if (errno != EACCES && errno != EPERM) return false;
    if (!rewriteInPlace(descriptor_, image)) return false;
    changed_ = false;
    return true;
  }
  ::close(descriptor_);  // the new file is locked already, so no other open slips in between
  descriptor_ = replacement;
  changed_ = false;
  return true;
}

}  // namespace compound
