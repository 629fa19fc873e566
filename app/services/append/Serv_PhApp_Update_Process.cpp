/*
 * Runs a phone or fax append as a sequence the owner drives: Start, then Apply and ShowProgress
 * for the records, then Conclude, Finish and Close. The service id must be set before Start, since
 * it picks the fields, the labels and the counters. The writer reads the update record and writes
 * into the merge's copy, which Start hands to it. The counters in m_Result grow as numbers are
 * written and reach the store only in Finish, after a commit.
 */
#include "Serv_PhApp_Update_Process.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "FileObject.h"
#include "JobRecord.h"
#include "ServiceFieldIds.h"
#include "ServicesStore.h"
#include "TextKit.h"

using namespace servicefield;

namespace {

constexpr int32_t kPhone2ErrorId = 46;
constexpr size_t kValueSize = 260;
constexpr UINT kApplyStep = WM_USER + 15;

enum Row { kProcessedRow, kFirstRow, kSecondRow, kCurrentRow };

}  // namespace

Serv_PhApp_Update_Process::Serv_PhApp_Update_Process(CWnd* owner, FileObject* list, FileObject* update)
    : m_pOwner(owner), m_pList(list), m_pUpdate(update), m_writer(list, update), m_merge(list) {
  ServicesStore store(list);
  store.LoadDialogInfo();
  m_Layout = store.GetDialogInfo();
}

Serv_PhApp_Update_Process::~Serv_PhApp_Update_Process() { Close(); }

// 5, 6 and unlisted ids need the phone field alone. The do-not-call field of 6 is left out because
// ApplyRecord tests its mapping itself and skips it when unmapped.
std::vector<int32_t> Serv_PhApp_Update_Process::ResultFieldsOf(int16_t serviceId) {
  switch (serviceId) {
    case 7: return {kPhone2};
    case 8: return {kPhone, kPhone2};
    default: return {kPhone};
  }
}

bool Serv_PhApp_Update_Process::Start() {
  m_Result = {};
  m_Result.IN_LIST = m_pList ? m_pList->GetRecordCount() : 0;
  m_Result.COMPRESSED = m_pUpdate ? m_pUpdate->GetRecordCount() : 0;
  const bool begun = m_merge.Begin(ResultFieldsOf(m_nServiceId));
  // The writer was constructed on the list itself; without this its writes would not go to the
  // merge's copy.
  if (begun) m_writer.SetTarget(m_merge.GetCopy());
  CreateProgressWindow();
  // Posted even when the merge refused the list; Apply then returns at once because IsRunning is
  // false.
  if (m_pOwner && m_pOwner->GetSafeHwnd()) m_pOwner->PostMessage(kApplyStep);
  return begun;
}

bool Serv_PhApp_Update_Process::IsRunning() const { return m_merge.GetCopy() != nullptr && !m_merge.HasFailed(); }

void Serv_PhApp_Update_Process::Apply(int32_t record) {
  if (!IsRunning()) return;
  m_merge.Apply(record, [this](FileObject& copy) { return ApplyRecord(copy); });
}

// 5 and 6 write the phone, 7 the fax, 8 both, phone first. A fax alone is counted in the first
// box, which is labelled for faxes under 7; under 8 it goes to the second box. False means that
// the copy refused a write.
bool Serv_PhApp_Update_Process::ApplyRecord(FileObject& copy) {
  const bool phone = m_nServiceId != 7, fax = m_nServiceId == 7 || m_nServiceId == 8;
  if (phone && !WriteNumber(copy, kPhone, kPhoneError, m_Result.PH_APPEND, kPhoneCount)) return false;
  if (fax && !WriteNumber(copy, kPhone2, kPhone2ErrorId, m_Result.FAX_APPEND, m_nServiceId == 7 ? kPhoneCount : kFaxCount))
    return false;
  // A blank flag writes nothing.
  if (m_nServiceId == 6 && copy.IsFieldMapped(kDoNotCall)) m_writer.CopyField(kDoNotCall);
  return true;
}

// False only when the copy refused a write: a number that is no phone or does not fit is the
// record's error letter, not the run's failure.
bool Serv_PhApp_Update_Process::WriteNumber(FileObject& copy, int32_t numberId, int32_t errorId, int32_t& counter,
                                            CountBox box) {
  char value[kValueSize] = {};
  const bool returned = m_writer.ReadField(numberId, value);
  if (!returned && copy.IsFieldMapped(numberId)) {
    // Sized from the field's mapped length plus a margin, so a field longer than value is read
    // whole and cut only by the copy below. The max stops a negative length from turning into a
    // huge size_t.
    std::string own(size_t(std::max(copy.GetMappedFieldLength(numberId), 0)) + kValueSize, '\0');
    if (copy.GetMappedField(numberId, &own[0])) lstrcpynA(value, own.c_str(), int(sizeof value));
    textkit::TrimSpaces(value);
  }
  // Cleared first so that the status read after a failed write belongs to this number and not to
  // an earlier one.
  m_writer.ClearPhoneStatus();
  if (m_writer.WritePhone(numberId, value)) {
    if (returned) ShowCount(box, ++counter);
    return true;
  }
  const char status = m_writer.GetPhoneStatus();
  // No status letter means that the number itself was not at fault, so the failure is passed up;
  // with a letter the record is flagged and the run goes on.
  if (status == 0) return false;
  const char letter[2] = {status, '\0'};
  // Without a mapped error field the letter is dropped and the record still counts as handled.
  return !copy.IsFieldMapped(errorId) || copy.PutMappedField(errorId, letter);
}

// A read failure is recorded in the merge with its message, so GetMessage returns it. A merge that
// never began or has already failed is not committed.
bool Serv_PhApp_Update_Process::Conclude(bool readFailed, const std::string& readMessage) {
  if (readFailed) {
    m_merge.Fail(readMessage);
    return false;
  }
  return IsRunning() && m_merge.Commit();
}

// The job serial number is loaded before the save because it is part of the stored result.
bool Serv_PhApp_Update_Process::Finish() {
  if (!m_merge.IsCommitted()) return false;
  ServicesStore store(m_pList);
  store.LoadJobRecord();
  m_Result.JOB_SN = store.GetJobRecord().JOB_SN;
  m_Result.PROCESSED = 0;
  m_Result.UNMATCH_ORIG = 0;
  return store.SavePhoneAppendResult(m_Result, m_nServiceId) != FALSE;
}

// ---- the progress window ------------------------------------------------------------------

void Serv_PhApp_Update_Process::CreateProgressWindow() {
  // Needs a live owner window, and an existing group means that the controls are already there, so
  // a second call creates nothing.
  if (!m_pOwner || !m_pOwner->GetSafeHwnd() || m_wndGroup.GetSafeHwnd()) return;
  const int h = m_Layout.CH_HI > 0 ? m_Layout.CH_HI : 16, w = m_Layout.CH_WIDE > 0 ? m_Layout.CH_WIDE : 7;
  CRect client;
  m_pOwner->GetClientRect(&client);
  const int W = client.Width() > 0 ? client.Width() : 525;
  CFont* font = nullptr;
  if (CWnd* next = m_pOwner->GetDlgItem(7616)) font = next->GetFont();
  int labelWidth = 0;
  {
    CClientDC dc(m_pOwner);
    CFont* old = font ? dc.SelectObject(font) : nullptr;
    labelWidth = dc.GetTextExtent("Records Not Matching the Original File:", 39).cx;
    if (old) dc.SelectObject(old);
  }
  const bool twoCounts = m_nServiceId == 8;
  const int row = h + h / 5;
  // Centres the block: 15 character widths cover the margins, the gap and a value box 12 wide.
  // With W 525, w 7 and a label width of 200, left is (525 - 305) / 2 = 110.
  const int left = std::max(w, (W - (labelWidth + 15 * w)) / 2), labelRight = left + w + labelWidth;
  // With h 16 a row takes 19, so three rows starting 16 below the top end at 70 of 80, and the
  // four rows of service 8 end at 89 of 96.
  const int groupTop = m_Layout.BMP_HI + 2 * h, groupBottom = groupTop + (twoCounts ? 6 : 5) * h;
  UINT id = kFirstControlId;
  m_wndGroup.Create("Number of", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, CRect(left, groupTop, W - left, groupBottom),
                    m_pOwner, id++);
  if (font) m_wndGroup.SetFont(font);
  char updateCount[24];
  std::snprintf(updateCount, sizeof updateCount, "%d", m_Result.COMPRESSED);
  const char* labels[4] = {"Records Processed:", m_nServiceId == 7 ? "Fax Appended:" : "Phone Appended:",
                           "Fax Appended:", "Current Record:"};
  const char* values[4] = {updateCount, "0", "0", ""};
  int top = groupTop + h;
  for (int r = 0; r < 4; ++r) {
    m_wndLabels[r].Create(labels[r], WS_CHILD | WS_VISIBLE | SS_RIGHT, CRect(left + w, top, labelRight, top + h),
                          m_pOwner, id++);
    m_wndValues[r].Create(values[r], WS_CHILD | WS_VISIBLE | SS_CENTER | SS_SUNKEN,
                          CRect(labelRight + w, top, labelRight + 13 * w, top + h), m_pOwner, id++);
    for (CStatic* control : {&m_wndLabels[r], &m_wndValues[r]})
      if (font) control->SetFont(font);
    // Without a second count its row is hidden and the rows below move up.
    if (r == kSecondRow && !twoCounts) {
      m_wndLabels[r].ShowWindow(SW_HIDE);
      m_wndValues[r].ShowWindow(SW_HIDE);
      continue;
    }
    top += row;
  }
  top = groupBottom + h;
  m_gauge.Create("%2%%", WS_CHILD | WS_VISIBLE, CRect(left, top, W - left, top + h), m_pOwner, id++);
  // The max keeps the upper bound from falling below the lower one when the update is empty.
  m_gauge.SetRange(1, std::max<int32_t>(m_Result.COMPRESSED, 1), TRUE);
  top += row + h / 2;
  // Takes its fixed id instead of the next running one because ShowProgress passes that id to the
  // gauge for the remaining time.
  m_wndTime.Create("Timming", WS_CHILD | WS_VISIBLE | SS_LEFT, CRect(left, top, W - left, top + h), m_pOwner,
                   kTimeRemainingControl);
  if (font) m_wndTime.SetFont(font);
}

void Serv_PhApp_Update_Process::ShowCount(CountBox box, int32_t count) {
  CStatic& value = m_wndValues[box == kPhoneCount ? kFirstRow : kSecondRow];
  if (!value.GetSafeHwnd()) return;
  char text[24];
  std::snprintf(text, sizeof text, "%d", count);
  value.SetWindowText(text);
}

void Serv_PhApp_Update_Process::ShowProgress() {
  if (!m_wndGroup.GetSafeHwnd()) return;
  char text[24];
  std::snprintf(text, sizeof text, "%d", m_nCurrentIndex - 1);
  m_wndValues[kCurrentRow].SetWindowText(text);
  m_gauge.SetPos(m_nCurrentIndex, FALSE);
  m_gauge.UpdateWindow();
  m_gauge.ShowTimeRemaining(m_pOwner, kTimeRemainingControl);
}

// Each handle is tested, so closing twice, or without a window ever made, is harmless; the
// destructor relies on this. ShowCount and ShowProgress do nothing afterwards.
void Serv_PhApp_Update_Process::Close() {
  for (int r = 0; r < 4; ++r)
    for (CWnd* control : {static_cast<CWnd*>(&m_wndLabels[r]), static_cast<CWnd*>(&m_wndValues[r])})
      if (control->GetSafeHwnd()) control->DestroyWindow();
  for (CWnd* control : {static_cast<CWnd*>(&m_wndGroup), static_cast<CWnd*>(&m_gauge), static_cast<CWnd*>(&m_wndTime)})
    if (control->GetSafeHwnd()) control->DestroyWindow();
}
