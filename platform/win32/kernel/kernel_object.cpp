// Handle table: slots with generation counts; see kernel_object.h.
#include "kernel_object.h"

#include <mutex>
#include <vector>

#include "winerror.h"

namespace win32 {
namespace {

struct Slot {
  std::shared_ptr<KernelObject> object;
  uint32_t generation = 1;
};

// Handle values: (slot index + 1) << 12 | generation bits, which keeps them far from NULL
// and from INVALID_HANDLE_VALUE and makes a reused slot's old handles fail.
constexpr uintptr_t kGenerationBits = 12;
constexpr uintptr_t kGenerationMask = (uintptr_t(1) << kGenerationBits) - 1;

struct Table {
  std::mutex mutex;
  std::vector<Slot> slots;
  std::vector<size_t> freeSlots;
};

Table& table() {
  static Table* instance = new Table;  // never destroyed: handles may be closed during exit
  return *instance;
}

HANDLE makeHandle(size_t index, uint32_t generation) {
  return reinterpret_cast<HANDLE>(((index + 1) << kGenerationBits) | (generation & kGenerationMask));
}

bool decodeHandle(HANDLE handle, size_t& index, uint32_t& generation) {
  uintptr_t value = reinterpret_cast<uintptr_t>(handle);
  if (value == 0 || handle == INVALID_HANDLE_VALUE) return false;
  uintptr_t slot = value >> kGenerationBits;
  if (slot == 0) return false;
  index = slot - 1;
  generation = static_cast<uint32_t>(value & kGenerationMask);
  return true;
}

}  // namespace

HANDLE registerHandle(std::shared_ptr<KernelObject> object) {
  Table& t = table();
  std::lock_guard<std::mutex> lock(t.mutex);
  size_t index;
  if (!t.freeSlots.empty()) {
    index = t.freeSlots.back();
    t.freeSlots.pop_back();
  } else {
    index = t.slots.size();
    t.slots.emplace_back();
  }
  Slot& slot = t.slots[index];
  slot.object = std::move(object);
  return makeHandle(index, slot.generation);
}

std::shared_ptr<KernelObject> lookupHandle(HANDLE handle) {
  size_t index;
  uint32_t generation;
  if (decodeHandle(handle, index, generation)) {
    Table& t = table();
    std::lock_guard<std::mutex> lock(t.mutex);
    if (index < t.slots.size() && t.slots[index].object &&
        (t.slots[index].generation & kGenerationMask) == generation)
      return t.slots[index].object;
  }
  SetLastError(ERROR_INVALID_HANDLE);
  return nullptr;
}

bool unregisterHandle(HANDLE handle) {
  size_t index;
  uint32_t generation;
  std::shared_ptr<KernelObject> released;  // destroyed outside the lock
  if (decodeHandle(handle, index, generation)) {
    Table& t = table();
    std::lock_guard<std::mutex> lock(t.mutex);
    if (index < t.slots.size() && t.slots[index].object &&
        (t.slots[index].generation & kGenerationMask) == generation) {
      released = std::move(t.slots[index].object);
      t.slots[index].generation = (t.slots[index].generation + 1) & kGenerationMask;
      if (t.slots[index].generation == 0) t.slots[index].generation = 1;
      t.freeSlots.push_back(index);
      return true;
    }
  }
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
