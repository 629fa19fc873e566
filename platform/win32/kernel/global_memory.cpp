#include <algorithm>
#include <cstring>
#include <mutex>
#include <vector>

#include "kernel_object.h"
#include "memoryapi.h"

namespace win32 {
namespace {

struct GlobalBlock : KernelObject {
  std::mutex mutex;
  std::vector<unsigned char> bytes;
  int locks = 0;
};

// A zero-sized block still has an address to hand out.
unsigned char* dataOf(GlobalBlock& block) {
  if (block.bytes.empty()) block.bytes.reserve(1);
  return block.bytes.data();
}

}  // namespace
}  // namespace win32

using namespace win32;

HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes) {
  auto block = std::make_shared<GlobalBlock>();
  try {
    block->bytes.assign(bytes, 0);
  } catch (const std::bad_alloc&) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  (void)flags;  // every block starts zeroed: GMEM_ZEROINIT costs nothing more
  return registerHandle(block);
}

HGLOBAL GlobalReAlloc(HGLOBAL handle, SIZE_T bytes, UINT) {
  auto block = lookupHandleAs<GlobalBlock>(handle);
  if (!block) return nullptr;
  std::lock_guard<std::mutex> lock(block->mutex);
  try {
    block->bytes.resize(bytes, 0);
  } catch (const std::bad_alloc&) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  return handle;
}

LPVOID GlobalLock(HGLOBAL handle) {
  auto block = lookupHandleAs<GlobalBlock>(handle);
  if (!block) return nullptr;
  std::lock_guard<std::mutex> lock(block->mutex);
  ++block->locks;
  return dataOf(*block);
}

BOOL GlobalUnlock(HGLOBAL handle) {
  auto block = lookupHandleAs<GlobalBlock>(handle);
  if (!block) return FALSE;
  std::lock_guard<std::mutex> lock(block->mutex);
  if (block->locks > 0) --block->locks;
  if (block->locks == 0) {
    SetLastError(NO_ERROR);
    return FALSE;  // as on Windows: FALSE with NO_ERROR once the last lock is gone
  }
  return TRUE;
}

SIZE_T GlobalSize(HGLOBAL handle) {
  auto block = lookupHandleAs<GlobalBlock>(handle);
  if (!block) return 0;
  std::lock_guard<std::mutex> lock(block->mutex);
  return block->bytes.size();
}

HGLOBAL GlobalFree(HGLOBAL handle) {
  if (!lookupHandleAs<GlobalBlock>(handle)) return handle;
  unregisterHandle(handle);
  return nullptr;
}

namespace {
UINT copyFolder(const char* folder, LPSTR buffer, UINT size) {
  UINT length = static_cast<UINT>(strlen(folder));
  if (!buffer || size <= length) return length + 1;
  memcpy(buffer, folder, length + 1);
  return length;
}
}  // namespace

UINT GetWindowsDirectoryA(LPSTR buffer, UINT size) { return copyFolder("C:\\WINDOWS", buffer, size); }
UINT GetSystemDirectoryA(LPSTR buffer, UINT size) { return copyFolder("C:\\WINDOWS\\SYSTEM32", buffer, size); }
