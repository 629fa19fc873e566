#include "ChildFrm.h"

#include <string>

#include "AbortMsgBox.h"
#include "KR8W32Doc.h"
#include "KR8W32View.h"
#include "ProcessViews.h"

IMPLEMENT_DYNCREATE(CChildFrame, CMDIChildWnd)

int CChildFrame::s_liveCount = 0;

BEGIN_MESSAGE_MAP(CChildFrame, CMDIChildWnd)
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
