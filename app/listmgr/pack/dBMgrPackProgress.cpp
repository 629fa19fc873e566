/*
 * Runs a pack as a chain of posted steps, each of which handles one record and posts the next.
 * Database lists lose their rows in place; other lists are copied to a target file that
 * ReplaceList swaps in after the last record. m_bRunning lets a step process a record, while
 * m_bStop makes the next step leave the screen through ReturnToCaller, which shows the text kept
 * in m_strFailure. The list's filter is off during the run and gets its old state back at the end.
 * The target is closed before its file is removed or swapped.
 */
#include "dBMgrPackProgress.h"

#include <string>

#include "AbortMsgBox.h"
#include "FileObject.h"
#include "ListDocument.h"
#include "ListTableSwap.h"
#include "MsgBoxObj.h"
#include "PackFiles.h"
#include "RecordFilter.h"
#include "dBMgrPack.h"
#include "listmgr_pack.h"
#include "listmgr_pack_screens.h"

IMPLEMENT_DYNCREATE(dBMgrPackProgress, CKR8ItemView)

BEGIN_MESSAGE_MAP(dBMgrPackProgress, CKR8ItemView)
  ON_MESSAGE(dBMgrPackProgress::kStepMessage, OnStepMessage)
  ON_BN_CLICKED(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

namespace {

const char kUnchanged[] = "\n\nThe list was not packed: it is as it was.";

// An empty text is blank, and so is one of spaces; a tab is not.
bool isBlank(const char* text) {
  for (; *text; ++text)
    if (*text != ' ') return false;
  return true;
}

}  // namespace

dBMgrPackProgress::dBMgrPackProgress() : CKR8ItemView(IDD_RECORD_PROGRESS), StepProgress(*this, kStepMessage) {
  RegisterPackScreenResources();
}

// Defined here because the unique_ptr needs the complete PackFiles, which the header only
// declares.
dBMgrPackProgress::~dBMgrPackProgress() = default;

void dBMgrPackProgress::DoDataExchange(CDataExchange* pDX) {
  CKR8ItemView::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_PROGRESS_GAUGE, m_Gauge);
  DDX_Text(pDX, IDC_PROGRESS_LABEL, m_strLabel);
  DDX_Text(pDX, IDC_PROGRESS_COUNTER, m_strCounter);
}

bool dBMgrPackProgress::IsDatabaseList() const {
  const int32_t fileClass = m_pFile ? m_pFile->GetFileClass() : 0;
  return fileClass == FileObject::kAdoClass || fileClass == FileObject::kOdbcClass;
}

void dBMgrPackProgress::OnInitialUpdate() {
  CKR8ItemView::OnInitialUpdate();
  auto* doc = ListDocument::Of(this);
  m_pFile = doc ? doc->GetFileObject() : nullptr;
  m_strLabel = "Packing: ";
  m_Gauge.SetWindowText("%2%%");
  UpdateData(FALSE);
  if (m_pFile == nullptr) {
    // The first step leaves the screen, so it is not swapped out from within its own initial
    // update.
    m_bStop = 1;
    PostStep();
    return;
  }
  // Every record is visited, whatever the filter would show.
  if (auto* filter = dynamic_cast<RecordFilter*>(m_pFile->GetFilter())) {
    // Saved before the filter is switched off; ReplaceList and ReturnToCaller put this value back.
    m_bFilterWasOn = filter->IsOn();
    filter->SetOn(0);
  }
  m_pFile->Reset();
  m_nTotal = m_pFile->GetRecordCount();
  m_nStartCount = m_nTotal;
  m_nIndex = 0;
  m_Gauge.SetRange(1, m_nTotal, FALSE);
  const char* name = m_pFile->GetFileName();
  m_pFiles = std::make_unique<PackFiles>(name ? name : "");
  const std::string readOnly = IsDatabaseList() ? std::string() : ListTableSwap::ReadOnlyFileOf(name ? name : "");
  // Names and read-only files are checked before the target is opened, so a list that could not be
  // replaced fails before a record is copied. A failed branch leaves m_bRunning at 0 and m_bStop
  // at 1.
  if (IsDatabaseList()) {
    m_bRunning = 1;
  } else if (m_pFiles->ListIsNamedAsBackup()) {
    Fail(CString("The list ") + name + " has the name of its own backup: copy it under another name to pack it.");
  } else if (!readOnly.empty()) {
    Fail(CString("The file ") + readOnly.c_str() + " is read-only.");
  } else if (std::string unnoted; !m_pFiles->NoteCopy(unnoted)) {
    Fail(CString("The packed copy ") + m_pFiles->GetCopyPath().c_str() + " could not be made: " + unnoted.c_str() + ".");
  } else if (m_Target.OpenTarget(*m_pFile, m_pFiles->GetCopyPath().c_str())) {
    m_bTargetOpen = true;
    m_bRunning = 1;
  } else {
    Fail(CString("The packed copy ") + m_pFiles->GetCopyPath().c_str() + " could not be made: " + m_Target.GetErrorText() + ".");
  }
  // Posted after a failure too: that step shows the message and leaves.
  PostStep();
}

void dBMgrPackProgress::OnActivateView(BOOL activate, CView* activated, CView* deactivated) {
  CKR8ItemView::OnActivateView(activate, activated, deactivated);
  if (activate) RestartPump();
}

LRESULT dBMgrPackProgress::OnStepMessage(WPARAM, LPARAM) {
  StepArrived();
  if (!PumpMessages()) return 0;
  // Both flags are read after the pump, since a message handled there, such as a cancel, can
  // change them.
  if (m_bStop) {
    ReturnToCaller();
    return 0;
  }
  if (m_bRunning) DoNextRecord();
  return 0;
}

// Ends the run: the copy, as far as it was made, goes; the list stays as it is.
void dBMgrPackProgress::Fail(const CString& reason) {
  if (!IsDatabaseList()) {
    // The result of the close does not matter here, because the copy is thrown away.
    m_Target.CloseTarget();
    m_bTargetOpen = false;
    if (m_pFiles) m_pFiles->RemoveCopy();
  }
  // A database list gets no word about being unchanged: rows removed earlier are gone. The text is
  // only stored, so the caller has to post a step for it to be shown.
  m_strFailure = reason + (IsDatabaseList() ? "" : kUnchanged);
  m_bRunning = 0;
  m_bStop = 1;
}

// The return value tells whether the record could be judged, and keep holds the verdict. With both
// options on, a record marked deleted is dropped without a look at its address-error field; an
// unmarked one is kept only if that field is blank.
bool dBMgrPackProgress::KeepsCurrentRecord(bool& keep) {
  keep = true;
  if (m_aOptions[1] && m_pFile->IsRecordDeleted()) keep = false;
  if (keep && m_aOptions[0]) {
    char value[256] = {};
    if (!m_pFile->GetMappedFieldFixed(dBMgrPack::kAddressErrorField, value, sizeof value)) return false;
    keep = isBlank(value);
  }
  return true;
}

void dBMgrPackProgress::DoNextRecord() {
  CString reason;
  if (m_nIndex >= m_nTotal) {
    if (IsDatabaseList()) {
      // Rows went in place: the list's count changed as a swapped list's does.
      if (m_pFile->GetRecordCount() != m_nStartCount)
        if (auto* doc = ListDocument::Of(this)) doc->ResetListStatus();
      m_bStop = 1;
    } else {
      // Cleared before the close, so that even a failed close counts as no longer open. The list
      // is replaced only after the close succeeded.
      m_bTargetOpen = false;
      if (!m_Target.CloseTarget())
        Fail(CString("The packed copy ") + m_pFiles->GetCopyPath().c_str() + " could not be closed.");
      else if (ReplaceList())
        m_bStop = 1;
    }
    // ReplaceList sets m_bStop itself when it fails, so the step posted here leaves the screen in
    // every case.
    m_bRunning = 0;
    PostStep();
    return;
  }
  bool keep = true;
  // The order matters: KeepsCurrentRecord judges the record that ReadRecord has just loaded.
  if (!m_pFile->ReadRecord(m_nIndex) || !KeepsCurrentRecord(keep)) {
    reason.Format("Record %ld could not be read.", static_cast<long>(m_nIndex) + 1);
    Fail(reason);
    PostStep();
    return;
  }
  if (IsDatabaseList()) {
    if (!keep) {
      if (!m_pFile->DeleteRecord()) {
        const char* why = m_pFile->GetErrorText();
        reason.Format("Record %ld could not be removed.%s%s", static_cast<long>(m_nIndex) + 1, why && *why ? "\n" : "",
                      why ? why : "");
        Fail(reason);
        PostStep();
        return;
      }
      // The next record moved into this one's place.
      --m_nTotal;
      // Of 5 rows, removing the one at index 2 leaves a total of 4 and index 1; the increment
      // below returns to 2, where the following row now stands.
      --m_nIndex;
    }
  } else if (keep && !m_Target.ExportRecord(m_nIndex)) {
    reason.Format("Record %ld could not be copied: %s.", static_cast<long>(m_nIndex) + 1, m_Target.GetErrorText());
    Fail(reason);
    PostStep();
    return;
  }
  ++m_nIndex;
  m_Gauge.SetPos(m_nIndex, FALSE);
  // The counter text changes at 100, 200 and so on, which spares a rewrite of the screen's texts
  // for each record.
  if (m_nIndex % 100 == 0) {
    m_strCounter.Format("%ld", static_cast<long>(m_nIndex));
    UpdateData(FALSE);
  }
  PostStep();
}

// The list is closed, its files swapped with the copy's, and opened again with its field list.
bool dBMgrPackProgress::ReplaceList() {
  // Copied while the list is open, so the reopening does not depend on the list's own buffer.
  const std::string path = m_pFile->GetFileName() ? m_pFile->GetFileName() : "";
  FieldList* fields = m_pFile->GetFieldList();
  auto* filter = dynamic_cast<RecordFilter*>(m_pFile->GetFilter());
  // The close stores the filter's options: they are stored as the user left them.
  if (filter) filter->SetOn(m_bFilterWasOn);
  if (!m_pFile->Close()) {
    if (filter) filter->SetOn(0);
    // No file has been swapped yet, so Fail can drop the copy and call the list unchanged.
    Fail("The list could not be closed to be replaced by its packed copy.");
    return false;
  }
  std::string error;
  bool restored = true;
  const bool replaced = m_pFiles->Replace(error, restored);
  // If the old files could not be put back, the copy stays on disk and the message does not claim
  // an unchanged list.
  if (!replaced && restored) m_pFiles->RemoveCopy();
  // The same path names the packed list after a swap and the old one after a restored failure, so
  // it is opened either way.
  const bool reopened = m_pFile->Open(path.c_str());
  if (reopened) m_pFile->SetFieldList(fields);
  if (!replaced) {
    m_strFailure = CString(error.c_str()) + (restored ? kUnchanged : "");
  } else if (!reopened) {
    m_strFailure = CString("The packed list ") + path.c_str() + " could not be opened. The list before the pack is kept as " +
                   m_pFiles->GetBackupPath().c_str() + ".";
  } else if (m_pFile->GetRecordCount() != m_nTotal) {
    // m_nTotal still counts every record visited, as the copying branch never lowers it: 1000
    // records with 20 dropped reopen as 980.
    if (auto* doc = ListDocument::Of(this)) doc->ResetListStatus();
  }
  if (!reopened) {
    // No list window stays open over a closed list.
    m_strFailure += "\nThe list window closes.";
    m_bCloseList = true;
  }
  if (!replaced || !reopened) {
    // Set directly, because Fail would overwrite the message built above and remove the copy.
    m_bRunning = 0;
    m_bStop = 1;
  }
  return replaced && reopened;
}

void dBMgrPackProgress::ReturnToCaller() {
  if (m_pFile)
    if (auto* filter = dynamic_cast<RecordFilter*>(m_pFile->GetFilter())) filter->SetOn(m_bFilterWasOn);
  m_bStop = 1;
  if (!m_strFailure.IsEmpty()) ShowAbortMsg(m_strFailure, "Error");
  CFrameWnd* frame = GetParentFrame();
  // The frame and this flag are read into locals first: after ReturnTo no member may be touched.
  const bool closeList = m_bCloseList;
  dBMgrPack::ReturnTo(this, m_bOpenedFromMenu);  // this screen is gone now
  // Posted, not sent, so the close is handled after this call has returned.
  if (closeList && frame) frame->PostMessage(WM_COMMAND, ID_FILE_CLOSE);
}

void dBMgrPackProgress::OnCancel() {
  // Also turns away a second cancel while the question is open, since m_bRunning is 0 then.
  if (m_bStop || !m_bRunning) return;
  // No step runs while the question is open.
  m_bRunning = 0;
  if (MessageBox("Are you sure you want to cancel?", "Warning", MB_YESNO) == IDYES) {
    if (m_bTargetOpen) {
      m_Target.CloseTarget();
      m_bTargetOpen = false;
    }
    if (!IsDatabaseList()) m_pFiles->RemoveCopy();
    m_bStop = 1;
  } else {
    m_bRunning = 1;
  }
  // Needed after either answer: a step that arrived during the question did nothing and posted no
  // successor, so the chain would end here.
  PostStep();
}
