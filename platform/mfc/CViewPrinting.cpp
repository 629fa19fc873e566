// The print command of a view: prepare the job, then for every page the view's OnPrepareDC
// (which may change the page's orientation through ResetDC) and OnPrint on the PDF printer.
#include "CDocument.h"
#include "CPrintDialog.h"
#include "CPrintInfo.h"
#include "CPrinterDC.h"
#include "CView.h"

BOOL CView::DoPreparePrinting(CPrintInfo* info) {
  CPrintDialog* dialog = info->m_pPD;
  if (info->m_bDirect) return dialog->GetDefaults();
  dialog->m_pd.Flags |= PD_RETURNDC;
  dialog->m_pd.nFromPage = static_cast<WORD>(info->GetMinPage());
  dialog->m_pd.nToPage = static_cast<WORD>(info->GetMaxPage());
  if (dialog->DoModal() != IDOK) return FALSE;
  return dialog->GetPrinterDC() != nullptr;
}

void CView::OnFilePrint() {
  CPrintInfo info;
  if (!OnPreparePrinting(&info)) return;
  CPrinterDC* printer = info.m_pPD->GetPrinter();
  if (printer == nullptr) return;
  CString title = m_pDocument ? m_pDocument->GetTitle() : CString();
  DOCINFOA docInfo{};
  docInfo.cbSize = sizeof docInfo;
  docInfo.lpszDocName = title;
  docInfo.lpszOutput = nullptr;
  OnBeginPrinting(printer, &info);
  if (printer->StartDoc(&docInfo) == SP_ERROR) {
    OnEndPrinting(printer, &info);
    AfxMessageBox("Failed to start print job.", MB_ICONEXCLAMATION);
    return;
  }
  UINT first = info.GetMinPage(), last = info.GetMaxPage();
  if (info.m_pPD->PrintRange()) {
    first = std::max<UINT>(first, info.GetFromPage());
    last = std::min<UINT>(last, info.GetToPage());
  }
  bool failed = false;
  for (info.m_nCurPage = first; info.m_nCurPage <= last; ++info.m_nCurPage) {
    info.m_bContinuePrinting = TRUE;
    OnPrepareDC(printer, &info);
    if (!info.m_bContinuePrinting) break;
    if (printer->StartPage() == SP_ERROR) {
      failed = true;
      break;
    }
    // The page's drawing area in the logical units OnPrepareDC chose.
    info.m_rectDraw.SetRect(0, 0, printer->GetDeviceCaps(HORZRES), printer->GetDeviceCaps(VERTRES));
    printer->DPtoLP(&info.m_rectDraw);
    OnPrint(printer, &info);
    if (printer->EndPage() == SP_ERROR) {
      failed = true;
      break;
    }
  }
  if (failed)
    printer->AbortDoc();
  else
    printer->EndDoc();
  OnEndPrinting(printer, &info);
}
