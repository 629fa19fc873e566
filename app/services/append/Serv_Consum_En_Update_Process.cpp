/*
 * Runs one update from the first checks to the stored result. Start prepares the merge and the
 * window, then posts the message that lets the view begin its record loop. UpdateRecord sends each
 * record through the merge to ApplyRecord, which writes the values, counts them in m_Result and
 * refreshes the totals shown. Commit or Abandon points the writer back at the list, and Finish
 * stores the counts of a committed run. m_message keeps the reason when a step fails.
 */
#include "Serv_Consum_En_Update_Process.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "ConsEnDetailReport.h"
#include "ConsEnElements.h"
#include "FileObject.h"
#include "JobStore.h"
#include "ServicesStore.h"
#include "UpdateFieldWriter.h"

namespace {

constexpr UINT kStartUpdateLoop = WM_USER + 15;
constexpr DWORD kStaticStyle = WS_CHILD | WS_VISIBLE;
constexpr DWORD kGroupStyle = WS_CHILD | WS_VISIBLE | BS_GROUPBOX;

// The progress window's labels, by progress value; the first two are in "Individual Data".
const char* const kProgressLabels[Serv_Consum_En_Update_Process::kProgressValues] = {
    "Head of Household Exact Age", "Input Name Exact Age", "# Persons in Household", "# of Adults",
    "Pres. of Children",           "Length of Residence",  "Owner/Renter",           "Marital Status",
    "Estimated HH Income",         "Financial Data (Y=yes)"};
constexpr int kIndividualValues = 2;
// This row is fed from T_FINANCE directly, not through ProgressValueOf.
constexpr int kFinancialValue = 9;

}  // namespace

Serv_Consum_En_Update_Process::Serv_Consum_En_Update_Process(CWnd* view, FileObject* list, FileObject* updateTable)
    : m_pView(view), m_pList(list), m_pUpdateTable(updateTable), m_merge(list) {
  if (m_pList) m_pList->Reset();
  if (m_pUpdateTable) m_pUpdateTable->Reset();
  m_pWriter = std::make_unique<UpdateFieldWriter>(list, updateTable);
}

Serv_Consum_En_Update_Process::~Serv_Consum_En_Update_Process() { DestroyControls(); }

bool Serv_Consum_En_Update_Process::Start() {
  {
    // The inner block closes the store as soon as the layout has been copied.
    ServicesStore store(m_pList);
    store.LoadDialogInfo();
    m_Layout = store.GetDialogInfo();
  }
  // Clears the counts of an earlier run before the two record counts are filled in.
  std::memset(&m_Result, 0, sizeof m_Result);
  m_Result.IN_LIST = m_pList ? m_pList->GetRecordCount() : 0;
  m_Result.PROCESSED = m_pUpdateTable ? m_pUpdateTable->GetRecordCount() : 0;
  const std::vector<int32_t> outputs(consen::kOutputIds, consen::kOutputIds + consen::kElementCount);
  m_bRunning = m_merge.Begin(outputs);
  // The writer was built on the list itself, so it must be turned to the merge's copy before the
  // first record; otherwise the values would go straight into the list.
  if (m_bRunning)
    m_pWriter->SetTarget(m_merge.GetCopy());
  else
    m_message = m_merge.GetMessage();
  CreateWindowControls();
  // Posted rather than sent, so Start returns before the view handles it.
  if (m_pView && m_pView->GetSafeHwnd()) m_pView->PostMessage(kStartUpdateLoop);
  return m_bRunning;
}

void Serv_Consum_En_Update_Process::UpdateRecord(int32_t listRecord) {
  // After a failure the remaining records pass through here without effect, and the first message
  // stays.
  if (!m_bRunning || m_merge.HasFailed()) return;
  // The lambda ignores the file it is handed because the writer already targets the copy.
  m_merge.Apply(listRecord, [this](FileObject&) {
    ApplyRecord();
    return true;
  });
  if (m_merge.HasFailed()) m_message = m_merge.GetMessage();
}

// Every value is written whole; the writer hands back its first three characters, which are
// all the counting needs.
void Serv_Consum_En_Update_Process::ApplyRecord() {
  for (int32_t id : consen::kElementOrder) {
    char value[consen::kCountedValueSize] = {};
    const bool written = m_pWriter->WriteFieldCased(id, value, sizeof value);
    // A null value tells the counting that nothing was written for this element.
    consen::CountElement(m_Result, id, written ? value : nullptr);
    // A negative row means that the element has no line of its own in the progress window.
    const int shown = consen::ProgressValueOf(id);
    if (written && shown >= 0) ShowValue(shown, consen::ProgressTotal(m_Result, shown));
  }
  // Shown once for each record, after the loop has counted all its elements.
  ShowValue(kFinancialValue, m_Result.T_FINANCE);
}

void Serv_Consum_En_Update_Process::ShowValue(int progressValue, int32_t total) {
  CStatic& value = m_Values[progressValue];
  // Counting goes on without a window; the total is just not shown.
  if (!value.GetSafeHwnd()) return;
  char text[16];
  std::snprintf(text, sizeof text, "%-li", long(total));
  value.SetWindowText(text);
}

// The caller keeps m_nCurrentUpdateRecord up to date; this class only reads it.
void Serv_Consum_En_Update_Process::ShowProgress() {
  if (!m_CurrentValue.GetSafeHwnd()) return;
  char text[16];
  std::snprintf(text, sizeof text, "%li", long(m_nCurrentUpdateRecord));
  m_CurrentValue.SetWindowText(text);
  m_Gauge.SetPos(m_nCurrentUpdateRecord, FALSE);
  m_Gauge.Invalidate();
  // Paints the gauge at once instead of waiting for the message queue, which a busy record loop
  // may not be serving.
  m_Gauge.UpdateWindow();
  m_Gauge.ShowTimeRemaining(m_pView, int(kTimeRemainingId));
}

// A repeated call does not commit again; it reports the outcome already reached.
bool Serv_Consum_En_Update_Process::Commit() {
  if (m_bRunning && !m_merge.HasFailed() && !m_merge.IsCommitted()) {
    m_merge.Commit();
    // Done whether or not the commit succeeded, so the writer no longer refers to the copy.
    m_pWriter->SetTarget(m_pList);
  }
  if (!m_merge.IsCommitted() && m_message.empty()) m_message = m_merge.GetMessage();
  return m_merge.IsCommitted();
}

// Has no effect on a run that never began or has already been committed.
void Serv_Consum_En_Update_Process::Abandon(const std::string& message) {
  if (!m_bRunning || m_merge.IsCommitted()) return;
  m_merge.Fail(message);
  m_pWriter->SetTarget(m_pList);
  m_message = m_merge.GetMessage();
}

bool Serv_Consum_En_Update_Process::Finish() {
  if (!m_merge.IsCommitted()) return false;
  ServicesStore store(m_pList);
  store.LoadJobRecord();
  // Read from the store now, so the result carries the job number stored at this moment.
  m_Result.JOB_SN = store.GetJobRecord().JOB_SN;
  // The result goes first: if it cannot be saved, the detail report is not written either.
  if (!store.SaveConsEnResult(m_Result)) {
    m_message = "The list holds the update, but its results could not be stored in the job store " +
                JobStore::GetStorePath() + ".";
    return false;
  }
  consen::StoreDetailReport(store, m_Result);
  return true;
}

void Serv_Consum_En_Update_Process::CreateWindowControls() {
  if (!m_pView || !m_pView->GetSafeHwnd()) return;
  // A CWnd that still has a window cannot be created again, so the old controls go first.
  DestroyControls();
  CFont* font = m_pView->GetFont();
  CClientDC dc(m_pView);
  if (font) dc.SelectObject(font);
  const int labelWidth = dc.GetTextExtent("BBBBBBBBBBBBBBB", 15).cx;
  const int valueWidth = dc.GetTextExtent("BBBBBBBB", 8).cx;
  // A layout without character sizes falls back on the measured size of one letter.
  const int charHeight = m_Layout.CH_HI > 0 ? m_Layout.CH_HI : dc.GetTextExtent("B", 1).cy;
  const int charWidth = m_Layout.CH_WIDE > 0 ? m_Layout.CH_WIDE : dc.GetTextExtent("B", 1).cx;
  const int rowHeight = charHeight + charHeight / 4;
  const int groupWidth = labelWidth + valueWidth + 3 * charWidth;
  const int top = m_Layout.BMP_HI + charHeight;
  m_nNextControlId = kFirstControlId;

  auto makeStatic = [&](CStatic& control, const char* text, const CRect& area) {
    control.Create(text, kStaticStyle, area, m_pView, m_nNextControlId++);
    if (font) control.SetFont(font);
  };
  struct Group {
    const char* caption;
    int firstValue, lastValue, left;
  };
  // The second frame starts one character to the right of the first. With a character height of 16
  // a row takes 20, so the two-row frame is 64 high and the eight-row frame 184.
  const Group groups[2] = {{"Individual Data", 0, kIndividualValues - 1, 2 * charWidth},
                           {"Household Data", kIndividualValues, kProgressValues - 1, 3 * charWidth + groupWidth}};
  for (int g = 0; g < 2; ++g) {
    const Group& group = groups[g];
    const int rows = group.lastValue - group.firstValue + 1;
    CRect frame(group.left, top, group.left + groupWidth, top + charHeight + rows * rowHeight + charHeight / 2);
    m_Groups[g].Create(group.caption, kGroupStyle, frame, m_pView, m_nNextControlId++);
    if (font) m_Groups[g].SetFont(font);
    for (int v = group.firstValue; v <= group.lastValue; ++v) {
      const int y = top + charHeight + (v - group.firstValue) * rowHeight;
      const int x = group.left + charWidth;
      makeStatic(m_Labels[v], kProgressLabels[v], CRect(x, y, x + labelWidth, y + charHeight));
      makeStatic(m_Values[v], "0", CRect(x + labelWidth + charWidth, y, x + labelWidth + charWidth + valueWidth, y + charHeight));
    }
  }
  const int left = 2 * charWidth;
  // The current record, gauge and time go under the shorter left frame, half a character height
  // below it.
  int y = top + charHeight + kIndividualValues * rowHeight + charHeight;
  makeStatic(m_CurrentLabel, "Current Record:", CRect(left, y, left + labelWidth, y + charHeight));
  y += rowHeight;
  makeStatic(m_CurrentValue, "", CRect(left, y, left + labelWidth, y + charHeight));
  y += rowHeight + charHeight / 2;
  m_Gauge.Create("", WS_CHILD | WS_VISIBLE, CRect(left, y, left + groupWidth - charWidth, y + rowHeight), m_pView,
                 m_nNextControlId++);
  // The upper end stays at 1 or more, so an empty update table still gives a valid range.
  m_Gauge.SetRange(1, m_Result.PROCESSED > 0 ? m_Result.PROCESSED : 1, TRUE);
  y += rowHeight + charHeight / 2;
  // Has a fixed id because ShowProgress passes that id to the gauge; the counted ids run from 7501
  // to 7525 and do not reach it.
  m_TimeRemaining.Create("Timming", kStaticStyle, CRect(left, y, left + groupWidth - charWidth, y + charHeight),
                         m_pView, kTimeRemainingId);
  if (font) m_TimeRemaining.SetFont(font);
}

// Removes the windows but not the counts, so it can run before Commit and Finish, and again from
// the destructor.
void Serv_Consum_En_Update_Process::DestroyControls() {
  std::vector<CWnd*> controls = {&m_Gauge, &m_Groups[0], &m_Groups[1], &m_CurrentLabel, &m_CurrentValue, &m_TimeRemaining};
  for (int v = 0; v < kProgressValues; ++v) {
    controls.push_back(&m_Labels[v]);
    controls.push_back(&m_Values[v]);
  }
  for (CWnd* control : controls)
    if (control->GetSafeHwnd()) control->DestroyWindow();
}
