// Mouse input: finding the window under a screen point by WM_NCHITTEST, and turning a move,
// a button or the wheel into the input messages a window system queues (user_input.h). Input is
// fed on the thread that owns the windows.
#include <cstdlib>

#include "user_input.h"
#include "user_message_queue.h"
#include "user_window.h"

namespace win32 {
namespace {

// The button state, double-click record and non-client tracker that the functions below share.
// buttons is indexed by the MouseButton value, and keyFlags reads index 0 as left, 1 as right and
// 2 as middle, so the enumerators must keep that order.
struct MouseState {
  bool buttons[3] = {};
  // The last press, for double clicks.
  HWND lastWindow = nullptr;
  UINT lastMessage = 0;
  POINT lastPoint{};
  DWORD lastTime = 0;
  // Set when the last press completed a double click, so a third quick press counts as a new first
  // click instead of a second double.
  bool lastWasDouble = false;
  // A window holding the mouse for its non-client area.
  HWND tracker = nullptr;
  LRESULT trackedHit = HTNOWHERE;
};

MouseState& mouse() {
  static thread_local MouseState state;
  return state;
}

WPARAM keyFlags() {
  WPARAM keys = 0;
  if (mouse().buttons[0]) keys |= MK_LBUTTON;
  if (mouse().buttons[1]) keys |= MK_RBUTTON;
  if (mouse().buttons[2]) keys |= MK_MBUTTON;
  if (keyHeld(VK_SHIFT)) keys |= MK_SHIFT;
  if (keyHeld(VK_CONTROL)) keys |= MK_CONTROL;
  return keys;
}

// Keeps the low 16 bits of both coordinates. An x of -5, left of the primary screen, becomes
// 0xFFFB and reads back as -5 when the receiver takes the word as signed.
LPARAM packPoint(POINT p) { return MAKELPARAM(static_cast<WORD>(p.x), static_cast<WORD>(p.y)); }

// The topmost visible, enabled child under the point that does not let it through, searched
// from `parent`'s children down; HTTRANSPARENT hands the point to the windows beneath.
HWND childAt(HWND parent, POINT screen, LRESULT* hit) {
  auto p = peekWindow(parent);
  if (!p) return nullptr;
  // Copied because the hit test sent below runs window code, which may create, destroy or reorder
  // children during the loop.
  std::vector<HWND> children = p->children;
  for (HWND child : children) {
    auto c = peekWindow(child);
    if (!c || !(c->style & WS_VISIBLE) || (c->style & WS_DISABLED)) continue;
    RECT r = windowRectOnScreen(*c);
    if (!PtInRect(&r, screen)) continue;
    POINT origin = clientOriginOnScreen(*c);
    RECT client = clientRectOf(*c);
    OffsetRect(&client, origin.x, origin.y);
    if (PtInRect(&client, screen))
      if (HWND deeper = childAt(child, screen, hit)) return deeper;
    // Reached when no deeper child took the point, or when the point lies on this child's own
    // frame.
    LRESULT code = SendMessageA(child, WM_NCHITTEST, 0, packPoint(screen));
    if (code == HTTRANSPARENT) continue;
    *hit = code;
    return child;
  }
  return nullptr;
}

void post(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) { postInputMessage(hwnd, message, wParam, lParam); }

// Relies on the message numbers running down, up, double for each button, and on the non-client
// block having the same layout. A right double click on a frame gives 0x204 - 0x201 + 0xA1 + 2 =
// 0xA6, WM_NCRBUTTONDBLCLK.
UINT buttonMessage(MouseButton button, int kind /* 0 down, 1 up, 2 double */, bool nonClient) {
  UINT base = button == MouseButton::left ? WM_LBUTTONDOWN : button == MouseButton::right ? WM_RBUTTONDOWN : WM_MBUTTONDOWN;
  if (nonClient) base = base - WM_LBUTTONDOWN + WM_NCLBUTTONDOWN;
  return base + kind;
}

// Compares a press with the one before and then records it, so call it once per press and not for
// releases.
bool isDoubleClick(HWND target, UINT downMessage, POINT screen, DWORD time) {
  MouseState& m = mouse();
  // The unsigned subtraction stays right when the tick count wraps past zero. The distance allowed
  // is half the metric to either side: with a metric of 4, a shift of 2 pixels still matches and 3
  // does not.
  bool same = m.lastWindow == target && m.lastMessage == downMessage && !m.lastWasDouble &&
              time - m.lastTime <= GetDoubleClickTime() && std::abs(screen.x - m.lastPoint.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
              std::abs(screen.y - m.lastPoint.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
  m.lastWindow = target;
  m.lastMessage = downMessage;
  m.lastPoint = screen;
  m.lastTime = time;
  m.lastWasDouble = same;
  return same;
}

}  // namespace

// The first window that accepts the point wins, so the top-level list has to run from front to
// back. hit may be null.
HWND windowAtPoint(POINT screen, LRESULT* hit) {
  LRESULT code = HTNOWHERE;
  for (HWND top : allTopLevelWindows()) {
    auto w = peekWindow(top);
    if (!w || !(w->style & WS_VISIBLE)) continue;
    RECT r = windowRectOnScreen(*w);
    if (!PtInRect(&r, screen)) continue;
    if (w->style & WS_DISABLED) {
      // A window disabled under a modal dialog takes nothing.
      if (hit) *hit = HTERROR;
      return top;
    }
    POINT origin = clientOriginOnScreen(*w);
    RECT client = clientRectOf(*w);
    OffsetRect(&client, origin.x, origin.y);
    if (PtInRect(&client, screen))
      if (HWND child = childAt(top, screen, &code)) {
        if (hit) *hit = code;
        return child;
      }
    code = SendMessageA(top, WM_NCHITTEST, 0, packPoint(screen));
    if (code == HTTRANSPARENT) continue;
    if (hit) *hit = code;
    return top;
  }
  return nullptr;
}

void trackNonClient(HWND hwnd, LRESULT hit) {
  mouse().tracker = hwnd;
  mouse().trackedHit = hit;
}

void endNonClientTracking() {
  mouse().tracker = nullptr;
  mouse().trackedHit = HTNOWHERE;
}

HWND nonClientTracker(LRESULT* hit) {
  MouseState& m = mouse();
  // A tracker destroyed meanwhile is dropped before its hit code is read, so the caller then gets
  // null and HTNOWHERE.
  if (m.tracker && !peekWindow(m.tracker)) endNonClientTracking();
  if (hit) *hit = m.trackedHit;
  return m.tracker;
}

void mouseMove(POINT screen) {
  SetCursorPos(screen.x, screen.y);
  if (mouseLeaveTracked()) {
    LRESULT over = HTNOWHERE;
    noteMouseOver(windowAtPoint(screen, &over), over);
  }
  // The non-client tracker comes before the capture window, and both come before the hit test, so
  // a drag keeps its target when the pointer leaves the window.
  if (HWND tracker = nonClientTracker(nullptr)) {
    post(tracker, WM_NCMOUSEMOVE, static_cast<WPARAM>(nonClientHitTest(tracker, screen)), packPoint(screen));
    return;
  }
  if (HWND capture = GetCapture()) {
    POINT client = screen;
    ScreenToClient(capture, &client);
    post(capture, WM_MOUSEMOVE, keyFlags(), packPoint(client));
    return;
  }
  LRESULT hit = HTNOWHERE;
  HWND target = windowAtPoint(screen, &hit);
  if (!target) return;
  SendMessageA(target, WM_SETCURSOR, reinterpret_cast<WPARAM>(target), MAKELPARAM(static_cast<WORD>(hit), WM_MOUSEMOVE));
  // A disabled window gets the cursor message but no move. The cursor handler may also have
  // destroyed the target.
  if (hit == HTERROR || !IsWindow(target)) return;
  if (hit == HTCLIENT) {
    POINT client = screen;
    ScreenToClient(target, &client);
    post(target, WM_MOUSEMOVE, keyFlags(), packPoint(client));
  } else {
    post(target, WM_NCMOUSEMOVE, static_cast<WPARAM>(hit), packPoint(screen));
  }
}

void mouseButton(MouseButton button, bool down, POINT screen, DWORD time) {
  SetCursorPos(screen.x, screen.y);
  // Updated before keyFlags runs, so a press carries its own button's flag and a release does not.
  // Shift with the left button gives 5 on the press and 4 on the release.
  mouse().buttons[static_cast<int>(button)] = down;
  if (HWND tracker = nonClientTracker(nullptr)) {
    if (button == MouseButton::left && !down)
      post(tracker, WM_NCLBUTTONUP, static_cast<WPARAM>(nonClientHitTest(tracker, screen)), packPoint(screen));
    return;
  }
  if (HWND capture = GetCapture()) {
    POINT client = screen;
    ScreenToClient(capture, &client);
    UINT message = buttonMessage(button, down ? 0 : 1, false);
    // Testing down first keeps releases out of the double-click record.
    if (down && isDoubleClick(capture, message, screen, time) && (GetClassLongA(capture, GCL_STYLE) & CS_DBLCLKS))
      message = buttonMessage(button, 2, false);
    post(capture, message, keyFlags(), packPoint(client));
    return;
  }
  LRESULT hit = HTNOWHERE;
  HWND target = windowAtPoint(screen, &hit);
  if (!target) return;
  bool nonClient = hit != HTCLIENT;
  UINT message = buttonMessage(button, down ? 0 : 1, nonClient);
  SendMessageA(target, WM_SETCURSOR, reinterpret_cast<WPARAM>(target), MAKELPARAM(static_cast<WORD>(hit), message));
  if (hit == HTERROR) {
    if (down) MessageBeep(0);
    return;
  }
  if (!IsWindow(target)) return;
  if (down) {
    HWND top = GetAncestor(target, GA_ROOT);
    LRESULT answer = SendMessageA(target, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(top), MAKELPARAM(static_cast<WORD>(hit), message));
    if ((answer == MA_ACTIVATE || answer == MA_ACTIVATEANDEAT) && IsWindow(top) && GetActiveWindow() != top) SetActiveWindow(top);
    // An "eat" answer drops the press after activation has been handled, and it is not recorded as
    // a first click.
    if (answer == MA_ACTIVATEANDEAT || answer == MA_NOACTIVATEANDEAT || !IsWindow(target)) return;
    bool doubled = isDoubleClick(target, message, screen, time);
    // Non-client double clicks do not depend on the class style; client ones need CS_DBLCLKS.
    if (doubled && (nonClient || (GetClassLongA(target, GCL_STYLE) & CS_DBLCLKS))) message = buttonMessage(button, 2, nonClient);
  }
  if (nonClient) {
    post(target, message, static_cast<WPARAM>(hit), packPoint(screen));
  } else {
    POINT client = screen;
    ScreenToClient(target, &client);
    post(target, message, keyFlags(), packPoint(client));
  }
}

void mouseWheel(int delta, POINT screen) {
  SetCursorPos(screen.x, screen.y);
  // The wheel goes to the focus window, or else to the active one, wherever the pointer is.
  HWND target = GetFocus();
  if (!target) target = GetActiveWindow();
  if (!target) return;
  post(target, WM_MOUSEWHEEL, MAKEWPARAM(static_cast<WORD>(keyFlags()), static_cast<WORD>(static_cast<SHORT>(delta))), packPoint(screen));
}

}  // namespace win32

using namespace win32;

HWND WindowFromPoint(POINT point) { return windowAtPoint(point, nullptr); }
