// CHtmlView: a view that holds a web page. Navigating to a local file (a path or a file: URL)
// loads its text and shows it as plain text, paragraphs kept, tags dropped; any other address
// is kept as the page's location and shown as such (this platform renders no web content; the
// program opens such pages in the user's browser). The navigation hooks run as the browser's
// events would: OnBeforeNavigate2 (which may cancel), OnNavigateComplete2, OnDocumentComplete.
#pragma once

#include "AfxColl.h"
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
  // The page's text as shown: tags removed, entities of the common kind decoded.
  CString GetPageText() const { return m_strText; }

  virtual void OnBeforeNavigate2(LPCSTR url, DWORD flags, LPCSTR targetFrame, CByteArray& postData, LPCSTR headers,
                                 BOOL* cancel);
  virtual void OnNavigateComplete2(LPCSTR url) { (void)url; }
  virtual void OnDocumentComplete(LPCSTR url) { (void)url; }
  virtual void OnTitleChange(LPCSTR text) { (void)text; }

  void OnDraw(CDC* dc) override;

 protected:
  CString m_strLocation;
  CString m_strTitle;
  CString m_strText;
  CStringArray m_history;
};
