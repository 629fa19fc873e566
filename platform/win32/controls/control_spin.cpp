// The up-down (spin) control: a range (100 to 0 by default, as on Windows), a position kept in
// the buddy's text with UDS_SETBUDDYINT, UDN_DELTAPOS (which may refuse) and WM_VSCROLL or
// WM_HSCROLL to the parent.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "control_common.h"

namespace win32 {
namespace {

// A click on either half or an arrow key ends in spin, which takes the number from the buddy's
// text, asks the parent, steps within the range, writes the text back and reports the move. The
// position lives both here and, with UDS_SETBUDDYINT, in the buddy's text; when that text starts
// with a number, it replaces the stored position before a step or a position query. The range may
// run backwards, so code that limits a position orders the two ends first.
struct SpinState : ControlBase {
  // With these defaults low is above high, so an up step lowers the position.
  int low = 100, high = 0, position = 0;
  HWND buddy = nullptr;
};

DWORD styleOf(HWND hwnd) { return static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE)); }

void showInBuddy(HWND hwnd, SpinState& s) {
  if (!s.buddy || !(styleOf(hwnd) & UDS_SETBUDDYINT)) return;
  // Room for the longest int, "-2147483648", which takes 11 characters and a terminator.
  char text[16];
  snprintf(text, sizeof text, "%d", s.position);
  SetWindowTextA(s.buddy, text);
}

void readBuddy(HWND hwnd, SpinState& s) {
  if (!s.buddy || !(styleOf(hwnd) & UDS_SETBUDDYINT)) return;
  char text[32];
  GetWindowTextA(s.buddy, text, sizeof text);
  char* end;
  long value = strtol(text, &end, 10);
  // Text without a leading number, such as an empty one, keeps the last position. The number is
  // not limited here: "500" in a range of 0 to 100 is stored as 500 until the next step brings it
  // back.
  if (end != text) s.position = static_cast<int>(value);
}

void attachBuddy(HWND hwnd, SpinState& s, HWND buddy) {
  s.buddy = buddy;
  // A null buddy detaches the old one and moves nothing.
  if (!buddy) return;
  DWORD style = styleOf(hwnd);
  if (!(style & (UDS_ALIGNRIGHT | UDS_ALIGNLEFT))) return;
  // The spin sits on the buddy's edge and the buddy gives up the room.
  RECT r;
  GetWindowRect(buddy, &r);
  POINT topLeft{r.left, r.top};
  // GetWindowRect answers in screen coordinates but MoveWindow wants those of the parent. The
  // spin's parent is used for both windows, so the buddy has to be its sibling.
  ScreenToClient(GetParent(hwnd), &topLeft);
  RECT own;
  GetWindowRect(hwnd, &own);
  int width = own.right - own.left, height = r.bottom - r.top;
  if (style & UDS_ALIGNRIGHT) {
    // The two overlap by 2 pixels and together keep the buddy's old outline. A buddy at x 10, 100
    // wide, with a spin 16 wide, becomes 10 to 96 and the spin takes 94 to 110.
    MoveWindow(buddy, topLeft.x, topLeft.y, r.right - r.left - width + 2, height, TRUE);
    MoveWindow(hwnd, topLeft.x + (r.right - r.left) - width, topLeft.y, width, height, TRUE);
  } else {
    // The mirror case with the same numbers: the spin takes 10 to 26 and the buddy 24 to 110.
    MoveWindow(buddy, topLeft.x + width - 2, topLeft.y, r.right - r.left - width + 2, height, TRUE);
    MoveWindow(hwnd, topLeft.x, topLeft.y, width, height, TRUE);
  }
}

void spin(HWND hwnd, SpinState& s, int direction) {
  readBuddy(hwnd, s);
  // Up means towards high: with low 100 and high 0, an up step from 50 goes to 49.
  int delta = s.high >= s.low ? direction : -direction;
  NMUPDOWN change{{}, s.position, delta};
  // This comes before the position is stepped, so a nonzero reply cancels the step. The parent may
  // also write another iDelta into the struct, which is why the sum below reads change.iDelta and
  // not delta.
  if (notifyParent(hwnd, &change.hdr, UDN_DELTAPOS)) return;
  int lowest = std::min(s.low, s.high), highest = std::max(s.low, s.high);
  int next = s.position + change.iDelta;
  // In a range of 0 to 10, a step up from 10 gives 11, which becomes 0 with UDS_WRAP and stays 10
  // without it.
  if (next > highest) next = (styleOf(hwnd) & UDS_WRAP) ? lowest : highest;
  if (next < lowest) next = (styleOf(hwnd) & UDS_WRAP) ? highest : lowest;
  // At a limit without wrapping nothing has changed, so the parent gets no scroll message.
  if (next == s.position) return;
  s.position = next;
  // The text is written before the parent is told, so a parent that reads the buddy in its handler
  // finds the new number.
  showInBuddy(hwnd, s);
  UINT scroll = (styleOf(hwnd) & UDS_HORZ) ? WM_HSCROLL : WM_VSCROLL;
  // The high word carries only the low 16 bits of the position; a parent with a larger range can
  // ask with UDM_GETPOS32.
  SendMessageA(GetParent(hwnd), scroll, MAKEWPARAM(SB_THUMBPOSITION, s.position), reinterpret_cast<LPARAM>(hwnd));
  SendMessageA(GetParent(hwnd), scroll, MAKEWPARAM(SB_ENDSCROLL, s.position), reinterpret_cast<LPARAM>(hwnd));
}

}  // namespace

namespace {

LRESULT onCreate(HWND hwnd, SpinState& state, UINT, WPARAM, LPARAM) {
  // The buddy is the window just before this one in z-order, so it must exist before the spin is
  // created.
  if (styleOf(hwnd) & UDS_AUTOBUDDY) attachBuddy(hwnd, state, GetWindow(hwnd, GW_HWNDPREV));
  return 0;
}

LRESULT onSetRange(HWND, SpinState& state, UINT, WPARAM, LPARAM lParam) {
  // The lower word holds high and the upper word low. The SHORT casts keep negative limits: 0xFFF6
  // is -10.
  state.low = static_cast<SHORT>(HIWORD(lParam));
  state.high = static_cast<SHORT>(LOWORD(lParam));
  return 0;
}

LRESULT onGetRange(HWND, SpinState& state, UINT, WPARAM, LPARAM) {
  return MAKELONG(state.high, state.low);
}

LRESULT onSetRange32(HWND, SpinState& state, UINT, WPARAM wParam, LPARAM lParam) {
  state.low = static_cast<int>(wParam);
  state.high = static_cast<int>(lParam);
  return 0;
}

LRESULT onGetRange32(HWND, SpinState& state, UINT, WPARAM wParam, LPARAM lParam) {
  if (wParam) *reinterpret_cast<int*>(wParam) = state.low;
  if (lParam) *reinterpret_cast<int*>(lParam) = state.high;
  return 0;
}

LRESULT onSetPos(HWND hwnd, SpinState& state, UINT message, WPARAM, LPARAM lParam) {
  int old = state.position;
  // UDM_SETPOS carries a signed 16-bit value, UDM_SETPOS32 a full int.
  int value = message == UDM_SETPOS ? static_cast<SHORT>(LOWORD(lParam)) : static_cast<int>(lParam);
  // Works for either direction of the range: with 100 to 0, a value of 150 becomes 100 and -5
  // becomes 0.
  state.position = std::max(std::min(state.low, state.high), std::min(std::max(state.low, state.high), value));
  showInBuddy(hwnd, state);
  return old;
}

LRESULT onGetPos(HWND hwnd, SpinState& state, UINT message, WPARAM, LPARAM) {
  // Picks up a number typed into the buddy since the last step.
  readBuddy(hwnd, state);
  // The 16-bit form keeps the high word zero, so -1 is returned as 0x0000FFFF and the caller must
  // sign-extend the low word.
  return message == UDM_GETPOS ? MAKELONG(state.position, 0) : state.position;
}

LRESULT onSetBuddy(HWND hwnd, SpinState& state, UINT, WPARAM wParam, LPARAM) {
  HWND old = state.buddy;
  attachBuddy(hwnd, state, reinterpret_cast<HWND>(wParam));
  return reinterpret_cast<LRESULT>(old);
}

LRESULT onGetBuddy(HWND, SpinState& state, UINT, WPARAM, LPARAM) {
  return reinterpret_cast<LRESULT>(state.buddy);
}

LRESULT onLButtonDown(HWND hwnd, SpinState& state, UINT, WPARAM, LPARAM lParam) {
  RECT client;
  GetClientRect(hwnd, &client);
  bool horizontal = styleOf(hwnd) & UDS_HORZ;
  // Up is the right half of a horizontal spin and the top half of a vertical one. The split is the
  // same halving as in onPaint, so a click matches the arrow drawn under it: at height 21, rows 0
  // to 9 are up.
  bool up = horizontal ? (SHORT)LOWORD(lParam) >= client.right / 2 : (SHORT)HIWORD(lParam) < client.bottom / 2;
  spin(hwnd, state, up ? 1 : -1);
  return 0;
}

LRESULT onKeyDown(HWND hwnd, SpinState& state, UINT, WPARAM wParam, LPARAM) {
  if (wParam == VK_UP || wParam == VK_RIGHT) spin(hwnd, state, 1);
  if (wParam == VK_DOWN || wParam == VK_LEFT) spin(hwnd, state, -1);
  return 0;
}

LRESULT onPaint(HWND hwnd, SpinState&, UINT, WPARAM, LPARAM) {
  return paintControl(hwnd, [&](HDC hdc) {
    RECT client;
    GetClientRect(hwnd, &client);
    bool horizontal = styleOf(hwnd) & UDS_HORZ;
    RECT first = client, second = client;
    // Both halves share this edge; a RECT excludes its right and bottom, so they neither overlap
    // nor leave a gap.
    if (horizontal) first.right = second.left = client.right / 2;
    else first.bottom = second.top = client.bottom / 2;
    DrawFrameControl(hdc, &first, DFC_SCROLL, horizontal ? DFCS_SCROLLLEFT : DFCS_SCROLLUP);
    DrawFrameControl(hdc, &second, DFC_SCROLL, horizontal ? DFCS_SCROLLRIGHT : DFCS_SCROLLDOWN);
  });
}

const MessageHandler<SpinState> kSpinHandlers[] = {
    {WM_CREATE, onCreate},
    {UDM_SETRANGE, onSetRange},
    {UDM_GETRANGE, onGetRange},
    {UDM_SETRANGE32, onSetRange32},
    {UDM_GETRANGE32, onGetRange32},
    {UDM_SETPOS, onSetPos},
    {UDM_SETPOS32, onSetPos},
    {UDM_GETPOS, onGetPos},
    {UDM_GETPOS32, onGetPos},
    {UDM_SETBUDDY, onSetBuddy},
    {UDM_GETBUDDY, onGetBuddy},
    {WM_LBUTTONDOWN, onLButtonDown},
    {WM_KEYDOWN, onKeyDown},
    {WM_ERASEBKGND, leaveBackgroundToPaint<SpinState>},
    {WM_PAINT, onPaint},
};

}  // namespace

LRESULT CALLBACK spinProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto s = controlState<SpinState>(hwnd);
  if (!s) return 0;
  return dispatchMessage(kSpinHandlers, hwnd, *s, message, wParam, lParam);
}

}  // namespace win32
