// The Canadian data container: one file that begins with a text directory of subfiles
// ("start length name" a line, ended by a line that begins with "-----") and holds their bytes.
//
// Each caller gets its own SubfileHandle with its own position inside one subfile; all handles
// of one path and mode share one read-only mapping of the file (proclib::cBlobFile), opened by
// the first handle and freed with the last, so reading takes no lock and the bytes never move.
// Results follow the buffered input functions: counts, 0 or -1, none; failures set errno.
// Every start, length and position read from the file is checked against the mapping before
// use: a directory line over 199 characters, a name over 99, a number that is negative or does
// not fit, or a subfile outside the file or overlapping the directory ends the directory scan.
// Files of 4 GiB or more are refused (EFBIG). A handle without a selected subfile reads the
// whole file; callers check ContainerOpenSubfile's result.
#pragma once

#include <cstddef>
#include <cstdint>

struct OpenContainerNode;

struct SubfileHandle {
  OpenContainerNode* node = nullptr;  // shared, borrowed
  int64_t position = 0;               // of the next byte, relative to start
  bool endOfFile = false;             // a line read found no bytes left
  char subfileName[80] = {};
  int64_t start = 0;                  // 0: no subfile selected, the whole file is read
  int64_t length = 0;
};

enum { kContainerLineLimit = 199, kContainerNameLimit = 99 };

SubfileHandle* ContainerOpen(const char* path, const char* mode);
int ContainerOpenSubfile(SubfileHandle* handle, const char* name);
size_t ContainerRead(void* buffer, size_t itemSize, size_t itemCount, SubfileHandle* handle);
// At most length - 1 characters and the terminator; none (and an empty buffer) at the end.
char* ContainerGets(char* buffer, int length, SubfileHandle* handle);
// origin 0 from the start, 1 from the current position, 2 backwards from the end; a target
// outside the subfile (or the file) fails with EINVAL.
int ContainerSeek(SubfileHandle* handle, int64_t offset, int origin);
int64_t ContainerTell(SubfileHandle* handle);
void ContainerRewind(SubfileHandle* handle);
int ContainerClose(SubfileHandle* handle);

// Start and length of the named subfile in the directory of [data, data + size); false when
// the directory does not list it (or ends before it).
bool ContainerFindEntry(const unsigned char* data, uint64_t size, const char* name, int64_t* start,
                        int64_t* length);

// For tests: how many distinct files are open.
int ContainerOpenFileCount();
