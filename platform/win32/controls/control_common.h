// Inside the standard controls: what every control class shares (its font, the colours its
// parent chooses through WM_CTLCOLOR*, 1252 case rules for typed text) and the window
// procedures the control registry installs.
#pragma once

#include <string>

#include "control_constants.h"
#include "message_dispatch.h"
#include "user_window.h"

namespace win32 {

struct ControlBase : ControlState {
  HFONT font = nullptr;
};

// Handles WM_SETFONT and WM_GETFONT for a control whose state derives from ControlBase.
bool handleFontMessage(ControlBase& state, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
// The same as a table's handler for both messages.
template <typename State>
LRESULT fontMessage(HWND hwnd, State& state, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  handleFontMessage(state, hwnd, message, wParam, lParam, result);
  return result;
}
// The control's font, or the system font.
HFONT fontOf(const ControlBase& state);
// The tail of every control's WM_PAINT: `paint(hdc)` draws between BeginPaint and EndPaint, and
// the message is answered 0.
template <typename Paint>
LRESULT paintControl(HWND hwnd, Paint&& paint) {
  PAINTSTRUCT ps;
  HDC hdc = BeginPaint(hwnd, &ps);
  paint(hdc);
  EndPaint(hwnd, &ps);
  return 0;
}

// WM_ERASEBKGND of a control whose WM_PAINT fills its whole client area: nothing to erase, and
// no flicker from a background painted first.
template <typename State>
LRESULT leaveBackgroundToPaint(HWND, State&, UINT, WPARAM, LPARAM) {
  return 1;
}

// Asks the parent for the control's colours (WM_CTLCOLOR*), sets them on the DC and returns the
// brush; the default colours when the parent has no opinion.
HBRUSH parentColors(HWND control, HDC hdc, UINT message);
// True when the brush paints nothing (the stock hollow brush).
bool isHollowBrush(HBRUSH brush);
// The height of a line of the control's font.
int lineHeightOf(HWND control, HFONT font);

// The first row in view after a WM_VSCROLL or WM_MOUSEWHEEL of a list of `count` rows, `page` of
// which fit; `top` when the message moves nothing. The thumb's track position is read whole
// (32 bits), not from the message's 16.
int scrolledTopRow(HWND control, UINT message, WPARAM wParam, int top, int page, int count);
// Likewise the pixels scrolled off to the left after a WM_HSCROLL: `step` a line, the client
// width a page.
int scrolledLeftPixel(HWND control, WPARAM wParam, int left, int step);

LRESULT CALLBACK buttonProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK staticProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK editProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK richEditProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK listBoxProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK comboBoxProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK comboListProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK listViewProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK headerProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK progressProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK tabProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK spinProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK scrollBarProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK toolTipProc(HWND, UINT, WPARAM, LPARAM);

}  // namespace win32
