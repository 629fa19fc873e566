// A table of shared objects behind small integer handles (windows, GDI objects, device
// contexts, menus).
//
// A handle is (slot + 1) << 16 | generation, never a pointer: a stale or forged handle finds
// nothing instead of touching freed memory, and handle values stay within 32 bits as the
// program's code sometimes keeps them in a DWORD. Lookups hand out shared ownership, so an
// object stays alive while a call works on it even if it is removed meanwhile.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace win32 {

template <typename T>
class HandleTable {
 public:
  uintptr_t add(std::shared_ptr<T> object) {
    std::lock_guard<std::mutex> lock(mutex_);
    size_t index;
    if (!free_.empty()) {
      index = free_.back();
      free_.pop_back();
    } else {
      index = slots_.size();
      slots_.emplace_back();
    }
    slots_[index].object = std::move(object);
    return encode(index, slots_[index].generation);
  }

  std::shared_ptr<T> find(uintptr_t value) const {
    std::lock_guard<std::mutex> lock(mutex_);
    size_t index = 0;
    if (!decode(value, index)) return nullptr;
    return slots_[index].object;
  }

  std::shared_ptr<T> remove(uintptr_t value) {
    std::lock_guard<std::mutex> lock(mutex_);
    size_t index = 0;
    if (!decode(value, index)) return nullptr;
    std::shared_ptr<T> released = std::move(slots_[index].object);
    slots_[index].generation = static_cast<uint16_t>(slots_[index].generation + 1);
    if (slots_[index].generation == 0) slots_[index].generation = 1;
    free_.push_back(index);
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

 private:
  struct Slot {
    std::shared_ptr<T> object;
    uint16_t generation = 1;
  };

  static uintptr_t encode(size_t index, uint16_t generation) {
    return (static_cast<uintptr_t>(index + 1) << 16) | generation;
  }

  bool decode(uintptr_t value, size_t& index) const {
    uintptr_t slot = value >> 16;
    if (slot == 0 || slot > slots_.size()) return false;
    index = slot - 1;
    return slots_[index].object && slots_[index].generation == static_cast<uint16_t>(value & 0xFFFF);
  }

  mutable std::mutex mutex_;
  std::vector<Slot> slots_;
  std::vector<size_t> free_;
};

}  // namespace win32
