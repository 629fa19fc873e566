#include "SubmitPage.h"

#include <cstdio>

#include "FileObject.h"
#include "ServicesBase.h"
#include "TransferEnvironment.h"
#include "WizardPageControls.h"

using namespace wizardpage;

namespace {

const char* const kMethodTexts[3] = {"Submit directly to Quillon Data via the Internet",
                                     "Save file for e-mail submission", "Save file for postal mail submission"};
const UINT kMethodIds[3] = {648, 650, 652};
constexpr UINT kFirstId = 7501;
constexpr int16_t kPrepaidService = 22;
constexpr int16_t kNoConnection = -1;

bool hasTenDigitJobNumber(int16_t service) { return (service >= 0 && service <= 4) || service == 22 || service == 23; }

std::string formatted(const char* format, double value) {
  char text[64] = {};
  std::snprintf(text, sizeof text, format, value);
  return text;
}

}  // namespace

SubmitPage::SubmitPage(CWnd* view, FileObject* list, ServicesBase* job) : SubmitPageBase(view, list, job) {
  if (m_pList) m_pList->Reset();
  m_bmpBanner.LoadBitmap(kBanner);
}

SubmitPage::~SubmitPage() { DestroyControls(); }

std::string SubmitPage::JobNumberText(int16_t serviceNumber, double jobNumber) {
  return formatted(hasTenDigitJobNumber(serviceNumber) ? "%010.0f" : "%5.0f", jobNumber);
}

std::string SubmitPage::TotalCostText(int16_t serviceNumber, double totalCost) {
  return serviceNumber == kPrepaidService ? std::string("Prepaid") : formatted("%8.2f", totalCost);
}

void SubmitPage::CreateControls() {
  DestroyControls();
  if (m_pView == nullptr || m_pView->GetSafeHwnd() == nullptr || m_pJob == nullptr) return;
  const JobRecord& job = m_pJob->GetJobRecord();
  const int W = m_Layout.DLG_WIDE, B = m_Layout.BMP_HI, H = m_Layout.CH_HI, u = m_Layout.CH_WIDE;
  MakePicture(m_wndBanner, m_pView, CRect(0, 0, W, B), m_bmpBanner);
  const int margin = W / 12, g = H / 5, h = H + g / 2;
  const int leftLabel = TextWidth(m_pView, "Order Date:"), rightLabel = TextWidth(m_pView, "Records to Process:");
  const int gridWidth = leftLabel + rightLabel + 27 * u, gridLeft = (W - gridWidth) / 2;
  const int value1 = gridLeft + leftLabel + u, label2 = value1 + 12 * u + u, value2 = label2 + rightLabel + u;
  // Both boxes end above the navigation buttons of the form.
  const int boxTop = B + H / 2, firstRow = boxTop + 3 * H / 2;
  auto rowTop = [&](int row) { return firstRow + row * (h + g); };

  const int boxBottom = rowTop(3) + h + H / 2;
  MakeButton(m_wndServiceBox, m_pView, "Service Information", BS_GROUPBOX,
             CRect(margin, boxTop, W - margin, boxBottom), kNoId);
  const int methodTop = boxBottom + H / 2, firstRadio = methodTop + 3 * H / 2;
  const int methodBottom = firstRadio + 2 * (h + g) + h + H / 2;
  MakeButton(m_wndMethodBox, m_pView, "Select the method that you will use to submit your file to Quillon Data",
             BS_GROUPBOX, CRect(margin, methodTop, W - margin, methodBottom), kNoId);

  char records[32] = {};
  std::snprintf(records, sizeof records, "%li", static_cast<long>(m_pList ? m_pList->GetRecordCount() : 0));
  struct Cell {
    const char* text;
    int left, right, row;
    bool value;
  };
  const std::string jobNumber = JobNumberText(job.SERV_TYPE_NO, job.JOB_SN);
  const std::string cost = TotalCostText(job.SERV_TYPE_NO, job.TOTAL_COST);
  const Cell cells[kSummaryControls] = {
      {"Job No.:", gridLeft, value1 - u, 0, false},
      {jobNumber.c_str(), value1, value1 + 12 * u, 0, true},
      {"Records to Process:", label2, label2 + rightLabel, 0, false},
      {records, value2, value2 + 12 * u, 0, true},
      {"Order Date:", gridLeft, value1 - u, 1, false},
      {job.EXE_DATE, value1, value1 + 12 * u, 1, true},
      {"Total Cost:", label2, label2 + rightLabel, 1, false},
      {cost.c_str(), value2, value2 + 12 * u, 1, true},
      {"Service:", gridLeft, value1 - u, 2, false},
      {job.SERV_DESC, value1, value2 + 12 * u, 2, true},
      {"Save To:", gridLeft, value1 - u, 3, false},
  };
  for (int i = 0; i < kSummaryControls; ++i) {
    const Cell& cell = cells[i];
    CRect area(cell.left, rowTop(cell.row), cell.right, rowTop(cell.row) + h);
    MakeLabel(m_wndSummary[i], m_pView, cell.text, area, kFirstId + i, cell.value ? SS_CENTER | SS_SUNKEN : SS_RIGHT);
  }
  MakeEdit(m_wndSaveTo, m_pView, CRect(value1, rowTop(3), value2 + 12 * u, rowTop(3) + h),
           kFirstId + kSummaryControls, ES_READONLY);
  m_wndSaveTo.SetWindowText(job.ZIP_FNAME);

  for (int i = 0; i < 3; ++i) {
    const int top = firstRadio + i * (h + g);
    MakeButton(m_Methods[i], m_pView, kMethodTexts[i], WS_TABSTOP | BS_AUTORADIOBUTTON | (i == 0 ? WS_GROUP : 0),
               CRect(gridLeft, top, gridLeft + gridWidth, top + h), kMethodIds[i]);
  }
  if (TransferEnvironment::GetTransferMode() == kNoConnection) {
    m_Methods[0].EnableWindow(FALSE);
    m_nSubmitBy = kByPostalMail;
  }
  const int checked = m_nSubmitBy == kByEmail ? 1 : m_nSubmitBy == kByPostalMail ? 2 : 0;
  for (int i = 0; i < 3; ++i) m_Methods[i].SetCheck(i == checked ? BST_CHECKED : BST_UNCHECKED);
}

void SubmitPage::DestroyControls() {
  SubmitPageBase::DestroyControls();
  for (CWnd* control : {static_cast<CWnd*>(&m_wndBanner), static_cast<CWnd*>(&m_wndServiceBox),
                        static_cast<CWnd*>(&m_wndMethodBox), static_cast<CWnd*>(&m_wndSaveTo)})
    Destroy(*control);
  for (CStatic& cell : m_wndSummary) Destroy(cell);
}
