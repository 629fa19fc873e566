#include "ChildFrm.h"

#include <string>

#include "AbortMsgBox.h"
#include "KR8W32Doc.h"
#include "KR8W32View.h"
#include "ProcessViews.h"

IMPLEMENT_DYNCREATE(CChildFrame, CMDIChildWnd)

int CChildFrame::s_liveCount = 0;

BEGIN_MESSAGE_MAP(CChildFrame, CMDIChildWnd)
  ON_WM_CREATE()
  ON_WM_KILLFOCUS()
  ON_WM_DESTROY()
  ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTA, 0, 0xFFFF, OnToolTipText)
  ON_COMMAND(ID_FILE_CLOSE, OnFileClose)
  ON_WM_SYSCOMMAND()
END_MESSAGE_MAP()

CChildFrame::CChildFrame() { ++s_liveCount; }

CChildFrame::~CChildFrame() { --s_liveCount; }

BOOL CChildFrame::PreCreateWindow(CREATESTRUCT& cs) {
  if (!CMDIChildWnd::PreCreateWindow(cs)) return FALSE;
  cs.x = 0;
  cs.y = 0;
  cs.style &= ~(WS_CAPTION | WS_MAXIMIZEBOX);
  return TRUE;
}

void CChildFrame::OnUpdateFrameTitle(BOOL addToTitle) {
  CMDIChildWnd::OnUpdateFrameTitle(addToTitle);
  // Centred in the main window's client area.
  CMDIFrameWnd* main = GetMDIFrame();
  if (main == nullptr || main->m_hWndMDIClient == nullptr) return;
  RECT client{}, own{};
  ::GetClientRect(main->m_hWndMDIClient, &client);
  GetWindowRect(&own);
  int width = own.right - own.left, height = own.bottom - own.top;
  int x = (client.right - width) / 2, y = (client.bottom - height) / 2;
  SetWindowPos(nullptr, x > 0 ? x : 0, y > 0 ? y : 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int CChildFrame::OnCreate(LPCREATESTRUCT cs) {
  if (CMDIChildWnd::OnCreate(cs) == -1) return -1;
  m_hListMenu = m_hMenuShared;
  EnableToolTips(TRUE);
  return 0;
}

// Another window may have put its menu in the list window's place while it had the focus.
void CChildFrame::OnKillFocus(CWnd* newWnd) {
  if (m_hListMenu != nullptr) m_hMenuShared = m_hListMenu;
  CMDIChildWnd::OnKillFocus(newWnd);
}

void CChildFrame::OnDestroy() {
  CMDIFrameWnd* main = GetMDIFrame();
  // Only the active list window's menu is on the main window; the framework then gives the main
  // window the menu of what stays open.
  if (m_hListMenu != nullptr && main != nullptr && main->m_hWnd != nullptr && main->MDIGetActive() == this)
    ::SetMenu(main->m_hWnd, m_hListMenu);
  CMDIChildWnd::OnDestroy();
}

// The list window's controls carry no tips of their own: every request is answered with none.
BOOL CChildFrame::OnToolTipText(UINT, NMHDR* header, LRESULT* result) {
  auto* tip = reinterpret_cast<TOOLTIPTEXTA*>(header);
  tip->szText[0] = 0;
  tip->lpszText = tip->szText;
  *result = 0;
  return TRUE;
}

bool CChildFrame::TakeCloseRequest() {
  if (m_nCloseRequest != 1) return false;
  m_nCloseRequest = 0;
  return true;
}

bool CChildFrame::RefuseWhileProcessing() {
  CView* view = GetActiveView();
  if (view == nullptr || !IsProcessView(view->GetRuntimeClass()->m_lpszClassName)) return false;
  CString path;
  if (auto* doc = dynamic_cast<CKR8W32Doc*>(view->GetDocument())) path = doc->GetListPath();
  std::string text = std::string("\n\n") + static_cast<const char*>(path) +
                     " is in process.\nMust cancel the process before shutting down.";
  ShowAbortMsg(text.c_str(), "Message");
  return true;
}

void CChildFrame::OnFileClose() {
  if (RefuseWhileProcessing()) return;
  SendMessage(WM_CLOSE);
}

void CChildFrame::OnSysCommand(UINT id, LPARAM lParam) {
  if ((id & 0xFFF0) != SC_CLOSE) {
    CMDIChildWnd::OnSysCommand(id, lParam);
    return;
  }
  CView* view = GetActiveView();
  if (view == nullptr || view->IsKindOf(RUNTIME_CLASS(CKR8W32View))) {
    CMDIChildWnd::OnSysCommand(id, lParam);
    return;
  }
  if (RefuseWhileProcessing()) return;
  // A secondary screen: it takes the request at its activation and gives the window back.
  m_nCloseRequest = 1;
  view->OnActivateView(TRUE, view, view);
  m_nCloseRequest = 0;
}
