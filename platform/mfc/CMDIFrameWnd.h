// CMDIFrameWnd and CMDIChildWnd: the multiple-document main frame and its child frames. The
// main frame's client window holds the child frames; one of them is active at a time, gets
// commands first and lends the main frame its document menu while it is active. Activation
// changes reach the children as WM_MDIACTIVATE (the deactivated child's handle in wParam,
// the activated one's in lParam), and a child passes them on to its active view.
// The client window is the framework's own: the window layer has no MDI client class.
// Deliberately absent: cascading, tiling and the Window menu's list of children.
#pragma once

#include "CFrameWnd.h"

class CMDIChildWnd;

class CMDIFrameWnd : public CFrameWnd {
  DECLARE_DYNCREATE(CMDIFrameWnd)
 public:
  CMDIFrameWnd() = default;

  BOOL OnCreateClient(LPCREATESTRUCT cs, CCreateContext* context) override;
  virtual BOOL CreateClient(LPCREATESTRUCT cs, CMenu* windowMenu);
  CMDIChildWnd* MDIGetActive(BOOL* maximized = nullptr) const;
  void MDIActivate(CWnd* child);
  void MDINext();
  void MDIDestroy(CWnd* child);
  void MDIMaximize(CWnd* child);
  void MDIRestore(CWnd* child);
  void MDICascade() {}
  void MDITile() {}
  void MDIIconArrange() {}
  // The menu bar while no child is active (the frame's own), or a child's document menu.
  void MDISetMenu(HMENU frameMenu);
  CFrameWnd* GetActiveFrame() override;
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
  void RecalcLayout(BOOL notify = TRUE) override;
  void OnUpdateFrameTitle(BOOL addToTitle) override;
  // The MDI keys (Ctrl+F4, Ctrl+F6) after the frame's accelerators.
  BOOL PreTranslateMessage(MSG* msg) override;

  // Called by a child that is going away: the next child becomes active.
  void OnChildDestroyed(CMDIChildWnd* child);

  HWND m_hWndMDIClient = nullptr;

 protected:
  HWND m_hWndActiveChild = nullptr;
};

class CMDIChildWnd : public CFrameWnd {
  DECLARE_DYNCREATE(CMDIChildWnd)
 public:
  CMDIChildWnd() = default;

  virtual BOOL Create(LPCSTR className, LPCSTR windowName, DWORD style = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                      const RECT& rect = rectDefault, CMDIFrameWnd* parent = nullptr, CCreateContext* context = nullptr);
  BOOL LoadFrame(UINT resourceId, DWORD style = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                 CWnd* parent = nullptr, CCreateContext* context = nullptr) override;
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  CMDIFrameWnd* GetMDIFrame() const;
  void MDIActivate();
  void MDIDestroy();
  void MDIMaximize() {}
  void MDIRestore() {}
  void ActivateFrame(int show = -1) override;
  // The document's accelerators are the main frame's business while the child is active.
  BOOL PreTranslateMessage(MSG*) override { return FALSE; }
  BOOL DestroyWindow() override;
  void OnUpdateFrameTitle(BOOL addToTitle) override;

  afx_msg void OnMDIActivate(BOOL activate, CWnd* activateWnd, CWnd* deactivateWnd);
  afx_msg void OnDestroy();
  afx_msg int OnMouseActivate(CWnd* topParent, UINT hitTest, UINT message);
  // SC_NEXTWINDOW and SC_PREVWINDOW go to the next child.
  afx_msg void OnSysCommand(UINT id, LPARAM lParam);

  HMENU m_hMenuShared = nullptr;

 protected:
  DECLARE_MESSAGE_MAP()
};
