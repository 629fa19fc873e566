// A table of shared objects behind small integer handles: kernel objects, windows, menus,
// GDI objects, device contexts, internet handles.
//
// A handle is (slot + 1) << GenerationBits | generation, never a pointer: a stale or forged
// handle finds nothing instead of touching freed memory, and handle values stay within 32 bits
// as the program's code sometimes keeps them in a DWORD. A slot's generation is never 0, so a
// handle is never 0 either, and a removed slot's old handles stop matching once it is reused.
// Lookups hand out shared ownership, so an object stays alive while a call works on it even if
// it is removed meanwhile; the object a removal releases is destroyed by the caller, outside
// the table's lock, so its destructor may use the table again.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace win32 {

template <typename T, unsigned GenerationBits = 16>
class HandleTable {
  static_assert(GenerationBits > 0 && GenerationBits < 32, "a handle needs generation and slot bits");

 public:
  uintptr_t add(std::shared_ptr<T> object) {
    assert(object && "an empty slot would read as a free one");
    std::lock_guard<std::mutex> lock(mutex_);
    size_t index;
    if (!free_.empty()) {
      index = free_.back();
      free_.pop_back();
    } else {
      index = slots_.size();
      slots_.emplace_back();
    }
    assert(!slots_[index].object && "a free slot holds no object");
    slots_[index].object = std::move(object);
    uintptr_t handle = encode(index, slots_[index].generation);
    assert(handle <= UINT32_MAX && "handles fit in a DWORD");
    return handle;
  }

  std::shared_ptr<T> find(uintptr_t value) const {
    std::lock_guard<std::mutex> lock(mutex_);
    size_t index = 0;
    if (!decode(value, index)) return nullptr;
    return slots_[index].object;
  }

  // The object the handle named, now out of the table; null when the handle was not open.
  std::shared_ptr<T> remove(uintptr_t value) {
    std::lock_guard<std::mutex> lock(mutex_);
    size_t index = 0;
    if (!decode(value, index)) return nullptr;
    Slot& slot = slots_[index];
    std::shared_ptr<T> released = std::move(slot.object);
    slot.generation = (slot.generation + 1) & kGenerationMask;
    if (slot.generation == 0) slot.generation = 1;
    free_.push_back(index);
    assert(free_.size() <= slots_.size());
    return released;
  }

  // Every live object, in slot order; a snapshot, so callers may add or remove meanwhile.
  std::vector<std::shared_ptr<T>> all() const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::shared_ptr<T>> objects;
    for (const Slot& slot : slots_)
      if (slot.object) objects.push_back(slot.object);
    return objects;
  }

  // How many handles are open.
  size_t size() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return slots_.size() - free_.size();
  }

 private:
  static constexpr uint32_t kGenerationMask = (uint32_t(1) << GenerationBits) - 1;

  struct Slot {
    std::shared_ptr<T> object;
    uint32_t generation = 1;
  };

  static uintptr_t encode(size_t index, uint32_t generation) {
    assert(generation != 0 && generation <= kGenerationMask);
    return (static_cast<uintptr_t>(index + 1) << GenerationBits) | generation;
  }

  bool decode(uintptr_t value, size_t& index) const {
    uintptr_t slot = value >> GenerationBits;
    if (slot == 0 || slot > slots_.size()) return false;
    index = slot - 1;
    return slots_[index].object && slots_[index].generation == (value & kGenerationMask);
  }

  mutable std::mutex mutex_;
  std::vector<Slot> slots_;
  std::vector<size_t> free_;
};

}  // namespace win32
