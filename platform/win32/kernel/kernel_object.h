// The table behind kernel HANDLEs (files, mappings, events, threads, find searches, ...).
//
// A HANDLE is an index into this table plus a generation count, never a pointer, so a stale
// or forged handle is refused with ERROR_INVALID_HANDLE instead of touching freed memory.
// Objects are shared: a call that looks a handle up keeps the object alive while it works,
// even if another thread closes the handle meanwhile.
#pragma once

#include <memory>

#include "win32_types.h"
#include "winerror.h"

namespace win32 {

class KernelObject {
 public:
  virtual ~KernelObject() = default;
};

// Enters an object into the table; never returns NULL or INVALID_HANDLE_VALUE.
HANDLE registerHandle(std::shared_ptr<KernelObject> object);

// The object behind a handle, or null (last error ERROR_INVALID_HANDLE) when the handle is
// not open.
std::shared_ptr<KernelObject> lookupHandle(HANDLE handle);

// The object behind a handle when it is of kind T; null, with ERROR_INVALID_HANDLE, otherwise.
template <typename T>
std::shared_ptr<T> lookupHandleAs(HANDLE handle) {
  auto object = std::dynamic_pointer_cast<T>(lookupHandle(handle));
  if (!object) SetLastError(ERROR_INVALID_HANDLE);
  return object;
}

// Removes a handle from the table; false when it was not open.
bool unregisterHandle(HANDLE handle);

}  // namespace win32

#define INVALID_HANDLE_VALUE ((HANDLE)(LONG_PTR)-1)

extern "C" BOOL CloseHandle(HANDLE hObject);
extern "C" BOOL DuplicateHandle(HANDLE hSourceProcessHandle, HANDLE hSourceHandle, HANDLE hTargetProcessHandle,
                                LPHANDLE lpTargetHandle, DWORD dwDesiredAccess, BOOL bInheritHandle, DWORD dwOptions);
#define DUPLICATE_CLOSE_SOURCE 0x00000001
#define DUPLICATE_SAME_ACCESS 0x00000002
