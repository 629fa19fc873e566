/*
 * Cuts paths by plain text search, without asking the file system; GetShortPath is the one that
 * queries it.
 */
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

void SplitExtension(const std::string& path, std::string& stem, std::string& extension) {
  const size_t separator = path.find_last_of("\\/");
  const size_t dot = path.find_last_of('.');
  // A dot before the last separator belongs to a folder: "a.b\c" stays whole, while "a\b.txt"
  // gives "a\b" and ".txt".
  const bool hasExtension = dot != std::string::npos && (separator == std::string::npos || dot > separator);
  stem = hasExtension ? path.substr(0, dot) : path;
  extension = hasExtension ? path.substr(dot) : std::string();
}

std::string GetShortPath(const char* path) {
  char shortPath[MAX_PATH];
  DWORD length = GetShortPathNameA(path, shortPath, MAX_PATH);
  // For a buffer that is too small the call returns the size it needs.
  if (length == 0 || length >= MAX_PATH) return std::string();
  return std::string(shortPath, length);
}
