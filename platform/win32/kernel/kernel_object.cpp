// Handle table: slots with generation counts; see kernel_object.h.
#include "kernel_object.h"

#include <cassert>
#include <mutex>
#include <type_traits>

#include "handle_table.h"
#include "winerror.h"

namespace win32 {
namespace {

// Handle values keep 12 generation bits, which keeps them far from NULL and from
// INVALID_HANDLE_VALUE and makes a reused slot's old handles fail.
using KernelTable = HandleTable<KernelObject, 12>;

// The table of this module's copy of the layer lives while the module does and, past its end
// (its unload, or exit for the program), for as long as a handle is still open: a static object
// destroyed before or after the module's end may still close its handles, or open new ones. The
// lock and the pointer are never destroyed.
static_assert(std::is_trivially_destructible_v<std::mutex>, "the table's lock must outlive every handle");
std::mutex tableLock;
KernelTable* table = nullptr;  // under tableLock
bool moduleEnded = false;

// Frees the table once neither the module nor an open handle needs it; called under tableLock.
void releaseTableIfUnused() {
  if (moduleEnded && table && table->size() == 0) {
    delete table;
    table = nullptr;
  }
}

struct ModuleEnd {
  ~ModuleEnd() {
    std::lock_guard<std::mutex> lock(tableLock);
    moduleEnded = true;
    releaseTableIfUnused();
  }
} moduleEnd;

uintptr_t handleValue(HANDLE handle) { return reinterpret_cast<uintptr_t>(handle); }

}  // namespace

HANDLE registerHandle(std::shared_ptr<KernelObject> object) {
  std::lock_guard<std::mutex> lock(tableLock);
  if (!table) table = new KernelTable;
  HANDLE handle = reinterpret_cast<HANDLE>(table->add(std::move(object)));
  assert(handle != nullptr && handle != INVALID_HANDLE_VALUE);
  return handle;
}

std::shared_ptr<KernelObject> lookupHandle(HANDLE handle) {
  {
    std::lock_guard<std::mutex> lock(tableLock);
    if (table)
      if (auto object = table->find(handleValue(handle))) return object;
  }
  SetLastError(ERROR_INVALID_HANDLE);
  return nullptr;
}

bool unregisterHandle(HANDLE handle) {
  std::shared_ptr<KernelObject> released;  // destroyed outside the lock
  {
    std::lock_guard<std::mutex> lock(tableLock);
    if (table) released = table->remove(handleValue(handle));
    if (released) releaseTableIfUnused();
  }
  if (released) return true;
  SetLastError(ERROR_INVALID_HANDLE);
  return false;
}

}  // namespace win32

extern "C" BOOL CloseHandle(HANDLE hObject) { return win32::unregisterHandle(hObject) ? TRUE : FALSE; }

extern "C" BOOL DuplicateHandle(HANDLE, HANDLE hSourceHandle, HANDLE, LPHANDLE lpTargetHandle, DWORD, BOOL,
                                DWORD dwOptions) {
  auto object = win32::lookupHandle(hSourceHandle);
  if (!object || !lpTargetHandle) return win32::fail(ERROR_INVALID_HANDLE);
  *lpTargetHandle = win32::registerHandle(object);
  if (dwOptions & DUPLICATE_CLOSE_SOURCE) win32::unregisterHandle(hSourceHandle);
  return TRUE;
}
