// The texts the list stamp keeps of a file's last write, in local time: the date as
// "M/D/YYYY" and the time as "H:M:S", without leading zeros. The list formats that stamp a
// file (fixed-length, dBase, workbooks and databases) all write them here.
#pragma once

#include <cstddef>

#include "windows.h"

// Writes the date and time texts of the open file's last write into the buffers given (a null
// buffer is skipped); false, with the buffers untouched, when the time cannot be read.
bool WriteTimeTexts(HANDLE file, char* date, size_t dateSize, char* time, size_t timeSize);
