// The scroll bar control class (SBS_HORZ, SBS_VERT), which sends WM_HSCROLL or WM_VSCROLL
// with the Windows codes when clicked, and the scroll arithmetic of the list controls. The
// scroll state and drawing are the window manager's (window_scrollbars.cpp).
#include <algorithm>

#include "control_common.h"
#include "user_scrollbar.h"

namespace win32 {

LRESULT CALLBACK scrollBarProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto s = controlState<ScrollBarState>(hwnd);
  if (!s) return 0;
  bool vertical = GetWindowLongA(hwnd, GWL_STYLE) & SBS_VERT;
  switch (message) {
    case SBM_SETPOS: {
      int old = s->info.nPos;
      s->info.nPos = static_cast<int>(wParam);
      clampScrollInfo(s->info);
      if (lParam) InvalidateRect(hwnd, nullptr, TRUE);
      return old;
    }
    case SBM_GETPOS: return s->info.nPos;
    case SBM_SETRANGE:
    case SBM_SETRANGEREDRAW:
      s->info.nMin = static_cast<int>(wParam);
      s->info.nMax = static_cast<int>(lParam);
      clampScrollInfo(s->info);
      InvalidateRect(hwnd, nullptr, TRUE);
      return s->info.nPos;
    case SBM_GETRANGE:
      if (wParam) *reinterpret_cast<int*>(wParam) = s->info.nMin;
      if (lParam) *reinterpret_cast<int*>(lParam) = s->info.nMax;
      return 0;
    case SBM_SETSCROLLINFO: return SetScrollInfo(hwnd, SB_CTL, reinterpret_cast<LPCSCROLLINFO>(lParam), static_cast<BOOL>(wParam));
    case SBM_GETSCROLLINFO: return GetScrollInfo(hwnd, SB_CTL, reinterpret_cast<LPSCROLLINFO>(lParam));
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case WM_LBUTTONDOWN: {
      RECT client;
      GetClientRect(hwnd, &client);
      int along = vertical ? (SHORT)HIWORD(lParam) : (SHORT)LOWORD(lParam);
      int code = scrollCodeAt(along, vertical ? client.bottom : client.right, s->info);
      HWND parent = GetParent(hwnd);
      UINT scroll = vertical ? WM_VSCROLL : WM_HSCROLL;
      SendMessageA(parent, scroll, MAKEWPARAM(code, 0), reinterpret_cast<LPARAM>(hwnd));
      SendMessageA(parent, scroll, MAKEWPARAM(SB_ENDSCROLL, 0), reinterpret_cast<LPARAM>(hwnd));
      return 0;
    }
    case WM_KEYDOWN: {
      int code = -1;
      if (wParam == VK_UP || wParam == VK_LEFT) code = SB_LINEUP;
      if (wParam == VK_DOWN || wParam == VK_RIGHT) code = SB_LINEDOWN;
      if (wParam == VK_PRIOR) code = SB_PAGEUP;
      if (wParam == VK_NEXT) code = SB_PAGEDOWN;
      if (code >= 0) SendMessageA(GetParent(hwnd), vertical ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(code, 0), reinterpret_cast<LPARAM>(hwnd));
      return 0;
    }
    case WM_ERASEBKGND: return 1;
    case WM_PAINT:
      return paintControl(hwnd, [&](HDC hdc) {
        RECT client;
        GetClientRect(hwnd, &client);
        drawScrollBar(hdc, client, s->info, vertical, IsWindowEnabled(hwnd));
      });
    default: return DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

namespace {

// Where the thumb of the bar is while it is dragged (its position otherwise).
int trackPositionOf(HWND control, int bar) {
  SCROLLINFO info{sizeof info, SIF_TRACKPOS, 0, 0, 0, 0, 0};
  GetScrollInfo(control, bar, &info);
  return info.nTrackPos;
}

}  // namespace

int scrolledTopRow(HWND control, UINT message, WPARAM wParam, int top, int page, int count) {
  if (message == WM_MOUSEWHEEL) {
    // Three rows a notch, as the desktop's default.
    int notches = static_cast<SHORT>(HIWORD(wParam)) / WHEEL_DELTA;
    return top - 3 * notches;
  }
  switch (LOWORD(wParam)) {
    case SB_LINEUP: return top - 1;
    case SB_LINEDOWN: return top + 1;
    case SB_PAGEUP: return top - page;
    case SB_PAGEDOWN: return top + page;
    case SB_TOP: return 0;
    case SB_BOTTOM: return count;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: return trackPositionOf(control, SB_VERT);
    default: return top;
  }
}

int scrolledLeftPixel(HWND control, WPARAM wParam, int left, int step) {
  RECT client;
  GetClientRect(control, &client);
  switch (LOWORD(wParam)) {
    case SB_LINELEFT: return left - step;
    case SB_LINERIGHT: return left + step;
    case SB_PAGELEFT: return left - client.right;
    case SB_PAGERIGHT: return left + client.right;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: return trackPositionOf(control, SB_HORZ);
    default: return left;
  }
}

}  // namespace win32
