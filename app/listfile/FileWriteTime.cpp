#include "FileWriteTime.h"

#include <cstdio>

bool WriteTimeTexts(HANDLE file, char* date, size_t dateSize, char* time, size_t timeSize) {
  FILETIME written, local;
  SYSTEMTIME when;
  if (!GetFileTime(file, nullptr, nullptr, &written) || !FileTimeToLocalFileTime(&written, &local) ||
      !FileTimeToSystemTime(&local, &when))
    return false;
  // The fields are held to their widths, so a text never runs past what the stamp keeps.
  if (date) std::snprintf(date, dateSize, "%d/%d/%d", when.wMonth % 100, when.wDay % 100, when.wYear % 10000);
  if (time) std::snprintf(time, timeSize, "%d:%d:%d", when.wHour % 100, when.wMinute % 100, when.wSecond % 100);
  return true;
}
