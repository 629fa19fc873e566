// Handle table: slots with generation counts; see kernel_object.h.
#include "kernel_object.h"

#include <mutex>
#include <type_traits>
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
  std::vector<Slot> slots;
  std::vector<size_t> freeSlots;
  size_t openHandles() const { return slots.size() - freeSlots.size(); }
};

// The table of this module's copy of the layer lives while the module does and, past its end
// (its unload, or exit for the program), for as long as a handle is still open: a static object
// destroyed before or after the module's end may still close its handles, or open new ones. The
// lock and the pointer are never destroyed.
static_assert(std::is_trivially_destructible_v<std::mutex>, "the table's lock must outlive every handle");
std::mutex tableLock;
Table* table = nullptr;  // under tableLock
bool moduleEnded = false;

// Frees the table once neither the module nor an open handle needs it; called under tableLock.
void releaseTableIfUnused() {
  if (moduleEnded && table && table->openHandles() == 0) {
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
  std::lock_guard<std::mutex> lock(tableLock);
  if (!table) table = new Table;
  Table& t = *table;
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
    std::lock_guard<std::mutex> lock(tableLock);
    if (table && index < table->slots.size() && table->slots[index].object &&
        (table->slots[index].generation & kGenerationMask) == generation)
      return table->slots[index].object;
  }
  SetLastError(ERROR_INVALID_HANDLE);
  return nullptr;
}

bool unregisterHandle(HANDLE handle) {
  size_t index;
  uint32_t generation;
  std::shared_ptr<KernelObject> released;  // destroyed outside the lock
  if (decodeHandle(handle, index, generation)) {
    std::lock_guard<std::mutex> lock(tableLock);
    if (table && index < table->slots.size() && table->slots[index].object &&
        (table->slots[index].generation & kGenerationMask) == generation) {
      Slot& slot = table->slots[index];
      released = std::move(slot.object);
      slot.generation = (slot.generation + 1) & kGenerationMask;
      if (slot.generation == 0) slot.generation = 1;
      table->freeSlots.push_back(index);
      releaseTableIfUnused();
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
