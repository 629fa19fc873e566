// CWebBrowser2: the framework wrapper of the browser control, bound to a template's control
// with DDX_Control. Navigate takes the browser's arguments; flags, target frame, post data and
// headers are accepted and have no effect here, since the control only reads local pages.
// Constructing a wrapper registers the control's window class, so that a form that holds one
// can create its control.
#pragma once

#include "BrowserControl.h"
#include "afxwin.h"
#include "oaidl.h"

class CWebBrowser2 : public CWnd {
 public:
  CWebBrowser2() { browser::RegisterBrowserControl(); }

  void Navigate(LPCSTR url, VARIANT* flags, VARIANT* targetFrameName, VARIANT* postData, VARIANT* headers);
  CString GetLocationURL() const;
  CString GetLocationName() const;
  // The page as it reads (see PageLayout::Text).
  CString GetPageText() const;
  // Prints the page to a PDF file.
  BOOL PrintTo(LPCSTR pdfPath);
  const browser::BrowserPage* GetPage() const { return browser::PageOfControl(m_hWnd); }
};
