/*
 * Carries one update run from start to stored result and shows its progress. Start begins the
 * merge and posts a message to the owner, Apply then takes one record per call, Commit or Abandon
 * settles the merge, and Finish stores the result if it was committed. IsRunning, which is derived
 * from the merge's state, decides whether Apply, Commit and Abandon may still act on it. During
 * Apply the writer points at the merge's working copy, and after the run it is set back to the
 * list. m_sMessage keeps the reason when a step is refused.
 */
#include "Serv_AddrApp_Update_Process.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "AddressAppendTexts.h"
#include "FieldFormatCheck.h"
#include "FileObject.h"
#include "JobStore.h"
#include "ServiceFieldIds.h"
#include "ServicesStore.h"

using namespace servicefield;

namespace {

constexpr UINT kStartMessage = WM_USER + 15;
constexpr int16_t kCombinedLastLine = 1;
constexpr int16_t kSeparateLastLine = 3;

}  // namespace

Serv_AddrApp_Update_Process::Serv_AddrApp_Update_Process(CWnd* owner, FileObject* list, FileObject* updateFile)
    : m_pOwner(owner), m_pList(list), m_pUpdateFile(updateFile), m_merge(list) {
  if (m_pList) m_pList->Reset();
  if (m_pUpdateFile) m_pUpdateFile->Reset();
  m_pWriter = std::make_unique<UpdateFieldWriter>(m_pList, m_pUpdateFile);
  // Both modes are read once here and used for the whole run, so a mapping changed later does not
  // affect this process.
  FieldFormatCheck check(m_pList);
  m_nCityStateZipMode = check.GetCityStateZipMode();
  m_nZipMode = check.GetZipMode();
}

Serv_AddrApp_Update_Process::~Serv_AddrApp_Update_Process() { Close(); }

// Mode 1 requires the address and the combined last line; mode 3 requires the address, city, state
// and ZIP separately. Any other nonzero mode requires the address alone.
std::vector<int32_t> Serv_AddrApp_Update_Process::ResultFieldIds() const {
  std::vector<int32_t> ids{kAddress};
  if (m_nCityStateZipMode == kCombinedLastLine) ids.push_back(kCityStateZip);
  if (m_nCityStateZipMode == kSeparateLastLine) ids.insert(ids.end(), {kCity, kState, kZip});
  // No last-line field at all: the merge names City/St/ZIP as the one missing.
  if (m_nCityStateZipMode == 0) ids.push_back(kCityStateZip);
  return ids;
}

void Serv_AddrApp_Update_Process::Start() {
  m_Result = AddrAppResult{};
  m_Result.IN_LIST = m_pList ? m_pList->GetRecordCount() : 0;
  m_Result.PROCESSED = m_pUpdateFile ? m_pUpdateFile->GetRecordCount() : 0;
  m_nNotUpdated = 0;
  m_FieldSizes = FieldSizeRecord{};
  m_pWriter->ResetFieldSizeRecord();
  m_sMessage.clear();
  // A refused run applies no record; the wizard's loop still runs to its end, where the job
  // answers that nothing was committed, with this message.
  if (!m_merge.Begin(ResultFieldIds())) m_sMessage = m_merge.GetMessage();
  // The window comes after PROCESSED is set, because it shows that count and takes the gauge's
  // upper limit from it.
  CreateControls();
  // Posting returns at once, so Start is finished before the owner handles the message and begins
  // applying records.
  if (m_pOwner && m_pOwner->GetSafeHwnd()) m_pOwner->PostMessage(kStartMessage);
}

void Serv_AddrApp_Update_Process::SetValue(CStatic& control, long value) {
  char text[32];
  std::snprintf(text, sizeof text, "%li", value);
  if (control.GetSafeHwnd()) control.SetWindowText(text);
}

void Serv_AddrApp_Update_Process::ShowProgress(int32_t updateIndex) {
  m_nCurrentIndex = updateIndex;
  if (!m_gauge.GetSafeHwnd()) return;
  SetValue(m_wndCurrentValue, long(updateIndex));
  m_gauge.SetPos(updateIndex, FALSE);
  // UpdateWindow has a pending repaint done immediately, without waiting for the message queue,
  // which matters while a loop is busy with records.
  m_gauge.UpdateWindow();
  m_gauge.ShowTimeRemaining(m_pOwner, int(kTimeDisplayId));
}

bool Serv_AddrApp_Update_Process::Apply(int32_t listRecord) {
  if (!IsRunning()) return false;
  // Each record the callback handles raises exactly one of two counts: if 97 of 100 addresses are
  // written, ADDR_APP is 97 and m_nNotUpdated is 3. An address that is not written does not make
  // the callback fail; it returns false only when the working copy reports an error.
  const bool applied = m_merge.Apply(listRecord, [this](FileObject& copy) {
    m_pWriter->SetTarget(&copy);
    m_pWriter->UppercaseNames();
    if (m_pWriter->WriteAddress(m_nCityStateZipMode, m_nZipMode) && !m_pWriter->IsRecordFailed()) {
      ++m_Result.ADDR_APP;
      SetValue(m_wndAppendedValue, long(m_Result.ADDR_APP));
    } else {
      ++m_nNotUpdated;
    }
    // The returned name belongs to the number whatever became of the address.
    m_pWriter->CopyField(kFullName);
    return !copy.HasError();
  });
  if (!applied) m_sMessage = m_merge.GetMessage();
  return applied;
}

// On a merge that is no longer running this only reports the outcome, so a call after a successful
// commit returns true without merging again. A message already kept, such as the refusal from
// Start, is not overwritten.
bool Serv_AddrApp_Update_Process::Commit() {
  if (!IsRunning()) {
    if (m_sMessage.empty()) m_sMessage = m_merge.GetMessage();
    return m_merge.IsCommitted();
  }
  const bool committed = m_merge.Commit();
  // The copy is gone either way; the writer never keeps pointing at it.
  m_pWriter->SetTarget(m_pList);
  if (!committed) m_sMessage = m_merge.GetMessage();
  return committed;
}

// A merge that had already failed is not failed a second time, and its own message is preferred.
// The caller's text is used when the merge has none.
void Serv_AddrApp_Update_Process::Abandon(const std::string& message) {
  if (IsRunning()) m_merge.Fail(message);
  m_pWriter->SetTarget(m_pList);
  m_sMessage = m_merge.GetMessage().empty() ? message : m_merge.GetMessage();
}

bool Serv_AddrApp_Update_Process::Finish() {
  // The figures are gathered before the commit test, so they are available for an uncommitted run
  // too. The writer's own count is replaced by m_nNotUpdated, which covers every record whose
  // address was not written, whatever the cause.
  m_FieldSizes = m_pWriter->GetFieldSizeRecord();
  m_FieldSizes.count = m_nNotUpdated;
  if (!m_merge.IsCommitted()) return false;
  ServicesStore store(m_pList);
  // When the job record cannot be loaded the result is still stored, with job number 0.
  m_Result.JOB_SN = store.LoadJobRecord() ? store.GetJobRecord().JOB_SN : 0.0;
  if (store.SaveAddrAppResult(m_Result)) return true;
  char text[800];
  std::snprintf(text, sizeof text, AddressAppendText(IDS_ADDRAPP_RESULT_NOT_STORED).c_str(),
                JobStore::GetStorePath().c_str());
  m_sMessage = text;
  return false;
}

std::string Serv_AddrApp_Update_Process::GetAppendedText() const {
  char text[32] = {};
  if (m_wndAppendedValue.GetSafeHwnd()) ::GetWindowTextA(m_wndAppendedValue.GetSafeHwnd(), text, sizeof text);
  return text;
}

// Two centred columns: labels as wide as the widest label of the update windows, values twelve
// characters wide one character to their right.
void Serv_AddrApp_Update_Process::CreateControls() {
  // The gauge's window serves as the mark that the controls exist, so a second call creates
  // nothing.
  if (!m_pOwner || !m_pOwner->GetSafeHwnd() || m_gauge.GetSafeHwnd()) return;
  CWnd* next = m_pOwner->GetDlgItem(kNextButton);
  CFont* font = next ? next->GetFont() : nullptr;
  CRect client;
  m_pOwner->GetClientRect(&client);
  int labelWidth = 0, currentWidth = 0, h = 16, w = 7;
  {
    CClientDC dc(m_pOwner);
    CFont* previous = font ? dc.SelectObject(font) : nullptr;
    static const char kWidest[] = "Records Not Matching the Original File:";
    labelWidth = dc.GetTextExtent(kWidest, int(sizeof kWidest - 1)).cx;
    const std::string current = AddressAppendText(IDS_ADDRAPP_CURRENT_LABEL);
    currentWidth = dc.GetTextExtent(current.c_str(), int(current.size())).cx;
    TEXTMETRIC metrics = {};
    dc.GetTextMetrics(&metrics);
    if (metrics.tmHeight > 0) h = metrics.tmHeight;
    if (metrics.tmAveCharWidth > 0) w = metrics.tmAveCharWidth;
    if (previous) dc.SelectObject(previous);
  }
  const int W = client.Width(), H = client.Height();
  // With W 600, w 7 and a label width of 250, the values are 84 wide and a row 341, so the labels
  // start at 129 and the values at 386.
  const int valueWidth = 12 * w, rowsWidth = labelWidth + w + valueWidth;
  const int left = (W - rowsWidth) / 2, valueLeft = left + labelWidth + w;
  const int row = h + h / 4;
  UINT id = kFirstControlId;
  auto place = [&](CStatic& control, const std::string& text, const CRect& area, DWORD align, UINT ownId) {
    control.Create(text.c_str(), WS_CHILD | WS_VISIBLE | align, area, m_pOwner, ownId);
    if (font && control.GetSafeHwnd()) control.SetFont(font);
  };
  int top = H / 5;
  // With h 16 a row takes 20 and the frame is 64 high. The rows start 20 and 40 below its top, and
  // the second ends at 56, inside the frame.
  const CRect frame(left - 2 * w, top, valueLeft + valueWidth + 2 * w, top + h + 2 * row + h / 2);
  m_wndFrame.Create(AddressAppendText(IDS_ADDRAPP_PROGRESS_FRAME).c_str(), WS_CHILD | WS_VISIBLE | BS_GROUPBOX, frame,
                    m_pOwner, id++);
  if (font && m_wndFrame.GetSafeHwnd()) m_wndFrame.SetFont(font);
  top += h + h / 4;
  struct Row {
    CStatic* label;
    CStatic* value;
    UINT text;
    long first;
  } rows[] = {{&m_wndProcessedLabel, &m_wndProcessedValue, IDS_ADDRAPP_PROCESSED_LABEL, long(m_Result.PROCESSED)},
              {&m_wndAppendedLabel, &m_wndAppendedValue, IDS_ADDRAPP_APPENDED_LABEL, 0}};
  // Ids follow the order of creation: 7501 is the frame, 7502 to 7505 these two rows, 7506 and
  // 7507 the current record, 7508 the gauge. The time display has a fixed id instead, because
  // ShowProgress passes that id to the gauge.
  for (const Row& r : rows) {
    place(*r.label, AddressAppendText(r.text), CRect(left, top, left + labelWidth, top + h), SS_RIGHT, id++);
    place(*r.value, std::to_string(r.first), CRect(valueLeft, top, valueLeft + valueWidth, top + h), SS_LEFT,
          id++);
    top += row;
  }
  top = frame.bottom + 2 * h;
  const int currentLeft = (W - (currentWidth + w + valueWidth)) / 2;
  place(m_wndCurrentLabel, AddressAppendText(IDS_ADDRAPP_CURRENT_LABEL),
        CRect(currentLeft, top, currentLeft + currentWidth, top + h), SS_RIGHT, id++);
  place(m_wndCurrentValue, "",
        CRect(currentLeft + currentWidth + w, top, currentLeft + currentWidth + w + valueWidth, top + h), SS_LEFT, id++);
  top += 2 * h;
  m_gauge.Create("%2%%", WS_CHILD | WS_VISIBLE, CRect(W / 10, top, W - W / 10, top + h + h / 2), m_pOwner, id++);
  // The lower limit of 1 keeps the range from running backwards, as 1 to 0, when the update file
  // has no records.
  m_gauge.SetRange(1, std::max<int32_t>(m_Result.PROCESSED, 1), TRUE);
  if (font) m_gauge.SetFont(font);
  top += 2 * h + h / 2;
  place(m_wndTimeDisplay, AddressAppendText(IDS_ADDRAPP_TIME_DISPLAY), CRect(W / 10, top, W * 3 / 4, top + h),
        SS_LEFT, kTimeDisplayId);
}

// The merge, the counts and the message are untouched, so the run can still be committed,
// abandoned and finished after its window is gone. ShowProgress and SetValue test for their
// windows and skip the display from then on.
void Serv_AddrApp_Update_Process::Close() {
  for (CWnd* control : {static_cast<CWnd*>(&m_wndFrame), static_cast<CWnd*>(&m_wndProcessedLabel),
                        static_cast<CWnd*>(&m_wndProcessedValue), static_cast<CWnd*>(&m_wndAppendedLabel),
                        static_cast<CWnd*>(&m_wndAppendedValue), static_cast<CWnd*>(&m_wndCurrentLabel),
                        static_cast<CWnd*>(&m_wndCurrentValue), static_cast<CWnd*>(&m_gauge),
                        static_cast<CWnd*>(&m_wndTimeDisplay)})
    if (control->GetSafeHwnd()) control->DestroyWindow();
}
