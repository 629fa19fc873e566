// One open compound file on disk: the element tree, the file it came from and the lock that
// makes the opening exclusive.
//
// The file is read whole when it is opened and written whole by flush(), in place (the lock
// belongs to the open file, so the file is never replaced by another one); a crash during a
// flush can leave the file damaged, as a direct-mode write can. The lock is an flock() on the
// open file: it keeps out other opens in this process and in other processes alike. Writers
// hold it exclusive; a read-only open that lets other readers in holds it shared.
#pragma once

#include <memory>
#include <string>

#include "storage_compound_reader.h"
#include "storage_compound_tree.h"

namespace compound {

enum class OpenFault {
  None,
  NotFound,
  AccessDenied,
  SharingViolation,  // another open holds the lock
  NotCompoundFile,
  InvalidHeader,
  Corrupt,
  IoError,
};

class CompoundFile {
 public:
  enum class Sharing { Exclusive, DenyWrite };

  // Creates (or empties) the file and writes an empty compound file into it.
  static OpenFault create(const std::string& hostPath, std::shared_ptr<CompoundFile>& file);
  static OpenFault open(const std::string& hostPath, bool writable, Sharing sharing,
                        std::shared_ptr<CompoundFile>& file);

  ~CompoundFile();
  CompoundFile(const CompoundFile&) = delete;
  CompoundFile& operator=(const CompoundFile&) = delete;

  const std::shared_ptr<Element>& root() const { return root_; }
  bool writable() const { return writable_; }
  void markChanged() { changed_ = true; }
  // Writes the tree to the file when something changed; false when the write failed.
  bool flush();

 private:
  CompoundFile(int descriptor, bool writable) : descriptor_(descriptor), writable_(writable) {}

  int descriptor_;
  bool writable_;
  bool changed_ = false;
  std::shared_ptr<Element> root_;
};

}  // namespace compound
