// CurrentFileRecord: the list the file-selection page starts with (section "CURR_FILE").
#pragma once

#include <cstdint>

struct CurrentFileRecord {
  int16_t NO_FILE;     // file count
  char FILENAME[260];  // the list's full path
};
static_assert(sizeof(CurrentFileRecord) == 262, "CurrentFileRecord is the 262-byte record");
