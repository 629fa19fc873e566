// The default window procedure: what a window does with a message its own procedure leaves
// alone.
#include <algorithm>
#include <cstring>

#include "user_display.h"
#include "message_dispatch.h"
#include "user_input.h"
#include "user_message_queue.h"
#include "user_window.h"

using namespace win32;

namespace {

// Supplies the default reaction to window messages. DefWindowProcA looks the message up in
// kDefaultHandlers and calls the matching function with the window's state; anything without a row
// returns 0. Many handlers only translate: they send a further message, such as WM_CLOSE for
// SC_CLOSE or WM_SIZE after a position change, so the window's own procedure gets to see that one
// too. Others pass the question up to the parent of a child window. The keyboard handlers share
// menuKeyAlone, which is kept per thread and carries the state from key press to release.
HBRUSH classBackground(const Window& w) {
  HBRUSH brush = w.windowClass->background;
  uintptr_t value = reinterpret_cast<uintptr_t>(brush);
  // A class brush may be given as a system colour index plus one.
  if (value > 0 && value <= COLOR_GRADIENTINACTIVECAPTION + 1) return GetSysColorBrush(static_cast<int>(value - 1));
  return brush;
}

// The returned brush has the same colour as the text background set in the device context, so the
// text does not stand in boxes of another shade. Edit fields and list boxes get the window colour,
// the rest the dialog face colour.
LRESULT controlColor(HDC hdc, UINT message) {
  bool windowColours = message == WM_CTLCOLOREDIT || message == WM_CTLCOLORLISTBOX;
  SetTextColor(hdc, GetSysColor(COLOR_WINDOWTEXT));
  SetBkColor(hdc, GetSysColor(windowColours ? COLOR_WINDOW : COLOR_3DFACE));
  return reinterpret_cast<LRESULT>(GetSysColorBrush(windowColours ? COLOR_WINDOW : COLOR_3DFACE));
}

// The halves are sign-extended because coordinates can be negative: a low word of 0xFFF6 is -10,
// not 65526.
POINT pointOf(LPARAM lParam) { return POINT{static_cast<SHORT>(LOWORD(lParam)), static_cast<SHORT>(HIWORD(lParam))}; }

// Alt pressed and released with no key between opens the menu bar, as F10 does.
thread_local bool menuKeyAlone = false;

void sendContextMenu(HWND hwnd, POINT screen) {
  SendMessageA(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd), MAKELPARAM(static_cast<WORD>(screen.x), static_cast<WORD>(screen.y)));
}

// The HELPINFO lives on this stack frame, so the message has to be sent, not posted, and a
// receiver must not keep the pointer.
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

namespace {

LRESULT onNcCreate(HWND, Window& window, UINT, WPARAM, LPARAM lParam) {
  auto cs = reinterpret_cast<const CREATESTRUCTA*>(lParam);
  if (cs && cs->lpszName) window.text = cs->lpszName;
  // A zero answer to WM_NCCREATE would abort the creation of the window.
  return TRUE;
}

LRESULT onSetText(HWND hwnd, Window& window, UINT, WPARAM, LPARAM lParam) {
  window.text = lParam ? reinterpret_cast<LPCSTR>(lParam) : "";
  // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME together. Comparing with the whole mask
  // keeps a window that has just a border from counting as captioned.
  if ((window.style & WS_CAPTION) == WS_CAPTION) {
    window.frameNeeded = true;
    invalidateWindow(hwnd, nullptr, false, false);
  }
  if (!(window.style & WS_CHILD))
    if (DisplayBackend* display = displayBackend()) display->windowChanged(hwnd);  // the desktop's title
  return TRUE;
}

LRESULT onGetText(HWND, Window& window, UINT, WPARAM wParam, LPARAM lParam) {
  // wParam is the buffer size including the terminator. Zero must be turned away here, as wParam -
  // 1 would wrap to a huge length.
  if (wParam == 0 || !lParam) return 0;
  size_t length = std::min<size_t>(window.text.size(), wParam - 1);
  memcpy(reinterpret_cast<char*>(lParam), window.text.data(), length);
  reinterpret_cast<char*>(lParam)[length] = '\0';
  return static_cast<LRESULT>(length);
}

LRESULT onGetTextLength(HWND, Window& window, UINT, WPARAM, LPARAM) {
  return static_cast<LRESULT>(window.text.size());
}

LRESULT onPaint(HWND hwnd, Window&, UINT, WPARAM, LPARAM) {
  // The empty paint cycle validates the update region. Without it the window would stay invalid
  // and WM_PAINT would keep coming.
  PAINTSTRUCT ps;
  BeginPaint(hwnd, &ps);
  EndPaint(hwnd, &ps);
  return 0;
}

LRESULT onNcPaint(HWND hwnd, Window&, UINT, WPARAM, LPARAM) {
  paintNonClient(hwnd);
  return 0;
}

LRESULT onEraseBkgnd(HWND, Window& window, UINT, WPARAM wParam, LPARAM) {
  HBRUSH brush = classBackground(window);
  // Zero reports that nothing was erased, which leaves the background to the window's own
  // painting.
  if (!brush) return 0;
  RECT client = clientRectOf(window);
  FillRect(reinterpret_cast<HDC>(wParam), &client, brush);
  return 1;
}

LRESULT onClose(HWND hwnd, Window&, UINT, WPARAM, LPARAM) {
  DestroyWindow(hwnd);
  return 0;
}

LRESULT onSysCommand(HWND hwnd, Window&, UINT, WPARAM wParam, LPARAM lParam) {
  // The low four bits of wParam are reserved by the system, so they are masked off before
  // comparing. For SC_KEYMENU, lParam holds the typed character, or 0 when the menu key was
  // pressed alone.
  if ((wParam & 0xFFF0) == SC_KEYMENU) trackMenuBarByKey(topLevelOf(hwnd), static_cast<UINT>(lParam));
  else if ((wParam & 0xFFF0) == SC_CLOSE) SendMessageA(hwnd, WM_CLOSE, 0, 0);
  else if ((wParam & 0xFFF0) == SC_MINIMIZE) ShowWindow(hwnd, SW_MINIMIZE);
  else if ((wParam & 0xFFF0) == SC_MAXIMIZE) ShowWindow(hwnd, SW_MAXIMIZE);
  else if ((wParam & 0xFFF0) == SC_RESTORE) ShowWindow(hwnd, SW_RESTORE);
  return 0;
}

LRESULT onActivate(HWND hwnd, Window&, UINT, WPARAM wParam, LPARAM) {
  if (LOWORD(wParam) != WA_INACTIVE) {
    HWND focus = GetFocus();
    // Focus already inside the window, for example on one of its child controls, is left where it
    // is.
    if (focus != hwnd && !IsChild(hwnd, focus)) SetFocus(hwnd);
  }
  return 0;
}

LRESULT onNcActivate(HWND hwnd, Window& window, UINT, WPARAM wParam, LPARAM) {
  // The frame is redrawn only when the active state really changes; repeated messages with the
  // same state cause no extra redraw.
  if (window.captionActive != (wParam != 0)) {
    window.captionActive = wParam != 0;
    RedrawWindow(hwnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_NOCHILDREN);
  }
  window.frameNeeded = true;
  return TRUE;
}

LRESULT onMouseActivate(HWND, Window& window, UINT, WPARAM wParam, LPARAM lParam) {
  if ((window.style & WS_CHILD) && window.parent) {
    // The parent is asked first, and through its own default handling the question climbs on up. A
    // nonzero answer from above overrides MA_ACTIVATE.
    LRESULT answer = SendMessageA(window.parent, WM_MOUSEACTIVATE, wParam, lParam);
    if (answer) return answer;
  }
  return MA_ACTIVATE;
}

LRESULT onSetCursor(HWND, Window& window, UINT, WPARAM wParam, LPARAM lParam) {
  // A parent that returns TRUE has the last word. If it merely set its class cursor by default
  // handling it returns FALSE, and this window's cursor then replaces that one.
  if ((window.style & WS_CHILD) && window.parent && SendMessageA(window.parent, WM_SETCURSOR, wParam, lParam)) return TRUE;
  if (LOWORD(lParam) == HTCLIENT && window.windowClass->cursor) SetCursor(window.windowClass->cursor);
  else if (LOWORD(lParam) != HTCLIENT) SetCursor(LoadCursorA(nullptr, IDC_ARROW));
  return FALSE;
}

LRESULT onNcHitTest(HWND hwnd, Window&, UINT, WPARAM, LPARAM lParam) {
  return nonClientHitTest(hwnd, pointOf(lParam));
}

LRESULT onNonClientMouse(HWND hwnd, Window&, UINT message, WPARAM wParam, LPARAM lParam) {
  return nonClientMouse(hwnd, message, wParam, pointOf(lParam));
}

LRESULT onRButtonUp(HWND hwnd, Window&, UINT, WPARAM, LPARAM lParam) {
  POINT screen = pointOf(lParam);
  // WM_RBUTTONUP carries client coordinates and WM_CONTEXTMENU screen coordinates. The non-client
  // variant below already has screen coordinates and skips this step.
  ClientToScreen(hwnd, &screen);
  sendContextMenu(hwnd, screen);
  return 0;
}

LRESULT onNcRButtonUp(HWND hwnd, Window&, UINT, WPARAM wParam, LPARAM lParam) {
  if (wParam != HTCAPTION && wParam != HTCLOSE) sendContextMenu(hwnd, pointOf(lParam));
  return 0;
}

LRESULT onKeyF1(HWND hwnd, Window&, UINT, WPARAM, LPARAM) {
  sendHelp(hwnd);
  return 0;
}

LRESULT onMouseWheel(HWND, Window& window, UINT message, WPARAM wParam, LPARAM lParam) {
  // The wheel message climbs from child to parent until a procedure handles it or a window that is
  // not a child is reached.
  if ((window.style & WS_CHILD) && window.parent) return SendMessageA(window.parent, message, wParam, lParam);
  return 0;
}

LRESULT onCtlColor(HWND, Window&, UINT message, WPARAM wParam, LPARAM) {
  return controlColor(reinterpret_cast<HDC>(wParam), message);
}

LRESULT onSetRedraw(HWND, Window& window, UINT, WPARAM wParam, LPARAM) {
  // This changes the flag alone. Turning redraw on again invalidates nothing here, so the caller
  // has to ask for the repaint.
  window.redrawDisabled = !wParam;
  return 0;
}

// WM_MOVE and WM_SIZE are produced here, so a procedure that handles WM_WINDOWPOSCHANGED without
// passing it on receives neither from this path.
LRESULT onWindowPosChanged(HWND hwnd, Window& window, UINT, WPARAM, LPARAM lParam) {
  auto pos = reinterpret_cast<const WINDOWPOS*>(lParam);
  if (!pos) return 0;
  if (!(pos->flags & SWP_NOMOVE)) {
    RECT insets = nonClientInsets(window);
    // WM_MOVE reports the client area's origin: a window at left 100 with a left inset of 4
    // reports 104.
    SendMessageA(hwnd, WM_MOVE, 0, MAKELPARAM(window.rect.left + insets.left, window.rect.top + insets.top));
  }
  if (!(pos->flags & SWP_NOSIZE)) {
    RECT client = clientRectOf(window);
    WPARAM kind = (window.style & WS_MAXIMIZE) ? SIZE_MAXIMIZED : (window.style & WS_MINIMIZE) ? SIZE_MINIMIZED : SIZE_RESTORED;
    SendMessageA(hwnd, WM_SIZE, kind, MAKELPARAM(client.right, client.bottom));
  }
  return 0;
}

LRESULT onContextMenuOrHelp(HWND, Window& window, UINT message, WPARAM wParam, LPARAM lParam) {
  if ((window.style & WS_CHILD) && window.parent) return SendMessageA(window.parent, message, wParam, lParam);
  return 0;
}

LRESULT onKeyOrCharToItem(HWND, Window&, UINT, WPARAM, LPARAM) {
  // For a list box, -1 means that it should carry out its own default action for the key.
  return -1;
}

LRESULT onKeyDown(HWND, Window&, UINT, WPARAM, LPARAM) {
  menuKeyAlone = false;
  return 0;
}

LRESULT onKeyUp(HWND hwnd, Window&, UINT, WPARAM wParam, LPARAM) {
  // The point (-1, -1) marks a context menu asked for by keyboard, with no mouse position behind
  // it.
  if (wParam == VK_APPS) sendContextMenu(hwnd, POINT{-1, -1});
  return 0;
}

LRESULT onSysKeyDown(HWND hwnd, Window&, UINT, WPARAM wParam, LPARAM lParam) {
  // Bit 30 of lParam says the key was already down, so an auto-repeat clears the flag. Any other
  // system key clears it too: after Alt+F, releasing Alt does not open the menu bar.
  menuKeyAlone = (wParam == VK_MENU || wParam == VK_F10) && !(lParam & (1 << 30));
  // Bit 29 says Alt is held. The close command is posted, so the window is not destroyed while
  // this key message is still being handled.
  if (wParam == VK_F4 && (lParam & (1 << 29))) {
    PostMessageA(topLevelOf(hwnd), WM_SYSCOMMAND, SC_CLOSE, 0);
  } else if (wParam == VK_F10 && (GetKeyState(VK_SHIFT) & 0x8000)) {
    // Shift+F10 has just been used for the context menu, so the release of F10 must not open the
    // menu bar as well.
    menuKeyAlone = false;
    sendContextMenu(hwnd, POINT{-1, -1});
  }
  return 0;
}

LRESULT onSysKeyUp(HWND hwnd, Window&, UINT, WPARAM wParam, LPARAM) {
  if ((wParam == VK_MENU || wParam == VK_F10) && menuKeyAlone) {
    menuKeyAlone = false;
    SendMessageA(topLevelOf(hwnd), WM_SYSCOMMAND, SC_KEYMENU, 0);
  }
  return 0;
}

LRESULT onSysChar(HWND hwnd, Window&, UINT, WPARAM wParam, LPARAM lParam) {
  menuKeyAlone = false;
  // Alt+Space is not a menu bar letter, and a character without the Alt bit is no menu shortcut.
  // Alt+F passes both tests and sends its letter on as the lParam of SC_KEYMENU.
  if (wParam == VK_SPACE || !(lParam & (1 << 29))) return 0;
  SendMessageA(topLevelOf(hwnd), WM_SYSCOMMAND, SC_KEYMENU, static_cast<LPARAM>(wParam));
  return 0;
}

LRESULT onGetFont(HWND, Window&, UINT, WPARAM, LPARAM) {
  // Zero stands for the system font, meaning that no font has been set.
  return 0;
}

// A new default needs both a function above and a row here. Several messages can share one
// function, which then tells them apart by its message argument.
const MessageHandler<Window> kDefaultHandlers[] = {
    {WM_NCCREATE, onNcCreate},
    {WM_SETTEXT, onSetText},
    {WM_GETTEXT, onGetText},
    {WM_GETTEXTLENGTH, onGetTextLength},
    {WM_PAINT, onPaint},
    {WM_NCPAINT, onNcPaint},
    {WM_ERASEBKGND, onEraseBkgnd},
    {WM_CLOSE, onClose},
    {WM_SYSCOMMAND, onSysCommand},
    {WM_ACTIVATE, onActivate},
    {WM_NCACTIVATE, onNcActivate},
    {WM_MOUSEACTIVATE, onMouseActivate},
    {WM_SETCURSOR, onSetCursor},
    {WM_NCHITTEST, onNcHitTest},
    {WM_NCLBUTTONDOWN, onNonClientMouse},
    {WM_NCLBUTTONDBLCLK, onNonClientMouse},
    {WM_NCMOUSEMOVE, onNonClientMouse},
    {WM_NCLBUTTONUP, onNonClientMouse},
    {WM_RBUTTONUP, onRButtonUp},
    {WM_NCRBUTTONUP, onNcRButtonUp},
    {WM_KEYF1, onKeyF1},
    {WM_MOUSEWHEEL, onMouseWheel},
    {WM_CTLCOLORMSGBOX, onCtlColor},
    {WM_CTLCOLOREDIT, onCtlColor},
    {WM_CTLCOLORLISTBOX, onCtlColor},
    {WM_CTLCOLORBTN, onCtlColor},
    {WM_CTLCOLORDLG, onCtlColor},
    {WM_CTLCOLORSCROLLBAR, onCtlColor},
    {WM_CTLCOLORSTATIC, onCtlColor},
    {WM_SETREDRAW, onSetRedraw},
    {WM_WINDOWPOSCHANGED, onWindowPosChanged},
    {WM_CONTEXTMENU, onContextMenuOrHelp},
    {WM_HELP, onContextMenuOrHelp},
    {WM_VKEYTOITEM, onKeyOrCharToItem},
    {WM_CHARTOITEM, onKeyOrCharToItem},
    {WM_KEYDOWN, onKeyDown},
    {WM_KEYUP, onKeyUp},
    {WM_SYSKEYDOWN, onSysKeyDown},
    {WM_SYSKEYUP, onSysKeyUp},
    {WM_SYSCHAR, onSysChar},
    {WM_GETFONT, onGetFont},
};

}  // namespace

LRESULT DefWindowProcA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto w = peekWindow(hwnd);
  if (!w) return 0;
  if (auto handler = handlerFor(kDefaultHandlers, message)) return handler(hwnd, *w, message, wParam, lParam);
  return 0;
}
