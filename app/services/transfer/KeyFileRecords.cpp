#include "KeyFileRecords.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

UnsortedKeyRecord UnsortedKeyRecord::Make(const char* key, int32_t recordIndex) {
  char text[sizeof(UnsortedKeyRecord) + 1];
  snprintf(text, sizeof text, "%-10.10s%020ld", key, long(recordIndex));
  UnsortedKeyRecord record;
  memcpy(&record, text, sizeof record);
  return record;
}

int32_t UnsortedKeyRecord::RecordIndex() const {
  char digits[sizeof recordIndex + 1] = {};
  memcpy(digits, recordIndex, sizeof recordIndex);
  return int32_t(strtoll(digits, nullptr, 10));
}

SortedKeyEntry SortedKeyEntry::Make(const UnsortedKeyRecord& record) {
  SortedKeyEntry entry = {};
  for (size_t i = 0; i < sizeof record.key; ++i) entry.key[i] = record.key[i] == ' ' ? '0' : record.key[i];
  uint32_t index = uint32_t(record.RecordIndex());
  for (int b = 0; b < 4; ++b) entry.recordIndex[b] = uint8_t(index >> (8 * b));
  return entry;
}

int32_t SortedKeyEntry::RecordIndex() const {
  uint32_t index = 0;
  for (int b = 0; b < 4; ++b) index |= uint32_t(recordIndex[b]) << (8 * b);
  return int32_t(index);
}

namespace keyfile {

std::string PathBeside(const char* listPath, const char* extension) {
  std::string path = listPath ? listPath : "";
  size_t separator = path.find_last_of("\\/");
  size_t dot = path.find_last_of('.');
  if (dot != std::string::npos && (separator == std::string::npos || dot > separator)) path.erase(dot);
  return path + extension;
}

}  // namespace keyfile
