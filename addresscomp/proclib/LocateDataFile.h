// Finding a data file that has no configured folder, and measuring an open stream.
//
// LocateDataFile looks beside the running program first, then in the folders that the named
// environment variables list. Only absolute folders are searched: an empty or relative entry
// of a variable (which would name a folder relative to whatever the current directory is) is
// skipped, and so is the program's folder when the program's path cannot be found.
// Folders in a variable are separated by ';' and, as in Linux's PATH, by ':' (a ':' right
// after a drive letter at the start of an entry belongs to it: "C:\data").
// The returned path is allocated with malloc; the caller frees it with free.
#pragma once

#include <cstdio>

#include "windows.h"

namespace proclib {

// variables: names separated by ':' or ';', such as "VK_SEARCH_PATH;PATH".
char* LocateDataFile(const char* variables, const char* fileName);
char* FindInSearchVariable(const char* variable, const char* fileName);

// The byte length of an open stream, its position left where it was; 0 when a seek fails.
LONG FileLength(FILE* stream);

}  // namespace proclib
