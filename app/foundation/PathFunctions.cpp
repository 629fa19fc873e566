#include "PathFunctions.h"

#include <cstring>

#include "windows.h"

char* LastPathSeparator(char* path) {
  char* backslash = strrchr(path, '\\');
  char* slash = strrchr(path, '/');
  return backslash > slash ? backslash : slash;
}

void StripLastPathPart(char* path) {
  if (char* separator = LastPathSeparator(path)) *separator = '\0';
}

std::string GetShortPath(const char* path) {
  char shortPath[MAX_PATH];
  DWORD length = GetShortPathNameA(path, shortPath, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return std::string();
  return std::string(shortPath, length);
}
