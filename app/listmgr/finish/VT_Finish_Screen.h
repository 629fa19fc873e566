// VT_Finish_Screen: the common end screen of the list operations. Under its banner it offers
// the next things to do with the list (filter, browse, export or pack it), help, leaving the
// program, and the way back to the services wizard's last page. It holds nothing of the list;
// each button but Browse and Help shows its screen in this one's place, and the screens it
// starts come back here by its class name.
#pragma once

#include "KR8ItemView.h"

// Makes the finish screen's form and banner known to the resource loaders (once a process).
void RegisterFinishScreenResources();

class VT_Finish_Screen : public CKR8ItemView {
  DECLARE_DYNCREATE(VT_Finish_Screen)
 public:
  VT_Finish_Screen();

  void OnInitialUpdate() override;

  // The text of the pack's backup line for a list named without folder and extension.
  static CString BackupLineText(LPCSTR listName);

 protected:
  void OnActivateView(BOOL activate, CView* activated, CView* deactivated) override;
  afx_msg void OnPrevious();
  afx_msg void OnExit();
  afx_msg void OnFilter();
  afx_msg void OnBrowse();
  afx_msg void OnExport();
  afx_msg void OnPack();
  afx_msg void OnHelpButton();
  DECLARE_MESSAGE_MAP()

 private:
  void CreateBanner();

  BITMAP m_bmInfo{};
  CBitmap m_bmBanner;
  CStatic m_wndBanner;
};
