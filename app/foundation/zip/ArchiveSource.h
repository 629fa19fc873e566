// ArchiveSource: the byte source the archive reader hands to minizip, so that every read of
// the archive goes through the platform's file calls.
//
// The reader always opens it on a file name; the file is opened for reading with read
// sharing, owned, and can seek from its start. A source over a caller's handle or over a
// memory block is deliberately not offered: no caller needs one.
#pragma once

#include <cstddef>
#include <cstdint>

#include <minizip/ioapi.h>

#include "fileapi.h"
#include "kernel_object.h"
#include "win32_types.h"

class ArchiveSource {
 public:
  ArchiveSource() = default;
  ~ArchiveSource();
  ArchiveSource(const ArchiveSource&) = delete;
  ArchiveSource& operator=(const ArchiveSource&) = delete;

  bool OpenFile(const char* path);
  // Reads size times count bytes; the result is the number of whole elements read. A failed
  // read sets the error flag.
  size_t Read(void* buffer, size_t size, size_t count);
  uint64_t Tell();
  // Origin SEEK_SET (from the start offset), SEEK_CUR or SEEK_END; 0 on success.
  int Seek(int64_t offset, int origin);
  bool Error() const { return error_; }
  void Close();

  // The minizip file functions over this source (its "file name" is ignored).
  zlib_filefunc64_def MinizipFunctions();

 private:
  bool isFile_ = false;
  bool canSeek_ = false;
  HANDLE file_ = INVALID_HANDLE_VALUE;
  bool error_ = false;
  uint64_t startOffset_ = 0;
  bool ownsHandle_ = false;
};
