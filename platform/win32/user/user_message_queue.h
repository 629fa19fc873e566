// Inside the message machinery: the per-thread queues of posted messages and of input (keys and
// mouse, as the window system delivers them), messages sent from other threads, timers, and the
// thread's focus, activation, capture and key state.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

#include "winuser.h"

namespace win32 {

struct CrossThreadSend {
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  LRESULT result = 0;
  bool done = false;
};

struct Timer {
  HWND hwnd;
  UINT_PTR id;
  UINT elapse;
  TIMERPROC proc;
  std::chrono::steady_clock::time_point due;
};

struct ThreadQueue {
  DWORD threadId = 0;
  std::mutex mutex;
  std::condition_variable wake;
  std::deque<MSG> posted;
  // Key and mouse messages in the order the user gave them. They are read only when no posted
  // message matches, so what reading one posts (TranslateMessage's characters) is read before
  // the next key or click. A key has no window until it is read (postKeyInput).
  std::deque<MSG> input;
  std::deque<std::shared_ptr<CrossThreadSend>> incoming;
  std::vector<Timer> timers;
  bool quitPosted = false;
  int quitCode = 0;
  // Written (eight bytes, as to an eventfd) on every wake-up when a display backend waits for
  // this thread; -1 otherwise.
  int wakeFd = -1;

  // Touched only by the owning thread.
  HWND focus = nullptr;
  HWND active = nullptr;
  HWND capture = nullptr;
  BYTE keyState[256] = {};
  MSG lastMessage{};
};

ThreadQueue& currentQueue();
std::shared_ptr<ThreadQueue> queueOfThread(DWORD threadId);
DWORD currentThreadId();
DWORD tickCount();
// Wakes a thread that waits in GetMessage (new paint work or input).
void wakeThread(DWORD threadId);
// Wakes the thread of a queue: its condition variable and, when it has one, its wake-up descriptor.
void signalQueue(ThreadQueue& q);
// Queues a mouse message for the window it was routed to as the window system's input, behind
// the input already waiting; false when the window is gone. PostMessage never lands here: a message a
// program posts is a posted message whatever its number.
bool postInputMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Queues a key message of the calling thread as input addressed when it is read: to the window
// that has the focus then, else to the active window as a system key; dropped when neither is.
// So keys typed ahead follow a focus that the keys before them moved (Tab, a dialog opened).
void postKeyInput(UINT message, WPARAM wParam, LPARAM lParam);
// Drops the timers, the posted messages and the input of a window that is being destroyed.
void forgetWindowMessages(HWND hwnd);

}  // namespace win32
