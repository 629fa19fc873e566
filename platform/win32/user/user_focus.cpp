// Focus, activation and mouse capture of the thread, with WM_KILLFOCUS/WM_SETFOCUS,
// WM_NCACTIVATE/WM_ACTIVATE and WM_CAPTURECHANGED; the key state of the thread's input; the
// cursor, which without a display is only remembered.
#include "user_display.h"
#include "user_message_queue.h"
#include "user_window.h"

using namespace win32;

// Keeps the thread's focus, active window and capture in its ThreadQueue and sends the messages
// that go with each change. The getters drop a handle whose window is gone, and the setters take
// the old value from them. SetFocus first activates the window's top-level window; SetActiveWindow
// in turn clears the focus when given null. Messages are sent synchronously, so a handler may call
// back in and change this state midway.
HWND GetFocus(void) {
  ThreadQueue& q = currentQueue();
  if (q.focus && !peekWindow(q.focus)) q.focus = nullptr;
  return q.focus;
}

HWND SetFocus(HWND hwnd) {
  ThreadQueue& q = currentQueue();
  HWND old = GetFocus();
  if (hwnd) {
    auto w = findWindow(hwnd);
    if (!w || w->threadId != currentThreadId()) return nullptr;
    if (hwnd == old) return old;
    HWND top = topLevelOf(hwnd);
    if (top != q.active) {
      SetActiveWindow(top);
      // The activation messages may have moved the focus, even to hwnd itself, so the old value is
      // read again.
      old = GetFocus();
      if (old == hwnd) return old;
    }
  }
  if (old == hwnd) return old;
  q.focus = hwnd;
  if (old) SendMessageA(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
  // The WM_KILLFOCUS handler may have moved the focus or destroyed hwnd; WM_SETFOCUS goes out only
  // if neither happened.
  if (hwnd && q.focus == hwnd && peekWindow(hwnd)) SendMessageA(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
  return old;
}

HWND GetActiveWindow(void) {
  ThreadQueue& q = currentQueue();
  if (q.active && !peekWindow(q.active)) q.active = nullptr;
  return q.active;
}

HWND SetActiveWindow(HWND hwnd) {
  ThreadQueue& q = currentQueue();
  HWND old = GetActiveWindow();
  if (hwnd) {
    auto w = findWindow(hwnd);
    if (!w) return nullptr;
    hwnd = topLevelOf(hwnd);
  }
  if (hwnd == old) return old;
  if (old) {
    SendMessageA(old, WM_NCACTIVATE, FALSE, 0);
    // Sent while q.active is still the old window, so its handlers see themselves as active.
    SendMessageA(old, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0), reinterpret_cast<LPARAM>(hwnd));
  }
  q.active = hwnd;
  if (hwnd) {
    placeTopLevel(hwnd, HWND_TOP);
    SendMessageA(hwnd, WM_NCACTIVATE, TRUE, 0);
    SendMessageA(hwnd, WM_ACTIVATE, MAKEWPARAM(WA_ACTIVE, 0), reinterpret_cast<LPARAM>(old));
  } else if (q.focus) {
    SetFocus(nullptr);
  }
  // Passes q.active rather than hwnd, since a handler above may have activated another window.
  if (DisplayBackend* display = displayBackend()) display->activated(q.active);
  return old;
}

// SetActiveWindow also returns null when no window was active before, so the second test
// recognises that success.
BOOL SetForegroundWindow(HWND hwnd) { return SetActiveWindow(hwnd) != nullptr || GetActiveWindow() == topLevelOf(hwnd); }
HWND GetForegroundWindow(void) { return GetActiveWindow(); }

HWND GetCapture(void) {
  ThreadQueue& q = currentQueue();
  if (q.capture && !peekWindow(q.capture)) q.capture = nullptr;
  return q.capture;
}

// An invalid handle leaves the capture as it was. Setting the same window again sends no message.
HWND SetCapture(HWND hwnd) {
  ThreadQueue& q = currentQueue();
  HWND old = GetCapture();
  if (!findWindow(hwnd)) return old;
  q.capture = hwnd;
  if (old && old != hwnd) SendMessageA(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hwnd));
  return old;
}

BOOL ReleaseCapture(void) {
  ThreadQueue& q = currentQueue();
  HWND old = GetCapture();
  // Cleared before the message, so GetCapture in the handler already returns null.
  q.capture = nullptr;
  if (old) SendMessageA(old, WM_CAPTURECHANGED, 0, 0);
  return TRUE;
}

SHORT GetKeyState(int virtualKey) {
  BYTE state = currentQueue().keyState[virtualKey & 0xFF];
  if (virtualKey == VK_SHIFT || virtualKey == VK_CONTROL || virtualKey == VK_MENU) {
    int left = virtualKey == VK_SHIFT ? VK_LSHIFT : virtualKey == VK_CONTROL ? VK_LCONTROL : VK_LMENU;
    // The right-hand key's code follows the left's. With only right Shift down, VK_SHIFT picks up
    // its 0x80 and the result has 0x8000 set, a negative SHORT.
    state |= currentQueue().keyState[left] | currentQueue().keyState[left + 1];
  }
  return static_cast<SHORT>(((state & 0x80) ? 0x8000 : 0) | (state & 0x01));
}

SHORT GetAsyncKeyState(int virtualKey) { return static_cast<SHORT>(GetKeyState(virtualKey) & 0x8000); }

namespace {
POINT cursorPosition{512, 384};
HCURSOR currentCursor = nullptr;
int cursorShowCount = 0;
}  // namespace

BOOL GetCursorPos(LPPOINT point) {
  if (!point) return FALSE;
  *point = cursorPosition;
  return TRUE;
}

BOOL SetCursorPos(int x, int y) {
  cursorPosition = POINT{x, y};
  return TRUE;
}

HCURSOR SetCursor(HCURSOR cursor) {
  HCURSOR old = currentCursor;
  currentCursor = cursor;
  // The display hears only of a change, so setting the same cursor repeatedly costs it nothing.
  if (DisplayBackend* display = displayBackend())
    if (cursor != old) display->setCursor(cursor);
  return old;
}

HCURSOR GetCursor(void) { return currentCursor; }
// Returns the count after the change: a first call with FALSE gives -1.
int ShowCursor(BOOL show) { return show ? ++cursorShowCount : --cursorShowCount; }
BOOL MessageBeep(UINT) {
  if (DisplayBackend* display = displayBackend()) display->beep();
  return TRUE;
}
UINT GetDoubleClickTime(void) { return 500; }
