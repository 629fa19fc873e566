/*
 * Shows the figures of a finished export and waits for OK. SetResults has to be called before the
 * screen is shown, because OnInitialUpdate fills the controls once from the stored options. The
 * list pointer is used only to reach its record filter, whose state is shown and coloured here.
 * OK, Escape and a pending close request all leave through OnOK.
 */
#include "nthrecselresult.h"

#include <cstdio>

#include "ExportImportScreens.h"
#include "FileObject.h"
#include "ListDocument.h"
#include "ListScreenFlow.h"
#include "ListScreenHost.h"
#include "RecordFilter.h"
#include "listmgr_export.h"

IMPLEMENT_DYNCREATE(nthrecselresult, CKR8ItemView)

BEGIN_MESSAGE_MAP(nthrecselresult, CKR8ItemView)
  ON_BN_CLICKED(IDC_RESULT_OK, OnOK)
  ON_COMMAND(IDCANCEL, OnOK)
  ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

nthrecselresult::nthrecselresult() : CKR8ItemView(IDD_EXPORT_RESULT) { EnsureExportImportResources(); }

// Needs no screen, only the options. For n = 3 the text is "Every 3" followed directly by the
// suffix OrdinalSuffix gives for 3.
CString nthrecselresult::SelectionText(const ExportNthOptions& options) {
  char text[96];
  switch (options.selection) {
    case kSelectEveryNth:
      std::snprintf(text, sizeof text, "Every %li%s", long(options.n), OrdinalSuffix(options.n));
      break;
    case kSelectRandom:
      std::snprintf(text, sizeof text, "%li randomly selected records", long(options.randomCount));
      break;
    case kSelectWalkSequence:
      std::snprintf(text, sizeof text, "Export the file in walk sequence order");
      break;
    // Takes kSelectAll and also any selection value not listed above.
    default:
      std::snprintf(text, sizeof text, "All Records");
  }
  return text;
}

void nthrecselresult::SetResults(FileObject* list, ExportNthOptions options) {
  // Only the pointer is kept, so the list must outlive this screen; the options are a copy.
  m_pList = list;
  m_options = options;
}

void nthrecselresult::OnInitialUpdate() {
  CKR8ItemView::OnInitialUpdate();
  char number[16];
  SetDlgItemText(IDC_RESULT_SELECTED, SelectionText(m_options));
  std::snprintf(number, sizeof number, "%li", long(m_options.total));
  SetDlgItemText(IDC_RESULT_TOTAL, number);
  std::snprintf(number, sizeof number, "%li", long(m_options.exported));
  SetDlgItemText(IDC_RESULT_EXPORTED, number);
  // The state label is filled only if there is a list and its filter is a RecordFilter; otherwise
  // it keeps its text.
  if (auto* filter = m_pList ? dynamic_cast<RecordFilter*>(m_pList->GetFilter()) : nullptr)
    filter->ShowState(this, IDC_FILTER_STATE);
  if (auto* doc = ListDocument::Of(this)) doc->SetListTitle("Export Complete - ", true);
}

void nthrecselresult::OnActivateView(BOOL activate, CView* activated, CView* deactivated) {
  CKR8ItemView::OnActivateView(activate, activated, deactivated);
  // The request is taken only on activation, after the base class has finished its own handling.
  if (activate && TakeCloseRequest(this)) OnOK();
}

HBRUSH nthrecselresult::OnCtlColor(CDC* dc, CWnd* window, UINT kind) {
  // The base class goes first, so the filter's colours for its label are applied to the device
  // context last; the brush returned is still the base's.
  HBRUSH brush = CKR8ItemView::OnCtlColor(dc, window, kind);
  if (auto* filter = m_pList ? dynamic_cast<RecordFilter*>(m_pList->GetFilter()) : nullptr)
    filter->ColorStateLabel(dc, window, IDC_FILTER_STATE);
  return brush;
}

void nthrecselresult::OnOK() {
  if (auto* doc = ListDocument::Of(this)) doc->SetListTitle("", true);
  // Comes last, since it gives the window to another screen.
  ReturnToListOrFinish(this, m_bReturnToFinish != 0);
}
