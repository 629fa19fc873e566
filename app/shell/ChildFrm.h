// CChildFrame: the frame of a list window. One exists at a time; its close guard refuses to
// close while a process screen runs, and a close request on a secondary screen brings the main
// list screen back instead of closing the list.
#pragma once

#include "afxwin.h"

class CChildFrame : public CMDIChildWnd {
  DECLARE_DYNCREATE(CChildFrame)
 public:
  CChildFrame();
  ~CChildFrame() override;

  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  void OnUpdateFrameTitle(BOOL addToTitle) override;
  // True once after a close request was turned into a return to the main list screen.
  bool TakeCloseRequest();
  static int LiveCount() { return s_liveCount; }
  // True (after the message) when the active screen is a process screen.
  bool RefuseWhileProcessing();
  // The list window's own menu, kept from its creation.
  HMENU GetListMenu() const { return m_hListMenu; }

 protected:
  afx_msg int OnCreate(LPCREATESTRUCT cs);
  afx_msg void OnKillFocus(CWnd* newWnd);
  afx_msg void OnDestroy();
  afx_msg BOOL OnToolTipText(UINT id, NMHDR* header, LRESULT* result);
  afx_msg void OnFileClose();
  afx_msg void OnSysCommand(UINT id, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  int32_t m_nCloseRequest = 0;
  HMENU m_hListMenu = nullptr;
  static int s_liveCount;
};
