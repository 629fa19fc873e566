/*
 * Fits the parent frame around a form screen when it first opens, and on activation changes notes
 * the list with the main window and turns off list commands and process buttons.
 */
#include "KR8ItemView.h"

#include "KR8W32Doc.h"
#include "MainFrm.h"
#include "vt32_shell.h"

IMPLEMENT_DYNAMIC(CKR8ItemView, CFormView)

CKR8ItemView::CKR8ItemView(UINT templateId) : CFormView(templateId) {}

CKR8ItemView::CKR8ItemView() : CFormView(IDD_ITEM_FORM) {}

void CKR8ItemView::OnInitialUpdate() {
  CFormView::OnInitialUpdate();
  GetParentFrame()->RecalcLayout();
  // FALSE fits the frame both ways; TRUE then only shrinks it.
  ResizeParentToFit(FALSE);
  ResizeParentToFit(TRUE);
}

void CKR8ItemView::OnActivateView(BOOL activate, CView* activated, CView* deactivated) {
  auto* main = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
  auto* doc = dynamic_cast<CKR8W32Doc*>(GetDocument());
  if (main && doc) main->NoteActiveList(doc->GetListPath());
  if (doc) doc->DisableListCommands();
  if (main) main->EnableProcessButtons(false);
  CFormView::OnActivateView(activate, activated, deactivated);
}
