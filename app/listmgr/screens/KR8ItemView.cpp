#include "KR8ItemView.h"

#include "ListDocument.h"
#include "ListScreenHost.h"
#include "vt32_shell.h"

IMPLEMENT_DYNAMIC(CKR8ItemView, CFormView)

CKR8ItemView::CKR8ItemView(UINT templateId) : CFormView(templateId) {}

CKR8ItemView::CKR8ItemView() : CFormView(IDD_ITEM_FORM) {}

void CKR8ItemView::OnInitialUpdate() {
  CFormView::OnInitialUpdate();
  GetParentFrame()->RecalcLayout();
  ResizeParentToFit(FALSE);
  ResizeParentToFit(TRUE);
}

void CKR8ItemView::OnActivateView(BOOL activate, CView* activated, CView* deactivated) {
  ListScreenHost::Installed().NoteSecondaryScreen(ListDocument::Of(this));
  CFormView::OnActivateView(activate, activated, deactivated);
}
