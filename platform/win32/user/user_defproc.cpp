// The default window procedure: what a window does with a message its own procedure leaves
// alone.
#include <algorithm>
#include <cstring>

#include "user_display.h"
#include "user_input.h"
#include "user_message_queue.h"
#include "user_window.h"

using namespace win32;

namespace {

HBRUSH classBackground(const Window& w) {
  HBRUSH brush = w.windowClass->background;
  uintptr_t value = reinterpret_cast<uintptr_t>(brush);
  // A class brush may be given as a system colour index plus one.
  if (value > 0 && value <= COLOR_GRADIENTINACTIVECAPTION + 1) return GetSysColorBrush(static_cast<int>(value - 1));
  return brush;
}

LRESULT controlColor(HDC hdc, UINT message) {
  bool windowColours = message == WM_CTLCOLOREDIT || message == WM_CTLCOLORLISTBOX;
  SetTextColor(hdc, GetSysColor(COLOR_WINDOWTEXT));
  SetBkColor(hdc, GetSysColor(windowColours ? COLOR_WINDOW : COLOR_3DFACE));
  return reinterpret_cast<LRESULT>(GetSysColorBrush(windowColours ? COLOR_WINDOW : COLOR_3DFACE));
}

POINT pointOf(LPARAM lParam) { return POINT{static_cast<SHORT>(LOWORD(lParam)), static_cast<SHORT>(HIWORD(lParam))}; }

// Alt pressed and released with no key between opens the menu bar, as F10 does.
thread_local bool menuKeyAlone = false;

void sendContextMenu(HWND hwnd, POINT screen) {
  SendMessageA(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd), MAKELPARAM(static_cast<WORD>(screen.x), static_cast<WORD>(screen.y)));
}

void sendHelp(HWND hwnd) {
  HELPINFO info{};
  info.cbSize = sizeof info;
  info.iContextType = HELPINFO_WINDOW;
  info.iCtrlId = GetDlgCtrlID(hwnd);
  info.hItemHandle = hwnd;
  GetCursorPos(&info.MousePos);
  SendMessageA(hwnd, WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
}

}  // namespace

LRESULT DefWindowProcA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto w = peekWindow(hwnd);
  if (!w) return 0;
  switch (message) {
    case WM_NCCREATE: {
      auto cs = reinterpret_cast<const CREATESTRUCTA*>(lParam);
      if (cs && cs->lpszName) w->text = cs->lpszName;
      return TRUE;
    }
    case WM_SETTEXT: {
      w->text = lParam ? reinterpret_cast<LPCSTR>(lParam) : "";
      if ((w->style & WS_CAPTION) == WS_CAPTION) {
        w->frameNeeded = true;
        invalidateWindow(hwnd, nullptr, false, false);
      }
      if (!(w->style & WS_CHILD))
        if (DisplayBackend* display = displayBackend()) display->windowChanged(hwnd);  // the desktop's title
      return TRUE;
    }
    case WM_GETTEXT: {
      if (wParam == 0 || !lParam) return 0;
      size_t length = std::min<size_t>(w->text.size(), wParam - 1);
      memcpy(reinterpret_cast<char*>(lParam), w->text.data(), length);
      reinterpret_cast<char*>(lParam)[length] = '\0';
      return static_cast<LRESULT>(length);
    }
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(w->text.size());
    case WM_PAINT: {
      PAINTSTRUCT ps;
      BeginPaint(hwnd, &ps);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_NCPAINT:
      paintNonClient(hwnd);
      return 0;
    case WM_ERASEBKGND: {
      HBRUSH brush = classBackground(*w);
      if (!brush) return 0;
      RECT client = clientRectOf(*w);
      FillRect(reinterpret_cast<HDC>(wParam), &client, brush);
      return 1;
    }
    case WM_CLOSE:
      DestroyWindow(hwnd);
      return 0;
    case WM_SYSCOMMAND:
      if ((wParam & 0xFFF0) == SC_KEYMENU) trackMenuBarByKey(topLevelOf(hwnd), static_cast<UINT>(lParam));
      else if ((wParam & 0xFFF0) == SC_CLOSE) SendMessageA(hwnd, WM_CLOSE, 0, 0);
      else if ((wParam & 0xFFF0) == SC_MINIMIZE) ShowWindow(hwnd, SW_MINIMIZE);
      else if ((wParam & 0xFFF0) == SC_MAXIMIZE) ShowWindow(hwnd, SW_MAXIMIZE);
      else if ((wParam & 0xFFF0) == SC_RESTORE) ShowWindow(hwnd, SW_RESTORE);
      return 0;
    case WM_ACTIVATE:
      if (LOWORD(wParam) != WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus != hwnd && !IsChild(hwnd, focus)) SetFocus(hwnd);
      }
      return 0;
    case WM_NCACTIVATE:
      if (w->captionActive != (wParam != 0)) {
        w->captionActive = wParam != 0;
        RedrawWindow(hwnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_NOCHILDREN);
      }
      w->frameNeeded = true;
      return TRUE;
    case WM_MOUSEACTIVATE:
      if ((w->style & WS_CHILD) && w->parent) {
        LRESULT answer = SendMessageA(w->parent, WM_MOUSEACTIVATE, wParam, lParam);
        if (answer) return answer;
      }
      return MA_ACTIVATE;
    case WM_SETCURSOR:
      if ((w->style & WS_CHILD) && w->parent && SendMessageA(w->parent, WM_SETCURSOR, wParam, lParam)) return TRUE;
      if (LOWORD(lParam) == HTCLIENT && w->windowClass->cursor) SetCursor(w->windowClass->cursor);
      else if (LOWORD(lParam) != HTCLIENT) SetCursor(LoadCursorA(nullptr, IDC_ARROW));
      return FALSE;
    case WM_NCHITTEST:
      return nonClientHitTest(hwnd, pointOf(lParam));
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
    case WM_NCMOUSEMOVE:
    case WM_NCLBUTTONUP:
      return nonClientMouse(hwnd, message, wParam, pointOf(lParam));
    case WM_RBUTTONUP: {
      POINT screen = pointOf(lParam);
      ClientToScreen(hwnd, &screen);
      sendContextMenu(hwnd, screen);
      return 0;
    }
    case WM_NCRBUTTONUP:
      if (wParam != HTCAPTION && wParam != HTCLOSE) sendContextMenu(hwnd, pointOf(lParam));
      return 0;
    case WM_KEYF1:
      sendHelp(hwnd);
      return 0;
    case WM_MOUSEWHEEL:
      if ((w->style & WS_CHILD) && w->parent) return SendMessageA(w->parent, message, wParam, lParam);
      return 0;
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
      return controlColor(reinterpret_cast<HDC>(wParam), message);
    case WM_SETREDRAW:
      w->redrawDisabled = !wParam;
      return 0;
    case WM_WINDOWPOSCHANGED: {
      auto pos = reinterpret_cast<const WINDOWPOS*>(lParam);
      if (!pos) return 0;
      if (!(pos->flags & SWP_NOMOVE)) {
        RECT insets = nonClientInsets(*w);
        SendMessageA(hwnd, WM_MOVE, 0, MAKELPARAM(w->rect.left + insets.left, w->rect.top + insets.top));
      }
      if (!(pos->flags & SWP_NOSIZE)) {
        RECT client = clientRectOf(*w);
        WPARAM kind = (w->style & WS_MAXIMIZE) ? SIZE_MAXIMIZED : (w->style & WS_MINIMIZE) ? SIZE_MINIMIZED : SIZE_RESTORED;
        SendMessageA(hwnd, WM_SIZE, kind, MAKELPARAM(client.right, client.bottom));
      }
      return 0;
    }
    case WM_CONTEXTMENU:
    case WM_HELP:
      if ((w->style & WS_CHILD) && w->parent) return SendMessageA(w->parent, message, wParam, lParam);
      return 0;
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
      return -1;
    case WM_KEYDOWN:
      menuKeyAlone = false;
      return 0;
    case WM_KEYUP:
      if (wParam == VK_APPS) sendContextMenu(hwnd, POINT{-1, -1});
      return 0;
    case WM_SYSKEYDOWN:
      menuKeyAlone = (wParam == VK_MENU || wParam == VK_F10) && !(lParam & (1 << 30));
      if (wParam == VK_F4 && (lParam & (1 << 29))) {
        PostMessageA(topLevelOf(hwnd), WM_SYSCOMMAND, SC_CLOSE, 0);
      } else if (wParam == VK_F10 && (GetKeyState(VK_SHIFT) & 0x8000)) {
        menuKeyAlone = false;
        sendContextMenu(hwnd, POINT{-1, -1});
      }
      return 0;
    case WM_SYSKEYUP:
      if ((wParam == VK_MENU || wParam == VK_F10) && menuKeyAlone) {
        menuKeyAlone = false;
        SendMessageA(topLevelOf(hwnd), WM_SYSCOMMAND, SC_KEYMENU, 0);
      }
      return 0;
    case WM_SYSCHAR:
      menuKeyAlone = false;
      if (wParam == VK_SPACE || !(lParam & (1 << 29))) return 0;
      SendMessageA(topLevelOf(hwnd), WM_SYSCOMMAND, SC_KEYMENU, static_cast<LPARAM>(wParam));
      return 0;
    case WM_GETFONT:
      return 0;
    default:
      return 0;
  }
}
