/*
 * Builds and runs a top-level or child frame around one active view. Create and LoadFrame store
 * title and menu first, because window creation runs PreCreateWindow and OnCreate before it
 * returns, and OnCreate makes the view from the context and lays it out. InitialUpdateFrame then
 * picks the active view and shows the frame. From there m_pViewActive decides where focus and
 * commands go and which document names the title, while m_listControlBars drives both the layout
 * and the bar items of the menu. The frame deletes itself in PostNcDestroy, so it must be
 * allocated with new and not touched once destroyed.
 */
#include <cstring>

#include "CFrameWnd.h"

#include "CCmdUI.h"
#include "CControlBar.h"
#include "CDocTemplate.h"
#include "CDocument.h"
#include "CView.h"
#include "CWinApp.h"

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
  ON_WM_CREATE()
  ON_WM_DESTROY()
  ON_WM_CLOSE()
  ON_WM_SIZE()
  ON_WM_SETFOCUS()
  ON_WM_INITMENUPOPUP()
  ON_WM_MENUSELECT()
  ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
  ON_MESSAGE(WM_SETMESSAGESTRING, OnSetMessageString)
  ON_UPDATE_COMMAND_UI(ID_INDICATOR_CAPS, OnUpdateKeyIndicator)
  ON_UPDATE_COMMAND_UI(ID_INDICATOR_NUM, OnUpdateKeyIndicator)
  ON_UPDATE_COMMAND_UI(ID_INDICATOR_SCRL, OnUpdateKeyIndicator)
  ON_UPDATE_COMMAND_UI(ID_VIEW_TOOLBAR, OnUpdateControlBarMenu)
  ON_UPDATE_COMMAND_UI(ID_VIEW_STATUS_BAR, OnUpdateControlBarMenu)
  ON_COMMAND_EX(ID_VIEW_TOOLBAR, OnBarCheck)
  ON_COMMAND_EX(ID_VIEW_STATUS_BAR, OnBarCheck)
  ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTA, 0, 0xFFFF, OnToolTipText)
END_MESSAGE_MAP()

const CRect CFrameWnd::rectDefault(CW_USEDEFAULT, CW_USEDEFAULT, 0, 0);

CFrameWnd::~CFrameWnd() {
  if (m_hMenuDefault != nullptr && (m_hWnd == nullptr || ::GetMenu(m_hWnd) != m_hMenuDefault)) ::DestroyMenu(m_hMenuDefault);
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs) {
  CWnd::PreCreateWindow(cs);
  // Swaps the general window class for the frame's own, but leaves a class name the caller chose.
  if (cs.lpszClass == nullptr || std::strcmp(cs.lpszClass, AFX_WND_CLASS) == 0) cs.lpszClass = AFX_FRAME_CLASS;
  // Only an empty name is replaced, a null one stays null. The pointer is into m_strTitle's
  // buffer, so that string must not change until the window exists.
  if ((cs.style & FWS_ADDTOTITLE) && cs.lpszName != nullptr && *cs.lpszName == '\0') cs.lpszName = m_strTitle;
  // These bits are private to the frame. They lie in the low word of the style, which Windows
  // leaves to each window class to interpret, so they are stripped before the window is made.
  cs.style &= ~static_cast<LONG>(FWS_ADDTOTITLE | FWS_PREFIXTITLE | FWS_SNAPTOBARS);
  if (cs.style & WS_CHILD) cs.style |= WS_CLIPSIBLINGS;
  return TRUE;
}

BOOL CFrameWnd::Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                       LPCSTR menuName, DWORD exStyle, CCreateContext* context) {
  HMENU menu = nullptr;
  // For a child window the menu argument of the creation call carries the child id instead, so no
  // menu is loaded.
  if (menuName != nullptr && !(style & WS_CHILD)) {
    menu = ::LoadMenuA(AfxGetResourceHandle(), menuName);
  }
  m_hMenuDefault = menu;
  m_strTitle = windowName ? windowName : "";
  // rectDefault has CW_USEDEFAULT on the left and 0 on the right. Subtracting them would overflow,
  // so the marker is passed on as the size too.
  int width = rect.left == CW_USEDEFAULT ? CW_USEDEFAULT : rect.right - rect.left;
  int height = rect.left == CW_USEDEFAULT ? CW_USEDEFAULT : rect.bottom - rect.top;
  if (!CreateEx(exStyle, className, windowName, style | (FWS_ADDTOTITLE & style), rect.left, rect.top, width, height,
                AfxSafeHwnd(parent), menu, context)) {
    return FALSE;
  }
  return TRUE;
}

// One id names the title string, the menu and the accelerator table. A missing table leaves
// m_hAccelTable null, which PreTranslateMessage checks for.
BOOL CFrameWnd::LoadFrame(UINT resourceId, DWORD style, CWnd* parent, CCreateContext* context) {
  m_nIDHelp = resourceId;
  CString title = TitleFromResource(resourceId);
  HMENU menu = (style & WS_CHILD) ? nullptr : ::LoadMenuA(AfxGetResourceHandle(), MAKEINTRESOURCE(resourceId));
  m_strTitle = title;
  m_hMenuDefault = menu;
  if (!CreateEx(0, AFX_FRAME_CLASS, title, style, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                AfxSafeHwnd(parent), menu, context))
    return FALSE;
  m_hAccelTable = ::LoadAcceleratorsA(AfxGetResourceHandle(), MAKEINTRESOURCE(resourceId));
  // With a context the initial update is left to the caller, since InitialUpdateFrame sends the
  // same message. Sending it here as well would initialise the views twice.
  if (context == nullptr) SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE, TRUE);
  return TRUE;
}

// "Editor\nDocument" gives "Editor"; a string without a line break is the title as a whole.
CString CFrameWnd::TitleFromResource(UINT resourceId) {
  CString strings;
  strings.LoadString(resourceId);
  int end = strings.Find('\n');
  return end < 0 ? strings : strings.Left(end);
}

// Returning -1 makes Windows abandon the window, so a view that can't be made fails the whole
// frame creation. The context arrives through the create parameters.
int CFrameWnd::OnCreate(LPCREATESTRUCT cs) {
  if (CWnd::OnCreate(cs) == -1) return -1;
  CCreateContext* context = static_cast<CCreateContext*>(cs->lpCreateParams);
  if (!OnCreateClient(cs, context)) return -1;
  // CreateView makes the pane with an empty rectangle; this gives it its first real size.
  RecalcLayout();
  return 0;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* context) {
  if (context != nullptr && context->m_pNewViewClass != nullptr) return CreateView(context, AFX_IDW_PANE_FIRST) != nullptr;
  return TRUE;
}

CWnd* CFrameWnd::CreateView(CCreateContext* context, UINT id) {
  if (context == nullptr || context->m_pNewViewClass == nullptr) return nullptr;
  CObject* made = context->m_pNewViewClass->CreateObject();
  CWnd* view = DYNAMIC_DOWNCAST(CWnd, made);
  if (view == nullptr) {
    // The class made something other than a window, which nobody else owns yet. Deleting null is
    // harmless if nothing was made.
    delete made;
    return nullptr;
  }
  // A view that fails to create deletes itself (PostNcDestroy).
  if (!view->Create(nullptr, nullptr, AFX_WS_DEFAULT_VIEW, CRect(0, 0, 0, 0), this, id, context)) return nullptr;
  return view;
}

CDocument* CFrameWnd::GetActiveDocument() {
  CView* view = GetActiveView();
  return view ? view->GetDocument() : nullptr;
}

// The old view is told even when notify is FALSE; the flag only holds back the message to the new
// one, for callers that send it later themselves. Passing null leaves the frame without an active
// view.
void CFrameWnd::SetActiveView(CView* view, BOOL notify) {
  CView* old = m_pViewActive;
  if (view == old) return;
  // Cleared before the old view is told, so a handler that asks for the active view meanwhile gets
  // null and not the view being left.
  m_pViewActive = nullptr;
  if (old != nullptr) old->OnActivateView(FALSE, view, old);
  m_pViewActive = view;
  if (view != nullptr && notify) view->OnActivateView(TRUE, view, old);
}

void CFrameWnd::ActivateFrame(int show) {
  // Picks the command from the present state: a minimized frame is restored, a visible one keeps
  // its size and a hidden one is shown normally.
  if (show == -1) show = IsIconic() ? SW_RESTORE : (IsWindowVisible() ? SW_SHOW : SW_SHOWNORMAL);
  ShowWindow(show);
  // Only a top-level window can be made the active window, so a child frame is just shown.
  if (!(GetStyle() & WS_CHILD)) {
    BringWindowToTop();
    ::SetActiveWindow(m_hWnd);
  }
}

void CFrameWnd::InitialUpdateFrame(CDocument* document, BOOL makeVisible) {
  CView* view = nullptr;
  if (GetActiveView() == nullptr) {
    CWnd* pane = GetDescendantWindow(AFX_IDW_PANE_FIRST, TRUE);
    if (pane != nullptr && pane->IsKindOf(RUNTIME_CLASS(CView))) {
      view = static_cast<CView*>(pane);
      // Activation is silent here because the view hasn't had its initial update; the message
      // follows below, once the frame is on screen. If a view was already active, the local
      // pointer stays null and those later steps are skipped.
      SetActiveView(view, FALSE);
    }
  }
  if (makeVisible) {
    SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE, TRUE);
    if (view != nullptr && ::IsWindow(view->m_hWnd)) view->OnActivateFrame(WA_INACTIVE, this);
    ActivateFrame();
    // Showing the frame may have made another view active, and then this one must not be told that
    // it is.
    if (view != nullptr && GetActiveView() == view) view->OnActivateView(TRUE, view, view);
  }
  if (document != nullptr) document->UpdateFrameCounts();
  OnUpdateFrameTitle(TRUE);
}

void CFrameWnd::OnUpdateFrameTitle(BOOL addToTitle) {
  if (m_hWnd == nullptr || !addToTitle) return;
  CDocument* document = GetActiveDocument();
  UpdateFrameTitleForDocument(document ? (LPCSTR)document->GetTitle() : nullptr);
}

// Title "Editor" and document "a.txt" give "Editor - a.txt"; with no frame title the document name
// stands alone.
void CFrameWnd::UpdateFrameTitleForDocument(LPCSTR documentName) {
  CString text = m_strTitle;
  if (documentName != nullptr && *documentName) text = m_strTitle.IsEmpty() ? CString(documentName) : m_strTitle + " - " + documentName;
  CString current;
  GetWindowText(current);
  // This runs at idle time over and over, so the caption is set only on a change, which spares
  // needless repainting.
  if (current != text) SetWindowText(text);
}

void CFrameWnd::SetMessageText(LPCSTR text) {
  if (CWnd* bar = GetDescendantWindow(AFX_IDW_STATUS_BAR, TRUE)) bar->SetWindowText(text);
}

void CFrameWnd::GetMessageString(UINT id, CString& message) const {
  CString text;
  text.LoadString(id);
  int end = text.Find('\n');
  message = end < 0 ? text : text.Left(end);
}

void CFrameWnd::SetMessageText(UINT id) {
  CString text;
  GetMessageString(id, text);
  SetMessageText(text);
}

// A bar is listed once however often it is added, or the layout would reserve its strip twice. The
// list holds plain pointers: removing a bar doesn't delete it.
void CFrameWnd::AddControlBar(CControlBar* bar) {
  if (m_listControlBars.Find(bar) == nullptr) m_listControlBars.AddTail(bar);
}

void CFrameWnd::RemoveControlBar(CControlBar* bar) {
  POSITION at = m_listControlBars.Find(bar);
  if (at != nullptr) m_listControlBars.RemoveAt(at);
}

CControlBar* CFrameWnd::GetControlBar(UINT id) {
  for (POSITION p = m_listControlBars.GetHeadPosition(); p;) {
    CControlBar* bar = static_cast<CControlBar*>(m_listControlBars.GetNext(p));
    if (static_cast<UINT>(bar->GetDlgCtrlID()) == id) return bar;
  }
  return nullptr;
}

// With delay set, the pane keeps its old rectangle until someone calls RecalcLayout.
void CFrameWnd::ShowControlBar(CControlBar* bar, BOOL show, BOOL delay) {
  bar->ShowWindow(show ? SW_SHOWNOACTIVATE : SW_HIDE);
  if (!delay) RecalcLayout();
}

// Bars take strips in list order, so one added earlier lies nearer the edge. In a client area of
// 600 by 400, a top bar 28 high and a bottom bar 20 high leave the pane the rows from 28 to 380.
CRect CFrameWnd::LayoutControlBars() {
  CRect client;
  GetClientRect(&client);
  for (POSITION p = m_listControlBars.GetHeadPosition(); p;) {
    CControlBar* bar = static_cast<CControlBar*>(m_listControlBars.GetNext(p));
    // Tests the bar's own style bit, not IsWindowVisible, which would report false for all bars
    // while the frame itself is still hidden. Skipped bars give their strip to the pane.
    if (bar->m_hWnd == nullptr || !(bar->GetStyle() & WS_VISIBLE)) continue;
    CSize size = bar->CalcFixedLayout(TRUE, TRUE);
    if (bar->m_dwStyle & CBRS_BOTTOM) {
      bar->SetWindowPos(nullptr, client.left, client.bottom - size.cy, client.Width(), size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
      client.bottom -= size.cy;
    } else {
      bar->SetWindowPos(nullptr, client.left, client.top, client.Width(), size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
      client.top += size.cy;
    }
  }
  return client;
}

void CFrameWnd::RecalcLayout(BOOL) {
  if (m_hWnd == nullptr) return;
  CRect rest = LayoutControlBars();
  // Every pane (the old view of a swap as well, until it goes) fills what the bars leave.
  for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
    int id = ::GetDlgCtrlID(child);
    if (id >= AFX_IDW_PANE_FIRST && id <= AFX_IDW_PANE_LAST)
      ::SetWindowPos(child, nullptr, rest.left, rest.top, rest.Width(), rest.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

// TRUE means the key was used up as a command and must not be dispatched again.
BOOL CFrameWnd::PreTranslateMessage(MSG* msg) {
  if (msg->message >= WM_KEYFIRST && msg->message <= WM_KEYLAST) {
    // The active frame's own accelerators first (an MDI child's document menu), then ours.
    CFrameWnd* active = GetActiveFrame();
    // The other frame's table is used, but the command goes to this window, whose OnCmdMsg starts
    // the routing. GetActiveFrame returns this frame unless overridden, and then only the table
    // below counts.
    if (active != this && active != nullptr && active->m_hAccelTable != nullptr &&
        ::TranslateAcceleratorA(m_hWnd, active->m_hAccelTable, msg))
      return TRUE;
    if (m_hAccelTable != nullptr && ::TranslateAcceleratorA(m_hWnd, m_hAccelTable, msg)) return TRUE;
  }
  return FALSE;
}

// The first target that returns TRUE ends the search, so a view's handler hides one for the same
// command in the frame or application.
BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  CView* view = GetActiveView();
  if (view != nullptr && view->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  CWinApp* app = AfxGetApp();
  return app != nullptr && app->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CFrameWnd::PostNcDestroy() { delete this; }

void CFrameWnd::OnDestroy() {
  // The views go with the frame; the active one is told first.
  if (m_pViewActive != nullptr) SetActiveView(nullptr);
  CWnd::OnDestroy();
}

void CFrameWnd::OnClose() {
  CWinApp* app = AfxGetApp();
  CDocument* document = GetActiveDocument();
  // A refusal, for example when the user cancels saving, must come before anything is torn down.
  if (document != nullptr && !document->CanCloseFrame(this)) return;
  if (app != nullptr && app->m_pMainWnd == this) {
    if (document == nullptr && !app->SaveAllModified()) return;
    app->CloseAllDocuments(FALSE);
    if (!::IsWindow(m_hWnd)) return;
  }
  if (document != nullptr && document->m_bAutoDelete) {
    // A document shown in two frames outlives the closing of one: it is told through PreCloseFrame
    // and only this window goes. When all its views are in this frame, the document itself is
    // closed.
    bool otherFrame = false;
    for (POSITION p = document->GetFirstViewPosition(); p;) {
      CView* view = document->GetNextView(p);
      if (view->GetParentFrame() != this) otherFrame = true;
    }
    if (!otherFrame) {
      document->OnCloseDocument();
      // Closing the document may take this frame with it, so nothing of the object is used
      // afterwards.
      return;
    }
    document->PreCloseFrame(this);
  }
  DestroyWindow();
}

void CFrameWnd::OnSize(UINT type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  // A minimized frame has no useful client area; laying out then would squeeze the pane to
  // nothing.
  if (type != SIZE_MINIMIZED) RecalcLayout();
}

// Hands the keyboard on to the view, so that typing works after the frame is activated.
void CFrameWnd::OnSetFocus(CWnd* oldWnd) {
  if (m_pViewActive != nullptr && m_pViewActive->m_hWnd != nullptr)
    m_pViewActive->SetFocus();
  else
    CWnd::OnSetFocus(oldWnd);
}

void CFrameWnd::OnInitMenuPopup(CMenu* popup, UINT, BOOL sysMenu) {
  if (sysMenu || popup == nullptr) return;
  CCmdUI state;
  state.m_pMenu = popup;
  state.m_nIndexMax = popup->GetMenuItemCount();
  for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
    state.m_nID = popup->GetMenuItemID(static_cast<int>(state.m_nIndex));
    if (state.m_nID == 0) continue;  // separator
    // GetMenuItemID returns -1 for an item that opens a submenu.
    if (state.m_nID == static_cast<UINT>(-1)) {
      // A popup item takes the state of its first command.
      CMenu* sub = popup->GetSubMenu(static_cast<int>(state.m_nIndex));
      // A submenu that starts with a separator or another submenu has no command to ask, so its
      // item is left as it is.
      if (sub == nullptr || (state.m_nID = sub->GetMenuItemID(0)) == 0 || state.m_nID == static_cast<UINT>(-1)) continue;
      state.m_pSubMenu = sub;
      // FALSE keeps the item from being greyed just because no handler was found.
      state.DoUpdate(this, FALSE);
      // The same state object serves the next items, which would otherwise be treated as submenus
      // too.
      state.m_pSubMenu = nullptr;
      continue;
    }
    // Commands without any handler are greyed, unless the frame turns this off or the id is 0xF000
    // or higher.
    state.DoUpdate(this, m_bAutoMenuEnable && state.m_nID < 0xF000);
  }
}

void CFrameWnd::OnMenuSelect(UINT item, UINT flags, HMENU menu) {
  // Windows signals a closed menu with all flag bits set and no menu handle. This is tested first
  // because those bits include MF_POPUP and would match the next case.
  if (flags == 0xFFFF && menu == nullptr) SetMessageText(AFX_IDS_IDLEMESSAGE);
  else if (flags & (MF_POPUP | MF_SEPARATOR)) SetMessageText("");
  else SetMessageText(item);
}

LRESULT CFrameWnd::OnIdleUpdateCmdUI(WPARAM, LPARAM) {
  if (GetStyle() & WS_VISIBLE) OnUpdateFrameTitle(TRUE);
  return 0;
}

BOOL CFrameWnd::OnToolTipText(UINT, NMHDR* header, LRESULT* result) {
  auto* tip = reinterpret_cast<TOOLTIPTEXTA*>(header);
  UINT_PTR id = header->idFrom;
  // Some tools are identified by window handle; the control id of that window then finds the
  // string.
  if (tip->uFlags & TTF_IDISHWND) id = static_cast<UINT_PTR>(::GetDlgCtrlID(reinterpret_cast<HWND>(id)));
  CString text;
  if (id != 0 && text.LoadString(static_cast<UINT>(id))) {
    int newline = text.Find('\n');
    // "Open a file\nOpen" gives the tip "Open". Without a line break the tip is empty, so that the
    // long status prompt isn't shown in its place.
    text = newline < 0 ? CString() : text.Mid(newline + 1);
  }
  // The buffer holds 80 characters, so a longer tip is cut to 79 and its terminator.
  lstrcpynA(tip->szText, text, sizeof tip->szText);
  tip->lpszText = tip->szText;
  *result = 0;
  return TRUE;
}

LRESULT CFrameWnd::OnSetMessageString(WPARAM wParam, LPARAM lParam) {
  // A text pointer wins over the string id in wParam.
  if (lParam != 0)
    SetMessageText(reinterpret_cast<LPCSTR>(lParam));
  else
    SetMessageText(static_cast<UINT>(wParam));
  return 0;
}

void CFrameWnd::OnUpdateKeyIndicator(CCmdUI* cmdUI) {
  int key = cmdUI->m_nID == ID_INDICATOR_CAPS ? VK_CAPITAL : cmdUI->m_nID == ID_INDICATOR_NUM ? VK_NUMLOCK : VK_SCROLL;
  // The low bit of the key state is the toggle; the high bit, whether the key is held down, must
  // not count.
  cmdUI->Enable(::GetKeyState(key) & 1);
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* cmdUI) {
  CControlBar* bar = GetControlBar(cmdUI->m_nID);
  if (bar == nullptr) {
    // Leaves the item to the next target in the routing instead of claiming it for a bar this
    // frame lacks.
    cmdUI->ContinueRouting();
    return;
  }
  cmdUI->SetCheck((bar->GetStyle() & WS_VISIBLE) != 0);
}

// FALSE likewise lets the command travel on; a found bar is flipped and the layout redone at once.
BOOL CFrameWnd::OnBarCheck(UINT id) {
  CControlBar* bar = GetControlBar(id);
  if (bar == nullptr) return FALSE;
  ShowControlBar(bar, (bar->GetStyle() & WS_VISIBLE) == 0, FALSE);
  return TRUE;
}
