// The wizard's printing: the service report of the results page (13), the order form (16) and
// the acknowledgement form (17), with the page count and each page's orientation by the job's
// service and the wizard page.
#include "AfxPrintRecords.h"
#include "CPrintDialog.h"
#include "CPrintInfo.h"
#include "KR8W32Doc.h"
#include "Service_View.h"
#include "ServicesBase.h"
#include "SubmitPageBase.h"

namespace {

// The page count of a print job; 0 leaves the framework's one page.
UINT maxPageOf(int16_t service, int16_t page, bool walkSequence, int16_t reportPages) {
  // The answer depends on the wizard page too: service 3 prints 3 pages from the results page, or
  // 4 with a walk sequence, but 1 from page 17.
  bool results = page == 13, forms = page == 16 || page == 17;
  switch (service) {
    case 0:
    case 4:
    case 22:
    case 23: return (results || forms) ? 1 : 2;
    case 1: return forms ? 1 : 2;
    case 2: return 1;
    case 3:
    case 10:
    case 11:
      if (results) return walkSequence ? 4 : 3;
      return page == 17 ? 1 : 0;
    case 9: return walkSequence ? 2 : 1;
    case 14:
    case 18:
    case 19:
    case 20:
    // The clamp comes before the cast: a count of -1 would otherwise turn into a huge unsigned
    // number.
    case 21: return results ? static_cast<UINT>(std::max<int16_t>(reportPages, 0)) : 0;
    case 15: return static_cast<UINT>(std::max<int16_t>(reportPages, 1));
    case 16:
    case 17: return static_cast<UINT>(std::max<int16_t>(reportPages, 0));
    default: return 1;
  }
}

}  // namespace

BOOL Service_View::OnPreparePrinting(CPrintInfo* info) {
  CKR8W32Doc* doc = ListDocument();
  if (m_pJob) {
    // Set before DoPreparePrinting, which takes the page range for the print dialog from info.
    UINT pages =
        maxPageOf(m_pJob->m_nServiceId, m_nCurrentPage, doc && doc->HasWalkSequence(), m_pJob->m_nDetailPageCount);
    if (pages > 0) info->SetMaxPage(pages);
  }
  return DoPreparePrinting(info);
}

void Service_View::OnPrepareDC(CDC* dc, CPrintInfo* info) {
  // The framework also calls this for screen drawing, where info is null and no printer settings
  // exist.
  if (info != nullptr && dc->IsPrinting() && info->m_pPD) {
    int16_t service = m_pJob ? m_pJob->m_nServiceId : -1;
    // These are the pages that maxPageOf adds for a walk sequence: the second for service 9 and
    // the fourth for services 3, 10 and 11.
    bool landscape =
        m_nCurrentPage == 13 && ((info->m_nCurPage == 2 && service == 9) ||
                                 (info->m_nCurPage == 4 && (service == 3 || service == 10 || service == 11)));
    DEVMODEA* mode = info->m_pPD->GetDevMode();
    // Written for every page, portrait included, because the settings persist from one page to the
    // next.
    mode->dmOrientation = landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    dc->ResetDC(mode);
  }
  CFormView::OnPrepareDC(dc, info);
}

void Service_View::OnPrint(CDC* dc, CPrintInfo* info) {
  // Set anew for each page, as ResetDC may have come before it. One unit is a hundredth of an
  // inch, and y grows upwards.
  dc->SetMapMode(MM_LOENGLISH);
  switch (m_nCurrentPage) {
    case 13:
      if (m_pJob) m_pJob->PrintReport(dc, info);
      break;
    case 16:
      if (m_pSubmitPage) {
        m_pSubmitPage->m_nHeaderRows = 0;
        m_pSubmitPage->PrintOrderFormPage(dc, info);
      }
      break;
    case 17:
      if (m_pSubmitPage) {
        m_pSubmitPage->m_nHeaderRows = 0;
        m_pSubmitPage->PrintAcknowledgementPage(dc, info);
      }
      break;
    default: break;
  }
  CFormView::OnPrint(dc, info);
}
