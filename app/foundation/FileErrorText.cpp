#include "FileErrorText.h"

#include "winerror.h"

namespace {

struct Advice {
  DWORD error;
  const char* before;  // the text before the folder's name, or the whole text
  const char* after;   // after the folder's name; null: the text names no folder
};

const Advice kAdvice[] = {
    {ERROR_ACCESS_DENIED, "The folder ",
     " is read-only, or you may not change it: copy the list into a folder of your own and open it there."},
    {ERROR_WRITE_PROTECT, "The folder ",
     " is on a write-protected disk: copy the list into a folder of your own and open it there."},
    {ERROR_SHARING_VIOLATION, "The file is in use by another window or program: close it there first.", nullptr},
    {ERROR_LOCK_VIOLATION, "The file is in use by another window or program: close it there first.", nullptr},
    {ERROR_HANDLE_DISK_FULL, "The disk is full: make room on it and try again.", nullptr},
    {ERROR_DISK_FULL, "The disk is full: make room on it and try again.", nullptr},
    {ERROR_PATH_NOT_FOUND, "The folder ", " does not exist."},
    {ERROR_FILENAME_EXCED_RANGE, "The path is too long: choose a shorter folder or name.", nullptr},
};

// The facility of structured-storage results, whose low word is the Windows error code.
constexpr unsigned long kStorageFacility = 0x80030000ul;

}  // namespace

std::string FileErrorText(DWORD error, const std::string& folder) {
  for (const Advice& advice : kAdvice) {
    if (advice.error != error) continue;
    if (advice.after == nullptr) return advice.before;
    return advice.before + (folder.empty() ? std::string("of the list") : folder) + advice.after;
  }
  return "";
}

std::string StorageErrorText(long result, const std::string& folder) {
  const unsigned long code = static_cast<unsigned long>(result) & 0xFFFFFFFFul;
  if ((code & 0xFFFF0000ul) != kStorageFacility) return "";
  const DWORD error = static_cast<DWORD>(code & 0xFFFFul);
  // A list's settings file is held only by the program that has the list open.
  if (error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION)
    return "The list is open in another Vantrel window: close it there first.";
  return FileErrorText(error, folder);
}
