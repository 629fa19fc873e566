// CDocument: the data behind one or more views. It keeps its views in order, routes commands
// after its views (and before its frame), and closes itself when its last view goes, unless
// it is closing already. A view that leaves after another view joined (the program swaps
// screens that way) leaves the document open.
#pragma once

#include "AfxColl.h"
#include "CArchive.h"
#include "CCmdTarget.h"

class CDocTemplate;
class CFrameWnd;
class CView;

class CDocument : public CCmdTarget {
  DECLARE_DYNAMIC(CDocument)
 public:
  CDocument() = default;
  ~CDocument() override;

  const CString& GetTitle() const { return m_strTitle; }
  virtual void SetTitle(LPCSTR title);
  const CString& GetPathName() const { return m_strPathName; }
  virtual void SetPathName(LPCSTR pathName, BOOL addToRecentFiles = TRUE);
  CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }
  virtual BOOL IsModified() { return m_bModified; }
  virtual void SetModifiedFlag(BOOL modified = TRUE) { m_bModified = modified; }

  void AddView(CView* view);
  void RemoveView(CView* view);
  POSITION GetFirstViewPosition() const { return m_viewList.GetHeadPosition(); }
  CView* GetNextView(POSITION& position) const;
  void UpdateAllViews(CView* sender, LPARAM hint = 0, CObject* hintObject = nullptr);
  virtual void OnChangedViewList();
  void UpdateFrameCounts();

  virtual void DeleteContents() {}
  virtual BOOL OnNewDocument();
  virtual BOOL OnOpenDocument(LPCSTR pathName);
  virtual BOOL OnSaveDocument(LPCSTR pathName);
  virtual void OnCloseDocument();
  virtual BOOL CanCloseFrame(CFrameWnd* frame);
  virtual BOOL SaveModified();
  virtual void PreCloseFrame(CFrameWnd*) {}
  virtual void ReportSaveLoadException(LPCSTR pathName, CException* e, BOOL saving, UINT defaultMessageId);

  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

  BOOL m_bAutoDelete = TRUE;
  BOOL m_bEmbedded = FALSE;
  CDocTemplate* m_pDocTemplate = nullptr;

 protected:
  CString m_strTitle;
  CString m_strPathName;
  BOOL m_bModified = FALSE;
  CPtrList m_viewList;
};
