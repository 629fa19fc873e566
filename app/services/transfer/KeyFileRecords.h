// The two key files of the match-code index, named after the list: the unsorted ".u_k" file of
// 30-byte records in list order, and the sorted ".s_k" file of 16-byte entries that the update
// reader searches by halving. Each record is made and read through one function.
#pragma once

#include <cstdint>
#include <string>

// "%-10.10s%020li": the key blank-padded to ten characters, the 0-based record index in twenty
// digits, nothing between records.
struct UnsortedKeyRecord {
  char key[10];
  char recordIndex[20];

  static UnsortedKeyRecord Make(const char* key, int32_t recordIndex);
  int32_t RecordIndex() const;
};
static_assert(sizeof(UnsortedKeyRecord) == 30, "an unsorted key record is 30 bytes");

// The key's ten characters with blanks turned into "0" and two zero bytes, then the record
// index as a signed 32-bit little-endian number.
struct SortedKeyEntry {
  char key[12];
  uint8_t recordIndex[4];

  static SortedKeyEntry Make(const UnsortedKeyRecord& record);
  int32_t RecordIndex() const;
};
static_assert(sizeof(SortedKeyEntry) == 16, "a sorted key entry is 16 bytes");

namespace keyfile {

constexpr const char* kUnsortedExtension = ".u_k";
constexpr const char* kSortedExtension = ".s_k";

// The list's path with its extension replaced (or the extension appended when it has none).
std::string PathBeside(const char* listPath, const char* extension);

}  // namespace keyfile
