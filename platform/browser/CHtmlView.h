// CHtmlView: a view that holds a web page, on the browser control's engine (BrowserPage): a
// local page is laid out and painted as the control shows it, and any other address is kept as
// the page's location and shown as a link (this platform fetches no web content; the program
// opens such pages in the user's browser). The navigation hooks run as the browser's events
// would: OnBeforeNavigate2 (which may cancel), OnNavigateComplete2, OnTitleChange,
// OnDocumentComplete. The view works without a window too, laid out at its last width.
#pragma once

#include "AfxColl.h"
#include "BrowserPage.h"
#include "CView.h"

class CHtmlView : public CView {
  DECLARE_DYNCREATE(CHtmlView)
 public:
  CHtmlView() = default;

  void Navigate2(LPCSTR url, DWORD flags = 0, LPCSTR targetFrame = nullptr, LPCSTR headers = nullptr,
                 LPVOID postData = nullptr, DWORD postDataLength = 0);
  void Navigate(LPCSTR url, DWORD flags = 0, LPCSTR targetFrame = nullptr, LPCSTR headers = nullptr,
                LPVOID postData = nullptr, DWORD postDataLength = 0) {
    Navigate2(url, flags, targetFrame, headers, postData, postDataLength);
  }
  BOOL LoadFromResource(UINT id);
  void Refresh() { Navigate2(m_strLocation); }
  void Stop() {}
  void GoBack();
  void GoForward() {}
  BOOL GetBusy() const { return FALSE; }
  CString GetLocationURL() const { return m_strLocation; }
  CString GetLocationName() const { return m_strTitle; }
  // The page as it reads (see PageLayout::Text).
  CString GetPageText() const { return CString(m_page.Layout().Text().c_str()); }

  virtual void OnBeforeNavigate2(LPCSTR url, DWORD flags, LPCSTR targetFrame, CByteArray& postData, LPCSTR headers,
                                 BOOL* cancel);
  virtual void OnNavigateComplete2(LPCSTR url) { (void)url; }
  virtual void OnDocumentComplete(LPCSTR url) { (void)url; }
  virtual void OnTitleChange(LPCSTR text) { (void)text; }

  void OnDraw(CDC* dc) override;

 protected:
  browser::BrowserPage m_page;
  CString m_strLocation;
  CString m_strTitle;
  CStringArray m_history;
};
