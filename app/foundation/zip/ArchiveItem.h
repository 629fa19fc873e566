// ArchiveItem: the record of one archive item that callers of the archive reader pass by
// address. Its layout is part of the interface (300 bytes, as on 32-bit Windows, where the
// FILETIME fields are pairs of 32-bit words and need only 4-byte alignment).
#pragma once

#include <cstddef>
#include <cstdint>

#include "win32_types.h"

struct ArchiveItem {
  int32_t index;          // position in the archive from 0; the item count in the summary record
  char name[MAX_PATH];    // stored name after sanitising, zero-terminated, separators as stored
  uint32_t attributes;    // FILE_ATTRIBUTE_READONLY, HIDDEN, SYSTEM, DIRECTORY, ARCHIVE
  FILETIME accessTime;    // UTC
  FILETIME creationTime;  // UTC
  FILETIME modificationTime;  // UTC
  int32_t compressedSize;
  int32_t uncompressedSize;
};
static_assert(sizeof(ArchiveItem) == 300, "ArchiveItem has the interface's 300-byte layout");
static_assert(offsetof(ArchiveItem, accessTime) == 268, "times follow the attributes without padding");
