// The scroll bar control class (SBS_HORZ, SBS_VERT), which sends WM_HSCROLL or WM_VSCROLL
// with the Windows codes when clicked, and the scroll arithmetic of the list controls. The
// scroll state and drawing are the window manager's (window_scrollbars.cpp).
#include <algorithm>

#include "control_common.h"
#include "user_scrollbar.h"

namespace win32 {

namespace {

// Clicks, keys and SBM_ messages reach scrollBarProc, which finds the window's ScrollBarState and
// picks a handler from kScrollBarHandlers. The click and key handlers only send a scroll code to
// the parent; they leave the position alone, so the thumb moves when the parent sets a new one.
// scrolledTopRow and scrolledLeftPixel serve the receiving side: they turn such a code into the
// offset a list should scroll to, and leave the limiting to their caller.
LRESULT onSetPos(HWND hwnd, ScrollBarState& state, UINT, WPARAM wParam, LPARAM lParam) {
  int old = state.info.nPos;
  state.info.nPos = static_cast<int>(wParam);
  clampScrollInfo(state.info);
  // lParam is the caller's redraw flag; without it the new position is stored but no repaint is
  // asked for here.
  if (lParam) InvalidateRect(hwnd, nullptr, TRUE);
  return old;
}

LRESULT onGetPos(HWND, ScrollBarState& state, UINT, WPARAM, LPARAM) {
  return state.info.nPos;
}

LRESULT onSetRange(HWND hwnd, ScrollBarState& state, UINT, WPARAM wParam, LPARAM lParam) {
  state.info.nMin = static_cast<int>(wParam);
  state.info.nMax = static_cast<int>(lParam);
  clampScrollInfo(state.info);
  InvalidateRect(hwnd, nullptr, TRUE);
  return state.info.nPos;
}

LRESULT onGetRange(HWND, ScrollBarState& state, UINT, WPARAM wParam, LPARAM lParam) {
  // Either pointer may be null, and that end of the range is then skipped.
  if (wParam) *reinterpret_cast<int*>(wParam) = state.info.nMin;
  if (lParam) *reinterpret_cast<int*>(lParam) = state.info.nMax;
  return 0;
}

LRESULT onSetScrollInfo(HWND hwnd, ScrollBarState&, UINT, WPARAM wParam, LPARAM lParam) {
  return SetScrollInfo(hwnd, SB_CTL, reinterpret_cast<LPCSCROLLINFO>(lParam), static_cast<BOOL>(wParam));
}

LRESULT onGetScrollInfo(HWND hwnd, ScrollBarState&, UINT, WPARAM, LPARAM lParam) {
  return GetScrollInfo(hwnd, SB_CTL, reinterpret_cast<LPSCROLLINFO>(lParam));
}

LRESULT onGetDlgCode(HWND, ScrollBarState&, UINT, WPARAM, LPARAM) {
  // Without this answer a dialog would use the arrow keys to move between controls, and onKeyDown
  // would not see them.
  return DLGC_WANTARROWS;
}

LRESULT onLButtonDown(HWND hwnd, ScrollBarState& state, UINT, WPARAM, LPARAM lParam) {
  bool vertical = GetWindowLongA(hwnd, GWL_STYLE) & SBS_VERT;
  RECT client;
  GetClientRect(hwnd, &client);
  // Mouse coordinates are signed 16-bit values: 0xFFFF must read as -1, not 65535.
  int along = vertical ? (SHORT)HIWORD(lParam) : (SHORT)LOWORD(lParam);
  int code = scrollCodeAt(along, vertical ? client.bottom : client.right, state.info);
  HWND parent = GetParent(hwnd);
  UINT scroll = vertical ? WM_VSCROLL : WM_HSCROLL;
  // The bar's handle in lParam tells the parent which control is scrolling; a window's own scroll
  // bars send null there. SendMessageA returns after the parent has handled the code, so
  // SB_ENDSCROLL comes second.
  SendMessageA(parent, scroll, MAKEWPARAM(code, 0), reinterpret_cast<LPARAM>(hwnd));
  SendMessageA(parent, scroll, MAKEWPARAM(SB_ENDSCROLL, 0), reinterpret_cast<LPARAM>(hwnd));
  return 0;
}

LRESULT onKeyDown(HWND hwnd, ScrollBarState&, UINT, WPARAM wParam, LPARAM) {
  bool vertical = GetWindowLongA(hwnd, GWL_STYLE) & SBS_VERT;
  // -1 stands for no scroll key, because 0 is a real code (SB_LINEUP).
  int code = -1;
  if (wParam == VK_UP || wParam == VK_LEFT) code = SB_LINEUP;
  if (wParam == VK_DOWN || wParam == VK_RIGHT) code = SB_LINEDOWN;
  if (wParam == VK_PRIOR) code = SB_PAGEUP;
  if (wParam == VK_NEXT) code = SB_PAGEDOWN;
  if (code >= 0) SendMessageA(GetParent(hwnd), vertical ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(code, 0), reinterpret_cast<LPARAM>(hwnd));
  return 0;
}

LRESULT onPaint(HWND hwnd, ScrollBarState& state, UINT, WPARAM, LPARAM) {
  bool vertical = GetWindowLongA(hwnd, GWL_STYLE) & SBS_VERT;
  return paintControl(hwnd, [&](HDC hdc) {
    RECT client;
    GetClientRect(hwnd, &client);
    drawScrollBar(hdc, client, state.info, vertical, IsWindowEnabled(hwnd));
  });
}

const MessageHandler<ScrollBarState> kScrollBarHandlers[] = {
    {SBM_SETPOS, onSetPos},
    {SBM_GETPOS, onGetPos},
    {SBM_SETRANGE, onSetRange},
    {SBM_SETRANGEREDRAW, onSetRange},
    {SBM_GETRANGE, onGetRange},
    {SBM_SETSCROLLINFO, onSetScrollInfo},
    {SBM_GETSCROLLINFO, onGetScrollInfo},
    {WM_GETDLGCODE, onGetDlgCode},
    {WM_LBUTTONDOWN, onLButtonDown},
    {WM_KEYDOWN, onKeyDown},
    {WM_ERASEBKGND, leaveBackgroundToPaint<ScrollBarState>},
    {WM_PAINT, onPaint},
};

}  // namespace

LRESULT CALLBACK scrollBarProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto s = controlState<ScrollBarState>(hwnd);
  // Handlers take the state by reference, so a window without one is answered here and runs none
  // of them.
  if (!s) return 0;
  return dispatchMessage(kScrollBarHandlers, hwnd, *s, message, wParam, lParam);
}

namespace {

// Where the thumb of the bar is while it is dragged (its position otherwise).
int trackPositionOf(HWND control, int bar) {
  // The position is asked for rather than read from the message, whose high word holds 16 bits:
  // row 70000 would arrive there as 4464.
  SCROLLINFO info{sizeof info, SIF_TRACKPOS, 0, 0, 0, 0, 0};
  GetScrollInfo(control, bar, &info);
  return info.nTrackPos;
}

}  // namespace

// The result is not limited to the list: SB_LINEUP at row 0 gives -1, and SB_BOTTOM gives count,
// one past the last row.
int scrolledTopRow(HWND control, UINT message, WPARAM wParam, int top, int page, int count) {
  if (message == WM_MOUSEWHEEL) {
    // Three rows a notch, as the desktop's default.
    int notches = static_cast<SHORT>(HIWORD(wParam)) / WHEEL_DELTA;
    // A positive delta means wheel up: from row 10, a delta of 120 gives row 7 and -240 gives row
    // 16.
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
    // SB_ENDSCROLL lands here and keeps the row.
    default: return top;
  }
}

int scrolledLeftPixel(HWND control, WPARAM wParam, int left, int step) {
  RECT client;
  GetClientRect(control, &client);
  switch (LOWORD(wParam)) {
    case SB_LINELEFT: return left - step;
    case SB_LINERIGHT: return left + step;
    // A page is the client width at the time of the call, so it follows a resize.
    case SB_PAGELEFT: return left - client.right;
    case SB_PAGERIGHT: return left + client.right;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: return trackPositionOf(control, SB_HORZ);
    default: return left;
  }
}

}  // namespace win32
