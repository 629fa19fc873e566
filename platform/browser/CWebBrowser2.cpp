#include "CWebBrowser2.h"

void CWebBrowser2::Navigate(LPCSTR url, VARIANT*, VARIANT*, VARIANT*, VARIANT*) {
  browser::NavigateControl(m_hWnd, url);
}

CString CWebBrowser2::GetLocationURL() const {
  const browser::BrowserPage* page = GetPage();
  return page ? CString(page->Location().c_str()) : CString();
}

CString CWebBrowser2::GetLocationName() const {
  const browser::BrowserPage* page = GetPage();
  return page ? CString(page->Title().c_str()) : CString();
}

CString CWebBrowser2::GetPageText() const {
  const browser::BrowserPage* page = GetPage();
  return page ? CString(page->Layout().Text().c_str()) : CString();
}

BOOL CWebBrowser2::PrintTo(LPCSTR pdfPath) {
  browser::BrowserPage* page = browser::PageOfControl(m_hWnd);
  return page && page->Print(pdfPath);
}
