// Inside the window manager: the scroll state a scroll bar control keeps and the helpers its
// window procedure shares with the scroll bars of ordinary windows.
#pragma once

#include "user_window.h"

namespace win32 {

// The state of a scroll bar control (SB_CTL); a fresh one has the range 0 to 100.
struct ScrollBarState : ControlState {
  SCROLLINFO info{sizeof(SCROLLINFO), SIF_ALL, 0, 100, 0, 0, 0};
};

// Keeps the position within the range less the page.
void clampScrollInfo(SCROLLINFO& info);
// The scroll code (SB_LINEUP, SB_PAGEUP, SB_PAGEDOWN, SB_LINEDOWN) of a click `along` pixels
// into a bar `length` pixels long.
int scrollCodeAt(int along, int length, const SCROLLINFO& info);
// Draws a bar in `r`: its arrows and, when enabled and the page is less than the range, its thumb.
void drawScrollBar(HDC hdc, const RECT& r, const SCROLLINFO& info, bool vertical, bool enabled);

}  // namespace win32
