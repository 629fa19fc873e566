// The scroll bars of any window with WS_HSCROLL or WS_VSCROLL, drawn in its non-client area,
// and the scroll state of scroll bar controls: the SetScrollInfo family, the thumb's geometry
// and the parts a click falls on.
#include <algorithm>

#include "user_scrollbar.h"

namespace win32 {
namespace {

// Where the thumb lies along a bar `length` pixels long: false when the bar has no thumb.
bool thumbSpan(const SCROLLINFO& info, int length, int* start, int* size) {
  // An arrow takes 17 pixels, or half the bar when that is less, so the two cannot overlap.
  // scrollCodeAt, drawScrollBar and scrollBarPosAt repeat this split and have to change with it.
  int arrow = std::min(17, length / 2);
  int track = length - 2 * arrow;
  int range = info.nMax - info.nMin + 1;
  // There is no thumb when the track has no room beyond the 8-pixel minimum, when the range is
  // empty, or when one page covers it. start and size are then left unset, so callers test the
  // result first.
  if (track <= 8 || range <= 0 || static_cast<int>(info.nPage) >= range) return false;
  // For a range of 0 to 100, a page of 10 and a bar of 200 pixels, the track is 166 and the thumb
  // 166 * 10 / 101 = 16. Without a page it is 17, or the track if shorter. The product is taken in
  // 64 bits because a large page could overflow an int.
  int thumb = info.nPage ? std::max(8, static_cast<int>(static_cast<long long>(track) * info.nPage / range)) : std::min(17, track);
  int room = range - std::max(1, static_cast<int>(info.nPage));
  // The thumb's start travels track - thumb pixels while the position travels room steps. In the
  // same example position 45 gives 150 * 45 / 91 = 74, so the thumb starts at 17 + 74 = 91.
  int offset = room > 0 ? static_cast<int>(static_cast<long long>(track - thumb) * (info.nPos - info.nMin) / room) : 0;
  *start = arrow + offset;
  *size = thumb;
  return true;
}

// Returns a pointer into the stored state, so the setters below change the bar by writing through
// it. It is null for an unknown window or bar.
SCROLLINFO* infoOf(HWND hwnd, int bar) {
  if (bar == SB_CTL) {
    auto s = controlState<ScrollBarState>(hwnd);
    return s ? &s->info : nullptr;
  }
  auto w = findWindow(hwnd);
  if (!w || (bar != SB_HORZ && bar != SB_VERT)) return nullptr;
  SCROLLINFO& info = w->scroll[bar];
  // A zero cbSize marks a bar that has not been used yet. The first access, even by a getter,
  // gives it the range 0 to 100 and no page.
  if (!info.cbSize) info = SCROLLINFO{sizeof(SCROLLINFO), SIF_ALL, 0, 100, 0, 0, 0};
  return &info;
}

void redrawScrollBar(HWND hwnd, int bar) {
  if (bar == SB_CTL) {
    InvalidateRect(hwnd, nullptr, TRUE);
    return;
  }
  // These bars lie outside the client area, so RDW_FRAME is needed to have them repainted.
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

void clampScrollInfo(SCROLLINFO& info) {
  // The last position is the one that shows the final page: 0 to 100 with a page of 10 ends at 91.
  // Pages of 0 and 1 both leave nMax reachable.
  int maxPos = info.nMax - std::max(0, static_cast<int>(info.nPage) - 1);
  // The inner max keeps the upper limit from dropping below nMin when the page exceeds the range;
  // the position is then nMin.
  info.nPos = std::max(info.nMin, std::min(info.nPos, std::max(info.nMin, maxPos)));
}

int scrollCodeAt(int along, int length, const SCROLLINFO& info) {
  int arrow = std::min(17, length / 2);
  if (along < arrow) return SB_LINEUP;
  if (along >= length - arrow) return SB_LINEDOWN;
  int track = length - 2 * arrow;
  int range = std::max(1, info.nMax - info.nMin + 1 - std::max(1, static_cast<int>(info.nPage)));
  // This point scales over the whole track, not track less thumb, so it falls inside the thumb
  // that thumbSpan places. A click before the thumb is therefore a page up and one after it a page
  // down; the thumb itself is tested in scrollBarPartAt.
  int thumbAt = arrow + static_cast<int>(static_cast<long long>(track) * (info.nPos - info.nMin) / range);
  return along < thumbAt ? SB_PAGEUP : SB_PAGEDOWN;
}

void drawScrollBar(HDC hdc, const RECT& r, const SCROLLINFO& info, bool vertical, bool enabled) {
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
  // A disabled bar keeps its track and greyed arrows but shows no thumb.
  if (!enabled || !thumbSpan(info, length, &start, &thumb)) return;
  RECT t = vertical ? RECT{r.left, r.top + start, r.right, r.top + start + thumb}
                    : RECT{r.left + start, r.top, r.left + start + thumb, r.bottom};
  DrawFrameControl(hdc, &t, DFC_BUTTON, DFCS_BUTTONPUSH);
}

void setThumbTrackPosition(HWND hwnd, int bar, int position) { thumbDrag = ThumbDrag{hwnd, bar, position}; }

int scrollBarPartAt(HWND hwnd, int bar, int along, int length, int* thumbStart) {
  SCROLLINFO* info = infoOf(hwnd, bar);
  if (!info) return -1;
  int start, size;
  // The thumb has to be tested first, since scrollCodeAt would report a point on it as a page.
  if (thumbSpan(*info, length, &start, &size) && along >= start && along < start + size) {
    if (thumbStart) *thumbStart = start;
    return SB_THUMBTRACK;
  }
  return scrollCodeAt(along, length, *info);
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
  // Reverses thumbSpan, adding half of travel to round to the nearest position: a thumb start of
  // 91 in the example there gives (74 * 91 + 75) / 150 = 45.
  return info->nMin + static_cast<int>((static_cast<long long>(offset) * room + travel / 2) / travel);
}

void drawWindowScrollBars(HDC hdc, Window& w, const RECT& inner) {
  bool vertical = w.style & WS_VSCROLL, horizontal = w.style & WS_HSCROLL;
  if (vertical) {
    // Where both bars are present, each stops 17 pixels short of the corner, which is filled
    // separately below.
    RECT r{inner.right - 17, inner.top, inner.right, inner.bottom - (horizontal ? 17 : 0)};
    SCROLLINFO* info = infoOf(w.handle, SB_VERT);
    if (info) drawScrollBar(hdc, r, *info, true, IsWindowEnabled(w.handle));
  }
  if (horizontal) {
    RECT r{inner.left, inner.bottom - 17, inner.right - (vertical ? 17 : 0), inner.bottom};
    SCROLLINFO* info = infoOf(w.handle, SB_HORZ);
    if (info) drawScrollBar(hdc, r, *info, false, IsWindowEnabled(w.handle));
  }
  if (vertical && horizontal) {
    RECT corner{inner.right - 17, inner.bottom - 17, inner.right, inner.bottom};
    FillRect(hdc, &corner, GetSysColorBrush(COLOR_3DFACE));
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
  // Clamping waits until range, page and position are all in place, so one call can move the range
  // and set a position valid only in the new one. A new range or page alone can also move the
  // position.
  clampScrollInfo(*info);
  if (redraw) redrawScrollBar(hwnd, bar);
  return info->nPos;
}

BOOL GetScrollInfo(HWND hwnd, int bar, LPSCROLLINFO out) {
  SCROLLINFO* info = infoOf(hwnd, bar);
  if (!info || !out) return FALSE;
  if (out->fMask & SIF_RANGE) out->nMin = info->nMin, out->nMax = info->nMax;
  if (out->fMask & SIF_PAGE) out->nPage = info->nPage;
  if (out->fMask & SIF_POS) out->nPos = info->nPos;
  // During a drag the track position can differ from nPos; for a bar not being dragged the two are
  // the same.
  if (out->fMask & SIF_TRACKPOS)
    out->nTrackPos = thumbDrag.hwnd == hwnd && thumbDrag.bar == bar ? thumbDrag.position : info->nPos;
  return TRUE;
}

int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw) {
  SCROLLINFO* info = infoOf(hwnd, bar);
  if (!info) return 0;
  int old = info->nPos;
  info->nPos = pos;
  clampScrollInfo(*info);
  if (redraw) redrawScrollBar(hwnd, bar);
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
  clampScrollInfo(*info);
  if (redraw) redrawScrollBar(hwnd, bar);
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
    // SWP_FRAMECHANGED makes the window work out its client area again, now that a bar has come or
    // gone. The zero position and size are ignored because of the other flags.
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  }
  return TRUE;
}

BOOL EnableScrollBar(HWND hwnd, UINT, UINT) { return IsWindow(hwnd); }
