// The 24-byte description of one file field that Create takes and the dBase-family library
// reads back: name, type letter, length, decimals. An array of them ends with an all-zero entry
// and is zeroed before it is filled.
#pragma once

#include <cstdint>

struct FieldDescriptor {
  char name[12];     // zero-terminated, at most 11 characters
  int32_t type;      // character code of 'C', 'D', 'F', 'L', 'M' or 'N'
  int32_t length;
  int32_t decimals;  // 0 unless the type is 'N' or 'F'
};
static_assert(sizeof(FieldDescriptor) == 24, "a field descriptor is 24 bytes");
