// One open compound file on disk: the element tree, the file it came from and the lock that
// makes the opening exclusive.
//
// The file is read whole when it is opened and written whole by flush(): the new image goes to
// a temporary file beside it, which is flushed to disk, locked and only then renamed over the
// file, so a full disk, a file-size limit or a crash in the middle of a write leaves the earlier
// image whole. The lock is an flock() on the open file: it keeps out other opens in this
// process and in other processes alike. Writers hold it exclusive; a read-only open that lets
// other readers in holds it shared. Because a flush puts a new file in the old one's place, an
// open that wins the lock checks that its file is still the one the name leads to, and
// otherwise opens the name again (and then meets the lock of the new file). A symbolic link to
// the file stays a link: the path is resolved once, when the file is opened. A second hard link
// to the file keeps the earlier image, as with any file replaced by rename. A writer killed
// before its rename leaves "<file>.stg.<process id>.<n>"; the next create or flush of the file
// removes it.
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

  // Writes an empty compound file in the file's place. A file that is there is replaced as a
  // flush replaces it; a new one is staged beside its name and linked into place only when
  // whole, so a failed first write or a death before the link leaves no file at the name.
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
  CompoundFile(int descriptor, std::string path, bool writable)
      : descriptor_(descriptor), path_(std::move(path)), writable_(writable) {}

  int descriptor_;
  std::string path_;  // the file's real path, links resolved
  bool writable_;
  bool changed_ = false;
  std::shared_ptr<Element> root_;
};

}  // namespace compound
