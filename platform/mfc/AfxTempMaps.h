// Temporary wrapper objects: FromHandle of a window, menu or device context that no
// framework object owns gives a wrapper kept until the next idle time, as the framework does,
// so a caller may use the pointer within the message it is handling.
#pragma once

#include <functional>
#include <map>
#include <memory>

namespace afx {

// Registers a cleaner that empties one kind of temporary map at idle time.
void addTemporaryCleaner(std::function<void()> cleaner);
// Empties every temporary map (CWinThread::OnIdle calls it).
void deleteTemporaryObjects();

template <class X>
struct NotDeduced {
  using type = X;
};

template <class T, class H>
T* temporaryFor(H handle, typename NotDeduced<void (*)(T&, H)>::type attach,
                typename NotDeduced<void (*)(T&)>::type release) {
  struct Map {
    std::map<H, std::unique_ptr<T>> objects;
    void (*release)(T&) = nullptr;
    // A wrapper never owns its handle: it lets go of it before it is destroyed.
    ~Map() {
      for (auto& entry : objects)
        if (release) release(*entry.second);
    }
  };
  static thread_local Map* map = [] {
    static thread_local Map instance;
    addTemporaryCleaner([] {
      for (auto& entry : instance.objects) instance.release(*entry.second);
      instance.objects.clear();
    });
    return &instance;
  }();
  map->release = release;
  auto& slot = map->objects[handle];
  if (!slot) {
    slot = std::make_unique<T>();
    attach(*slot, handle);
  }
  return slot.get();
}

}  // namespace afx
