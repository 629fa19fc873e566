// FormatSystemError (see SystemErrorText.h).
#include "SystemErrorText.h"

#include <cstdio>
#include <cstring>

namespace proclib {

namespace {

struct SystemMessage {
  DWORD code;
  const char* text;
};

const SystemMessage kSystemMessages[] = {
    {ERROR_SUCCESS, "The operation completed successfully."},
    {ERROR_FILE_NOT_FOUND, "The system cannot find the file specified."},
    {ERROR_PATH_NOT_FOUND, "The system cannot find the path specified."},
    {ERROR_TOO_MANY_OPEN_FILES, "The system cannot open the file."},
    {ERROR_ACCESS_DENIED, "Access is denied."},
    {ERROR_INVALID_HANDLE, "The handle is invalid."},
    {ERROR_NOT_ENOUGH_MEMORY, "Not enough memory resources are available to process this command."},
    {ERROR_OUTOFMEMORY, "Not enough memory resources are available to complete this operation."},
    {ERROR_READ_FAULT, "The system cannot read from the specified device."},
    {ERROR_SHARING_VIOLATION, "The process cannot access the file because it is being used by another process."},
    {ERROR_HANDLE_EOF, "Reached the end of the file."},
    {ERROR_INVALID_PARAMETER, "The parameter is incorrect."},
    {223, "The file size exceeds the limit allowed and cannot be saved."},  // ERROR_FILE_TOO_LARGE
    {267, "The directory name is invalid."},                                 // ERROR_DIRECTORY
    {ERROR_FILE_INVALID, "The volume for a file has been externally altered so that the opened file is no longer valid."},
};

}  // namespace

void FormatSystemError(DWORD code, char* text, size_t size) {
  if (!text || size == 0) return;
  const char* message = nullptr;
  for (const SystemMessage& entry : kSystemMessages)
    if (entry.code == code) message = entry.text;
  if (message)
    std::snprintf(text, size, "%s", message);
  else
    std::snprintf(text, size, "System error %lu.", static_cast<unsigned long>(code));
  text[std::strcspn(text, "\r\n")] = '\0';
}

}  // namespace proclib
