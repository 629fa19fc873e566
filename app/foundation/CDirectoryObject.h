// The folder helper class; of it the program uses the free-space query.
//
// Drives are the file systems here: the one measured is the file system that holds the path
// (its nearest existing folder), or that of the current folder when no path is given. The
// path must still begin with a letter, as a drive path does; any other path yields 0 without
// a query. There is no 16-bit-era system without the 64-bit query to allow for.
#pragma once

#include <cstdint>

class CDirectoryObject {
 public:
  // Bytes available to the calling user on the file system that holds the path (a drive or a
  // host path, existing or not yet); 0 when unknown.
  static uint64_t GetFreeDiskSpace(const char* path);
};
