// CKR8ItemView: the base of the secondary screens that replace the main list screen inside a
// list window. It fits the frame to the screen's form, and while such a screen is shown the
// list's Database, Process and Results commands are off.
#pragma once

#include "afxext.h"
#include "afxwin.h"

class CKR8ItemView : public CFormView {
  DECLARE_DYNAMIC(CKR8ItemView)
 public:
  explicit CKR8ItemView(UINT templateId);
  CKR8ItemView();

  void OnInitialUpdate() override;
  void OnDraw(CDC*) override {}

 protected:
  void OnActivateView(BOOL activate, CView* activated, CView* deactivated) override;
};
