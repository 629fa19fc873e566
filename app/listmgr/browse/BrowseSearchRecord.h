// The browser's search settings as stream "BrowseSearch" in the root of a list's settings
// file keeps them: 798 bytes, little-endian, no header.
#pragma once

#include <cstdint>

#pragma pack(push, 1)
struct BrowseSearchRecord {
  static constexpr int kMaxFields = 260;
  static constexpr int kTextSize = 260;

  int32_t reserved;       // zero
  int32_t caseSensitive;  // 0 or 1
  int32_t wholeWord;      // 0 or 1
  int16_t startFrom;      // 1 beginning of file, 0 current position
  int16_t matchMode;      // 0 contains, 1 begins with, 2 matches exact
  int16_t fieldCount;     // the first fieldCount ids are the selected fields
  int16_t fieldIds[kMaxFields];  // the rest -1
  char text[kTextSize];          // zero-terminated, blanks collapsed

  // All zero, the ids -1: the record of a list that never stored one.
  void Reset();
  // A record read from a file: the count kept within 0-260 and the text terminated.
  void MakeSafe();
};
#pragma pack(pop)
static_assert(sizeof(BrowseSearchRecord) == 798, "the stored search record is 798 bytes");
