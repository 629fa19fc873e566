/*
 * Supplies the window side of a view: it joins the document on creation, repaints when told of a
 * change, and tells its frame which view is active. Commands are tried on the window first and
 * then on the document. The object lives as long as its window, so teardown runs from OnDestroy to
 * PostNcDestroy, and the destructor then leaves the document.
 */
#include <cstring>

#include "CView.h"

#include "CCreateContext.h"
#include "CDC.h"
#include "CDocument.h"
#include "CFrameWnd.h"
#include "CPrintInfo.h"

IMPLEMENT_DYNAMIC(CView, CWnd)

BEGIN_MESSAGE_MAP(CView, CWnd)
  ON_WM_CREATE()
  ON_WM_DESTROY()
  ON_WM_PAINT()
  ON_WM_MOUSEACTIVATE()
  ON_MESSAGE(WM_INITIALUPDATE, OnInitialUpdateMessage)
  ON_COMMAND(ID_FILE_PRINT, OnFilePrint)
  ON_COMMAND(ID_FILE_PRINT_DIRECT, OnFilePrint)
END_MESSAGE_MAP()

CView::~CView() {
  if (m_pDocument != nullptr) m_pDocument->RemoveView(this);
}

BOOL CView::PreCreateWindow(CREATESTRUCT& cs) {
  CWnd::PreCreateWindow(cs);
  // Replaces only a missing class or the general window class; a class chosen by a derived view
  // stays.
  if (cs.lpszClass == nullptr || std::strcmp(cs.lpszClass, AFX_WND_CLASS) == 0) cs.lpszClass = AFX_FRAME_CLASS;
  cs.style |= WS_CLIPSIBLINGS;
  return TRUE;
}

void CView::JoinDocument(CCreateContext* context) {
  if (context != nullptr && context->m_pCurrentDoc != nullptr) context->m_pCurrentDoc->AddView(this);
}

int CView::OnCreate(LPCREATESTRUCT cs) {
  if (CWnd::OnCreate(cs) == -1) return -1;
  // lpCreateParams has to be null or a CCreateContext, because the cast is unchecked.
  JoinDocument(static_cast<CCreateContext*>(cs->lpCreateParams));
  return 0;
}

void CView::OnDestroy() {
  CFrameWnd* frame = GetParentFrame();
  // Cleared while the window still exists, so that the frame does not keep pointing at a view
  // about to be deleted.
  if (frame != nullptr && frame->GetActiveView() == this) frame->SetActiveView(nullptr);
  CWnd::OnDestroy();
}

// The last step of the window's life, so a view must be created with new and not touched
// afterwards.
void CView::PostNcDestroy() { delete this; }

void CView::OnPaint() {
  CPaintDC dc(this);
  OnPrepareDC(&dc);
  OnDraw(&dc);
}

int CView::OnMouseActivate(CWnd* topParent, UINT hitTest, UINT message) {
  int result = CWnd::OnMouseActivate(topParent, hitTest, message);
  if (result == MA_NOACTIVATE) return result;
  CFrameWnd* frame = GetParentFrame();
  if (frame != nullptr && frame->GetActiveView() != this) frame->SetActiveView(this);
  return result;
}

LRESULT CView::OnInitialUpdateMessage(WPARAM, LPARAM) {
  OnInitialUpdate();
  return 0;
}

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  return m_pDocument != nullptr && m_pDocument->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CView::OnInitialUpdate() { OnUpdate(nullptr, 0, nullptr); }

void CView::OnUpdate(CView* sender, LPARAM, CObject*) {
  // A view named as the sender is not repainted; a null sender, as from OnInitialUpdate, repaints.
  if (sender != this) Invalidate(TRUE);
}

void CView::OnActivateView(BOOL activate, CView*, CView*) {
  if (!activate) return;
  // The view takes the focus only when its frame is the one the user works in.
  CWnd* top = GetTopLevelParent();
  if (top != nullptr && ::GetActiveWindow() == top->m_hWnd) SetFocus();
}

void CView::OnActivateFrame(UINT, CFrameWnd*) {}

// With a last page of 2, page 3 clears m_bContinuePrinting and so ends the loop in OnFilePrint. A
// null info, as from OnPaint, changes nothing.
void CView::OnPrepareDC(CDC* dc, CPrintInfo* info) {
  (void)dc;
  // A job whose page count nobody set prints its first page only.
  if (info != nullptr)
    info->m_bContinuePrinting = info->GetMaxPage() != 0xFFFF ? info->m_nCurPage <= info->GetMaxPage() : info->m_nCurPage == 1;
}

BOOL CView::OnPreparePrinting(CPrintInfo* info) { return DoPreparePrinting(info); }
void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}
void CView::OnPrint(CDC* dc, CPrintInfo*) { OnDraw(dc); }
void CView::OnEndPrinting(CDC*, CPrintInfo*) {}
