// The list stamp: what a list file looked like when it was last opened (its last-update and
// file-time texts and its record count) and the record range and skip-deleted choice that the
// sequential reads apply. It is the whole content of stream "dBaseFilterOpt" in sub-storage
// "ListOptions" of the list's settings file: 43 bytes, little-endian, no header.
#pragma once

#include <cstdint>

class ParameterObject;

#pragma pack(push, 1)
struct ListStampRecord {
  char lastUpdate[15];  // zero-padded
  char fileTime[15];    // zero-padded
  int32_t firstRecord;  // 1-based
  int32_t lastRecord;   // inclusive
  int32_t recordCount;
  uint8_t skipDeleted;  // 1: deleted records are skipped
};
#pragma pack(pop)
static_assert(sizeof(ListStampRecord) == 43, "the list stamp is 43 bytes");

namespace ListStampStorage {
constexpr const char* kSubStorage = "ListOptions";
constexpr const char* kStream = "dBaseFilterOpt";

// Zeroes the record, then reads the stored stamp. A list without the stream reads as success
// with an all-zero record; a stream that cannot be read whole is deleted. Any storage failure
// (the container's exceptions included) answers false with the record zero.
bool Load(ParameterObject& parameters, ListStampRecord& record);
// Writes the record as the whole stream; false on any storage failure, and a half-written
// stream is deleted.
bool Save(ParameterObject& parameters, const ListStampRecord& record);

bool IsEmpty(const ListStampRecord& record);
}  // namespace ListStampStorage
