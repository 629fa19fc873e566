// Where a window is and whether it shows: rectangles in screen and client coordinates,
// moving, sizing, z-order, showing and enabling, with WM_WINDOWPOSCHANGING/CHANGED,
// WM_SHOWWINDOW and WM_ENABLE.
#include <algorithm>

#include "user_display.h"
#include "user_message_queue.h"
#include "user_window.h"

using namespace win32;

// Moves, sizes, shows, hides and enables windows, and converts between client and screen
// coordinates. Changes of place, order or visibility funnel into SetWindowPos: MoveWindow,
// BringWindowToTop, ShowWindow and SetWindowPlacement differ mainly in the flags they pass on. The
// state itself lives in the Window object as its rect and style bits, with z-order held in the
// parent's children list or the top-level list. Messages are sent synchronously in the middle of
// these operations, so a handler can alter or destroy the window, and the code looks the handle up
// again after the early ones. The desktop is answered separately because it is not in the window
// table.
BOOL GetWindowRect(HWND hwnd, LPRECT rect) {
  if (hwnd == GetDesktopWindow() && rect) {
    *rect = RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    return TRUE;
  }
  auto w = findWindow(hwnd);
  if (!w || !rect) return FALSE;
  *rect = windowRectOnScreen(*w);
  return TRUE;
}

BOOL GetClientRect(HWND hwnd, LPRECT rect) {
  if (hwnd == GetDesktopWindow() && rect) return GetWindowRect(hwnd, rect);
  auto w = findWindow(hwnd);
  if (!w || !rect) return FALSE;
  *rect = clientRectOf(*w);
  return TRUE;
}

// Sets up a temporary Window with the given styles and grows the rect by its insets, so that
// clientRectOf later gives back the size asked for. With WS_OVERLAPPEDWINDOW and a menu, (0, 0,
// 300, 200) becomes (-4, -41, 304, 204), whose client area is again 300 by 200.
BOOL AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL menu, DWORD exStyle) {
  if (!rect) return FALSE;
  Window probe;
  probe.style = style;
  probe.exStyle = exStyle;
  // A window that is neither child nor popup is overlapped and gets a caption even when the style
  // does not ask for one.
  if ((style & (WS_CHILD | WS_POPUP)) == 0) probe.style |= WS_CAPTION;
  // Any non-null value will do, because nonClientInsets tests the menu handle without using it.
  probe.menu = menu ? reinterpret_cast<HMENU>(1) : nullptr;
  // Scroll bars are left out of the result, so a caller that wants them has to add their size
  // itself.
  probe.style &= ~(WS_VSCROLL | WS_HSCROLL);
  RECT insets = nonClientInsets(probe);
  rect->left -= insets.left;
  rect->top -= insets.top;
  rect->right += insets.right;
  rect->bottom += insets.bottom;
  return TRUE;
}

BOOL AdjustWindowRect(LPRECT rect, DWORD style, BOOL menu) { return AdjustWindowRectEx(rect, style, menu, 0); }

BOOL ClientToScreen(HWND hwnd, LPPOINT point) {
  auto w = findWindow(hwnd);
  if (!w || !point) return FALSE;
  POINT origin = clientOriginOnScreen(*w);
  point->x += origin.x;
  point->y += origin.y;
  return TRUE;
}

BOOL ScreenToClient(HWND hwnd, LPPOINT point) {
  auto w = findWindow(hwnd);
  if (!w || !point) return FALSE;
  POINT origin = clientOriginOnScreen(*w);
  point->x -= origin.x;
  point->y -= origin.y;
  return TRUE;
}

// Both origins are resolved before any point is touched, so a bad handle leaves the array
// unchanged. Null and the desktop both mean screen coordinates. From origin (100, 50) to origin
// (30, 20), the point (5, 5) becomes (75, 35), and the result packs 70 in the low word and 30 in
// the high word.
int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count) {
  POINT fromOrigin{0, 0}, toOrigin{0, 0};
  if (from && from != GetDesktopWindow()) {
    auto w = findWindow(from);
    if (!w) return 0;
    fromOrigin = clientOriginOnScreen(*w);
  }
  if (to && to != GetDesktopWindow()) {
    auto w = findWindow(to);
    if (!w) return 0;
    toOrigin = clientOriginOnScreen(*w);
  }
  LONG dx = fromOrigin.x - toOrigin.x, dy = fromOrigin.y - toOrigin.y;
  for (UINT i = 0; points && i < count; ++i) {
    points[i].x += dx;
    points[i].y += dy;
  }
  // Two windows with the same origin give a valid result of 0. Clearing the error lets a caller
  // tell that from the failures above, where findWindow has set one.
  SetLastError(0);
  return MAKELONG(static_cast<WORD>(dx), static_cast<WORD>(dy));
}

BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
  auto w = findWindow(hwnd);
  if (!w) return FALSE;
  WINDOWPOS pos{hwnd, insertAfter, x, y, cx, cy, flags};
  // The ignored values are replaced with the current ones, so a WM_WINDOWPOSCHANGING handler sees
  // real numbers and the comparison below finds no change.
  if (flags & SWP_NOMOVE) {
    pos.x = w->rect.left;
    pos.y = w->rect.top;
  }
  if (flags & SWP_NOSIZE) {
    pos.cx = w->rect.right - w->rect.left;
    pos.cy = w->rect.bottom - w->rect.top;
  }
  if (!(flags & SWP_NOSENDCHANGING)) SendMessageA(hwnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
  // The handler may have destroyed the window. The shared_ptr still keeps the object alive, but
  // its handle is no longer valid.
  if (!peekWindow(hwnd)) return FALSE;
  // From here on pos is what counts, including whatever the handler changed in it. Negative sizes
  // become zero.
  RECT old = w->rect;
  RECT updated{pos.x, pos.y, pos.x + std::max(0, pos.cx), pos.y + std::max(0, pos.cy)};
  bool moved = updated.left != old.left || updated.top != old.top;
  bool sized = (updated.right - updated.left) != (old.right - old.left) || (updated.bottom - updated.top) != (old.bottom - old.top);
  bool redraw = !(pos.flags & SWP_NOREDRAW);
  bool wasVisible = w->style & WS_VISIBLE;
  // This has to come before the new rect is stored, while the window still reports the area it is
  // about to leave.
  if ((moved || sized) && wasVisible && redraw) invalidateParentArea(hwnd);
  w->rect = updated;
  if (!(pos.flags & SWP_NOZORDER)) {
    if (w->style & WS_CHILD) {
      if (auto parent = peekWindow(w->parent)) {
        auto& siblings = parent->children;
        // Children are stacked by their place in the parent's list, front on top, by the same rule
        // as placeTopLevel: remove first, then put an unknown insertAfter at the front. HWND_TOP
        // is not a list entry and so ends up there too.
        siblings.erase(std::remove(siblings.begin(), siblings.end(), hwnd), siblings.end());
        auto it = std::find(siblings.begin(), siblings.end(), pos.hwndInsertAfter);
        if (pos.hwndInsertAfter == HWND_BOTTOM) siblings.push_back(hwnd);
        else if (it == siblings.end()) siblings.insert(siblings.begin(), hwnd);
        else siblings.insert(it + 1, hwnd);
      }
    } else {
      placeTopLevel(hwnd, pos.hwndInsertAfter);
    }
  }
  if (pos.flags & SWP_SHOWWINDOW) w->style |= WS_VISIBLE;
  if (pos.flags & SWP_HIDEWINDOW) {
    if (wasVisible) invalidateParentArea(hwnd);
    w->style &= ~WS_VISIBLE;
  }
  // Only a change of size drops a top-level window's surface; a pure move keeps it.
  if (!(w->style & WS_CHILD) && sized) w->surface.reset();
  if ((w->style & WS_VISIBLE) && redraw && (moved || sized || (pos.flags & (SWP_SHOWWINDOW | SWP_FRAMECHANGED)) || !wasVisible))
    invalidateWindow(hwnd, nullptr, true, true);
  if (pos.flags & SWP_FRAMECHANGED) w->frameNeeded = true;
  // The flags are rebuilt to tell WM_WINDOWPOSCHANGED what really happened. A MoveWindow call that
  // keeps the size reports SWP_NOSIZE although the caller never passed it.
  pos.flags &= ~(SWP_NOMOVE | SWP_NOSIZE);
  if (!moved) pos.flags |= SWP_NOMOVE;
  if (!sized) pos.flags |= SWP_NOSIZE;
  SendMessageA(hwnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
  if (!(w->style & WS_CHILD))
    if (DisplayBackend* display = displayBackend()) display->windowChanged(hwnd);
  // Activation needs SWP_SHOWWINDOW from the caller, so just moving or restacking a window does
  // not activate it.
  if (!(flags & SWP_NOACTIVATE) && !(w->style & WS_CHILD) && (flags & SWP_SHOWWINDOW)) SetActiveWindow(hwnd);
  return TRUE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
  return SetWindowPos(hwnd, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

BOOL BringWindowToTop(HWND hwnd) { return SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }

// Returns whether the window was visible before, not whether the call worked.
BOOL ShowWindow(HWND hwnd, int command) {
  auto w = findWindow(hwnd);
  if (!w) return FALSE;
  bool wasVisible = w->style & WS_VISIBLE;
  bool show = command != SW_HIDE;
  // Sent only when visibility is about to change, and before the style bit does.
  if (show != wasVisible) SendMessageA(hwnd, WM_SHOWWINDOW, show, 0);
  if (!peekWindow(hwnd)) return wasVisible;
  UINT flags = SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER;
  switch (command) {
    case SW_HIDE:
      if (!wasVisible) return FALSE;
      flags |= SWP_HIDEWINDOW | SWP_NOACTIVATE;
      break;
    case SW_SHOWNOACTIVATE:
    case SW_SHOWNA:
    case SW_SHOWMINNOACTIVE:
      flags |= SWP_SHOWWINDOW | SWP_NOACTIVATE;
      break;
    case SW_MAXIMIZE: {
      w->style |= WS_MAXIMIZE;
      w->style &= ~WS_MINIMIZE;
      RECT area{};
      if (w->style & WS_CHILD) GetClientRect(w->parent, &area);
      else SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
      // The new rect is applied before the window is shown, so it first appears at its full size.
      // A child fills its parent's client area, other windows the work area.
      SetWindowPos(hwnd, nullptr, area.left, area.top, area.right - area.left, area.bottom - area.top, SWP_NOZORDER | SWP_NOACTIVATE);
      flags |= SWP_SHOWWINDOW;
      break;
    }
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
      w->style |= WS_MINIMIZE;
      flags |= SWP_SHOWWINDOW | SWP_NOACTIVATE;
      break;
    case SW_RESTORE:
      w->style &= ~(WS_MINIMIZE | WS_MAXIMIZE);
      flags |= SWP_SHOWWINDOW;
      break;
    default:
      flags |= SWP_SHOWWINDOW;
      break;
  }
  if (w->style & WS_CHILD) flags |= SWP_NOACTIVATE;
  // Without SWP_SHOWWINDOW, the call below neither activates nor repaints a window that is already
  // on screen just because it was shown again.
  if (show && wasVisible) flags &= ~SWP_SHOWWINDOW;
  SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, flags);
  if (!show) {
    ThreadQueue& q = currentQueue();
    // Focus must not stay in a hidden window or in one of its descendants. A hidden child hands it
    // to its parent, a top-level window to nobody.
    if (q.focus && (q.focus == hwnd || IsChild(hwnd, q.focus))) SetFocus((w->style & WS_CHILD) ? w->parent : nullptr);
    if (q.active == hwnd) {
      // Cleared first, so that no hidden window stays active when there is no visible owner to
      // take over.
      q.active = nullptr;
      if (w->owner && IsWindowVisible(w->owner)) SetActiveWindow(w->owner);
    }
  }
  return wasVisible;
}

BOOL IsWindowVisible(HWND hwnd) { return isVisibleToRoot(hwnd) ? TRUE : FALSE; }

// Looks at the window's own bit alone. A control in a disabled parent still counts as enabled,
// unlike visibility, which depends on the whole chain.
BOOL IsWindowEnabled(HWND hwnd) {
  auto w = peekWindow(hwnd);
  return w && !(w->style & WS_DISABLED) ? TRUE : FALSE;
}

BOOL IsIconic(HWND hwnd) {
  auto w = peekWindow(hwnd);
  return w && (w->style & WS_MINIMIZE) ? TRUE : FALSE;
}

BOOL IsZoomed(HWND hwnd) {
  auto w = peekWindow(hwnd);
  return w && (w->style & WS_MAXIMIZE) ? TRUE : FALSE;
}

// The result is the earlier state: TRUE if the window was disabled before. Asking for the state it
// already has sends no message and repaints nothing.
BOOL EnableWindow(HWND hwnd, BOOL enable) {
  auto w = findWindow(hwnd);
  if (!w) return FALSE;
  BOOL wasDisabled = (w->style & WS_DISABLED) ? TRUE : FALSE;
  if (bool(enable) == !wasDisabled) return wasDisabled;
  if (enable) {
    w->style &= ~WS_DISABLED;
  } else {
    w->style |= WS_DISABLED;
    ThreadQueue& q = currentQueue();
    // Focus and capture are given up before WM_ENABLE goes out, so the handler already sees a
    // window without input.
    if (q.focus && (q.focus == hwnd || IsChild(hwnd, q.focus))) SetFocus(nullptr);
    if (q.capture == hwnd) ReleaseCapture();
  }
  SendMessageA(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
  if (!(w->style & WS_CHILD))
    if (DisplayBackend* display = displayBackend()) display->windowChanged(hwnd);
  if (IsWindowVisible(hwnd)) InvalidateRect(hwnd, nullptr, TRUE);
  return wasDisabled;
}

BOOL GetWindowPlacement(HWND hwnd, WINDOWPLACEMENT* placement) {
  auto w = findWindow(hwnd);
  if (!w || !placement) return FALSE;
  placement->flags = 0;
  // The order decides: a hidden window reports SW_HIDE even if it is minimized, and a minimized
  // one hides its maximized bit.
  placement->showCmd = !(w->style & WS_VISIBLE) ? SW_HIDE
                       : (w->style & WS_MINIMIZE) ? SW_SHOWMINIMIZED
                       : (w->style & WS_MAXIMIZE) ? SW_SHOWMAXIMIZED
                                                  : SW_SHOWNORMAL;
  placement->ptMinPosition = POINT{-1, -1};
  placement->ptMaxPosition = POINT{-1, -1};
  placement->rcNormalPosition = w->rect;
  return TRUE;
}

BOOL SetWindowPlacement(HWND hwnd, const WINDOWPLACEMENT* placement) {
  if (!placement) return FALSE;
  const RECT& r = placement->rcNormalPosition;
  // The rect goes in before the show command, because SW_SHOWMAXIMIZED sets a rect of its own that
  // a later move would overwrite.
  if (!MoveWindow(hwnd, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE)) return FALSE;
  ShowWindow(hwnd, static_cast<int>(placement->showCmd));
  return TRUE;
}

// The point is in the parent's client coordinates, and the comparison is made on the screen.
// Children are tried from the top down, hidden and disabled ones included. A point inside the
// client area that hits no child gives the parent, and one outside gives null.
HWND ChildWindowFromPoint(HWND parent, POINT point) {
  auto w = findWindow(parent);
  if (!w) return nullptr;
  RECT client = clientRectOf(*w);
  if (!PtInRect(&client, point)) return nullptr;
  POINT screen = point;
  ClientToScreen(parent, &screen);
  for (HWND child : w->children) {
    auto c = peekWindow(child);
    if (!c) continue;
    RECT r = windowRectOnScreen(*c);
    if (PtInRect(&r, screen)) return child;
  }
  return parent;
}
