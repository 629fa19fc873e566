/*
 * Appends the lines of an opened text file to the document's list, one line for each posted
 * message, so that the window stays responsive. SetTextFile has to come before OnInitialUpdate,
 * whose Setup notes the list's path, field list and record count. Each OnStep then runs ImportLine
 * and posts the next step, until the data ends, a failure sets m_pFailure or the user confirms a
 * cancel. Finish reports the outcome, reopens the list unless the import was cancelled, and leaves
 * the screen.
 */
#include "dBMgr_Import_Proc.h"

#include <cstdio>
#include <cstring>

#include "AbortMsgBox.h"
#include "ExportImportScreens.h"
#include "FileObject.h"
#include "ListDocument.h"
#include "ListScreenFlow.h"
#include "MsgBoxObj.h"
#include "TextFileObj.h"
#include "kr8db32.h"
#include "listmgr_export.h"
#include "xBaseObject.h"

IMPLEMENT_DYNCREATE(dBMgr_Import_Proc, CKR8ItemView)

BEGIN_MESSAGE_MAP(dBMgr_Import_Proc, CKR8ItemView)
  ON_BN_CLICKED(IDC_TEXT_IMPORT_CANCEL, OnCancelButton)
  ON_COMMAND(IDCANCEL, OnCancelButton)
  ON_MESSAGE(dBMgr_Import_Proc::kStepMessage, OnStep)
END_MESSAGE_MAP()

namespace {

const char kQuestion[] = "\nDo you want to cancel\nimporting records?";
const char kAppendFailed[] = "\nThe list did not take another record.\nThe import stopped.";
const char kWriteFailed[] = "\nA record could not be written into the list.\nThe import stopped.";
const char kReadFailed[] = "\nA line of the import file could not be read.\nThe import stopped there.";

}  // namespace

dBMgr_Import_Proc::dBMgr_Import_Proc() : CKR8ItemView(IDD_TEXT_IMPORT_PROGRESS), StepProgress(*this, kStepMessage) {
  EnsureExportImportResources();
}

// Defined here because the header only declares TextFileObj, and unique_ptr needs the complete
// type to delete it.
dBMgr_Import_Proc::~dBMgr_Import_Proc() = default;

void dBMgr_Import_Proc::SetTextFile(TextFileObj* textFile) { m_pTextFile.reset(textFile); }

void dBMgr_Import_Proc::DoDataExchange(CDataExchange* pDX) {
  CKR8ItemView::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_TEXT_IMPORT_GAUGE, m_Gauge);
}

void dBMgr_Import_Proc::OnActivateView(BOOL activate, CView* activated, CView* deactivated) {
  RestartPump();
  CKR8ItemView::OnActivateView(activate, activated, deactivated);
}

void dBMgr_Import_Proc::OnInitialUpdate() {
  CKR8ItemView::OnInitialUpdate();
  if (!m_bStop) Setup();
  PostStep();
}

void dBMgr_Import_Proc::Setup() {
  auto* doc = ListDocument::Of(this);
  m_pList = doc ? doc->GetFileObject() : nullptr;
  if (!m_pList || !m_pTextFile) {
    m_bStop = 1;
    return;
  }
  m_pList->Reset();
  m_nExpected = m_pList->GetRecordCount();
  // Finish closes the list and opens it again by this copy of its path.
  std::strncpy(m_szListPath, m_pList->GetFileName() ? m_pList->GetFileName() : "", sizeof m_szListPath - 1);
  m_pFieldList = m_pList->GetFieldList();
  m_nProcessed = 0;
  m_nTotal = m_pTextFile->GetRecordCount();
  // The total is an estimate and can be 0 or 1, so the upper end is held at 1 or more to keep the
  // range from running backwards.
  m_Gauge.SetRange(1, m_nTotal > 1 ? m_nTotal : 1, TRUE);
  m_Gauge.SetWindowText("%2%%");
}

// Only sets the flag; the question is asked in OnStep, between two lines, so no record is left
// half filled by a cancel.
void dBMgr_Import_Proc::OnCancelButton() { m_bStop = 1; }

LRESULT dBMgr_Import_Proc::OnStep(WPARAM, LPARAM) {
  StepArrived();
  if (!PumpMessages()) return 0;
  // Any answer but 1 clears the flag, and the import goes on with a line in this same step. With
  // the flag still set, ImportLine is not called and Finish follows.
  if (m_bStop && ShowMsgBox(kQuestion, 4, "Warning") != 1) m_bStop = 0;
  if (!m_bStop && ImportLine()) {
    PostStep();
    return 0;
  }
  Finish();
  return 0;
}

bool dBMgr_Import_Proc::ImportLine() {
  if (!m_pTextFile->ReadRecord()) {
    // A line that cannot be read ends the import: going on would append it from the last
    // line's texts, and a lasting read error would append without end.
    if (!m_pTextFile->IsEndOfFile()) m_pFailure = kReadFailed;
    return false;
  }
  // The record is appended before its fields are written, so a failure in CopyFields leaves the
  // new record in the list with the fields written so far.
  if (!m_pList->AppendBlankRecord()) {
    m_pFailure = kAppendFailed;
    return false;
  }
  UpdateProgress();
  return CopyFields();
}

void dBMgr_Import_Proc::UpdateProgress() {
  ++m_nProcessed;
  // Redrawing is kept rare for speed: after 250 lines the gauge stands at 250 while the count
  // still shows 200.
  if (m_nProcessed % 10 == 0) m_Gauge.SetPos(m_nProcessed, FALSE);
  if (m_nProcessed % 100 == 0) {
    char text[16];
    std::snprintf(text, sizeof text, "%ld", long(m_nProcessed));
    SetDlgItemText(IDC_TEXT_IMPORT_COUNT, text);
  }
}

bool dBMgr_Import_Proc::CopyFields() {
  // Counts the record just appended, even if a field fails below. A list of 120 records that takes
  // 30 lines ends with 150 expected, which Finish compares with the reopened list.
  ++m_nExpected;
  bool table = dynamic_cast<xBaseObject*>(m_pList->GetFormat()) != nullptr;
  // Fields are paired by position until the shorter side runs out: extra columns are dropped, and
  // list fields without a column keep the blank record's content.
  for (int16_t i = 0; i < m_pTextFile->GetFieldCount() && i < m_pList->GetFieldCount(); ++i) {
    const char* text = m_pTextFile->GetField(i);
    if (m_pList->PutField(i, text ? text : "")) continue;
    // A value the field refuses (letters into a number) stays blank and is counted.
    if (table && m_pList->GetErrorCode() == DBERR_INVALID_VALUE) {
      ++m_nRefused;
      continue;
    }
    m_pFailure = kWriteFailed;
    return false;
  }
  return true;
}

void dBMgr_Import_Proc::Finish() {
  auto* doc = ListDocument::Of(this);
  if (m_pFailure) ShowAbortMsg(m_pFailure, "Error");
  // A failure does not set m_bStop, so an import that broke off still passes through here with the
  // records it had added; only a confirmed cancel skips this block.
  if (!m_bStop && m_pList) {
    ShowRefusedValuesMessage(m_nRefused);
    m_pList->Close();
    if (m_pList->Open(m_szListPath)) {
      if (m_pFieldList) m_pList->SetFieldList(m_pFieldList);
    } else {
      ShowAbortMsg("\nThe list could not be opened again.", "Error");
    }
    if (doc && m_pList->GetRecordCount() != m_nExpected) doc->ResetListStatus();
  }
  m_pTextFile.reset();
  if (doc) doc->SetListTitle("", true);
  ReturnToListOrFinish(this, false);
}
