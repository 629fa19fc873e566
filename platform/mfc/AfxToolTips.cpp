// The framework's tool-tip route: one tool-tip control per thread, shared by every window that
// enables tips (CWnd::EnableToolTips) and by control bars with CBRS_TOOLTIPS. For each mouse
// message the pump hands over, the window under the pointer (or the nearest parent that shows
// tips) names the tool there through OnToolHitTest; a new tool replaces the last one in the
// control, the message is relayed, and the control asks the tool's window for the text
// (TTN_NEEDTEXT) once the pointer rests. A bar with CBRS_FLYBY also puts the tool's prompt in
// its frame's status bar while the pointer is on it, and the idle prompt back after.
// A text that OnToolHitTest gives (neither LPSTR_TEXTCALLBACK nor a string id) is the caller's
// malloc'ed copy and is freed here once the control has taken it, as the framework's rule is.
#include <cstdlib>

#include "CControlBar.h"
#include "CFrameWnd.h"
#include "CWnd.h"
#include "afxres.h"

namespace {

struct ToolTipRoute {
  HWND tip = nullptr;
  HWND owner = nullptr;  // the window whose tool is under the pointer
  INT_PTR hit = -1;
  TOOLINFO tool{};
  HWND flyByFrame = nullptr;  // the frame whose status bar shows a tool's prompt
};

ToolTipRoute& route() {
  static thread_local ToolTipRoute r;
  return r;
}

HWND ensureTip(HWND forWindow) {
  ToolTipRoute& r = route();
  if (r.tip != nullptr && ::IsWindow(r.tip)) return r.tip;
  r = ToolTipRoute{};
  r.tip = ::CreateWindowExA(0, TOOLTIPS_CLASS, nullptr, WS_POPUP | TTS_ALWAYSTIP, 0, 0, 0, 0, ::GetAncestor(forWindow, GA_ROOT),
                            nullptr, nullptr, nullptr);
  return r.tip;
}

bool isMouseMessage(UINT message) {
  return message == WM_MOUSEMOVE || message == WM_NCMOUSEMOVE || (message >= WM_LBUTTONDOWN && message <= WM_MBUTTONDBLCLK) ||
         (message >= WM_NCLBUTTONDOWN && message <= WM_NCMBUTTONDBLCLK);
}

const CControlBar* asBar(const CWnd* wnd) {
  return wnd->IsKindOf(RUNTIME_CLASS(CControlBar)) ? static_cast<const CControlBar*>(wnd) : nullptr;
}

bool barShows(const CWnd* wnd, DWORD what) {
  const CControlBar* bar = asBar(wnd);
  return bar != nullptr && (bar->m_dwStyle & what);
}

CWnd* tipOwnerOf(HWND hwnd) {
  for (; hwnd != nullptr; hwnd = ::GetParent(hwnd)) {
    CWnd* wnd = CWnd::FromHandlePermanent(hwnd);
    if (wnd != nullptr && (wnd->ToolTipsEnabled() || barShows(wnd, CBRS_TOOLTIPS | CBRS_FLYBY))) return wnd;
    if (!(::GetWindowLongA(hwnd, GWL_STYLE) & WS_CHILD)) break;
  }
  return nullptr;
}

HWND frameOfBar(CWnd* bar) {
  CWnd* owner = bar->GetOwner();
  if (owner != nullptr && owner->IsKindOf(RUNTIME_CLASS(CFrameWnd))) return owner->m_hWnd;
  CFrameWnd* frame = bar->GetParentFrame();
  return frame != nullptr ? frame->m_hWnd : nullptr;
}

void leaveTool() {
  ToolTipRoute& r = route();
  if (r.hit != -1 && r.tip != nullptr && ::IsWindow(r.tip)) ::SendMessageA(r.tip, TTM_DELTOOL, 0, reinterpret_cast<LPARAM>(&r.tool));
  if (r.flyByFrame != nullptr && ::IsWindow(r.flyByFrame)) ::SendMessageA(r.flyByFrame, WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE, 0);
  r.flyByFrame = nullptr;
  r.owner = nullptr;
  r.hit = -1;
  r.tool = TOOLINFO{};
}

}  // namespace

BOOL CWnd::EnableToolTips(BOOL enable) {
  m_bToolTips = enable;
  if (enable && m_hWnd != nullptr) ensureTip(m_hWnd);
  if (!enable && route().owner == m_hWnd) leaveTool();
  return TRUE;
}

INT_PTR CWnd::OnToolHitTest(CPoint point, TOOLINFO* info) const {
  POINT screen = point;
  ::ClientToScreen(m_hWnd, &screen);
  for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
    if (!(::GetWindowLongA(child, GWL_STYLE) & WS_VISIBLE)) continue;
    RECT r;
    ::GetWindowRect(child, &r);
    if (!::PtInRect(&r, screen)) continue;
    // A group box lets the point through to the controls it frames.
    if (::SendMessageA(child, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y)) == HTTRANSPARENT) continue;
    int id = ::GetDlgCtrlID(child);
    if (id == 0 || id == -1 || static_cast<UINT>(id) == 0xFFFF) return -1;
    if (info != nullptr) {
      info->hwnd = m_hWnd;
      info->uId = reinterpret_cast<UINT_PTR>(child);
      info->uFlags |= TTF_IDISHWND;
      info->lpszText = LPSTR_TEXTCALLBACK;
    }
    return id;
  }
  return -1;
}

HWND AfxGetToolTipWindow() {
  HWND tip = route().tip;
  return tip != nullptr && ::IsWindow(tip) ? tip : nullptr;
}

void AfxFilterToolTipMessage(const MSG* msg) {
  if (msg == nullptr || !isMouseMessage(msg->message)) return;
  ToolTipRoute& r = route();
  CWnd* owner = tipOwnerOf(msg->hwnd);
  if (owner == nullptr) {
    if (r.owner != nullptr) leaveTool();
    return;
  }
  POINT point = msg->pt;
  ::ScreenToClient(owner->m_hWnd, &point);
  TOOLINFO info{};
  info.cbSize = sizeof info;
  INT_PTR hit = owner->OnToolHitTest(CPoint(point), &info);
  if (hit != r.hit || owner->m_hWnd != r.owner) {
    leaveTool();
    if (hit != -1) {
      if (info.hwnd == nullptr) info.hwnd = owner->m_hWnd;
      bool tips = owner->ToolTipsEnabled() || barShows(owner, CBRS_TOOLTIPS);
      HWND tip = tips ? ensureTip(owner->m_hWnd) : nullptr;
      if (tip != nullptr) ::SendMessageA(tip, TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&info));
      if (barShows(owner, CBRS_FLYBY))
        if (HWND frame = frameOfBar(owner)) {
          ::SendMessageA(frame, WM_SETMESSAGESTRING, static_cast<WPARAM>(hit), 0);
          r.flyByFrame = frame;
        }
      if (info.lpszText != LPSTR_TEXTCALLBACK && !IS_INTRESOURCE(info.lpszText)) free(info.lpszText);
      info.lpszText = nullptr;
      r.owner = owner->m_hWnd;
      r.hit = hit;
      r.tool = info;
    }
  }
  if (AfxGetToolTipWindow() != nullptr) ::SendMessageA(route().tip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(msg));
}
