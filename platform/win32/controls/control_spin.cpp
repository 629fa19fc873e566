// The up-down (spin) control: a range (100 to 0 by default, as on Windows), a position kept in
// the buddy's text with UDS_SETBUDDYINT, UDN_DELTAPOS (which may refuse) and WM_VSCROLL or
// WM_HSCROLL to the parent.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "control_common.h"

namespace win32 {
namespace {

struct SpinState : ControlBase {
  int low = 100, high = 0, position = 0;
  HWND buddy = nullptr;
};

DWORD styleOf(HWND hwnd) { return static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE)); }

void showInBuddy(HWND hwnd, SpinState& s) {
  if (!s.buddy || !(styleOf(hwnd) & UDS_SETBUDDYINT)) return;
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
  if (end != text) s.position = static_cast<int>(value);
}

void attachBuddy(HWND hwnd, SpinState& s, HWND buddy) {
  s.buddy = buddy;
  if (!buddy) return;
  DWORD style = styleOf(hwnd);
  if (!(style & (UDS_ALIGNRIGHT | UDS_ALIGNLEFT))) return;
  // The spin sits on the buddy's edge and the buddy gives up the room.
  RECT r;
  GetWindowRect(buddy, &r);
  POINT topLeft{r.left, r.top};
  ScreenToClient(GetParent(hwnd), &topLeft);
  RECT own;
  GetWindowRect(hwnd, &own);
  int width = own.right - own.left, height = r.bottom - r.top;
  if (style & UDS_ALIGNRIGHT) {
    MoveWindow(buddy, topLeft.x, topLeft.y, r.right - r.left - width + 2, height, TRUE);
    MoveWindow(hwnd, topLeft.x + (r.right - r.left) - width, topLeft.y, width, height, TRUE);
  } else {
    MoveWindow(buddy, topLeft.x + width - 2, topLeft.y, r.right - r.left - width + 2, height, TRUE);
    MoveWindow(hwnd, topLeft.x, topLeft.y, width, height, TRUE);
  }
}

void spin(HWND hwnd, SpinState& s, int direction) {
  readBuddy(hwnd, s);
  int delta = s.high >= s.low ? direction : -direction;
  NMUPDOWN change{{}, s.position, delta};
  if (notifyParent(hwnd, &change.hdr, UDN_DELTAPOS)) return;
  int lowest = std::min(s.low, s.high), highest = std::max(s.low, s.high);
  int next = s.position + change.iDelta;
  if (next > highest) next = (styleOf(hwnd) & UDS_WRAP) ? lowest : highest;
  if (next < lowest) next = (styleOf(hwnd) & UDS_WRAP) ? highest : lowest;
  if (next == s.position) return;
  s.position = next;
  showInBuddy(hwnd, s);
  UINT scroll = (styleOf(hwnd) & UDS_HORZ) ? WM_HSCROLL : WM_VSCROLL;
  SendMessageA(GetParent(hwnd), scroll, MAKEWPARAM(SB_THUMBPOSITION, s.position), reinterpret_cast<LPARAM>(hwnd));
  SendMessageA(GetParent(hwnd), scroll, MAKEWPARAM(SB_ENDSCROLL, s.position), reinterpret_cast<LPARAM>(hwnd));
}

}  // namespace

LRESULT CALLBACK spinProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto s = controlState<SpinState>(hwnd);
  if (!s) return 0;
  switch (message) {
    case WM_CREATE:
      if (styleOf(hwnd) & UDS_AUTOBUDDY) attachBuddy(hwnd, *s, GetWindow(hwnd, GW_HWNDPREV));
      return 0;
    case UDM_SETRANGE:
      s->low = static_cast<SHORT>(HIWORD(lParam));
      s->high = static_cast<SHORT>(LOWORD(lParam));
      return 0;
    case UDM_GETRANGE: return MAKELONG(s->high, s->low);
    case UDM_SETRANGE32:
      s->low = static_cast<int>(wParam);
      s->high = static_cast<int>(lParam);
      return 0;
    case UDM_GETRANGE32:
      if (wParam) *reinterpret_cast<int*>(wParam) = s->low;
      if (lParam) *reinterpret_cast<int*>(lParam) = s->high;
      return 0;
    case UDM_SETPOS:
    case UDM_SETPOS32: {
      int old = s->position;
      int value = message == UDM_SETPOS ? static_cast<SHORT>(LOWORD(lParam)) : static_cast<int>(lParam);
      s->position = std::max(std::min(s->low, s->high), std::min(std::max(s->low, s->high), value));
      showInBuddy(hwnd, *s);
      return old;
    }
    case UDM_GETPOS:
    case UDM_GETPOS32:
      readBuddy(hwnd, *s);
      return message == UDM_GETPOS ? MAKELONG(s->position, 0) : s->position;
    case UDM_SETBUDDY: {
      HWND old = s->buddy;
      attachBuddy(hwnd, *s, reinterpret_cast<HWND>(wParam));
      return reinterpret_cast<LRESULT>(old);
    }
    case UDM_GETBUDDY: return reinterpret_cast<LRESULT>(s->buddy);
    case WM_LBUTTONDOWN: {
      RECT client;
      GetClientRect(hwnd, &client);
      bool horizontal = styleOf(hwnd) & UDS_HORZ;
      bool up = horizontal ? (SHORT)LOWORD(lParam) >= client.right / 2 : (SHORT)HIWORD(lParam) < client.bottom / 2;
      spin(hwnd, *s, up ? 1 : -1);
      return 0;
    }
    case WM_KEYDOWN:
      if (wParam == VK_UP || wParam == VK_RIGHT) spin(hwnd, *s, 1);
      if (wParam == VK_DOWN || wParam == VK_LEFT) spin(hwnd, *s, -1);
      return 0;
    case WM_ERASEBKGND: return 1;
    case WM_PAINT:
      return paintControl(hwnd, [&](HDC hdc) {
        RECT client;
        GetClientRect(hwnd, &client);
        bool horizontal = styleOf(hwnd) & UDS_HORZ;
        RECT first = client, second = client;
        if (horizontal) first.right = second.left = client.right / 2;
        else first.bottom = second.top = client.bottom / 2;
        DrawFrameControl(hdc, &first, DFC_SCROLL, horizontal ? DFCS_SCROLLLEFT : DFCS_SCROLLUP);
        DrawFrameControl(hdc, &second, DFC_SCROLL, horizontal ? DFCS_SCROLLRIGHT : DFCS_SCROLLDOWN);
      });
    default: return DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

}  // namespace win32
