/*
 * Keeps track of the active child window and steers commands, menu, title and activation messages
 * by it. A child is created inside the client window, so CreateClient must have succeeded first.
 * Showing a child through ActivateFrame, or clicking it, leads to the frame's MDIActivate, which
 * records the new handle, notifies the old child, then the new one, and then refreshes menu and
 * title. A child being destroyed reports to OnChildDestroyed, which activates another visible
 * child or returns the frame to its own menu.
 */
#include "CMDIFrameWnd.h"

#include "CDocTemplate.h"
#include "CDocument.h"
#include "CView.h"
#include "CWinApp.h"

IMPLEMENT_DYNCREATE(CMDIFrameWnd, CFrameWnd)
IMPLEMENT_DYNCREATE(CMDIChildWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIChildWnd, CFrameWnd)
  ON_WM_MDIACTIVATE()
  ON_WM_DESTROY()
  ON_WM_MOUSEACTIVATE()
  ON_WM_SYSCOMMAND()
END_MESSAGE_MAP()

BOOL CMDIFrameWnd::OnCreateClient(LPCREATESTRUCT cs, CCreateContext*) { return CreateClient(cs, nullptr); }

BOOL CMDIFrameWnd::CreateClient(LPCREATESTRUCT, CMenu*) {
  CRect client;
  GetClientRect(&client);
  // For a child window the menu argument carries the control ID, hence the cast of
  // AFX_IDW_PANE_FIRST.
  m_hWndMDIClient = ::CreateWindowExA(WS_EX_CLIENTEDGE, AFX_MDI_CLIENT_CLASS, nullptr,
                                      WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, 0, client.Width(),
                                      client.Height(), m_hWnd, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(AFX_IDW_PANE_FIRST)),
                                      AfxGetInstanceHandle(), nullptr);
  return m_hWndMDIClient != nullptr;
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive(BOOL* maximized) const {
  if (maximized != nullptr) *maximized = m_hWndActiveChild != nullptr && ::IsZoomed(m_hWndActiveChild);
  // Gives null when there is no active child, and also when the handle belongs to no permanent
  // CMDIChildWnd object, so callers must test the result.
  return DYNAMIC_DOWNCAST(CMDIChildWnd, CWnd::FromHandlePermanent(m_hWndActiveChild));
}

void CMDIFrameWnd::MDIActivate(CWnd* child) {
  HWND activated = AfxSafeHwnd(child);
  HWND deactivated = m_hWndActiveChild;
  if (activated == deactivated) {
    // Activating the active child again reaches its view all the same.
    if (activated != nullptr) ::SendMessageA(activated, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(deactivated), reinterpret_cast<LPARAM>(activated));
    return;
  }
  // The record changes before any message goes out, so a handler that calls MDIGetActive already
  // gets the new child, and one that activates the same child again takes the short path above
  // instead of starting a second switch.
  m_hWndActiveChild = activated;
  // The old child may already have been destroyed, so its handle is tested before it is used.
  if (deactivated != nullptr && ::IsWindow(deactivated)) {
    ::SendMessageA(deactivated, WM_NCACTIVATE, FALSE, 0);
    ::SendMessageA(deactivated, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(deactivated), reinterpret_cast<LPARAM>(activated));
  }
  // Raising the child matters beyond drawing: MDINext and OnChildDestroyed walk the children in
  // this stacking order. SWP_NOACTIVATE keeps this call from activating the window itself.
  if (activated != nullptr) {
    ::SetWindowPos(activated, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // The active child's caption is drawn active, as the frame's is.
    ::SendMessageA(activated, WM_NCACTIVATE, TRUE, 0);
    ::SendMessageA(activated, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(deactivated), reinterpret_cast<LPARAM>(activated));
  }
  CMDIChildWnd* active = MDIGetActive();
  // A child without a menu of its own, or no child at all, brings back the frame's default menu.
  MDISetMenu(active != nullptr && active->m_hMenuShared != nullptr ? active->m_hMenuShared : m_hMenuDefault);
  OnUpdateFrameTitle(TRUE);
}

void CMDIFrameWnd::MDINext() {
  if (m_hWndMDIClient == nullptr) return;
  // GW_HWNDNEXT is the sibling just below the active child in the stacking order.
  HWND next = m_hWndActiveChild ? ::GetWindow(m_hWndActiveChild, GW_HWNDNEXT) : nullptr;
  // With no active child, or with the active one at the bottom, the walk starts again from the
  // topmost child.
  if (next == nullptr) next = ::GetWindow(m_hWndMDIClient, GW_CHILD);
  // A lone child finds itself here and is left alone.
  if (next != nullptr && next != m_hWndActiveChild) MDIActivate(CWnd::FromHandle(next));
}

void CMDIFrameWnd::MDIDestroy(CWnd* child) {
  if (child != nullptr) child->DestroyWindow();
}

void CMDIFrameWnd::MDIMaximize(CWnd* child) {
  if (child != nullptr) child->ShowWindow(SW_MAXIMIZE);
}

void CMDIFrameWnd::MDIRestore(CWnd* child) {
  if (child != nullptr) child->ShowWindow(SW_RESTORE);
}

void CMDIFrameWnd::MDISetMenu(HMENU frameMenu) {
  // A null menu leaves the current bar in place, and a menu already showing is not set again,
  // which spares a redraw when switching between children that share one.
  if (frameMenu != nullptr && ::GetMenu(m_hWnd) != frameMenu) {
    ::SetMenu(m_hWnd, frameMenu);
    ::DrawMenuBar(m_hWnd);
  }
}

CFrameWnd* CMDIFrameWnd::GetActiveFrame() {
  CMDIChildWnd* child = MDIGetActive();
  return child != nullptr ? static_cast<CFrameWnd*>(child) : this;
}

BOOL CMDIFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  CMDIChildWnd* child = MDIGetActive();
  if (child != nullptr && child->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CMDIFrameWnd::PreTranslateMessage(MSG* msg) {
  if (CFrameWnd::PreTranslateMessage(msg)) return TRUE;
  return m_hWndMDIClient != nullptr && ::TranslateMDISysAccel(m_hWndMDIClient, msg);
}

void CMDIFrameWnd::RecalcLayout(BOOL) {
  if (m_hWnd == nullptr) return;
  // The control bars take their places first; the client window gets the rectangle they leave.
  CRect rest = LayoutControlBars();
  if (m_hWndMDIClient != nullptr)
    ::SetWindowPos(m_hWndMDIClient, nullptr, rest.left, rest.top, rest.Width(), rest.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

void CMDIFrameWnd::OnUpdateFrameTitle(BOOL addToTitle) {
  CMDIChildWnd* child = MDIGetActive();
  CDocument* document = child ? child->GetActiveDocument() : nullptr;
  // With no child or no document the title is built from a null document name.
  if (addToTitle && m_hWnd != nullptr) UpdateFrameTitleForDocument(document ? (LPCSTR)document->GetTitle() : nullptr);
}

void CMDIFrameWnd::OnChildDestroyed(CMDIChildWnd* child) {
  // Destroying a child that is not active changes neither the menu nor the activation.
  if (child->m_hWnd != m_hWndActiveChild) return;
  // Cleared before a successor is activated, so that MDIActivate sees no old child and sends no
  // deactivation messages to the window being destroyed.
  m_hWndActiveChild = nullptr;
  HWND next = nullptr;
  // Picks the topmost visible sibling. The dying window can still be in this list, so it is left
  // out by handle.
  for (HWND w = ::GetWindow(m_hWndMDIClient, GW_CHILD); w; w = ::GetWindow(w, GW_HWNDNEXT))
    if (w != child->m_hWnd && ::IsWindowVisible(w)) {
      next = w;
      break;
    }
  if (next != nullptr) {
    MDIActivate(CWnd::FromHandle(next));
  } else {
    MDISetMenu(m_hMenuDefault);
    OnUpdateFrameTitle(TRUE);
  }
}

BOOL CMDIChildWnd::PreCreateWindow(CREATESTRUCT& cs) {
  CFrameWnd::PreCreateWindow(cs);
  cs.style |= WS_CHILD | WS_CLIPSIBLINGS;
  cs.dwExStyle |= WS_EX_MDICHILD;
  return TRUE;
}

BOOL CMDIChildWnd::Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CMDIFrameWnd* parent,
                          CCreateContext* context) {
  // Without a parent the application's main window is used; if that is not a CMDIFrameWnd, or its
  // client window does not exist yet, creation fails.
  if (parent == nullptr) parent = DYNAMIC_DOWNCAST(CMDIFrameWnd, AfxGetMainWnd());
  if (parent == nullptr || parent->m_hWndMDIClient == nullptr) return FALSE;
  if (context != nullptr && context->m_pNewDocTemplate != nullptr) {
    // Values set before the call win over the template's. This has to come before the activation
    // below, which reads m_hMenuShared to choose the menu bar.
    if (m_hMenuShared == nullptr) m_hMenuShared = context->m_pNewDocTemplate->m_hMenuShared;
    if (m_hAccelTable == nullptr) m_hAccelTable = context->m_pNewDocTemplate->m_hAccelTable;
  }
  m_strTitle = windowName ? windowName : "";
  CRect client;
  ::GetClientRect(parent->m_hWndMDIClient, &client);
  CRect place = rect;
  // A default position becomes the top left corner with three quarters of the client area: a
  // client of 800 by 600 gives a child of 600 by 450.
  if (rect.left == CW_USEDEFAULT) place = CRect(0, 0, client.Width() * 3 / 4, client.Height() * 3 / 4);
  if (!CreateEx(0, className ? className : AFX_FRAME_CLASS, windowName, style | WS_CHILD, place.left, place.top,
                place.Width(), place.Height(), parent->m_hWndMDIClient, nullptr, context))
    return FALSE;
  // A child created hidden, as LoadFrame does, is not activated here; ActivateFrame can do that
  // later.
  if (GetStyle() & WS_VISIBLE) parent->MDIActivate(this);
  return TRUE;
}

BOOL CMDIChildWnd::LoadFrame(UINT resourceId, DWORD style, CWnd* parent, CCreateContext* context) {
  m_nIDHelp = resourceId;
  CString title = TitleFromResource(resourceId);
  CMDIFrameWnd* frame = DYNAMIC_DOWNCAST(CMDIFrameWnd, parent ? parent : AfxGetMainWnd());
  // The child stays hidden until InitialUpdateFrame shows it with its view in place.
  if (!Create(AFX_FRAME_CLASS, title, style & ~static_cast<DWORD>(WS_VISIBLE), rectDefault, frame, context)) return FALSE;
  return TRUE;
}

CMDIFrameWnd* CMDIChildWnd::GetMDIFrame() const {
  // The direct parent is the client window, so the main frame is two steps up. The result is null
  // if either step fails.
  CWnd* client = GetParent();
  return client ? DYNAMIC_DOWNCAST(CMDIFrameWnd, client->GetParent()) : nullptr;
}

void CMDIChildWnd::MDIActivate() {
  if (CMDIFrameWnd* frame = GetMDIFrame()) frame->MDIActivate(this);
}

void CMDIChildWnd::MDIDestroy() { DestroyWindow(); }

void CMDIChildWnd::ActivateFrame(int show) {
  // The default of -1 means a plain SW_SHOW. The child is shown before it is activated, and the
  // main frame is brought forward last.
  ShowWindow(show == -1 ? SW_SHOW : show);
  MDIActivate();
  if (CMDIFrameWnd* frame = GetMDIFrame()) frame->ActivateFrame();
}

BOOL CMDIChildWnd::DestroyWindow() {
  if (m_hWnd == nullptr) return FALSE;
  return ::DestroyWindow(m_hWnd);
}

void CMDIChildWnd::OnDestroy() {
  // The frame is told while m_hWnd is still set, because OnChildDestroyed compares that handle
  // with the active one and uses it to skip this window.
  if (CMDIFrameWnd* frame = GetMDIFrame()) frame->OnChildDestroyed(this);
  CFrameWnd::OnDestroy();
}

void CMDIChildWnd::OnUpdateFrameTitle(BOOL addToTitle) {
  CFrameWnd::OnUpdateFrameTitle(addToTitle);
  // The main frame's title names the active child's document, so it is refreshed together with the
  // child's own.
  if (CMDIFrameWnd* frame = GetMDIFrame()) frame->OnUpdateFrameTitle(addToTitle);
}

void CMDIChildWnd::OnMDIActivate(BOOL activate, CWnd*, CWnd*) {
  CView* view = GetActiveView();
  // The same view is passed as both the activated and the deactivated one, so a view can't learn
  // from these arguments which other view is involved.
  if (view != nullptr) view->OnActivateView(activate, view, view);
}

int CMDIChildWnd::OnMouseActivate(CWnd* topParent, UINT hitTest, UINT message) {
  int result = CFrameWnd::OnMouseActivate(topParent, hitTest, message);
  // A click anywhere in the child activates it, and the base class's answer still decides what
  // happens to the click.
  MDIActivate();
  return result;
}

void CMDIChildWnd::OnSysCommand(UINT id, LPARAM lParam) {
  // Windows uses the low four bits of a system command itself, so they are masked off before
  // comparing: 0xF043 becomes 0xF040, SC_NEXTWINDOW. The base class still gets the unmasked value.
  UINT command = id & 0xFFF0;
  CMDIFrameWnd* frame = GetMDIFrame();
  if ((command == SC_NEXTWINDOW || command == SC_PREVWINDOW) && frame != nullptr) {
    frame->MDINext();
    return;
  }
  CFrameWnd::OnSysCommand(id, lParam);
}
