// Serv_Proc_Waiting: the small modeless window shown while files are transferred, zipped or
// unzipped: a status line, an animation that plays without end and, for transfers, a progress
// bar. The caller creates it, keeps working in the same thread while it is visible, refreshes
// it between work steps and destroys it when the work ends.
//
// Either the caller deletes the object (which destroys the window first) or the window is
// destroyed and the object deletes itself after the window's last message; neither path frees
// anything twice.
#pragma once

#include "afxcmn.h"
#include "afxwin.h"

class Serv_Proc_Waiting : public CDialog {
 public:
  explicit Serv_Proc_Waiting(CWnd* pParent = nullptr);
  ~Serv_Proc_Waiting() override;

  // Creates the modeless window from its template, without a parent.
  BOOL CreateModeless();

  void SetStatusText(LPCSTR text);
  void SetProgressRange(int low, int high);
  void SetProgressPos(int position);
  void ShowProgress();
  void HideProgress();
  void HideAnimation();
  void StartAnimation();
  void StopAnimation();

  BOOL OnInitDialog() override;

  CProgressCtrl m_progress;
  CAnimateCtrl m_animation;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void PostNcDestroy() override;

 private:
  // Set while the destructor runs, so that destroying the window then does not delete again.
  bool m_bDeleting = false;
};
