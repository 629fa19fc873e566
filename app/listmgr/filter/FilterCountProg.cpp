/*
 * Counts the records the working filter accepts, one record for each posted message, and then
 * swaps itself for the filter builder with the result. SetParameters must come before the screen
 * is shown, since it supplies the list and installs the conditions being tried. Delimited files
 * are read from front to back, other lists by record index. The conditions and switches handed in
 * are carried along unchanged, so the builder can be restored as it was.
 */
#include "FilterCountProg.h"

#include <memory>
#include <string>

#include "FileObject.h"
#include "ListDocument.h"
#include "ListScreenSwap.h"
#include "MsgBoxObj.h"
#include "RecordFilter.h"
#include "dBaseNewFilters.h"
#include "listmgr_filter.h"

namespace {

const char kCancelQuestion[] = "\n\nDo you wish to cancel Counting?";
const char kCancelCaption[] = "Warning";
constexpr int kYesNo = 4;
constexpr int kYes = 1;
// Records between two refreshes of the records-read counter and the gauge.
constexpr int32_t kRefreshEvery = 10;

}  // namespace

IMPLEMENT_DYNCREATE(FilterCountProg, CFormView)

BEGIN_MESSAGE_MAP(FilterCountProg, CFormView)
  ON_MESSAGE(FilterCountProg::kCountStep, OnCountStep)
  ON_BN_CLICKED(IDC_COUNT_CANCEL, OnCancelRequest)
END_MESSAGE_MAP()

FilterCountProg::FilterCountProg()
    : CFormView(IDD_FILTER_COUNT_PROG), StepProgress(*this, kCountStep) {
  RegisterFilterScreenResources();
}

FilterCountProg::~FilterCountProg() = default;

// Null without a list or when its filter is of another type; CountNextRecord then counts every
// record it reads.
RecordFilter* FilterCountProg::Filter() const {
  return m_pFile ? dynamic_cast<RecordFilter*>(m_pFile->GetFilter()) : nullptr;
}

void FilterCountProg::SetParameters(FileObject* list, uint16_t callingScreen, int32_t passThrough,
                                    const std::vector<FilterCondition>& working,
                                    const std::vector<FilterCondition>& entry, uint8_t chosenOn, uint8_t entryOn) {
  m_pFile = list;
  m_nCallingScreen = callingScreen;
  m_nPassThrough = passThrough;
  m_working = working;
  // The entry conditions and entry switch are only carried for the builder; the working set is
  // what the count uses.
  m_entry = entry;
  m_nChosenOn = chosenOn;
  m_nEntryOn = entryOn;
  if (m_pFile) m_pFile->Reset();
  if (RecordFilter* filter = Filter()) {
    filter->SetConditions(m_working);
    filter->SetOn(m_nChosenOn);
  }
}

void FilterCountProg::DoDataExchange(CDataExchange* dx) {
  CFormView::DoDataExchange(dx);
  DDX_Control(dx, IDC_COUNT_GAUGE, m_Gauge);
}

void FilterCountProg::OnInitialUpdate() {
  CFormView::OnInitialUpdate();
  GetParentFrame()->RecalcLayout();
  ResizeParentToFit(FALSE);
  ResizeParentToFit(TRUE);
  m_nCount = 0;
  m_nProcessed = 0;
  m_bStop = 0;
  // Decides for the whole count how records are fetched and which position the gauge shows.
  m_bSequential = m_pFile && m_pFile->GetFileClass() == FileObject::kDelimitedClass;
  if (m_pFile) m_pFile->Reset();
  m_nTotal = m_pFile ? m_pFile->GetRecordCount() : 0;
  // A sequential pass learns the number of records only by reading them all.
  SetDlgItemText(IDC_COUNT_IN_LIST, m_bSequential ? "" : std::to_string(m_nTotal).c_str());
  SetDlgItemText(IDC_COUNT_TOTAL, std::to_string(m_nCount).c_str());
  SetDlgItemText(IDC_COUNT_CURRENT, "0");
  m_Gauge.SetWindowText("%2%%");
  m_Gauge.SetRange(1, m_nTotal, FALSE);
  // Starts the chain; from here each step posts the next.
  PostStep();
}

void FilterCountProg::OnActivateView(BOOL activate, CView* activated, CView* deactivated) {
  RestartPump();
  if (auto* doc = ListDocument::Of(this)) doc->DisableListCommands();
  CFormView::OnActivateView(activate, activated, deactivated);
}

// Only leaves a mark; OnCountStep asks the question before it reads another record.
void FilterCountProg::OnCancelRequest() { m_bStop = 1; }

// False means that there are no more records. True means one was passed, whether it was counted,
// rejected or could not be read.
bool FilterCountProg::CountNextRecord() {
  RecordFilter* filter = Filter();
  if (m_bSequential) {
    // The facade's sequential read would skip what the filter rejects; the filter judges here.
    if (filter) filter->SetOn(0);
    bool read = m_pFile->ReadNext();
    // Put back before the result is tested, so the filter has its chosen state again at the end of
    // the file too, and before Accepts is asked.
    if (filter) filter->SetOn(m_nChosenOn);
    if (!read) return false;
    ++m_nProcessed;
  } else {
    // Indices start at 0: with three records the calls read 0, 1 and 2, and the fourth returns
    // false.
    if (m_nProcessed >= m_nTotal) return false;
    bool read = m_pFile->ReadRecord(m_nProcessed);
    // Advanced before the result is tested, so an unreadable record is passed over and not tried
    // again without end.
    ++m_nProcessed;
    // A record that could not be read is not judged: the one current before it would be.
    if (!read) return true;
  }
  if (filter == nullptr || filter->Accepts()) {
    ++m_nCount;
    SetDlgItemText(IDC_COUNT_TOTAL, std::to_string(m_nCount).c_str());
  }
  return true;
}

void FilterCountProg::ShowProgress() {
  // After 25 records the records-read counter shows 20; the count of accepted records is written
  // at each match instead.
  if (m_nProcessed % kRefreshEvery != 0) return;
  m_Gauge.SetPos(m_bSequential ? m_pFile->GetCurrentIndex() : m_nProcessed, FALSE);
  m_Gauge.UpdateWindow();
  SetDlgItemText(IDC_COUNT_CURRENT, std::to_string(m_nProcessed).c_str());
}

LRESULT FilterCountProg::OnCountStep(WPARAM, LPARAM) {
  // Waiting messages and the question can end this screen (its list window closing): after
  // either, nothing of it is touched unless it is still there.
  StepArrived();
  // Taken before any message is pumped. The shared pointer is a local, so the flag can still be
  // read after the screen itself is gone.
  const std::shared_ptr<const bool> alive = Alive();
  if (!PumpMessages()) return 0;
  if (m_bStop) {
    // The dialog runs its own message loop, in which this screen can be destroyed; hence the test
    // before any member is used.
    int answer = static_cast<int>(MsgBoxObj(kCancelQuestion, kYesNo, kCancelCaption, this).DoModal());
    if (!*alive) return 0;
    if (answer == kYes) {
      // A cancelled count is handed back as 0, not as the part counted so far.
      m_nCount = 0;
      Finish();
      return 0;
    }
    // After any other answer this same step goes on to count a record, so none is lost.
    m_bStop = 0;
  }
  // Without a list the count ends at the first step with 0.
  if (m_pFile && CountNextRecord()) {
    ShowProgress();
    PostStep();
    return 0;
  }
  Finish();
  return 0;
}

void FilterCountProg::Finish() {
  // For a sequential file, the number read takes the place of the blank left at the start.
  if (m_bSequential) SetDlgItemText(IDC_COUNT_IN_LIST, std::to_string(m_nProcessed).c_str());
  // The function passed to SwapListScreen captures these locals by reference, so they are valid
  // for it only until Finish returns.
  FileObject* list = m_pFile;
  uint16_t callingScreen = m_nCallingScreen;
  int32_t passThrough = m_nPassThrough, count = m_nCount;
  std::vector<FilterCondition> working = m_working, entry = m_entry;
  uint8_t chosenOn = m_nChosenOn, entryOn = m_nEntryOn, returnFlag = m_nReturnFlag;
  // The swap ends this screen: only the copies above are used from here on.
  SwapListScreen(this, RUNTIME_CLASS(dBaseNewFilters), [&](CView* view) {
    auto* builder = static_cast<dBaseNewFilters*>(view);
    builder->RestoreAfterCount(list, callingScreen, passThrough, working, entry, count, chosenOn, entryOn);
    builder->SetReturnFlag(returnFlag);
  });
}
