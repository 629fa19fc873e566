// CFormView: a view whose window is a dialog template's controls, as a child of its frame.
// The total size is the template's size, so ResizeParentToFit makes the frame fit the form;
// the dialog manager's keyboard interface (Tab, arrows, default button) works in it.
#pragma once

#include "CScrollView.h"

class CFormView : public CScrollView {
  DECLARE_DYNAMIC(CFormView)
 public:
  BOOL Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
              CCreateContext* context = nullptr) override;
  void OnInitialUpdate() override;
  void OnDraw(CDC*) override {}
  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  explicit CFormView(UINT templateId);
  explicit CFormView(LPCSTR templateName);

  LPCSTR m_lpszTemplateName;
  UINT m_nIDHelp = 0;

  DECLARE_MESSAGE_MAP()
};
