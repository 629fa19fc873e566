/*
 * Marks a range of records as deleted, or takes the mark away, one record for each posted message.
 * OnInitialUpdate starts the chain, and DoNextRecord reads, marks and posts the next step until
 * the range or the reader ends. m_bRunning permits marking and m_bStop asks to leave the screen. A
 * run that ends by itself returns to the list directly through EndRun, while a cancel shows its
 * result first and leaves the return to one last step.
 */
#include "dBMgrDeleteRecallProgress.h"

#include "FileObject.h"
#include "ListDocument.h"
#include "ListScreenHost.h"
#include "listmgr_pack.h"
#include "listmgr_pack_screens.h"

IMPLEMENT_DYNCREATE(dBMgrDeleteRecallProgress, CKR8ItemView)

BEGIN_MESSAGE_MAP(dBMgrDeleteRecallProgress, CKR8ItemView)
  ON_MESSAGE(dBMgrDeleteRecallProgress::kStepMessage, OnStepMessage)
  ON_BN_CLICKED(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

dBMgrDeleteRecallProgress::dBMgrDeleteRecallProgress()
    : CKR8ItemView(IDD_RECORD_PROGRESS), StepProgress(*this, kStepMessage) {
  RegisterPackScreenResources();
}

void dBMgrDeleteRecallProgress::DoDataExchange(CDataExchange* pDX) {
  CKR8ItemView::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_PROGRESS_GAUGE, m_Gauge);
  DDX_Text(pDX, IDC_PROGRESS_LABEL, m_strLabel);
  DDX_Text(pDX, IDC_PROGRESS_COUNTER, m_strCounter);
}

void dBMgrDeleteRecallProgress::OnInitialUpdate() {
  CKR8ItemView::OnInitialUpdate();
  auto* doc = ListDocument::Of(this);
  m_pFile = doc ? doc->GetFileObject() : nullptr;
  m_nDone = 0;
  m_nCurrent = m_nStart;
  m_Gauge.SetWindowText("%2%%");
  // m_nStart, m_nEnd and m_bDelete have to be set before this point, as the range, the label and
  // the first position all come from them. Record positions count from 0 and the end is included.
  m_Gauge.SetRange(m_nStart, m_nEnd, FALSE);
  m_strLabel = m_bDelete ? "Deleting:" : "Recalling:";
  UpdateData(FALSE);
  m_bRunning = 1;
  m_bStop = 0;
  PostStep();
}

// Only a count of exactly 1 is singular: "1 record deleted.", but "0 records recalled."
CString dBMgrDeleteRecallProgress::ResultText(int32_t done, uint8_t deleting) {
  CString text;
  text.Format("%ld record%s%s", static_cast<long>(done), done == 1 ? "" : "s", deleting ? " deleted." : " recalled.");
  return text;
}

LRESULT dBMgrDeleteRecallProgress::OnStepMessage(WPARAM, LPARAM) {
  StepArrived();
  if (!PumpMessages()) return 0;
  // Tested after PumpMessages because a click on Cancel may be handled in there. With both flags
  // clear the step does nothing and posts no other.
  if (m_bStop) {
    ReturnToList();
    return 0;
  }
  if (m_bRunning) DoNextRecord();
  return 0;
}

// The reader delivers the records the run visits, so the record range, the skip-deleted
// setting and the filter judge the first record as they judge the rest.
bool dBMgrDeleteRecallProgress::ReadNextOfRun() {
  // A count of 0 means this is the run's first read, since a first record that fails ends the run.
  // The reader is placed one before the start, so a run from 10 reads record 9 and lets ReadNext
  // move on from it. Start 0 has no record before it and uses Reset instead.
  if (m_nDone == 0) {
    if (m_nStart == 0)
      m_pFile->Reset();
    else if (!m_pFile->ReadRecord(m_nStart - 1))
      return false;
  }
  return m_pFile->ReadNext();
}

void dBMgrDeleteRecallProgress::DoNextRecord() {
  // The order of the tests matters: a missing list ends the run before anything is read through
  // it, and a range already used up ends it before another read. Running out of records is a
  // normal end, without a failure text.
  if (m_pFile == nullptr || m_nCurrent > m_nEnd || !ReadNextOfRun()) {
    EndRun("");
    return;
  }
  if (m_nCurrent % 100 == 0) {
    m_strCounter.Format("%ld", static_cast<long>(m_nCurrent));
    UpdateData(FALSE);
  }
  bool marked = m_bDelete ? m_pFile->DeleteRecord() : m_pFile->UndeleteRecord();
  if (!marked) {
    CString failure;
    const char* reason = m_pFile->GetErrorText();
    // The message counts records from 1, hence the added 1. A null or empty reason leaves out the
    // line break as well.
    failure.Format("Record %ld could not be %s.%s%s", static_cast<long>(m_pFile->GetCurrentIndex() + 1),
                   m_bDelete ? "deleted" : "recalled", reason && *reason ? "\n" : "", reason ? reason : "");
    EndRun(failure);
    return;
  }
  ++m_nDone;
  // The gauge shows the record's real position, while m_nCurrent rises by one for each record
  // marked. The two drift apart when the reader skips records.
  m_Gauge.SetPos(m_pFile->GetCurrentIndex(), FALSE);
  if (++m_nCurrent > m_nEnd) {
    EndRun("");
    return;
  }
  PostStep();
}

void dBMgrDeleteRecallProgress::ShowResult(const CString& failure) {
  CString text = ResultText(m_nDone, m_bDelete);
  if (!failure.IsEmpty()) text = failure + "\n\n" + text;
  AfxMessageBox(text, MB_OK);
}

void dBMgrDeleteRecallProgress::EndRun(const CString& failure) {
  // Both flags change before the message box opens, so a Cancel that arrives while it is shown is
  // ignored by OnCancel.
  m_bRunning = 0;
  m_bStop = 1;
  ShowResult(failure);
  ReturnToList();
}

void dBMgrDeleteRecallProgress::OnCancel() {
  if (m_bStop) return;
  // No record is marked while the result is shown; the next step hands the window back.
  m_bRunning = 0;
  ShowResult("");
  m_bStop = 1;
  // Clearing m_bRunning broke the chain of steps, so one more is posted; it finds m_bStop set and
  // returns to the list.
  PostStep();
}

void dBMgrDeleteRecallProgress::ReturnToList() { SwapScreen(this, MainListScreen()); }
