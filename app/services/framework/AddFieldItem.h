// One result field offered on the add-fields page: its service field id, display name and
// whether the user checked it.
#pragma once

#include <cstdint>

struct AddFieldItem {
  int32_t serviceFieldId;
  char displayName[292];  // up to 291 characters
  uint8_t checked;
};
