#include "BrowserControl.h"

#include <algorithm>
#include <memory>

#include "shellapi.h"

namespace browser {

namespace {

constexpr int kLineStep = 20;
constexpr int kWheelStep = 3 * kLineStep;
constexpr int kStateSlot = 0;  // the window's extra bytes hold its state

struct ControlState {
  BrowserPage page;
  int scrolled = 0;
};

LinkOpener& installedOpener() {
  static LinkOpener opener;
  return opener;
}

ControlState* stateOf(HWND hwnd) { return reinterpret_cast<ControlState*>(::GetWindowLongPtrA(hwnd, kStateSlot)); }

int clientHeight(HWND hwnd) {
  RECT client{};
  ::GetClientRect(hwnd, &client);
  return client.bottom - client.top;
}

void updateScrollBar(HWND hwnd, ControlState& state) {
  int height = clientHeight(hwnd);
  int limit = std::max(0, state.page.Layout().height - height);
  state.scrolled = std::max(0, std::min(state.scrolled, limit));
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  info.nMin = 0;
  info.nMax = std::max(0, state.page.Layout().height - 1);
  info.nPage = static_cast<UINT>(std::max(0, height));
  info.nPos = state.scrolled;
  ::SetScrollInfo(hwnd, SB_VERT, &info, TRUE);
}

void layOut(HWND hwnd, ControlState& state) {
  RECT client{};
  ::GetClientRect(hwnd, &client);
  state.page.LayOut(std::max(1L, static_cast<long>(client.right - client.left)));
  updateScrollBar(hwnd, state);
}

void scrollTo(HWND hwnd, ControlState& state, int position) {
  state.scrolled = position;
  updateScrollBar(hwnd, state);
  ::InvalidateRect(hwnd, nullptr, TRUE);
}

void onPaint(HWND hwnd, ControlState& state) {
  PAINTSTRUCT paint{};
  HDC dc = ::BeginPaint(hwnd, &paint);
  RECT client{};
  ::GetClientRect(hwnd, &client);
  HBRUSH white = ::CreateSolidBrush(RGB(255, 255, 255));
  ::FillRect(dc, &client, white);
  ::DeleteObject(white);
  state.page.Paint(dc, 0, 0, state.scrolled, client.bottom);
  ::EndPaint(hwnd, &paint);
}

void onVScroll(HWND hwnd, ControlState& state, int code) {
  int page = std::max(kLineStep, clientHeight(hwnd) - kLineStep);
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_TRACKPOS;
  ::GetScrollInfo(hwnd, SB_VERT, &info);
  switch (code) {
    case SB_LINEUP: return scrollTo(hwnd, state, state.scrolled - kLineStep);
    case SB_LINEDOWN: return scrollTo(hwnd, state, state.scrolled + kLineStep);
    case SB_PAGEUP: return scrollTo(hwnd, state, state.scrolled - page);
    case SB_PAGEDOWN: return scrollTo(hwnd, state, state.scrolled + page);
    case SB_TOP: return scrollTo(hwnd, state, 0);
    case SB_BOTTOM: return scrollTo(hwnd, state, state.page.Layout().height);
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: return scrollTo(hwnd, state, info.nTrackPos);
    default: return;
  }
}

bool onKey(HWND hwnd, WPARAM key) {
  static const struct {
    WPARAM key;
    int code;
  } kKeys[] = {{VK_UP, SB_LINEUP},     {VK_DOWN, SB_LINEDOWN}, {VK_PRIOR, SB_PAGEUP},
               {VK_NEXT, SB_PAGEDOWN}, {VK_HOME, SB_TOP},      {VK_END, SB_BOTTOM}};
  for (const auto& k : kKeys)
    if (k.key == key) {
      ::SendMessageA(hwnd, WM_VSCROLL, static_cast<WPARAM>(k.code), 0);
      return true;
    }
  return false;
}

void onClick(HWND hwnd, ControlState& state, LPARAM point) {
  ::SetFocus(hwnd);
  std::string link =
      state.page.Layout().LinkAt(static_cast<short>(LOWORD(point)), static_cast<short>(HIWORD(point)) + state.scrolled);
  if (!link.empty()) OpenLinkAddress(link.c_str());
}

void onContextMenu(HWND hwnd, ControlState& state, LPARAM point) {
  POINT at{static_cast<short>(LOWORD(point)), static_cast<short>(HIWORD(point))};
  if (point == static_cast<LPARAM>(-1)) {  // from the keyboard: at the control's corner
    at = POINT{0, 0};
    ::ClientToScreen(hwnd, &at);
  }
  HMENU menu = ::CreatePopupMenu();
  ::AppendMenuA(menu, MF_STRING | (state.page.OpenableAddress().empty() ? MF_GRAYED : 0), kOpenInWebBrowser,
                kOpenInWebBrowserText);
  UINT chosen = static_cast<UINT>(
      ::TrackPopupMenu(menu, TPM_RETURNCMD | TPM_LEFTALIGN | TPM_TOPALIGN, at.x, at.y, 0, hwnd, nullptr));
  ::DestroyMenu(menu);
  if (chosen == kOpenInWebBrowser) OpenLinkAddress(state.page.OpenableAddress().c_str());
}

LRESULT CALLBACK browserProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  ControlState* state = stateOf(hwnd);
  switch (message) {
    case WM_NCCREATE: ::SetWindowLongPtrA(hwnd, kStateSlot, reinterpret_cast<LONG_PTR>(new ControlState)); break;
    case WM_NCDESTROY:
      delete state;
      ::SetWindowLongPtrA(hwnd, kStateSlot, 0);
      break;
    case WM_SIZE:
      if (state) layOut(hwnd, *state);
      return 0;
    case WM_PAINT:
      if (state) onPaint(hwnd, *state);
      return 0;
    case WM_ERASEBKGND: return 1;
    case WM_VSCROLL:
      if (state) onVScroll(hwnd, *state, LOWORD(wParam));
      return 0;
    case WM_MOUSEWHEEL:
      if (state)
        scrollTo(hwnd, *state, state->scrolled - static_cast<short>(HIWORD(wParam)) / WHEEL_DELTA * kWheelStep);
      return 0;
    case WM_KEYDOWN:
      if (onKey(hwnd, wParam)) return 0;
      break;
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case WM_LBUTTONDOWN:
      if (state) onClick(hwnd, *state, lParam);
      return 0;
    case WM_CONTEXTMENU:
      if (state) onContextMenu(hwnd, *state, lParam);
      return 0;
    default: break;
  }
  return ::DefWindowProcA(hwnd, message, wParam, lParam);
}

}  // namespace

void RegisterBrowserControl() {
  static const bool registered = [] {
    WNDCLASSA windowClass{};
    windowClass.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
    windowClass.lpfnWndProc = browserProc;
    windowClass.cbWndExtra = sizeof(LONG_PTR);
    windowClass.hCursor = ::LoadCursorA(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kBrowserClassName;
    return ::RegisterClassA(&windowClass) != 0;
  }();
  (void)registered;
}

void SetLinkOpener(LinkOpener opener) { installedOpener() = std::move(opener); }

void OpenLinkAddress(const char* address) {
  if (address == nullptr || *address == 0) return;
  if (installedOpener()) return installedOpener()(address);
  ::ShellExecuteA(nullptr, "open", address, nullptr, nullptr, SW_SHOW);
}

BrowserPage* PageOfControl(HWND control) {
  char name[32] = {};
  if (!::IsWindow(control) || ::GetClassNameA(control, name, sizeof name) == 0 ||
      std::string(name) != kBrowserClassName)
    return nullptr;
  ControlState* state = stateOf(control);
  return state ? &state->page : nullptr;
}

bool NavigateControl(HWND control, const char* url) {
  ControlState* state = ::IsWindow(control) && PageOfControl(control) ? stateOf(control) : nullptr;
  if (state == nullptr) return false;
  RECT client{};
  ::GetClientRect(control, &client);
  state->page.LayOut(std::max(1L, static_cast<long>(client.right - client.left)));
  state->page.Navigate(url);
  state->scrolled = 0;
  updateScrollBar(control, *state);
  ::InvalidateRect(control, nullptr, TRUE);
  return true;
}

}  // namespace browser
