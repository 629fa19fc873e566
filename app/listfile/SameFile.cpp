/*
 * Asks Windows which file a path leads to, by opening it for its identity alone. IsSameFile
 * compares volume serial numbers and file indexes, while FinalPathOf returns the resolved name.
 * Both go through OpenToName, and a path that cannot be opened gives false or comes back
 * unchanged.
 */
#include "SameFile.h"

#include "windows.h"

namespace {

// No access is asked for, so that a file another object holds open can still be named.
HANDLE OpenToName(const char* path) {
  if (!path || !*path) return INVALID_HANDLE_VALUE;
  return CreateFileA(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                     FILE_ATTRIBUTE_NORMAL, nullptr);
}

bool Identify(const char* path, BY_HANDLE_FILE_INFORMATION& information) {
  HANDLE file = OpenToName(path);
  if (file == INVALID_HANDLE_VALUE) return false;
  bool known = GetFileInformationByHandle(file, &information) != FALSE;
  CloseHandle(file);
  return known;
}

}  // namespace

bool IsSameFile(const char* first, const char* second) {
  BY_HANDLE_FILE_INFORMATION a{}, b{};
  if (!Identify(first, a) || !Identify(second, b)) return false;
  return a.dwVolumeSerialNumber == b.dwVolumeSerialNumber && a.nFileIndexHigh == b.nFileIndexHigh &&
         a.nFileIndexLow == b.nFileIndexLow;
}

std::string FinalPathOf(const std::string& path) {
  HANDLE file = OpenToName(path.c_str());
  if (file == INVALID_HANDLE_VALUE) return path;
  std::string final(MAX_PATH, '\0');
  DWORD length = GetFinalPathNameByHandleA(file, &final[0], DWORD(final.size()), FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
  // When the buffer is too small the returned length counts the terminator, so the second call has
  // enough room; on success the length leaves it out.
  if (length >= final.size()) {
    final.resize(length);
    length = GetFinalPathNameByHandleA(file, &final[0], DWORD(final.size()), FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
  }
  CloseHandle(file);
  // Zero means failure, and a length still not below the size means the name did not fit; both
  // fall back to the given path.
  if (length == 0 || length >= final.size()) return path;
  final.resize(length);
  return final;
}
