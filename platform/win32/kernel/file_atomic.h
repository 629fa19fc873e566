// Whole-file reads, atomic replacement and the lock of a read-modify-write, for the layer's
// files that must never be seen half-written or empty and that several processes change (the
// registry stores, INI files, saved XML documents, profiles).
#pragma once

#include <string>

namespace win32 {

// The whole file; false, with errno set, when it cannot be opened or read.
bool readWholeFile(const std::string& path, std::string& text);

// Writes `text` to a temporary file in the same folder (the old file's permissions, or those of
// a newly created file), flushes it to disk, renames it over `path` and flushes the folder, so
// that the rename survives a crash too. False, with errno set, on failure; the old file is then
// untouched and no temporary file is left. A writer killed between the two leaves its temporary
// file ("<path>.tmp.<process id>.<n>"); the next replacement of the same file removes those of
// processes that no longer run.
bool replaceFileAtomically(const std::string& path, const std::string& text);

// Removes "<path><infix><process id>.<n>" for every process id that no longer runs: the
// temporary files of writers killed before their rename (replaceFileAtomically uses ".tmp.").
void removeTemporaryLeftovers(const std::string& path, const std::string& infix);

// An exclusive flock on "<path>.lock" for the object's lifetime, held around a read-modify-
// write of `path` so that writers in several processes take turns and none loses another's
// change. The lock file stays (removing it would let two writers lock two different files).
class FileLock {
 public:
  explicit FileLock(const std::string& path);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  // False, with errno set, when the lock file could not be opened (a missing folder).
  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace win32
