#include "CDocument.h"

#include "CDocTemplate.h"
#include "CFrameWnd.h"
#include "CView.h"
#include "CWinApp.h"

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

CDocument::~CDocument() {
  // Views that outlive their document must not call back into it.
  for (POSITION p = m_viewList.GetHeadPosition(); p;) static_cast<CView*>(m_viewList.GetNext(p))->m_pDocument = nullptr;
  m_viewList.RemoveAll();
  if (m_pDocTemplate != nullptr) m_pDocTemplate->RemoveDocument(this);
}

void CDocument::SetTitle(LPCSTR title) {
  m_strTitle = title;
  UpdateFrameCounts();
}

void CDocument::SetPathName(LPCSTR pathName, BOOL addToRecentFiles) {
  char full[MAX_PATH];
  DWORD n = ::GetFullPathNameA(pathName, sizeof full, full, nullptr);
  m_strPathName = n > 0 && n < sizeof full ? full : pathName;
  CString title = m_strPathName;
  int slash = std::max(title.ReverseFind('\\'), title.ReverseFind('/'));
  SetTitle(title.Mid(slash + 1));
  if (addToRecentFiles && AfxGetApp() != nullptr) AfxGetApp()->AddToRecentFileList(m_strPathName);
}

void CDocument::AddView(CView* view) {
  if (m_viewList.Find(view) != nullptr) return;
  m_viewList.AddTail(view);
  view->m_pDocument = this;
  OnChangedViewList();
}

void CDocument::RemoveView(CView* view) {
  POSITION at = m_viewList.Find(view);
  if (at == nullptr) return;
  m_viewList.RemoveAt(at);
  view->m_pDocument = nullptr;
  OnChangedViewList();
}

CView* CDocument::GetNextView(POSITION& position) const { return static_cast<CView*>(m_viewList.GetNext(position)); }

void CDocument::UpdateAllViews(CView* sender, LPARAM hint, CObject* hintObject) {
  for (POSITION p = GetFirstViewPosition(); p;) {
    CView* view = GetNextView(p);
    if (view != sender) view->OnUpdate(sender, hint, hintObject);
  }
}

void CDocument::OnChangedViewList() {
  if (m_viewList.IsEmpty() && m_bAutoDelete) {
    OnCloseDocument();
    return;
  }
  UpdateFrameCounts();
}

void CDocument::UpdateFrameCounts() {
  for (POSITION p = GetFirstViewPosition(); p;) {
    CView* view = GetNextView(p);
    if (CFrameWnd* frame = view->GetParentFrame()) frame->OnUpdateFrameTitle(TRUE);
  }
}

BOOL CDocument::OnNewDocument() {
  DeleteContents();
  m_strPathName.Empty();
  SetModifiedFlag(FALSE);
  return TRUE;
}

BOOL CDocument::OnOpenDocument(LPCSTR pathName) {
  CFile file;
  CFileException error;
  if (!file.Open(pathName, CFile::modeRead | CFile::shareDenyWrite, &error)) {
    ReportSaveLoadException(pathName, &error, FALSE, 0);
    return FALSE;
  }
  DeleteContents();
  try {
    CArchive archive(&file, CArchive::load);
    archive.m_pDocument = this;
    Serialize(archive);
  } catch (CException* e) {
    ReportSaveLoadException(pathName, e, FALSE, 0);
    e->Delete();
    DeleteContents();
    return FALSE;
  }
  SetModifiedFlag(FALSE);
  return TRUE;
}

BOOL CDocument::OnSaveDocument(LPCSTR pathName) {
  CFile file;
  CFileException error;
  if (!file.Open(pathName, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive, &error)) {
    ReportSaveLoadException(pathName, &error, TRUE, 0);
    return FALSE;
  }
  try {
    CArchive archive(&file, CArchive::store);
    archive.m_pDocument = this;
    Serialize(archive);
    file.Close();
  } catch (CException* e) {
    ReportSaveLoadException(pathName, e, TRUE, 0);
    e->Delete();
    return FALSE;
  }
  SetModifiedFlag(FALSE);
  return TRUE;
}

void CDocument::ReportSaveLoadException(LPCSTR, CException* e, BOOL saving, UINT) {
  char text[512];
  if (e == nullptr || !e->GetErrorMessage(text, sizeof text))
    AfxCopyMessage(text, sizeof text, saving ? "Failed to save document." : "Failed to open document.");
  AfxMessageBox(text, MB_ICONEXCLAMATION);
}

void CDocument::OnCloseDocument() {
  BOOL autoDelete = m_bAutoDelete;
  m_bAutoDelete = FALSE;  // destroying the frames must not close the document a second time
  while (!m_viewList.IsEmpty()) {
    CView* view = static_cast<CView*>(m_viewList.GetHead());
    CFrameWnd* frame = view->GetParentFrame();
    if (frame != nullptr) {
      PreCloseFrame(frame);
      frame->DestroyWindow();
    }
    // A view without a frame (or one the frame did not take down) leaves the list here.
    if (!m_viewList.IsEmpty() && m_viewList.GetHead() == view) {
      if (view->m_hWnd != nullptr)
        view->DestroyWindow();
      else
        RemoveView(view);
    }
  }
  m_bAutoDelete = autoDelete;
  DeleteContents();
  if (m_bAutoDelete) delete this;
}

BOOL CDocument::CanCloseFrame(CFrameWnd* frame) {
  // Other frames on the document keep it open; the last one asks to save.
  for (POSITION p = GetFirstViewPosition(); p;) {
    CFrameWnd* other = GetNextView(p)->GetParentFrame();
    if (other != nullptr && other != frame) return TRUE;
  }
  return SaveModified();
}

BOOL CDocument::SaveModified() { return TRUE; }

BOOL CDocument::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  if (CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  return m_pDocTemplate != nullptr && m_pDocTemplate->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}
