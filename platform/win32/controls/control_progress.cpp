// The progress bar class: range, position, step, colours; painted as blocks (or smooth) in
// the highlight colour on a sunken trough.
#include <algorithm>

#include "control_common.h"

namespace win32 {
namespace {

// State of one bar. The window procedure keeps position within low and high by clamping after
// every range or position change, and painting relies on that. CLR_DEFAULT in either colour means
// "use the system brush", so no brush has to be created or deleted for it.
struct ProgressState : ControlBase {
  int low = 0, high = 100, position = 0, step = 10;
  COLORREF bar = CLR_DEFAULT, background = CLR_DEFAULT;
};

void paintProgress(HWND hwnd, HDC hdc, ProgressState& s) {
  RECT client;
  GetClientRect(hwnd, &client);
  // System colour brushes belong to Windows and are not deleted; only a brush created here for a
  // custom colour is.
  HBRUSH back = s.background == CLR_DEFAULT ? GetSysColorBrush(COLOR_3DFACE) : CreateSolidBrush(s.background);
  FillRect(hdc, &client, back);
  if (s.background != CLR_DEFAULT) DeleteObject(back);
  RECT inner = client;
  DrawEdge(hdc, &inner, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
  InflateRect(&inner, -1, -1);
  int span = s.high - s.low;
  // An empty or inverted range leaves just the trough, which also avoids dividing by zero below.
  if (span <= 0) return;
  bool vertical = GetWindowLongA(hwnd, GWL_STYLE) & PBS_VERTICAL;
  int extent = vertical ? inner.bottom - inner.top : inner.right - inner.left;
  // Widened to 64 bits because extent times position can overflow an int with a 32-bit range. An
  // extent of 200 with position 25 in 0..100 gives 50.
  int filled = static_cast<int>(static_cast<long long>(extent) * (s.position - s.low) / span);
  HBRUSH bar = s.bar == CLR_DEFAULT ? GetSysColorBrush(COLOR_HIGHLIGHT) : CreateSolidBrush(s.bar);
  bool smooth = GetWindowLongA(hwnd, GWL_STYLE) & PBS_SMOOTH;
  // Blocks are two thirds of the bar's thickness, at least 2 pixels, with a 2-pixel gap. Thickness
  // 18 gives blocks of 12 starting at 0, 14, 28 and so on. The last block is drawn whole, so it
  // may pass filled, but it is cut at extent. Smooth mode runs the loop once.
  int block = smooth ? extent : std::max<int>(2, ((vertical ? inner.right - inner.left : inner.bottom - inner.top) * 2) / 3);
  for (int at = 0; at < filled; at += smooth ? extent : block + 2) {
    int end = smooth ? filled : std::min(at + block, extent);
    RECT r = vertical ? RECT{inner.left, inner.bottom - end, inner.right, inner.bottom - at} : RECT{inner.left + at, inner.top, inner.left + end, inner.bottom};
    FillRect(hdc, &r, bar);
  }
  if (s.bar != CLR_DEFAULT) DeleteObject(bar);
}

}  // namespace

LRESULT CALLBACK progressProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto s = controlState<ProgressState>(hwnd);
  if (!s) return 0;
  // With low above high the result is low.
  auto clamp = [&](int value) { return std::max(s->low, std::min(s->high, value)); };
  // Returns the previous position, which is the reply to the set, delta and step messages, and
  // repaints only on a real change.
  auto moveTo = [&](int value) {
    int old = s->position;
    s->position = clamp(value);
    if (old != s->position) InvalidateRect(hwnd, nullptr, TRUE);
    return old;
  };
  switch (message) {
    case PBM_SETRANGE: {
      LRESULT old = MAKELONG(s->low, s->high);
      s->low = LOWORD(lParam);
      s->high = HIWORD(lParam);
      // A narrower range can strand the old position outside it. The repaint is unconditional
      // because the filled share changes even when the position does not.
      s->position = clamp(s->position);
      InvalidateRect(hwnd, nullptr, TRUE);
      return old;
    }
    case PBM_SETRANGE32: {
      LRESULT old = MAKELONG(s->low, s->high);
      s->low = static_cast<int>(wParam);
      s->high = static_cast<int>(lParam);
      s->position = clamp(s->position);
      InvalidateRect(hwnd, nullptr, TRUE);
      return old;
    }
    case PBM_GETRANGE:
      if (lParam) *reinterpret_cast<PBRANGE*>(lParam) = PBRANGE{s->low, s->high};
      return wParam ? s->low : s->high;
    case PBM_SETPOS: return moveTo(static_cast<int>(wParam));
    case PBM_DELTAPOS: return moveTo(s->position + static_cast<int>(wParam));
    case PBM_SETSTEP: {
      int old = s->step;
      s->step = static_cast<int>(wParam);
      return old;
    }
    case PBM_STEPIT: {
      int next = s->position + s->step;
      // Stepping past the top wraps round, carrying the excess: in 0..100, position 95 with step
      // 10 becomes 5. A negative step does not wrap; the clamp stops it at low.
      if (next > s->high) next = s->low + (next - s->high);
      return moveTo(next);
    }
    case PBM_GETPOS: return s->position;
    case PBM_SETBARCOLOR: {
      COLORREF old = s->bar;
      s->bar = static_cast<COLORREF>(lParam);
      InvalidateRect(hwnd, nullptr, TRUE);
      return old;
    }
    case PBM_SETBKCOLOR: {
      COLORREF old = s->background;
      s->background = static_cast<COLORREF>(lParam);
      InvalidateRect(hwnd, nullptr, TRUE);
      return old;
    }
    // Claims the erase as done, since painting fills the whole client area itself; erasing first
    // would only add flicker.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: return paintControl(hwnd, [&](HDC hdc) { paintProgress(hwnd, hdc, *s); });
    default: return DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

}  // namespace win32
