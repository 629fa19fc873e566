// CKR8W32View: the main screen of every list window and the target of its Database, Process
// and Results commands. It opens on the service categories or the update banner, shows the
// Update button only when the job store holds a job for the list, keeps the Results commands
// in step with the list's result bytes, and offers the context menu and the help page.
#pragma once

#include "KR8View.h"

// Installs the list window's host of the list manager's screens (ListScreenHost.h), which the
// view's swap and the window's frames serve.
void InstallListScreenHost();

class CKR8W32View : public CKR8View {
  DECLARE_DYNCREATE(CKR8W32View)
 public:
  CKR8W32View();
  ~CKR8W32View() override;

  void OnInitialUpdate() override;
  void OnDraw(CDC*) override {}

  // The view-swapping protocol: the new screen is made in the same frame for the same document,
  // `before` runs before its initial update, `after` after it, it becomes the active view and the
  // old screen's window goes. Returns the new screen (null when it could not be made).
  static CView* SwapScreen(CView* current, CRuntimeClass* target, void (*before)(CView*) = nullptr,
                           void (*after)(CView*) = nullptr);

  void StartService(int16_t serviceId);
  int16_t GetCurrentUpdateService(int16_t groupId);
  void SaveDialogLayout();
  void RefreshUpdateButton();
  void SyncResultsCommands();
  void SetResultsMenuState(CMenu* popup);
  const DialogLayout& GetLayout() const { return m_layout; }
  // The point a context menu opens at: the keyboard's request (-1, -1) opens 5 pixels right of
  // and below the client area's top-left corner.
  POINT ContextMenuPoint(POINT requested);

 protected:
  void OnActivateView(BOOL activate, CView* activated, CView* deactivated) override;
  afx_msg void OnListScreen(UINT id);
  afx_msg void OnBrowse();
  afx_msg void OnProcess(UINT id);
  afx_msg void OnUpdateList();
  afx_msg void OnResults(UINT id);
  afx_msg void OnContextMenu(CWnd* window, CPoint point);
  afx_msg BOOL OnHelpInfo(HELPINFO* info);
  DECLARE_MESSAGE_MAP()
};
