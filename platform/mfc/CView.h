// CView: a window that shows a document inside a frame. It joins its document when its window
// is created (through the frame's creation context), leaves it when it is destroyed, routes
// commands to the document after itself, and deletes itself with its window. Printing runs
// here: OnFilePrint prepares the job (OnPreparePrinting, DoPreparePrinting), then for every
// page OnPrepareDC and OnPrint on the printer device context.
#pragma once

#include "CWnd.h"

class CDocument;
class CDC;
class CFrameWnd;
class CPrintInfo;

// The style CFrameWnd::CreateView gives a view.
#define AFX_WS_DEFAULT_VIEW (WS_CHILD | WS_VISIBLE | WS_BORDER)

class CView : public CWnd {
  DECLARE_DYNAMIC(CView)
 public:
  ~CView() override;

  CDocument* GetDocument() const { return m_pDocument; }
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
  void PostNcDestroy() override;

  virtual void OnInitialUpdate();
  virtual void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject);
  virtual void OnDraw(CDC* dc) = 0;
  virtual void OnActivateView(BOOL activate, CView* activateView, CView* deactivateView);
  virtual void OnActivateFrame(UINT state, CFrameWnd* frame);
  virtual void OnPrepareDC(CDC* dc, CPrintInfo* info = nullptr);

  virtual BOOL OnPreparePrinting(CPrintInfo* info);
  virtual void OnBeginPrinting(CDC* dc, CPrintInfo* info);
  virtual void OnPrint(CDC* dc, CPrintInfo* info);
  virtual void OnEndPrinting(CDC* dc, CPrintInfo* info);
  // Shows the print dialog (unless the job is direct) and makes the printer device context.
  BOOL DoPreparePrinting(CPrintInfo* info);

  afx_msg void OnFilePrint();
  afx_msg int OnCreate(LPCREATESTRUCT cs);
  afx_msg void OnDestroy();
  afx_msg void OnPaint();
  afx_msg int OnMouseActivate(CWnd* topParent, UINT hitTest, UINT message);
  afx_msg LRESULT OnInitialUpdateMessage(WPARAM, LPARAM);

  CDocument* m_pDocument = nullptr;

 protected:
  CView() = default;
  // Joins the document of the creation context; for views whose window does not come
  // through WM_CREATE (form views).
  void JoinDocument(CCreateContext* context);

  DECLARE_MESSAGE_MAP()
};
