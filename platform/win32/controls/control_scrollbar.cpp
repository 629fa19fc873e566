// Scroll bars: the scroll bar control class (SBS_HORZ, SBS_VERT) and the scroll bars of any
// window with WS_HSCROLL or WS_VSCROLL, drawn in its non-client area; both send WM_HSCROLL or
// WM_VSCROLL with the Windows codes when clicked.
#include <algorithm>

#include "control_common.h"

namespace win32 {
namespace {

struct ScrollBarState : ControlBase {
  SCROLLINFO info{sizeof(SCROLLINFO), SIF_ALL, 0, 100, 0, 0, 0};
};

void clampInfo(SCROLLINFO& info) {
  int maxPos = info.nMax - std::max(0, static_cast<int>(info.nPage) - 1);
  info.nPos = std::max(info.nMin, std::min(info.nPos, std::max(info.nMin, maxPos)));
}

// Where the thumb lies along a bar `length` pixels long: false when the bar has no thumb.
bool thumbSpan(const SCROLLINFO& info, int length, int* start, int* size) {
  int arrow = std::min(17, length / 2);
  int track = length - 2 * arrow;
  int range = info.nMax - info.nMin + 1;
  if (track <= 8 || range <= 0 || static_cast<int>(info.nPage) >= range) return false;
  int thumb = info.nPage ? std::max(8, static_cast<int>(static_cast<long long>(track) * info.nPage / range)) : std::min(17, track);
  int room = range - std::max(1, static_cast<int>(info.nPage));
  int offset = room > 0 ? static_cast<int>(static_cast<long long>(track - thumb) * (info.nPos - info.nMin) / room) : 0;
  *start = arrow + offset;
  *size = thumb;
  return true;
}

void drawBar(HDC hdc, const RECT& r, const SCROLLINFO& info, bool vertical, bool enabled) {
  FillRect(hdc, &r, GetSysColorBrush(COLOR_SCROLLBAR));
  int length = vertical ? r.bottom - r.top : r.right - r.left;
  int arrow = std::min<int>(17, length / 2);
  RECT first = r, second = r;
  if (vertical) first.bottom = r.top + arrow, second.top = r.bottom - arrow;
  else first.right = r.left + arrow, second.left = r.right - arrow;
  UINT inactive = enabled ? 0 : DFCS_INACTIVE;
  DrawFrameControl(hdc, &first, DFC_SCROLL, (vertical ? DFCS_SCROLLUP : DFCS_SCROLLLEFT) | inactive);
  DrawFrameControl(hdc, &second, DFC_SCROLL, (vertical ? DFCS_SCROLLDOWN : DFCS_SCROLLRIGHT) | inactive);
  int start, thumb;
  if (!enabled || !thumbSpan(info, length, &start, &thumb)) return;
  RECT t = vertical ? RECT{r.left, r.top + start, r.right, r.top + start + thumb}
                    : RECT{r.left + start, r.top, r.left + start + thumb, r.bottom};
  DrawFrameControl(hdc, &t, DFC_BUTTON, DFCS_BUTTONPUSH);
}

// The scroll code a click at `along` (pixels from the bar's start) makes.
int codeAt(int along, int length, const SCROLLINFO& info) {
  int arrow = std::min(17, length / 2);
  if (along < arrow) return SB_LINEUP;
  if (along >= length - arrow) return SB_LINEDOWN;
  int track = length - 2 * arrow;
  int range = std::max(1, info.nMax - info.nMin + 1 - std::max(1, static_cast<int>(info.nPage)));
  int thumbAt = arrow + static_cast<int>(static_cast<long long>(track) * (info.nPos - info.nMin) / range);
  return along < thumbAt ? SB_PAGEUP : SB_PAGEDOWN;
}

SCROLLINFO* infoOf(HWND hwnd, int bar) {
  if (bar == SB_CTL) {
    auto s = controlState<ScrollBarState>(hwnd);
    return s ? &s->info : nullptr;
  }
  auto w = findWindow(hwnd);
  if (!w || (bar != SB_HORZ && bar != SB_VERT)) return nullptr;
  SCROLLINFO& info = w->scroll[bar];
  if (!info.cbSize) info = SCROLLINFO{sizeof(SCROLLINFO), SIF_ALL, 0, 100, 0, 0, 0};
  return &info;
}

void redrawBar(HWND hwnd, int bar) {
  if (bar == SB_CTL) {
    InvalidateRect(hwnd, nullptr, TRUE);
    return;
  }
  RedrawWindow(hwnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
}

// The thumb being dragged: its position is the track position until the button goes up.
struct ThumbDrag {
  HWND hwnd = nullptr;
  int bar = SB_VERT;
  int position = 0;
};
thread_local ThumbDrag thumbDrag;

}  // namespace

void setThumbTrackPosition(HWND hwnd, int bar, int position) { thumbDrag = ThumbDrag{hwnd, bar, position}; }

int scrollBarPartAt(HWND hwnd, int bar, int along, int length, int* thumbStart) {
  SCROLLINFO* info = infoOf(hwnd, bar);
  if (!info) return -1;
  int start, size;
  if (thumbSpan(*info, length, &start, &size) && along >= start && along < start + size) {
    if (thumbStart) *thumbStart = start;
    return SB_THUMBTRACK;
  }
  return codeAt(along, length, *info);
}

int scrollBarPosAt(HWND hwnd, int bar, int thumbStart, int length) {
  SCROLLINFO* info = infoOf(hwnd, bar);
  int start, size;
  if (!info || !thumbSpan(*info, length, &start, &size)) return info ? info->nPos : 0;
  int arrow = std::min(17, length / 2);
  int travel = length - 2 * arrow - size;
  int room = info->nMax - info->nMin + 1 - std::max(1, static_cast<int>(info->nPage));
  if (travel <= 0 || room <= 0) return info->nPos;
  int offset = std::max(0, std::min(travel, thumbStart - arrow));
  return info->nMin + static_cast<int>((static_cast<long long>(offset) * room + travel / 2) / travel);
}

void drawWindowScrollBars(HDC hdc, Window& w, const RECT& inner) {
  bool vertical = w.style & WS_VSCROLL, horizontal = w.style & WS_HSCROLL;
  if (vertical) {
    RECT r{inner.right - 17, inner.top, inner.right, inner.bottom - (horizontal ? 17 : 0)};
    SCROLLINFO* info = infoOf(w.handle, SB_VERT);
    if (info) drawBar(hdc, r, *info, true, IsWindowEnabled(w.handle));
  }
  if (horizontal) {
    RECT r{inner.left, inner.bottom - 17, inner.right - (vertical ? 17 : 0), inner.bottom};
    SCROLLINFO* info = infoOf(w.handle, SB_HORZ);
    if (info) drawBar(hdc, r, *info, false, IsWindowEnabled(w.handle));
  }
  if (vertical && horizontal) {
    RECT corner{inner.right - 17, inner.bottom - 17, inner.right, inner.bottom};
    FillRect(hdc, &corner, GetSysColorBrush(COLOR_3DFACE));
  }
}

LRESULT CALLBACK scrollBarProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto s = controlState<ScrollBarState>(hwnd);
  if (!s) return 0;
  bool vertical = GetWindowLongA(hwnd, GWL_STYLE) & SBS_VERT;
  switch (message) {
    case SBM_SETPOS: {
      int old = s->info.nPos;
      s->info.nPos = static_cast<int>(wParam);
      clampInfo(s->info);
      if (lParam) InvalidateRect(hwnd, nullptr, TRUE);
      return old;
    }
    case SBM_GETPOS: return s->info.nPos;
    case SBM_SETRANGE:
    case SBM_SETRANGEREDRAW:
      s->info.nMin = static_cast<int>(wParam);
      s->info.nMax = static_cast<int>(lParam);
      clampInfo(s->info);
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
      int code = codeAt(along, vertical ? client.bottom : client.right, s->info);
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
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC hdc = BeginPaint(hwnd, &ps);
      RECT client;
      GetClientRect(hwnd, &client);
      drawBar(hdc, client, s->info, vertical, IsWindowEnabled(hwnd));
      EndPaint(hwnd, &ps);
      return 0;
    }
    default: return DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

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
    case SB_THUMBTRACK: {
      SCROLLINFO info{sizeof info, SIF_TRACKPOS, 0, 0, 0, 0, 0};
      GetScrollInfo(control, SB_VERT, &info);
      return info.nTrackPos;
    }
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
    case SB_THUMBTRACK: {
      SCROLLINFO info{sizeof info, SIF_TRACKPOS, 0, 0, 0, 0, 0};
      GetScrollInfo(control, SB_HORZ, &info);
      return info.nTrackPos;
    }
    default: return left;
  }
}

}  // namespace win32

using namespace win32;

int SetScrollInfo(HWND hwnd, int bar, LPCSCROLLINFO in, BOOL redraw) {
  SCROLLINFO* info = infoOf(hwnd, bar);
  if (!info || !in) return 0;
  if (in->fMask & SIF_RANGE) info->nMin = in->nMin, info->nMax = in->nMax;
  if (in->fMask & SIF_PAGE) info->nPage = in->nPage;
  if (in->fMask & SIF_POS) info->nPos = in->nPos;
  clampInfo(*info);
  if (redraw) redrawBar(hwnd, bar);
  return info->nPos;
}

BOOL GetScrollInfo(HWND hwnd, int bar, LPSCROLLINFO out) {
  SCROLLINFO* info = infoOf(hwnd, bar);
  if (!info || !out) return FALSE;
  if (out->fMask & SIF_RANGE) out->nMin = info->nMin, out->nMax = info->nMax;
  if (out->fMask & SIF_PAGE) out->nPage = info->nPage;
  if (out->fMask & SIF_POS) out->nPos = info->nPos;
  if (out->fMask & SIF_TRACKPOS)
    out->nTrackPos = thumbDrag.hwnd == hwnd && thumbDrag.bar == bar ? thumbDrag.position : info->nPos;
  return TRUE;
}

int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw) {
  SCROLLINFO* info = infoOf(hwnd, bar);
  if (!info) return 0;
  int old = info->nPos;
  info->nPos = pos;
  clampInfo(*info);
  if (redraw) redrawBar(hwnd, bar);
  return old;
}

int GetScrollPos(HWND hwnd, int bar) {
  SCROLLINFO* info = infoOf(hwnd, bar);
  return info ? info->nPos : 0;
}

BOOL SetScrollRange(HWND hwnd, int bar, int minPos, int maxPos, BOOL redraw) {
  SCROLLINFO* info = infoOf(hwnd, bar);
  if (!info) return FALSE;
  info->nMin = minPos;
  info->nMax = maxPos;
  clampInfo(*info);
  if (redraw) redrawBar(hwnd, bar);
  return TRUE;
}

BOOL GetScrollRange(HWND hwnd, int bar, LPINT minPos, LPINT maxPos) {
  SCROLLINFO* info = infoOf(hwnd, bar);
  if (!info || !minPos || !maxPos) return FALSE;
  *minPos = info->nMin;
  *maxPos = info->nMax;
  return TRUE;
}

BOOL ShowScrollBar(HWND hwnd, int bar, BOOL show) {
  auto w = findWindow(hwnd);
  if (!w) return FALSE;
  if (bar == SB_CTL) return ShowWindow(hwnd, show ? SW_SHOW : SW_HIDE), TRUE;
  DWORD bits = bar == SB_HORZ ? WS_HSCROLL : bar == SB_VERT ? WS_VSCROLL : (WS_HSCROLL | WS_VSCROLL);
  DWORD style = show ? (w->style | bits) : (w->style & ~bits);
  if (style != w->style) {
    w->style = style;
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  }
  return TRUE;
}

BOOL EnableScrollBar(HWND hwnd, UINT, UINT) { return IsWindow(hwnd); }
