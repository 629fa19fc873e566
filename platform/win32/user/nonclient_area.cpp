// The non-client area as the mouse meets it: where the caption, close box, menu bar and a
// window's own scroll bars lie (the same places paintNonClient draws them), the hit-test codes of
// WM_NCHITTEST, and what the default window procedure does with presses there: the close box
// closes on release over it, a scroll bar scrolls (its thumb drags with SB_THUMBTRACK), the menu
// bar opens its menu, the caption moves the window (and a double click on it maximizes).
#include <cstring>

#include "user_input.h"
#include "user_window.h"

namespace win32 {
namespace {

constexpr int kMenuBarHeight = 19;
constexpr int kScrollBarWidth = 17;

struct ScrollDrag {
  HWND hwnd = nullptr;
  int bar = SB_VERT;
  bool thumb = false;
  int grab = 0;  // pixels from the thumb's start to where it was pressed
  int position = 0;
};

ScrollDrag& drag() {
  static thread_local ScrollDrag d;
  return d;
}

// A window moved by its caption: where the mouse was pressed, and where the window was.
struct CaptionDrag {
  HWND hwnd = nullptr;
  POINT pressed{};
  RECT start{};
};

CaptionDrag& moving() {
  static thread_local CaptionDrag d;
  return d;
}

bool scrollsItself(const Window& w) {
  // A combo box's scroll styles belong to its dropped list.
  return !(w.windowClass && strcasecmp(w.windowClass->name.c_str(), "ComboBox") == 0);
}

POINT toWindow(const Window& w, POINT screen) {
  RECT r = windowRectOnScreen(w);
  return POINT{screen.x - r.left, screen.y - r.top};
}

// How far along its bar (and how long the bar is) a window point lies.
void alongBar(const NonClientParts& parts, int bar, POINT p, int* along, int* length) {
  const RECT& r = bar == SB_VERT ? parts.verticalBar : parts.horizontalBar;
  *along = bar == SB_VERT ? p.y - r.top : p.x - r.left;
  *length = bar == SB_VERT ? r.bottom - r.top : r.right - r.left;
}

void sendScroll(HWND hwnd, int bar, int code, int position = 0) {
  SendMessageA(hwnd, bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(code, position), 0);
}

}  // namespace

NonClientParts nonClientParts(const Window& w) {
  NonClientParts parts;
  RECT r{0, 0, w.rect.right - w.rect.left, w.rect.bottom - w.rect.top};
  parts.window = r;
  int frame = 0;
  if (w.style & WS_THICKFRAME) frame = 4;
  else if ((w.style & WS_DLGFRAME) || (w.exStyle & WS_EX_DLGMODALFRAME)) frame = 3;
  else if (w.style & WS_BORDER) frame = 1;
  InflateRect(&r, -frame, -frame);
  if ((w.style & WS_CAPTION) == WS_CAPTION) {
    int height = (w.exStyle & WS_EX_TOOLWINDOW) ? 15 : 18;
    parts.caption = RECT{r.left, r.top, r.right, r.top + height - 1};
    if (w.style & WS_SYSMENU)
      parts.closeBox = RECT{parts.caption.right - 18, parts.caption.top + 2, parts.caption.right - 2, parts.caption.bottom - 2};
    r.top += height;
  }
  if (w.menu && !(w.style & WS_CHILD)) {
    parts.menuBar = RECT{r.left, r.top, r.right, r.top + kMenuBarHeight};
    r.top += kMenuBarHeight;
  }
  int edge = ((w.exStyle & WS_EX_CLIENTEDGE) ? 2 : 0) + ((w.exStyle & WS_EX_STATICEDGE) ? 1 : 0);
  InflateRect(&r, -edge, -edge);
  bool vertical = scrollsItself(w) && (w.style & WS_VSCROLL), horizontal = scrollsItself(w) && (w.style & WS_HSCROLL);
  if (vertical) parts.verticalBar = RECT{r.right - kScrollBarWidth, r.top, r.right, r.bottom - (horizontal ? kScrollBarWidth : 0)};
  if (horizontal) parts.horizontalBar = RECT{r.left, r.bottom - kScrollBarWidth, r.right - (vertical ? kScrollBarWidth : 0), r.bottom};
  if (vertical) r.right -= kScrollBarWidth;
  if (horizontal) r.bottom -= kScrollBarWidth;
  parts.client = r;
  return parts;
}

LRESULT nonClientHitTest(HWND hwnd, POINT screen) {
  auto w = peekWindow(hwnd);
  if (!w) return HTNOWHERE;
  NonClientParts parts = nonClientParts(*w);
  POINT p = toWindow(*w, screen);
  if (!PtInRect(&parts.window, p)) return HTNOWHERE;
  if (PtInRect(&parts.client, p)) return HTCLIENT;
  if (PtInRect(&parts.closeBox, p)) return HTCLOSE;
  if (PtInRect(&parts.caption, p)) return HTCAPTION;
  if (PtInRect(&parts.menuBar, p)) return HTMENU;
  if (PtInRect(&parts.verticalBar, p)) return HTVSCROLL;
  if (PtInRect(&parts.horizontalBar, p)) return HTHSCROLL;
  return HTBORDER;
}

LRESULT nonClientMouse(HWND hwnd, UINT message, WPARAM hit, POINT screen) {
  auto w = peekWindow(hwnd);
  if (!w) return 0;
  LRESULT tracked = HTNOWHERE;
  bool tracking = nonClientTracker(&tracked) == hwnd;
  switch (message) {
    case WM_NCLBUTTONDOWN:
      if (hit == HTCLOSE) {
        trackNonClient(hwnd, HTCLOSE);
      } else if (hit == HTVSCROLL || hit == HTHSCROLL) {
        if (!IsWindowEnabled(hwnd)) return 0;
        int bar = hit == HTVSCROLL ? SB_VERT : SB_HORZ;
        int along, length, thumbStart = 0;
        alongBar(nonClientParts(*w), bar, toWindow(*w, screen), &along, &length);
        int part = scrollBarPartAt(hwnd, bar, along, length, &thumbStart);
        if (part < 0) return 0;
        drag() = ScrollDrag{hwnd, bar, part == SB_THUMBTRACK, along - thumbStart, GetScrollPos(hwnd, bar)};
        trackNonClient(hwnd, static_cast<LRESULT>(hit));
        if (part != SB_THUMBTRACK) sendScroll(hwnd, bar, part);
      } else if (hit == HTMENU) {
        trackMenuBarByMouse(hwnd, screen);
      } else if (hit == HTCAPTION && !(w->style & WS_MAXIMIZE)) {
        moving() = CaptionDrag{hwnd, screen, w->rect};
        trackNonClient(hwnd, HTCAPTION);
      }
      return 0;
    case WM_NCLBUTTONDBLCLK:
      // A caption's double click maximizes a window that can be, or restores it.
      if (hit == HTCAPTION && (w->style & WS_MAXIMIZEBOX))
        SendMessageA(hwnd, WM_SYSCOMMAND, (w->style & WS_MAXIMIZE) ? SC_RESTORE : SC_MAXIMIZE, MAKELPARAM(screen.x, screen.y));
      return 0;
    case WM_NCMOUSEMOVE:
      if (tracking && tracked == HTCAPTION && moving().hwnd == hwnd) {
        const CaptionDrag& m = moving();
        SetWindowPos(hwnd, nullptr, m.start.left + screen.x - m.pressed.x, m.start.top + screen.y - m.pressed.y, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      }
      if (tracking && drag().hwnd == hwnd && drag().thumb) {
        int along, length;
        alongBar(nonClientParts(*w), drag().bar, toWindow(*w, screen), &along, &length);
        int position = scrollBarPosAt(hwnd, drag().bar, along - drag().grab, length);
        if (position != drag().position) {
          drag().position = position;
          setThumbTrackPosition(hwnd, drag().bar, position);
          sendScroll(hwnd, drag().bar, SB_THUMBTRACK, position);
        }
      }
      return 0;
    case WM_NCLBUTTONUP:
      if (!tracking) return 0;
      endNonClientTracking();
      if (tracked == HTCAPTION) {
        moving() = CaptionDrag{};
      } else if (tracked == HTCLOSE) {
        if (nonClientHitTest(hwnd, screen) == HTCLOSE)
          SendMessageA(hwnd, WM_SYSCOMMAND, SC_CLOSE, MAKELPARAM(screen.x, screen.y));
      } else if (drag().hwnd == hwnd) {
        ScrollDrag done = drag();
        drag() = ScrollDrag{};
        if (done.thumb) sendScroll(hwnd, done.bar, SB_THUMBPOSITION, done.position);
        setThumbTrackPosition(nullptr, SB_VERT, 0);
        sendScroll(hwnd, done.bar, SB_ENDSCROLL);
      }
      return 0;
    default:
      return 0;
  }
}

}  // namespace win32
