// The thread's message queue: posting, sending (within and across threads), retrieval with
// Windows' priorities (sent, posted, quit, input, paint, timer) and dispatching.
//
// Posted messages and input are two queues, each in its own order: a retrieval takes the oldest
// matching posted message before any key or click. So the character TranslateMessage posts for
// a key down is read before the next key, however many keys the user typed ahead: a dialog's
// Enter finds the edit holding every character typed before it.
#include "user_message_queue.h"

#include <unistd.h>

#include <map>

#include "synchapi.h"
#include "timeapi.h"
#include "user_display.h"
#include "user_window.h"

namespace win32 {
namespace {

struct QueueRegistry {
  std::mutex mutex;
  std::map<DWORD, std::weak_ptr<ThreadQueue>> byThread;
};

QueueRegistry& registry() {
  static QueueRegistry* instance = new QueueRegistry;  // outlives every thread's queue
  return *instance;
}

// The calling thread's queue for as long as the registry holds it, so that the thread reaches
// its own queue without a look-up; null before it is made and after it went at the thread's exit.
thread_local ThreadQueue* registeredQueue = nullptr;

struct QueueOwner {
  std::shared_ptr<ThreadQueue> queue = std::make_shared<ThreadQueue>();
  QueueOwner() {
    queue->threadId = currentThreadId();
    std::lock_guard<std::mutex> lock(registry().mutex);
    registry().byThread[queue->threadId] = queue;
    registeredQueue = queue.get();
  }
  ~QueueOwner() {
    std::lock_guard<std::mutex> lock(registry().mutex);
    registry().byThread.erase(queue->threadId);
    registeredQueue = nullptr;
  }
};

// The queue that a message for the calling thread goes to; null once it has gone.
ThreadQueue* ownQueue() {
  currentQueue();
  return registeredQueue;
}

// The queue that a message for a thread goes to: the caller's own at hand, another thread's
// looked up and held in `held` while the message goes in.
ThreadQueue* queueToPostTo(DWORD threadId, std::shared_ptr<ThreadQueue>& held) {
  if (threadId == 0 || threadId == currentThreadId()) return ownQueue();
  held = queueOfThread(threadId);
  return held.get();
}

void wakeWaiter(ThreadQueue& q, int wakeFd) {
  q.wake.notify_all();
  if (wakeFd >= 0) {
    uint64_t one = 1;
    ssize_t written = write(wakeFd, &one, sizeof one);
    (void)written;  // a full counter already wakes the thread
  }
}

using MessageList = std::deque<MSG> ThreadQueue::*;

// Queues a message on one of the queue's lists (posted or input) and wakes the queue's thread
// when it is another one.
void postTo(ThreadQueue& q, MessageList list, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, POINT cursor) {
  int wakeFd;
  {
    std::lock_guard<std::mutex> lock(q.mutex);
    (q.*list).push_back(MSG{hwnd, message, wParam, lParam, tickCount(), cursor});
    wakeFd = q.wakeFd;
  }
  if (q.threadId != currentThreadId()) wakeWaiter(q, wakeFd);
}

bool inRange(UINT message, UINT low, UINT high) {
  if (low == 0 && high == 0) return true;
  return message >= low && message <= high;
}

bool matchesWindow(HWND filter, HWND hwnd) {
  if (!filter) return true;
  if (filter == (HWND)(LONG_PTR)-1) return hwnd == nullptr;
  return hwnd == filter || IsChild(filter, hwnd);
}

void updateKeyState(ThreadQueue& q, const MSG& msg) {
  switch (msg.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      if (!(q.keyState[msg.wParam & 0xFF] & 0x80)) q.keyState[msg.wParam & 0xFF] ^= 0x01;
      q.keyState[msg.wParam & 0xFF] |= 0x80;
      break;
    case WM_KEYUP:
    case WM_SYSKEYUP:
      q.keyState[msg.wParam & 0xFF] &= static_cast<BYTE>(~0x80);
      break;
    case WM_LBUTTONDOWN: q.keyState[VK_LBUTTON] |= 0x80; break;
    case WM_LBUTTONUP: q.keyState[VK_LBUTTON] &= 0x7F; break;
    case WM_RBUTTONDOWN: q.keyState[VK_RBUTTON] |= 0x80; break;
    case WM_RBUTTONUP: q.keyState[VK_RBUTTON] &= 0x7F; break;
    default: break;
  }
}

void deliverIncoming(ThreadQueue& q) {
  for (;;) {
    std::shared_ptr<CrossThreadSend> send;
    {
      std::lock_guard<std::mutex> lock(q.mutex);
      if (q.incoming.empty()) return;
      send = q.incoming.front();
      q.incoming.pop_front();
    }
    LRESULT result = 0;
    if (auto w = peekWindow(send->hwnd)) result = CallWindowProcA(w->proc, send->hwnd, send->message, send->wParam, send->lParam);
    {
      std::lock_guard<std::mutex> lock(q.mutex);
      send->result = result;
      send->done = true;
    }
    q.wake.notify_all();  // the sender waits on this queue's condition
  }
}

// The oldest message of a list that passes the filters; false when none does. Called locked.
bool takeFirstMatch(std::deque<MSG>& list, MSG* msg, HWND filter, UINT low, UINT high, bool remove) {
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (!matchesWindow(filter, it->hwnd) || !inRange(it->message, low, high)) continue;
    *msg = *it;
    if (remove) list.erase(it);
    return true;
  }
  return false;
}

// Where the keys waiting as input go, taken when they are read: the focus window, else the
// active window.
struct KeyboardTarget {
  HWND focus;
  HWND active;
};

// A key as the window it goes to now receives it (without a focus window, the active window
// gets it as a system key); false when no window of the thread is active to take it.
bool addressKey(MSG& key, const KeyboardTarget& target) {
  if (key.hwnd || key.message < WM_KEYFIRST || key.message > WM_KEYLAST) return true;
  if (target.focus) {
    key.hwnd = target.focus;
    return true;
  }
  if (!target.active) return false;
  key.hwnd = target.active;
  if (key.message == WM_KEYDOWN) key.message = WM_SYSKEYDOWN;
  if (key.message == WM_KEYUP) key.message = WM_SYSKEYUP;
  return true;
}

// The oldest input that passes the filters once its key is addressed; a key that nothing would
// take is dropped. Called locked.
bool takeInput(std::deque<MSG>& input, MSG* msg, HWND filter, UINT low, UINT high, bool remove, const KeyboardTarget& keyboard) {
  for (auto it = input.begin(); it != input.end();) {
    MSG addressed = *it;
    if (!addressKey(addressed, keyboard)) {
      it = input.erase(it);
      continue;
    }
    if (matchesWindow(filter, addressed.hwnd) && inRange(addressed.message, low, high)) {
      *msg = addressed;
      if (remove) input.erase(it);
      return true;
    }
    ++it;
  }
  return false;
}

// One retrieval attempt; false when nothing matches.
bool takeMessage(ThreadQueue& q, MSG* msg, HWND filter, UINT low, UINT high, bool remove) {
  if (DisplayBackend* display = displayBackend()) display->dispatchPending();
  const KeyboardTarget keyboard{GetFocus(), GetActiveWindow()};
  std::unique_lock<std::mutex> lock(q.mutex);
  if (!q.incoming.empty()) {
    lock.unlock();
    deliverIncoming(q);
    lock.lock();
  }
  if (takeFirstMatch(q.posted, msg, filter, low, high, remove)) return true;
  if (q.quitPosted && inRange(WM_QUIT, low, high)) {
    *msg = MSG{nullptr, WM_QUIT, static_cast<WPARAM>(q.quitCode), 0, tickCount(), {}};
    if (remove) q.quitPosted = false;
    return true;
  }
  if (takeInput(q.input, msg, filter, low, high, remove, keyboard)) return true;
  // The walk for a window to paint sends messages (WM_NCPAINT), so it runs unlocked, and only
  // when some window has paint work at all.
  if (inRange(WM_PAINT, low, high) && paintFlagsSet().load() != 0) {
    lock.unlock();
    HWND hwnd = findWindowToPaint();
    if (hwnd && matchesWindow(filter, hwnd)) {
      *msg = MSG{hwnd, WM_PAINT, 0, 0, tickCount(), {}};
      return true;
    }
    lock.lock();
  }
  if (inRange(WM_TIMER, low, high) && !q.timers.empty()) {
    auto now = std::chrono::steady_clock::now();
    for (Timer& t : q.timers) {
      if (t.due > now || !matchesWindow(filter, t.hwnd)) continue;
      *msg = MSG{t.hwnd, WM_TIMER, t.id, reinterpret_cast<LPARAM>(t.proc), tickCount(), {}};
      if (remove) t.due = now + std::chrono::milliseconds(t.elapse);
      return true;
    }
  }
  return false;
}

void waitForWork(ThreadQueue& q) {
  std::unique_lock<std::mutex> lock(q.mutex);
  auto nothingNew = [&] { return q.posted.empty() && q.input.empty() && q.incoming.empty() && !q.quitPosted; };
  if (!nothingNew()) return;
  if (DisplayBackend* display = displayBackend()) {
    // The desktop's events and the other threads' wake-ups arrive on descriptors: the backend
    // polls both, until the nearest timer at most.
    int timeout = -1;
    if (!q.timers.empty()) {
      auto nearest = q.timers.front().due;
      for (const Timer& t : q.timers) nearest = std::min(nearest, t.due);
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(nearest - std::chrono::steady_clock::now()).count();
      timeout = static_cast<int>(std::max<long long>(0, left + 1));
    }
    lock.unlock();
    display->wait(timeout);
    return;
  }
  if (q.timers.empty()) {
    q.wake.wait(lock);
    return;
  }
  auto nearest = q.timers.front().due;
  for (const Timer& t : q.timers) nearest = std::min(nearest, t.due);
  q.wake.wait_until(lock, nearest);
}

}  // namespace

DWORD currentThreadId() {
  thread_local DWORD id = GetCurrentThreadId();
  return id;
}

DWORD tickCount() { return GetTickCount(); }

ThreadQueue& currentQueue() {
  thread_local QueueOwner owner;
  return *owner.queue;
}

std::shared_ptr<ThreadQueue> queueOfThread(DWORD threadId) {
  if (threadId == 0 || threadId == currentThreadId()) {
    ThreadQueue& q = currentQueue();
    std::lock_guard<std::mutex> lock(registry().mutex);
    return registry().byThread[q.threadId].lock();
  }
  std::lock_guard<std::mutex> lock(registry().mutex);
  auto it = registry().byThread.find(threadId);
  return it == registry().byThread.end() ? nullptr : it->second.lock();
}

void signalQueue(ThreadQueue& q) {
  int fd;
  {
    std::lock_guard<std::mutex> lock(q.mutex);
    fd = q.wakeFd;
  }
  wakeWaiter(q, fd);
}

void wakeThread(DWORD threadId) {
  if (threadId == currentThreadId()) return;
  if (auto q = queueOfThread(threadId)) signalQueue(*q);
}

bool postInputMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto w = findWindow(hwnd);
  if (!w) return false;
  std::shared_ptr<ThreadQueue> held;
  ThreadQueue* target = queueToPostTo(w->threadId, held);
  if (!target) return false;
  POINT cursor{};
  GetCursorPos(&cursor);
  postTo(*target, &ThreadQueue::input, hwnd, message, wParam, lParam, cursor);
  return true;
}

void postKeyInput(UINT message, WPARAM wParam, LPARAM lParam) {
  ThreadQueue* q = ownQueue();
  if (!q) return;
  POINT cursor{};
  GetCursorPos(&cursor);
  postTo(*q, &ThreadQueue::input, nullptr, message, wParam, lParam, cursor);
}

void forgetWindowMessages(HWND hwnd) {
  ThreadQueue& q = currentQueue();
  std::lock_guard<std::mutex> lock(q.mutex);
  for (std::deque<MSG>* list : {&q.posted, &q.input})
    for (auto it = list->begin(); it != list->end();)
      it = it->hwnd == hwnd ? list->erase(it) : it + 1;
  for (auto it = q.timers.begin(); it != q.timers.end();)
    it = it->hwnd == hwnd ? q.timers.erase(it) : it + 1;
}

}  // namespace win32

using namespace win32;

LRESULT CallWindowProcA(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!proc) return 0;
  return proc(hwnd, message, wParam, lParam);
}

LRESULT SendMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto w = findWindow(hwnd);
  if (!w) return 0;
  if (w->threadId == currentThreadId()) return CallWindowProcA(w->proc, hwnd, message, wParam, lParam);
  // Another thread's window: its thread runs the procedure when it next looks at its queue,
  // and this thread keeps serving messages sent to it meanwhile, so two threads sending to
  // each other do not lock up.
  std::shared_ptr<ThreadQueue> target = queueOfThread(w->threadId);
  if (!target) return 0;
  auto send = std::make_shared<CrossThreadSend>(CrossThreadSend{hwnd, message, wParam, lParam});
  {
    std::lock_guard<std::mutex> lock(target->mutex);
    target->incoming.push_back(send);
  }
  signalQueue(*target);
  ThreadQueue& self = currentQueue();
  for (;;) {
    {
      std::unique_lock<std::mutex> lock(target->mutex);
      if (target->wake.wait_for(lock, std::chrono::milliseconds(5), [&] { return send->done; })) return send->result;
    }
    deliverIncoming(self);
  }
}

BOOL SendNotifyMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto w = findWindow(hwnd);
  if (!w) return FALSE;
  if (w->threadId == currentThreadId()) {
    SendMessageA(hwnd, message, wParam, lParam);
    return TRUE;
  }
  return PostMessageA(hwnd, message, wParam, lParam);
}

BOOL PostMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (hwnd == HWND_BROADCAST) {
    for (HWND top : topLevelWindows()) PostMessageA(top, message, wParam, lParam);
    return TRUE;
  }
  DWORD owner = 0;
  if (hwnd) {
    auto w = findWindow(hwnd);
    if (!w) return FALSE;
    owner = w->threadId;
  }
  std::shared_ptr<ThreadQueue> held;
  ThreadQueue* target = queueToPostTo(owner, held);
  if (!target) return win32::fail(ERROR_INVALID_WINDOW_HANDLE);
  POINT cursor{};
  GetCursorPos(&cursor);
  postTo(*target, &ThreadQueue::posted, hwnd, message, wParam, lParam, cursor);
  return TRUE;
}

BOOL PostThreadMessageA(DWORD threadId, UINT message, WPARAM wParam, LPARAM lParam) {
  std::shared_ptr<ThreadQueue> held;
  ThreadQueue* target = queueToPostTo(threadId, held);
  if (!target) return win32::fail(ERROR_INVALID_PARAMETER);
  postTo(*target, &ThreadQueue::posted, nullptr, message, wParam, lParam, POINT{});
  return TRUE;
}

void PostQuitMessage(int exitCode) {
  ThreadQueue& q = currentQueue();
  std::lock_guard<std::mutex> lock(q.mutex);
  q.quitPosted = true;
  q.quitCode = exitCode;
}

BOOL PeekMessageA(LPMSG msg, HWND hwnd, UINT low, UINT high, UINT flags) {
  if (!msg) return FALSE;
  ThreadQueue& q = currentQueue();
  if (!takeMessage(q, msg, hwnd, low, high, (flags & PM_REMOVE) != 0)) return FALSE;
  if (flags & PM_REMOVE) {
    updateKeyState(q, *msg);
    q.lastMessage = *msg;
  }
  return TRUE;
}

BOOL GetMessageA(LPMSG msg, HWND hwnd, UINT low, UINT high) {
  if (!msg) return -1;
  ThreadQueue& q = currentQueue();
  while (!takeMessage(q, msg, hwnd, low, high, true)) waitForWork(q);
  updateKeyState(q, *msg);
  q.lastMessage = *msg;
  return msg->message == WM_QUIT ? FALSE : TRUE;
}

BOOL WaitMessage(void) {
  ThreadQueue& q = currentQueue();
  MSG msg;
  if (takeMessage(q, &msg, nullptr, 0, 0, false)) return TRUE;
  waitForWork(q);
  return TRUE;
}

DWORD GetQueueStatus(UINT flags) {
  ThreadQueue& q = currentQueue();
  DWORD status = 0;
  {
    std::lock_guard<std::mutex> lock(q.mutex);
    if (!q.posted.empty()) status |= QS_POSTMESSAGE;
    for (const MSG& m : q.input) {
      if (m.message >= WM_KEYFIRST && m.message <= WM_KEYLAST) status |= QS_KEY;
      else if (m.message == WM_MOUSEMOVE || m.message == WM_NCMOUSEMOVE) status |= QS_MOUSEMOVE;
      else status |= QS_MOUSEBUTTON;
    }
    if (!q.incoming.empty()) status |= QS_SENDMESSAGE;
    auto now = std::chrono::steady_clock::now();
    for (const Timer& t : q.timers)
      if (t.due <= now) status |= QS_TIMER;
  }
  if (findWindowToPaint()) status |= QS_PAINT;
  return (status & flags) << 16 | (status & flags);
}

LRESULT DispatchMessageA(const MSG* msg) {
  if (!msg) return 0;
  if (msg->message == WM_TIMER && msg->lParam) {
    reinterpret_cast<TIMERPROC>(msg->lParam)(msg->hwnd, WM_TIMER, msg->wParam, tickCount());
    return 0;
  }
  if (!msg->hwnd) return 0;
  auto w = findWindow(msg->hwnd);
  if (!w) return 0;
  return CallWindowProcA(w->proc, msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

BOOL InSendMessage(void) { return FALSE; }
BOOL ReplyMessage(LRESULT) { return FALSE; }

UINT RegisterWindowMessageA(LPCSTR name) {
  static std::mutex mutex;
  static std::map<std::string, UINT> messages;
  if (!name || !*name) return 0;
  std::string key(name);
  for (char& c : key) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
  std::lock_guard<std::mutex> lock(mutex);
  auto it = messages.find(key);
  if (it != messages.end()) return it->second;
  UINT id = 0xC000 + static_cast<UINT>(messages.size());
  messages[key] = id;
  return id;
}

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc) {
  if (hwnd && !findWindow(hwnd)) return 0;
  ThreadQueue& q = currentQueue();
  std::lock_guard<std::mutex> lock(q.mutex);
  if (elapse < 10) elapse = 10;
  if (!hwnd) {
    static UINT_PTR nextThreadTimer = 0x7FF0;
    id = ++nextThreadTimer;
  }
  auto due = std::chrono::steady_clock::now() + std::chrono::milliseconds(elapse);
  for (Timer& t : q.timers)
    if (t.hwnd == hwnd && t.id == id) {
      t = Timer{hwnd, id, elapse, proc, due};
      return id ? id : 1;
    }
  q.timers.push_back(Timer{hwnd, id, elapse, proc, due});
  return id ? id : 1;
}

BOOL KillTimer(HWND hwnd, UINT_PTR id) {
  ThreadQueue& q = currentQueue();
  std::lock_guard<std::mutex> lock(q.mutex);
  for (auto it = q.timers.begin(); it != q.timers.end(); ++it)
    if (it->hwnd == hwnd && it->id == id) {
      q.timers.erase(it);
      return TRUE;
    }
  return FALSE;
}

DWORD GetMessagePos(void) {
  const MSG& m = currentQueue().lastMessage;
  return MAKELONG(m.pt.x, m.pt.y);
}

LONG GetMessageTime(void) { return static_cast<LONG>(currentQueue().lastMessage.time); }
