#include "ProcessTabRule.h"

#include "ProcessViews.h"
#include "afxext.h"

namespace {
constexpr LPARAM kSingleTabPress = 0x000F0001;  // scan code 15, repeat count 1, key going down

bool processScreenShown() {
  auto* main = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
  if (main == nullptr) return false;
  CMDIChildWnd* active = main->MDIGetActive();
  for (HWND child = active ? active->GetSafeHwnd() : nullptr; child; child = ::GetWindow(child, GW_HWNDNEXT)) {
    auto* frame = dynamic_cast<CFrameWnd*>(CWnd::FromHandlePermanent(child));
    CView* view = frame ? frame->GetActiveView() : nullptr;
    if (view != nullptr && IsProcessView(view->GetRuntimeClass()->m_lpszClassName)) return true;
  }
  return false;
}
}  // namespace

bool MoveFocusOnProcessTab(CWnd& dialog, const MSG& message) {
  if (message.wParam != VK_TAB || message.lParam != kSingleTabPress) return false;
  if (!processScreenShown()) return false;
  HWND focus = ::GetFocus();
  if (focus == nullptr) return false;
  HWND next = ::GetNextDlgTabItem(dialog.GetSafeHwnd(), focus, FALSE);
  if (next == nullptr || next == focus) return false;
  ::SetFocus(next);
  return true;
}
