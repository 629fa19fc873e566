// ExportProcess: the record loop of an order's export, its counts and its reports.
#include "ExportProcess.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "FileObject.h"
#include "ServiceNames.h"
#include "ServicesBase.h"
#include "ServicesStore.h"
#include "cException.h"

namespace {

const char kCannotCreate[] = "Can't create dbf for exporting records";
const char kCannotAppend[] = "Can't add any more record";
const char kAppendCaption[] = "Append Error";
const char kSkippedFormat[] = "%li records of the list could not be read or exported and were skipped.";
const char kSkippedCaption[] = "Export";
// Indexed by the same row numbers as the value controls, so a label that moves here must move
// together with the row constants given to SetPanelValue.
const char* const kRowLabels[] = {"In List:", "Exported:", "Skipped:", "Current record:"};
// Shared by the panel's controls that are never looked up by id; only the remaining time has an id
// of its own.
constexpr UINT kPanelId = 0xFFFF;

}  // namespace

ExportProcess::ExportProcess(CWnd* owner, FileObject* list, ServicesBase* job)
    : m_pOwner(owner), m_pList(list), m_pJob(job) {
  if (m_pList) {
    // The count is taken once, here, and bounds the whole export.
    m_pList->Reset();
    m_nRecordCount = m_pList->GetRecordCount();
  }
}

ExportProcess::~ExportProcess() { Close(); }

void ExportProcess::Report(const char* text, const char* caption, UINT icon) {
  HWND owner = m_pOwner ? m_pOwner->GetSafeHwnd() : nullptr;
  MessageBoxA(owner, text, caption, MB_OK | icon);
}

// Prepares the export without moving a record: the title, the panel, then the job table. Only a
// true result sets the outcome to Running, without which AppendRecord does nothing.
bool ExportProcess::Run() {
  if (!m_pJob) return false;
  ServiceNames names;
  names.Set(m_pJob->m_nServiceId, false);
  lstrcpynA(m_szTitle, names.Get().caption, sizeof m_szTitle);
  // Stays zero when no layout is stored, and CreatePanel then falls back on its own sizes.
  DialogLayout layout{};
  if (m_pList) {
    ServicesStore store(m_pList);
    if (store.LoadDialogInfo()) layout = store.GetDialogInfo();
  }
  m_pJob->ResetJobFields();
  m_nInList = m_pJob->GetJobRecord().IN_LIST;
  // A list of fewer than 100 records gives 0, which ShowProgress takes to mean an update after
  // every record.
  m_nProgressStep = m_nInList / 100;
  CreatePanel(layout);
  // The fields have to be defined before the table is created from them.
  m_pJob->DefineJobFields();
  if (!m_pJob->CreateJobTable()) {
    // Without a caption Windows titles the box "Error".
    Report(kCannotCreate, nullptr, MB_ICONEXCLAMATION);
    m_outcome = Outcome::Failed;
    return false;
  }
  m_nFieldCount = m_pJob->GetEntryCount();
  m_nCurrentRecord = 0;
  m_nSkipped = 0;
  m_outcome = Outcome::Running;
  return true;
}

int32_t ExportProcess::GetExportedCount() const { return m_pJob ? m_pJob->GetJobRecord().PROCESSED : 0; }

void ExportProcess::Finish(Outcome outcome) {
  m_pJob->CloseJobTable();
  // Asked only after the table is closed, so a run that reached the end of the list can still turn
  // out as failed.
  if (outcome == Outcome::Complete && !m_pJob->IsJobTableWhole()) outcome = Outcome::Failed;
  // Set before the message box, which runs a message loop of its own: a step that arrives
  // meanwhile finds the outcome no longer Running and is turned away by AppendRecord.
  m_outcome = outcome;
  if (outcome == Outcome::Failed) {
    Report(kCannotAppend, kAppendCaption, MB_ICONSTOP);
  } else if (m_nSkipped > 0) {
    char text[160];
    // The format expects a long, hence the cast of the 32-bit count.
    snprintf(text, sizeof text, kSkippedFormat, long(m_nSkipped));
    Report(text, kSkippedCaption, MB_ICONEXCLAMATION);
  }
  Close();
}

// One list record into the job table: false only when the job table failed, which ends the
// export; an unreadable or failing record is skipped.
bool ExportProcess::ExportOneRecord() {
  JobRecord& job = m_pJob->JobRecordRef();
  bool appended = false;
  try {
    if (!m_pList->ReadRecord(m_nCurrentRecord)) {
      ++m_nSkipped;
      return true;
    }
    if (!m_pJob->AppendJobRecord()) return false;
    // Tells the code after the handlers whether a row was added that has to be taken back. A
    // failure while the list record was being read leaves nothing to delete.
    appended = true;
    ++job.PROCESSED;
    for (int16_t column = 0; column < m_nFieldCount; ++column)
      if (!m_pJob->FillJobField(m_nCurrentRecord, column)) return false;
    return true;
  } catch (const cException&) {
  } catch (const std::exception&) {
  }
  // A record half filled is not sent.
  if (appended && m_pJob->GetJobTable()) {
    // The row added last is still the current one, so this removes the half-filled row; the count
    // goes down with it and the record is counted as skipped instead.
    m_pJob->GetJobTable()->DeleteRecord();
    --job.PROCESSED;
  }
  ++m_nSkipped;
  return true;
}

// Handles one batch per call and returns true as long as another call is needed. The end of the
// list is noticed by the call after the last batch, so an empty list finishes on the first call.
bool ExportProcess::AppendRecord() {
  if (m_outcome != Outcome::Running || !m_pJob || !m_pList) return false;
  if (m_nCurrentRecord >= m_nRecordCount) {
    Finish(Outcome::Complete);
    return false;
  }
  // The last batch is cut to the records that are left.
  const int32_t batch = std::min(kBatchSize, m_nRecordCount - m_nCurrentRecord);
  for (int32_t i = 0; i < batch; ++i) {
    if (!ExportOneRecord()) {
      Finish(Outcome::Failed);
      return false;
    }
    // Advanced before the progress is shown, so there it is the number of records handled, while
    // the index of the last one is one less.
    ++m_nCurrentRecord;
    ShowProgress();
  }
  // Posted rather than called, so the owner's message loop can paint and take input between
  // batches. Without an owner window nothing is posted, and the caller has to go on calling by
  // itself.
  if (m_pOwner && m_pOwner->GetSafeHwnd()) ::PostMessageA(m_pOwner->GetSafeHwnd(), kStepMessage, 0, 0);
  return true;
}

void ExportProcess::ShowProgress() {
  if (m_nProgressStep != 0 && m_nCurrentRecord % m_nProgressStep != 1) return;
  if (IsPanelShown()) {
    SetPanelValue(kCurrent, long(m_nCurrentRecord) - 1);
    SetPanelValue(kSkipped, m_nSkipped);
    SetPanelValue(kExported, GetExportedCount());
    m_gauge.SetPos(m_nCurrentRecord, FALSE);
    m_gauge.UpdateWindow();
    m_gauge.ShowTimeRemaining(m_pOwner, kTimeRemainingControl);
  }
  // The hook is called even when no panel exists, so progress can be followed without a window.
  if (m_progressHook) m_progressHook(*this);
}

// Rows of a line height and a fifth, laid out from the stored layout (sensible sizes when
// none is stored), in the middle of the owner below its banner.
void ExportProcess::CreatePanel(const DialogLayout& stored) {
  // The export runs without an owner window too, just without a panel. A panel already shown is
  // kept.
  if (m_pOwner == nullptr || m_pOwner->GetSafeHwnd() == nullptr || IsPanelShown()) return;
  const int h = stored.CH_HI > 0 ? stored.CH_HI : 16, u = stored.CH_WIDE > 0 ? stored.CH_WIDE : 7;
  const int W = stored.DLG_WIDE > 0 ? stored.DLG_WIDE : 525, B = stored.BMP_HI;
  // The margins are a sixth of the width: at 525 the panel runs from 87 to 438. A line height of
  // 16 gives rows of 19.
  const int row = h + h / 5, left = W / 6, right = W - W / 6;
  CFont* font = nullptr;
  // The panel borrows the font of a control of the owner; if that control is absent the new ones
  // keep their default font.
  if (CWnd* next = m_pOwner->GetDlgItem(7616)) font = next->GetFont();
  auto place = [&](CStatic& control, const char* text, const CRect& area, DWORD align, UINT id = kPanelId) {
    control.Create(text, WS_CHILD | WS_VISIBLE | align, area, m_pOwner, id);
    if (font && control.GetSafeHwnd()) control.SetFont(font);
  };
  int top = B + 2 * h;
  place(m_wndTitle, m_szTitle, CRect(left, top, right, top + h), SS_CENTER);
  top += 2 * h;
  const int groupTop = top, labelRight = left + 2 * u + 16 * u;
  m_wndRecordsGroup.Create("Number of Records", WS_CHILD | WS_VISIBLE | BS_GROUPBOX,
                           CRect(left, groupTop, right, groupTop + h + kPanelRows * row + h / 2), m_pOwner, kPanelId);
  if (font && m_wndRecordsGroup.GetSafeHwnd()) m_wndRecordsGroup.SetFont(font);
  top += h;
  for (int i = 0; i < kPanelRows; ++i, top += row) {
    place(m_wndRowLabels[i], kRowLabels[i], CRect(left + 2 * u, top, labelRight, top + h), SS_RIGHT);
    place(m_wndRowValues[i], "0", CRect(labelRight + u, top, labelRight + 13 * u, top + h), SS_LEFT);
  }
  SetPanelValue(kInList, m_nInList);
  // Repeats the height of the group box and adds one line, so a change to the box's height must be
  // made in both places.
  top = groupTop + h + kPanelRows * row + h / 2 + h;
  place(m_wndExporting, "Records Exporting ...", CRect(left, top, right, top + h), SS_LEFT);
  top += row;
  m_gauge.Create("", WS_CHILD | WS_VISIBLE, CRect(left, top, right, top + h), m_pOwner, kPanelId);
  // The upper end is at least 1, so an empty list does not give the gauge a reversed range.
  m_gauge.SetRange(1, std::max<int32_t>(m_nInList, 1), TRUE);
  top += row;
  place(m_wndTimingLabel, "Timming", CRect(left, top, left + 10 * u, top + h), SS_LEFT);
  // ShowProgress hands this id to the gauge along with the owner, so this control must be the
  // owner's child and carry it.
  place(m_wndTimeRemaining, "", CRect(left + 11 * u, top, right, top + h), SS_LEFT, kTimeRemainingControl);
}

void ExportProcess::SetPanelValue(int row, long value) {
  char text[32];
  snprintf(text, sizeof text, "%li", value);
  // Does nothing for a row without a window, so values may be set when no panel was created.
  if (m_wndRowValues[row].GetSafeHwnd()) m_wndRowValues[row].SetWindowText(text);
}

std::string ExportProcess::PanelValue(const char* label) const {
  for (int i = 0; i < kPanelRows; ++i) {
    // The label must match in full with its colon, as in "Skipped:"; an unknown label or a row
    // without a window ends in an empty string.
    if (std::string(kRowLabels[i]) != label || !m_wndRowValues[i].GetSafeHwnd()) continue;
    char text[32] = {};
    ::GetWindowTextA(m_wndRowValues[i].GetSafeHwnd(), text, sizeof text);
    return text;
  }
  return std::string();
}

// Runs from Finish and again from the destructor, so each control is tested for a window first.
// The casts give the lists a single element type, which their mixed control classes would not
// have.
void ExportProcess::Close() {
  for (CWnd* control : {static_cast<CWnd*>(&m_wndTitle), static_cast<CWnd*>(&m_wndRecordsGroup),
                        static_cast<CWnd*>(&m_wndExporting), static_cast<CWnd*>(&m_wndTimingLabel),
                        static_cast<CWnd*>(&m_wndTimeRemaining), static_cast<CWnd*>(&m_gauge)})
    if (control->GetSafeHwnd()) control->DestroyWindow();
  for (int i = 0; i < kPanelRows; ++i)
    for (CWnd* control : {static_cast<CWnd*>(&m_wndRowLabels[i]), static_cast<CWnd*>(&m_wndRowValues[i])})
      if (control->GetSafeHwnd()) control->DestroyWindow();
}
