// The display seam's backend slot: which thread has a desktop, and the screen it reports.
// Headless (no backend) the screen is a fixed 1024 x 768 with a 28-pixel task bar, so that
// layouts are the same on every machine.
#include <mutex>

#include "user_display.h"
#include "user_message_queue.h"

namespace win32 {
namespace {

struct DisplaySlot {
  std::mutex mutex;
  std::shared_ptr<DisplayBackend> backend;
  DWORD thread = 0;
  RECT screen{0, 0, 1024, 768};
  RECT workArea{0, 0, 1024, 768 - 28};
};

DisplaySlot& slot() {
  static DisplaySlot* instance = new DisplaySlot;  // outlives the static objects that close windows
  return *instance;
}

}  // namespace

void setDisplayBackend(std::shared_ptr<DisplayBackend> backend, RECT screen, RECT workArea, int wakeFd) {
  DisplaySlot& s = slot();
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    s.backend = std::move(backend);
    s.thread = s.backend ? currentThreadId() : 0;
    if (s.backend) {
      s.screen = screen;
      s.workArea = workArea;
    }
  }
  ThreadQueue& q = currentQueue();
  std::lock_guard<std::mutex> lock(q.mutex);
  q.wakeFd = wakeFd;
}

DisplayBackend* displayBackend() {
  DisplaySlot& s = slot();
  // Read without the lock: the slot is set once, before the display's thread makes windows.
  return s.thread == currentThreadId() ? s.backend.get() : nullptr;
}

RECT displayScreen() {
  std::lock_guard<std::mutex> lock(slot().mutex);
  return slot().screen;
}

RECT displayWorkArea() {
  std::lock_guard<std::mutex> lock(slot().mutex);
  return slot().workArea;
}

}  // namespace win32
