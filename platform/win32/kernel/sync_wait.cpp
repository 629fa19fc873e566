// Events and the waits on waitable kernel objects. One lock and one condition variable serve
// every waitable object: the program waits rarely and on few objects, and a single lock makes
// waiting for all of several objects exact without ordering rules between objects.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "synchapi.h"

namespace win32 {
namespace {

struct WaitLock {
  std::mutex mutex;
  std::condition_variable changed;
};

WaitLock& waitLock() {
  static WaitLock* instance = new WaitLock;  // never destroyed: threads may signal during exit
  return *instance;
}

class Event : public WaitableObject {
 public:
  Event(bool manualReset, bool signalled) : manualReset_(manualReset), signalled_(signalled) {}
  bool isSignalled() const override { return signalled_; }
  void acquire() override {
    if (!manualReset_) signalled_ = false;
  }
  void set(bool signalled) { signalled_ = signalled; }

 private:
  const bool manualReset_;
  bool signalled_;
};

BOOL setEventState(HANDLE handle, bool signalled) {
  auto event = lookupHandleAs<Event>(handle);
  if (!event) return FALSE;
  changeSignalState([&] { event->set(signalled); });
  return TRUE;
}

}  // namespace

void changeSignalState(const std::function<void()>& change) {
  WaitLock& lock = waitLock();
  {
    std::lock_guard<std::mutex> guard(lock.mutex);
    change();
  }
  lock.changed.notify_all();
}

}  // namespace win32

extern "C" HANDLE CreateEventA(LPSECURITY_ATTRIBUTES, BOOL bManualReset, BOOL bInitialState, LPCSTR lpName) {
  if (lpName && *lpName) {
    SetLastError(ERROR_NOT_SUPPORTED);
    return NULL;
  }
  SetLastError(ERROR_SUCCESS);
  return win32::registerHandle(std::make_shared<win32::Event>(bManualReset != FALSE, bInitialState != FALSE));
}

extern "C" BOOL SetEvent(HANDLE hEvent) { return win32::setEventState(hEvent, true); }
extern "C" BOOL ResetEvent(HANDLE hEvent) { return win32::setEventState(hEvent, false); }

extern "C" DWORD WaitForMultipleObjects(DWORD nCount, const HANDLE* lpHandles, BOOL bWaitAll, DWORD dwMilliseconds) {
  if (nCount == 0 || nCount > MAXIMUM_WAIT_OBJECTS || !lpHandles) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return WAIT_FAILED;
  }
  std::vector<std::shared_ptr<win32::WaitableObject>> objects;
  for (DWORD i = 0; i < nCount; ++i) {
    objects.push_back(win32::lookupHandleAs<win32::WaitableObject>(lpHandles[i]));
    if (!objects.back()) return WAIT_FAILED;
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(dwMilliseconds);
  win32::WaitLock& lock = win32::waitLock();
  std::unique_lock<std::mutex> guard(lock.mutex);
  for (;;) {
    // Checked before the clock, so a signal that raced with the timeout still counts.
    if (bWaitAll) {
      bool all = true;
      for (auto& object : objects) all = all && object->isSignalled();
      if (all) {
        for (auto& object : objects) object->acquire();
        return WAIT_OBJECT_0;
      }
    } else {
      for (DWORD i = 0; i < nCount; ++i) {
        if (objects[i]->isSignalled()) {
          objects[i]->acquire();
          return WAIT_OBJECT_0 + i;
        }
      }
    }
    if (dwMilliseconds == INFINITE) {
      lock.changed.wait(guard);
    } else {
      if (std::chrono::steady_clock::now() >= deadline) return WAIT_TIMEOUT;
      lock.changed.wait_until(guard, deadline);
    }
  }
}

extern "C" DWORD WaitForSingleObject(HANDLE hHandle, DWORD dwMilliseconds) {
  return WaitForMultipleObjects(1, &hHandle, FALSE, dwMilliseconds);
}
