/*
 * Drives an export or import as a chain of posted messages, each handling one record, so the
 * window stays responsive between them. A setup call comes first, then OnInitialUpdate begins the
 * run and posts the first step; OnStep posts the next one until the run ends or is cancelled, and
 * Finish chooses the screen that follows. A walk-sequence export goes through OnSortStep first and
 * joins the same chain in EndSorting. The stop flag links the Cancel button to whichever step
 * handler runs next.
 */
#include "dBExportImportProc.h"

#include <cstdio>

#include "AbortMsgBox.h"
#include "ExportImportScreens.h"
#include "FileObject.h"
#include "ListDocument.h"
#include "ListScreenFlow.h"
#include "MsgBoxObj.h"
#include "listmgr_export.h"
#include "nthrecselresult.h"

IMPLEMENT_DYNCREATE(dBExportImportProc, CKR8ItemView)

BEGIN_MESSAGE_MAP(dBExportImportProc, CKR8ItemView)
  ON_BN_CLICKED(IDC_PROGRESS_CANCEL, OnCancelButton)
  ON_COMMAND(IDCANCEL, OnCancelButton)
  ON_MESSAGE(dBExportImportProc::kStepMessage, OnStep)
  ON_MESSAGE(dBExportImportProc::kSortStepMessage, OnSortStep)
END_MESSAGE_MAP()

namespace {

const char kExportQuestion[] = "\nDo you want to cancel\nthe record export process?";
const char kImportQuestion[] = "\nDo you want to cancel\nthe record import process?";
const char kSortQuestion[] = "\nDo you want to cancel\nthe record export - sorting process?";
constexpr int kYesNoStyle = 4;

}  // namespace

dBExportImportProc::dBExportImportProc()
    : CKR8ItemView(IDD_EXPORT_IMPORT_PROGRESS), StepProgress(*this, kStepMessage) {
  EnsureExportImportResources();
}

dBExportImportProc::~dBExportImportProc() = default;

ListDocument* dBExportImportProc::Document() { return ListDocument::Of(this); }

void dBExportImportProc::SetupSelectiveExport(const ExportNthOptions& options, const FieldDescriptor* descriptors,
                                              int32_t count, uint8_t* failed, const int16_t* sourceFields) {
  ListDocument* doc = Document();
  FileObject* list = doc ? doc->GetFileObject() : nullptr;
  // A missing list takes the same error path as a setup that failed, so the caller has one flag to
  // test.
  if (list && m_run.SetupSelectiveExport(*list, options, descriptors, count, sourceFields)) return;
  ::MessageBoxA(AfxGetMainWnd() ? AfxGetMainWnd()->m_hWnd : nullptr, m_run.GetFailure().c_str(), "Error",
                MB_OK | MB_ICONSTOP);
  // With both flags set, OnInitialUpdate neither begins the run nor starts sorting.
  m_bStop = m_bFailed = 1;
  if (failed) *failed = 1;
}

void dBExportImportProc::SetupImport(const char* path, int16_t) {
  ListDocument* doc = Document();
  FileObject* list = doc ? doc->GetFileObject() : nullptr;
  if (list && m_run.SetupImport(*list, path)) return;
  ::MessageBoxA(AfxGetMainWnd() ? AfxGetMainWnd()->m_hWnd : nullptr, "Can't open import file", "Message", MB_OK);
  m_bStop = m_bFailed = 1;
}

void dBExportImportProc::DoDataExchange(CDataExchange* pDX) {
  CKR8ItemView::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_PROGRESS_GAUGE, m_Gauge);
}

// The activate flag is not tested, so the pump is restarted on deactivation as well.
void dBExportImportProc::OnActivateView(BOOL activate, CView* activated, CView* deactivated) {
  RestartPump();
  CKR8ItemView::OnActivateView(activate, activated, deactivated);
}

void dBExportImportProc::OnInitialUpdate() {
  CKR8ItemView::OnInitialUpdate();
  if (m_bFailed) m_bStop = 1;
  if (!m_bStop) m_run.Begin();
  ListDocument* doc = Document();
  // Kept for Finish, which compares it with the count after an import.
  if (doc && doc->GetFileObject()) m_nListCountAtStart = doc->GetFileObject()->GetRecordCount();
  InitGauge();
  if (m_run.IsExport()) SetDlgItemText(IDC_PROGRESS_LABEL, "Record number:");
  if (doc) doc->SetListTitle(m_run.IsExport() ? "Exporting - " : "Importing - ", true);
  // Sorting posts its own first message, so the ordinary step must not be posted here too;
  // EndSorting does that later.
  if (!m_bStop && m_run.IsWalkSequence()) {
    StartSorting();
    return;
  }
  PostStep();
}

void dBExportImportProc::InitGauge() {
  // The upper end is never below 1, so a total of 0 still gives the valid range 1 to 1.
  m_Gauge.SetRange(1, m_run.GetTotal() > 1 ? m_run.GetTotal() : 1, TRUE);
  m_Gauge.SetWindowText("%2%%");
  m_Gauge.Invalidate();
}

// Callers test the stop flag again afterwards: it stays set only if the answer was Yes (1), and
// any other answer clears it so that the run goes on.
void dBExportImportProc::ConfirmStop(const char* question) {
  if (!m_bStop) return;
  if (m_bFailed) {
    m_bFailed = 0;  // a failed setup ends the run without a question
    return;
  }
  if (ShowMsgBox(question, kYesNoStyle, "Warning") != 1) m_bStop = 0;
}

void dBExportImportProc::UpdateProgress() {
  int32_t processed = m_run.GetProcessed();
  // The gauge moves every 10 records and the number every 100, to spare redrawing: at record 1230
  // the gauge is set while the number still reads 1200.
  if (processed % 10 == 0) m_Gauge.SetPos(m_run.ShowsPercent() ? m_run.GetPercent() : processed, FALSE);
  if (processed % 100 == 0) {
    char text[16];
    std::snprintf(text, sizeof text, "%ld", long(processed));
    SetDlgItemText(IDC_PROGRESS_COUNT, text);
  }
}

// Ends nothing itself. The record in hand is completed, and the next step puts the question.
void dBExportImportProc::OnCancelButton() { m_bStop = 1; }

LRESULT dBExportImportProc::OnStep(WPARAM, LPARAM) {
  StepArrived();
  // A false result ends the handler at once, with no further step posted and no member touched.
  if (!PumpMessages()) return 0;
  ConfirmStop(m_run.IsExport() ? kExportQuestion : kImportQuestion);
  // The stop flag is tested first, so no further record is processed after a Yes. When
  // ProcessRecord returns false, Finish tells a normal end from an error by the run's failure
  // text.
  if (!m_bStop && m_run.ProcessRecord()) {
    UpdateProgress();
    PostStep();
    return 0;
  }
  Finish();
  return 0;
}

void dBExportImportProc::StartSorting() {
  ListDocument* doc = Document();
  if (doc) doc->SetListTitle("Sorting - ", true);
  m_bSorting = true;
  // If sorting cannot start, no sort message is posted and the run is closed here.
  if (!m_run.StartSorting()) {
    Finish();
    return;
  }
  // Clears the flags and takes the gauge range from the run again, now that sorting has started.
  ResetRun();
  PostMessage(kSortStepMessage);
}

LRESULT dBExportImportProc::OnSortStep(WPARAM, LPARAM) {
  if (!PumpMessages()) return 0;
  ConfirmStop(kSortQuestion);
  // One key a message, as OnStep does with records. A false result means either that the keys are
  // all sent or that sending failed; the failure text tested below decides which.
  if (!m_bStop && m_run.SendSortKey()) {
    UpdateProgress();
    PostMessage(kSortStepMessage);
    return 0;
  }
  // A Yes ends the whole run: an export of the records sorted so far would pass for complete.
  if (m_bStop || !m_run.GetFailure().empty()) {
    Finish();
    return 0;
  }
  EndSorting();
  return 0;
}

void dBExportImportProc::EndSorting() {
  ListDocument* doc = Document();
  if (doc) doc->SetListTitle("Exporting - ", true);
  m_bSorting = false;
  // Has to precede ResetRun, which reads the run's total for the gauge, and PostStep, which starts
  // the export of the records.
  m_run.EndSorting();
  ResetRun();
  PostStep();
}

void dBExportImportProc::ResetRun() {
  m_bStop = m_bFailed = 0;
  RestartPump();
  InitGauge();
}

// Closes the run and picks the next screen. Only an export that was neither stopped nor failed
// reaches the result screen; an import, a cancelled run or an error goes back to the list.
void dBExportImportProc::Finish() {
  bool setupFailed = m_bFailed != 0;
  bool stopped = m_bStop != 0;
  bool ended = setupFailed ? true : m_run.Finish(stopped);
  if (!ended || (!setupFailed && !m_run.GetFailure().empty())) ShowAbortMsg(m_run.GetFailure().c_str(), "Error");
  if (!setupFailed && !stopped && m_run.GetMode() == ExportImportRun::kImportMode) {
    ShowRefusedValuesMessage(m_run.GetRefusedValues());
    ListDocument* doc = Document();
    FileObject* list = doc ? doc->GetFileObject() : nullptr;
    // The list's status is reset only if the import changed the number of records.
    if (list && list->GetRecordCount() != m_nListCountAtStart) doc->ResetListStatus();
  }
  if (stopped || setupFailed || !m_run.GetFailure().empty() || !m_run.IsExport())
    ReturnToList();
  else
    ShowResults();
}

void dBExportImportProc::ShowResults() {
  ListDocument* doc = Document();
  FileObject* list = doc ? doc->GetFileObject() : nullptr;
  auto* next = dynamic_cast<nthrecselresult*>(CreateListScreen(this, RUNTIME_CLASS(nthrecselresult)));
  // Without a result screen the finished export still returns the user to the list.
  if (!next) {
    ReturnToList();
    return;
  }
  ExportNthOptions options = m_run.GetOptions();
  // The total is the record count of the whole list, not of the selection, so it can be larger
  // than the exported count.
  options.total = list ? list->GetRecordCount() : 0;
  options.exported = m_run.GetExported();
  next->SetResults(list, options);
  next->SetReturnToFinish(m_bReturnToFinish);
  ShowListScreen(this, next);
}

void dBExportImportProc::ReturnToList() {
  ListDocument* doc = Document();
  if (doc) doc->SetListTitle("", true);
  ReturnToListOrFinish(this, m_bReturnToFinish != 0);
}
