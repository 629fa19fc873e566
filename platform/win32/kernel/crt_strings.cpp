// The runtime's text calls: case-insensitive compares and path splitting and joining.
//
// _splitpath and _makepath take both '\' and '/' as separators and keep whatever the caller
// used; each part is cut to its _MAX_* size, as the Windows runtime does.
#include <cstring>
#include <string>

#include "crt.h"
#include "winpath.h"

namespace {

void copyPart(char* destination, size_t capacity, const char* begin, const char* end) {
  if (!destination) return;
  size_t length = std::min(size_t(end - begin), capacity - 1);
  std::memcpy(destination, begin, length);
  destination[length] = '\0';
}

}  // namespace

extern "C" int _stricmp(const char* a, const char* b) { return win32::compareNoCase1252(a, b); }

extern "C" int _strnicmp(const char* a, const char* b, size_t count) { return win32::compareNoCase1252(a, b, count); }

extern "C" void _splitpath(const char* path, char* drive, char* dir, char* fname, char* ext) {
  const char* end = path + std::strlen(path);
  const char* rest = path;
  if (path[0] && path[1] == ':') rest = path + 2;
  copyPart(drive, _MAX_DRIVE, path, rest);
  const char* nameStart = rest;
  for (const char* p = rest; p < end; ++p)
    if (*p == '\\' || *p == '/') nameStart = p + 1;
  copyPart(dir, _MAX_DIR, rest, nameStart);
  const char* dot = end;
  for (const char* p = nameStart; p < end; ++p)
    if (*p == '.') dot = p;
  copyPart(fname, _MAX_FNAME, nameStart, dot);
  copyPart(ext, _MAX_EXT, dot, end);
}

extern "C" void _makepath(char* path, const char* drive, const char* dir, const char* fname, const char* ext) {
  std::string result;
  if (drive && *drive) {
    result += drive[0];
    result += ':';
  }
  if (dir && *dir) {
    result += dir;
    if (result.back() != '\\' && result.back() != '/') result += '\\';
  }
  if (fname) result += fname;
  if (ext && *ext) {
    if (*ext != '.') result += '.';
    result += ext;
  }
  copyPart(path, _MAX_PATH, result.data(), result.data() + result.size());
}
