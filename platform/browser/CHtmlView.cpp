#include "CHtmlView.h"

#include "CDC.h"

IMPLEMENT_DYNCREATE(CHtmlView, CView)

void CHtmlView::OnBeforeNavigate2(LPCSTR, DWORD, LPCSTR, CByteArray&, LPCSTR, BOOL* cancel) { *cancel = FALSE; }

void CHtmlView::Navigate2(LPCSTR url, DWORD flags, LPCSTR targetFrame, LPCSTR headers, LPVOID, DWORD) {
  CByteArray postData;
  BOOL cancel = FALSE;
  OnBeforeNavigate2(url, flags, targetFrame, postData, headers, &cancel);
  if (cancel) return;
  if (!m_strLocation.IsEmpty()) m_history.Add(m_strLocation);
  m_strLocation = url;
  if (m_hWnd != nullptr) {
    CRect client;
    GetClientRect(&client);
    m_page.LayOut(client.Width() > 0 ? client.Width() : 1);
  }
  m_page.Navigate(url);
  m_strTitle = m_page.Title().c_str();
  OnNavigateComplete2(m_strLocation);
  OnTitleChange(m_strTitle);
  OnDocumentComplete(m_strLocation);
  if (m_hWnd != nullptr) Invalidate();
}

BOOL CHtmlView::LoadFromResource(UINT id) {
  CString url;
  url.Format("res://%u", id);
  Navigate2(url);
  return TRUE;
}

void CHtmlView::GoBack() {
  if (m_history.GetSize() == 0) return;
  CString previous = m_history[m_history.GetUpperBound()];
  m_history.RemoveAt(m_history.GetUpperBound());
  Navigate2(previous);
  m_history.RemoveAt(m_history.GetUpperBound());
}

void CHtmlView::OnDraw(CDC* dc) {
  CRect client;
  GetClientRect(&client);
  dc->FillSolidRect(&client, RGB(255, 255, 255));
  m_page.LayOut(client.Width() > 0 ? client.Width() : 1);
  m_page.Paint(dc->GetSafeHdc(), 0, 0, 0, client.Height());
}
