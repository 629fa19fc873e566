#include "CDirectoryObject.h"

#include <string>

#include "PathFunctions.h"
#include "windows.h"

namespace {

// The path itself when it is an existing folder, else its nearest existing parent folder.
std::string NearestExistingFolder(const char* path) {
  std::string folder(path);
  for (;;) {
    DWORD attributes = GetFileAttributesA(folder.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) return folder;
    char* separator = LastPathSeparator(&folder[0]);
    if (!separator) return folder;  // a bare drive ("C:") or name: let the query decide
    if (separator == &folder[0]) return folder.substr(0, 1);
    folder.resize(separator - folder.data());
    // "C:" after cutting "C:\" is the drive's root.
    if (folder.size() == 2 && folder[1] == ':') return folder + "\\";
  }
}

}  // namespace

uint64_t CDirectoryObject::GetFreeDiskSpace(const char* path) {
  ULARGE_INTEGER available;
  available.QuadPart = 0;
  std::string folder;
  if (!path || !path[0]) {
    folder = ".";
  } else {
    // The layer hands out host paths ("/home/...") as well as drive paths ("C:\..."): either
    // is measured on the file system that holds it, or would hold it once created. Network
    // paths ("\\\\server\\share") are not reachable here.
    auto separator = [](char c) { return c == '\\' || c == '/'; };
    if (separator(path[0]) && separator(path[1])) return 0;
    folder = NearestExistingFolder(path);
  }
  if (!GetDiskFreeSpaceExA(folder.c_str(), &available, nullptr, nullptr)) return 0;
  return available.QuadPart;
}
