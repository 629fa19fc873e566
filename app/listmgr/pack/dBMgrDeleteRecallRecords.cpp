/*
 * Turns the radio choice, first record and count into one 0-based range and hands it, with the
 * delete or recall mode, to the progress screen. OnInitialUpdate proposes values from the list's
 * current record, SetMode then words the button and the list title, and OnOK reads the controls,
 * calls RangeOf and swaps screens. The range travels through the file-level s_pendingRun because
 * the callback given to SwapScreen captures nothing. OnOK and ReturnToList both set an empty list
 * title before they leave.
 */
#include "dBMgrDeleteRecallRecords.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "FileObject.h"
#include "ListDocument.h"
#include "ListScreenHost.h"
#include "dBMgrDeleteRecallProgress.h"
#include "listmgr_pack.h"
#include "listmgr_pack_screens.h"

IMPLEMENT_DYNCREATE(dBMgrDeleteRecallRecords, CKR8ItemView)

BEGIN_MESSAGE_MAP(dBMgrDeleteRecallRecords, CKR8ItemView)
  ON_BN_CLICKED(IDC_RANGE_NEXT, OnRangeChanged)
  ON_BN_CLICKED(IDC_RANGE_REST, OnRangeChanged)
  ON_BN_CLICKED(IDC_RANGE_ALL, OnRangeChanged)
  ON_BN_CLICKED(IDOK, OnOK)
  ON_BN_CLICKED(IDCANCEL, ReturnToList)
  ON_WM_HELPINFO()
END_MESSAGE_MAP()

namespace {

// The values follow the order of the radio buttons: DDX_Radio yields the 0-based place of the
// checked button in its group.
enum RangeChoice : int32_t { kNext = 0, kRest = 1, kAll = 2 };

// What the range screen hands the progress screen before its initial update.
struct PendingRun {
  int32_t first = 0;
  int32_t last = -1;
  uint8_t mode = 1;
} s_pendingRun;

}  // namespace

dBMgrDeleteRecallRecords::dBMgrDeleteRecallRecords() : CKR8ItemView(IDD_DELETE_RECALL_RANGE) {
  RegisterPackScreenResources();
}

void dBMgrDeleteRecallRecords::Start(CView* current, uint8_t mode) {
  // The mode is set after the initial update and before the screen is active (an activation
  // can already hand the window back).
  auto setDelete = [](CView* next) { static_cast<dBMgrDeleteRecallRecords*>(next)->SetMode(1); };
  auto setRecall = [](CView* next) { static_cast<dBMgrDeleteRecallRecords*>(next)->SetMode(0); };
  // The unary plus turns each captureless lambda into a plain function pointer, which gives both
  // arms of the conditional one type. The mode goes to the later hook because SetMode writes on a
  // button that has no window before the initial update.
  SwapScreen(current, RUNTIME_CLASS(dBMgrDeleteRecallRecords), nullptr,
                          mode ? +setDelete : +setRecall);
}

void dBMgrDeleteRecallRecords::DoDataExchange(CDataExchange* pDX) {
  CKR8ItemView::DoDataExchange(pDX);
  DDX_Control(pDX, IDOK, m_btnOK);
  DDX_Control(pDX, IDC_RANGE_COUNT, m_editCount);
  DDX_Text(pDX, IDC_RANGE_FIRST_RECORD, m_nFirstRecord);
  // A 0 or an unreadable number makes UpdateData(TRUE) fail before the radio group is read; OnOK
  // then returns and the screen stays.
  DDV_MinMaxUInt(pDX, m_nFirstRecord, 1, 4294967295u);
  int range = m_nRange;
  DDX_Radio(pDX, IDC_RANGE_NEXT, range);
  m_nRange = range;
}

void dBMgrDeleteRecallRecords::OnInitialUpdate() {
  CKR8ItemView::OnInitialUpdate();
  auto* doc = ListDocument::Of(this);
  m_pFile = doc ? doc->GetFileObject() : nullptr;
  // The record after the current one, 1-based: 1 when no record is current, and never past the
  // list's last record.
  int64_t first = m_pFile ? int64_t(m_pFile->GetCurrentIndex()) + 2 : 1;
  const int64_t count = m_pFile ? m_pFile->GetRecordCount() : 0;
  // With current index 4, first is 6: a list of 5 records proposes 5, a list of 9 proposes 6. An
  // empty list proposes 1, the lowest value the exchange accepts.
  m_nFirstRecord = static_cast<uint32_t>(first > count ? std::max<int64_t>(count, 1) : first);
  // Must precede UpdateData(FALSE), which carries it to the radio group, and EnableRangeEdits,
  // which reads it.
  m_nRange = kNext;
  SetDlgItemText(IDC_RANGE_COUNT, "1");
  UpdateData(FALSE);
  EnableRangeEdits();
}

void dBMgrDeleteRecallRecords::SetMode(uint8_t mode) {
  m_bDelete = mode ? 1 : 0;
  if (m_btnOK.GetSafeHwnd()) m_btnOK.SetWindowText(m_bDelete ? "&Delete" : "&Recall");
  if (auto* doc = ListDocument::Of(this))
    doc->SetListTitle(m_bDelete ? "Delete Records - " : "Recall Records - ", true);
}

void dBMgrDeleteRecallRecords::EnableRangeEdits() {
  if (CWnd* first = GetDlgItem(IDC_RANGE_FIRST_RECORD)) first->EnableWindow(m_nRange != kAll);
  m_editCount.EnableWindow(m_nRange == kNext);
  // The range ignores this field for kAll, but OnOK still validates it: the "1" replaces a
  // half-typed number that would stop the exchange.
  if (m_nRange == kAll) SetDlgItemText(IDC_RANGE_FIRST_RECORD, "1");
}

void dBMgrDeleteRecallRecords::OnRangeChanged() {
  int range = m_nRange;
  // Only the radio group is read here: a half-typed first record must not raise a message.
  CDataExchange exchange(this, TRUE);
  DDX_Radio(&exchange, IDC_RANGE_NEXT, range);
  m_nRange = range;
  EnableRangeEdits();
}

dBMgrDeleteRecallRecords::Range dBMgrDeleteRecallRecords::RangeOf(uint32_t firstRecord, int32_t rangeChoice,
                                                                  const char* countText, int32_t recordCount) {
  if (recordCount < 1) return Range{0, -1};
  // 1-based and in 64 bits, so no choice of the user can wrap around.
  int64_t first = firstRecord < 1 ? 1 : firstRecord;
  // A first record past the end becomes the last one: 50 with kRest on 10 records gives {9, 9}.
  if (first > recordCount) first = recordCount;
  int64_t last = recordCount;
  if (rangeChoice == kAll) {
    first = 1;
  } else if (rangeChoice == kNext) {
    char* end = nullptr;
    // strtoll sets errno only on failure, so an old value has to be cleared first. A count too
    // large for 64 bits then gives an empty range.
    errno = 0;
    long long count = countText ? std::strtoll(countText, &end, 10) : 0;
    bool number = countText && end != countText && errno == 0;
    while (number && end && *end == ' ') ++end;
    // "5 " passes; "5x", an empty text and "0" do not.
    if (!number || (end && *end) || count < 1) return Range{0, -1};
    // Cut before the addition, so that first + count - 1 cannot overflow. On 10 records, first 8
    // and count "5" give last 12, cut to 10, and the result is {7, 9}.
    if (count > recordCount) count = recordCount;
    last = first + count - 1;
    if (last > recordCount) last = recordCount;
  }
  return Range{static_cast<int32_t>(first - 1), static_cast<int32_t>(last - 1)};
}

void dBMgrDeleteRecallRecords::OnOK() {
  if (!UpdateData(TRUE)) return;
  CString countText;
  m_editCount.GetWindowText(countText);
  // Without a list the count is 0 and the range empty. An empty range is handed on like any other.
  Range range = RangeOf(m_nFirstRecord, m_nRange, countText, m_pFile ? m_pFile->GetRecordCount() : 0);
  if (auto* doc = ListDocument::Of(this)) doc->SetListTitle("", true);
  s_pendingRun = PendingRun{range.first, range.last, m_bDelete};
  // The progress screen takes its range and mode before its initial update starts the run.
  SwapScreen(this, RUNTIME_CLASS(dBMgrDeleteRecallProgress), [](CView* next) {
    auto* progress = static_cast<dBMgrDeleteRecallProgress*>(next);
    progress->SetRange(s_pendingRun.first, s_pendingRun.last);
    progress->SetMode(s_pendingRun.mode);
  });
}

void dBMgrDeleteRecallRecords::ReturnToList() {
  if (auto* doc = ListDocument::Of(this)) doc->SetListTitle("", true);
  SwapScreen(this, MainListScreen());
}

void dBMgrDeleteRecallRecords::OnActivateView(BOOL activate, CView* activated, CView* deactivated) {
  CKR8ItemView::OnActivateView(activate, activated, deactivated);
  // Comes after the base class has handled the activation, because ReturnToList swaps this view
  // out.
  if (activate && TakeCloseRequest(this)) ReturnToList();
}

BOOL dBMgrDeleteRecallRecords::OnHelpInfo(HELPINFO*) {
  OpenHelpPage(m_bDelete ? "dBDelete" : "dBRecall");
  return TRUE;
}
