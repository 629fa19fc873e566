/*
 * Carries one business append update from first record to stored price. The constructor loads the
 * layout, format modes and job record, Start opens the merge and posts the message that sets the
 * view's loop going, and ProcessRecord then feeds one list record at a time through ApplyRecord.
 * Each select that yields a value raises its count in m_Result, reached through the member
 * pointers in kSelects, while code selects also fill the shared SIC and NAICS tables. Commit has
 * to succeed before StoreResults, which turns those counts into charges and writes out the code
 * lists.
 */
#include "Serv_BusSic_Update_Process.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "BusinessAppendSelects.h"
#include "CodeCountTable.h"
#include "FieldFormatCheck.h"
#include "FileObject.h"
#include "PriceTable.h"
#include "ServiceFieldIds.h"
#include "ServicesStore.h"
#include "UpdateFieldWriter.h"
#include "business_append.h"

using namespace busapp;

namespace {

constexpr size_t kValueSize = 260;
// Equals kMaxCodes on the results page, whose LoadCodeList reads no further; raising this value
// alone would store codes that page never loads.
constexpr size_t kKeptCodes = 20;
// Both the id of m_wndTime and the id given to the gauge for its time text, so the two uses must
// stay equal.
constexpr int kTimeRemainingControl = 7608;
constexpr UINT kStartUpdateLoop = WM_USER + 15;
// Lowest total for a committed job in which no select was counted.
constexpr double kChargeWithoutAppends = 250.00;
constexpr double kMinimumPerExtraSelect = 100.00;

// The same id addresses a field in the update table and in the list, since CopyField reads and
// writes with one number.
enum Field : int32_t {
  kCompanyField = 0, kSicField = 36, kSicDescription = 37, kFax = 44, kSalesActual = 38, kSalesRange = 39,
  kContactName = 93, kContactTitle = 94, kGender = 95, kStatus = 100, kEmployeesRange = 97, kEmployeesActual = 96,
  kNaicsField = 101, kNaicsDescription = 102,
};

}  // namespace

Serv_BusSic_Update_Process::Serv_BusSic_Update_Process(CWnd* view, FileObject* list, FileObject* updateTable,
                                                       int32_t updateRecords)
    : m_pView(view), m_pList(list), m_pUpdateTable(updateTable), m_merge(list), m_nUpdateRecords(updateRecords) {
  // The code tables are reached through static accessors and outlive this object, so codes counted
  // by an earlier run would otherwise be added to this one.
  CodeCountTable::Sic().Clear();
  CodeCountTable::Naics().Clear();
  m_pWriter = std::make_unique<UpdateFieldWriter>(list, updateTable);
  ServicesStore store(list);
  store.LoadDialogInfo();
  m_Layout = store.GetDialogInfo();
  FieldFormatCheck check(list);
  m_nCityStateZipMode = check.GetCityStateZipMode();
  m_nZipMode = check.GetZipMode();
  store.LoadJobRecord();
  m_JobRecord = store.GetJobRecord();
}

Serv_BusSic_Update_Process::~Serv_BusSic_Update_Process() {
  // m_pWriter is declared before m_merge and would be destroyed after it; resetting it here
  // releases the writer while the merge that supplied its target still exists.
  m_pWriter.reset();
  DestroyControls();
}

// The loop message is posted even when the merge could not begin. ProcessRecord then returns at
// once for each record and Commit makes no attempt, so the failure comes out through the normal
// end of the run with m_message set.
void Serv_BusSic_Update_Process::Start() {
  CreateControls();
  // The wizard's checks already asked for the result fields; one the user left unmapped is
  // skipped record by record, so the merge asks for none of them.
  m_bStarted = m_pList && m_pUpdateTable && m_merge.Begin({});
  // The working copy is asked for only after Begin has succeeded, and every later write goes to it
  // through the writer.
  if (m_bStarted)
    m_pWriter->SetTarget(m_merge.GetCopy());
  else
    m_message = m_merge.GetMessage().empty() ? "The update could not be started." : m_merge.GetMessage();
  if (m_pView && m_pView->GetSafeHwnd()) m_pView->PostMessage(kStartUpdateLoop);
}

void Serv_BusSic_Update_Process::ProcessRecord(int32_t listRecord) {
  if (!m_bStarted || m_merge.HasFailed() || m_merge.IsCommitted()) return;
  // The callback ignores the file it is handed because the writer already holds the copy from
  // Start. It returns true even when no select had a value, so a record without appended data does
  // not stop the run.
  if (!m_merge.Apply(listRecord, [this](FileObject&) {
        ApplyRecord();
        return true;
      }))
    m_message = m_merge.GetMessage();
}

void Serv_BusSic_Update_Process::Abandon(const char* message) {
  // A null or empty reason is replaced by a general read error, so a failure is not recorded
  // without a text.
  m_merge.Fail(message && *message ? message : "Can't read data from update file");
  if (m_merge.HasFailed()) m_message = m_merge.GetMessage();
}

bool Serv_BusSic_Update_Process::Commit() {
  // m_bCommitAsked limits the merge to one commit attempt; later calls just report how that
  // attempt ended.
  if (!m_bCommitAsked && m_bStarted && !m_merge.HasFailed()) {
    m_bCommitAsked = true;
    if (!m_merge.Commit()) m_message = m_merge.GetMessage();
  }
  return m_merge.IsCommitted();
}

// ---- one record -------------------------------------------------------------------------------

// A value was returned when the update table has the field and it is not blank; it counts so
// whether or not the list's field could take it.
bool Serv_BusSic_Update_Process::CopyField(int32_t id) {
  char value[kValueSize];
  if (!m_pWriter->ReadField(id, value)) return false;
  m_pWriter->WriteField(id, value);
  return true;
}

bool Serv_BusSic_Update_Process::ApplyCompanyNameAddress() {
  // Company and address are evaluated in separate statements so that a returned company does not
  // short-circuit the address write. Either one is enough to count the record.
  const bool company = CopyField(kCompanyField);
  const bool address = m_pWriter->WriteAddress(m_nCityStateZipMode, m_nZipMode) && !m_pWriter->IsRecordFailed();
  return company || address;
}

// The code decides the step: when it is blank the description is not copied either, and nothing is
// counted. The digits argument, 8 for SIC and 6 for NAICS, is passed to CodeOfValue to form the
// key under which the code is tallied.
bool Serv_BusSic_Update_Process::ApplyCodeStep(int32_t codeField, int32_t descriptionField, int digits, bool sic) {
  char code[kValueSize];
  if (!m_pWriter->ReadField(codeField, code)) return false;
  m_pWriter->WriteField(codeField, code);
  // Zeroed so that a code returned without a description is counted with an empty text instead of
  // stack contents.
  char description[kValueSize] = {};
  if (m_pWriter->ReadField(descriptionField, description)) m_pWriter->WriteField(descriptionField, description);
  CodeCountTable& table = sic ? CodeCountTable::Sic() : CodeCountTable::Naics();
  table.Count(CodeOfValue(code, digits), description);
  return true;
}

// Returns whether the select counts for this record. Company name and address has no case here
// because ApplyRecord handles it on its own path.
bool Serv_BusSic_Update_Process::ApplySelect(int position) {
  switch (position) {
    case 1: return ApplyCodeStep(kSicField, kSicDescription, 8, true);
    case 2: return CopyField(kFax);
    case 3: return CopyField(kSalesActual);
    case 4: return CopyField(kSalesRange);
    case 5:
      // Title and gender follow the contact name: without a name neither is copied, and with one
      // the select counts once however many of the three arrive.
      if (!CopyField(kContactName)) return false;
      CopyField(kContactTitle);
      CopyField(kGender);
      return true;
    case 6: return CopyField(kStatus);
    case 7: return CopyField(kEmployeesRange);
    case 8: return CopyField(kEmployeesActual);
    case 9: return ApplyCodeStep(kNaicsField, kNaicsDescription, 6, false);
    default: return false;
  }
}

void Serv_BusSic_Update_Process::CountSelect(int position) {
  // The member pointer picks this select's counter in m_Result, the same one ComputeCharges prices
  // later. The count rises even when no progress window exists.
  int32_t& count = m_Result.*(kSelects[position].count);
  ++count;
  if (m_wndCounts[position].GetSafeHwnd()) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", count);
    m_wndCounts[position].SetWindowText(text);
  }
}

void Serv_BusSic_Update_Process::ApplyRecord() {
  const BusinessSelections& ordered = m_JobRecord.BUSSIC_OPT;
  // An order for company name and address shuts out the other selects, so the two branches never
  // both count for a job.
  if (HasCompanyNameAddress(ordered)) {
    if (ApplyCompanyNameAddress()) CountSelect(kCompanyNameAddress);
  } else {
    for (int position = 1; position < kSelectCount; ++position)
      if (IsChosen(ordered, position) && ApplySelect(position)) CountSelect(position);
  }
  // Copied for each applied record whatever was ordered, and left out of the counts and so out of
  // the price.
  CopyField(kMatchLevelField);
}

// ---- the end of the run ---------------------------------------------------------------------

void Serv_BusSic_Update_Process::ComputeCharges() {
  PriceTable prices(m_pList);
  prices.Open();
  int chosen = 0;
  PriceRecord last = {};
  // Prices one select by its count. A select with no hits adds no charge and does not raise
  // chosen; last keeps the price record of the latest select charged, which supplies the minimum
  // below.
  auto charge = [&](int position) {
    const Select& select = kSelects[position];
    const int32_t count = m_Result.*(select.count);
    if (count < 1) return;
    ++chosen;
    last = prices.LookupSelect(select.priceIndex, count);
    m_Result.*(select.charge) = last.jobPrice;
    m_Result.TOTAL_C += last.jobPrice;
  };
  if (m_Result.COMP_NAME_ADDR >= 1) {
    charge(kCompanyNameAddress);
  } else {
    for (int position = 1; position < kSelectCount; ++position) charge(position);
  }
  prices.Close();
  // With three selects charged and a last minimumCharge of 150.00, the floor is 150.00 + 100.00 *
  // 2 = 350.00, so a total of 280.00 becomes 350.00 while the single charges stay as they were.
  // With none charged the floor is 250.00.
  const double minimum =
      chosen == 0 ? kChargeWithoutAppends : last.minimumCharge + kMinimumPerExtraSelect * (chosen - 1);
  if (m_Result.TOTAL_C < minimum) m_Result.TOTAL_C = minimum;
}

void Serv_BusSic_Update_Process::SaveCodeList(bool sic) {
  CodeCountTable& table = sic ? CodeCountTable::Sic() : CodeCountTable::Naics();
  const std::vector<CodeCountItem> kept = table.Top(kKeptCodes);
  if (kept.empty()) return;
  ServicesStore store(m_pList);
  if (!(sic ? store.OpenBusSicArrayForWrite() : store.OpenNaicsArrayForWrite())) return;
  // Item 0 is a header whose COUNT holds the number of codes that follow: three codes are stored
  // as four items, the codes at 1 to 3. LoadCodeList on the results page depends on this layout.
  CodeCountItem header = {};
  header.COUNT = int32_t(kept.size());
  bool written = sic ? store.AppendBusSicArrayItem(header) : store.AppendNaicsArrayItem(header);
  // The first refused append ends the loop, and the array is still closed below.
  for (size_t i = 0; written && i < kept.size(); ++i)
    written = sic ? store.AppendBusSicArrayItem(kept[i]) : store.AppendNaicsArrayItem(kept[i]);
  if (sic)
    store.CloseBusSicArray();
  else
    store.CloseNaicsArray();
}

void Serv_BusSic_Update_Process::StoreResults() {
  if (!m_merge.IsCommitted()) return;
  ServicesStore store(m_pList);
  // The job record is read again for the serial and list count, while the ordered selects below
  // come from the record loaded at construction.
  store.LoadJobRecord();
  const JobRecord job = store.GetJobRecord();
  m_Result.JOB_SN = job.JOB_SN;
  m_Result.TOTAL_IN_LIST = job.IN_LIST;
  m_Result.TOTAL_CODER = CodeCountTable::Sic().GetCount();
  m_Result.TOTAL_NAICS = CodeCountTable::Naics().GetCount();
  // Has to follow the counting and precede the save. It adds to TOTAL_C, which starts at zero with
  // the object, so results are to be stored once per run.
  ComputeCharges();
  store.SaveBusSicResult(m_Result);
  if (IsChosen(m_JobRecord.BUSSIC_OPT, kPrimarySic)) SaveCodeList(true);
  if (IsChosen(m_JobRecord.BUSSIC_OPT, kNaics)) SaveCodeList(false);
}

// ---- the progress window --------------------------------------------------------------------

void Serv_BusSic_Update_Process::CreateControls() {
  // Without a view window no control is made; CountSelect and ShowProgress test their handles, so
  // the update itself still runs.
  if (!m_pView || !m_pView->GetSafeHwnd()) return;
  CRect client;
  m_pView->GetClientRect(&client);
  // The lower bounds keep rows and margins usable when the stored layout holds zeros.
  const int line = std::max<int>(m_Layout.CH_HI, 16);
  const int margin = std::max<int>(m_Layout.CH_WIDE, 8) * 2;
  const int width = client.Width() - 2 * margin;
  int top = m_Layout.BMP_HI + line / 2;
  CFont* font = m_pView->GetDlgItem(7616) ? m_pView->GetDlgItem(7616)->GetFont() : nullptr;
  auto label = [&](CStatic& control, const char* text, const CRect& rect, UINT id, DWORD style = 0) {
    control.Create(text, WS_CHILD | WS_VISIBLE | style, rect, m_pView, id);
    if (font) control.SetFont(font);
  };
  const int half = width / 2;

  m_wndRecordsGroup.Create("Number of Records", WS_CHILD | WS_VISIBLE | BS_GROUPBOX,
                           CRect(margin, top, margin + width, top + line * 2 + line / 2), m_pView, IDC_BUSSIC_RECORDS_GROUP);
  if (font) m_wndRecordsGroup.SetFont(font);
  char count[16];
  std::snprintf(count, sizeof count, "%d", m_pList ? m_pList->GetRecordCount() : 0);
  label(m_wndProcessedLabel, "Processed:", CRect(margin + line, top + line, margin + half, top + 2 * line),
        IDC_BUSSIC_PROCESSED_LABEL);
  label(m_wndProcessed, count, CRect(margin + half, top + line, margin + width - line, top + 2 * line),
        IDC_BUSSIC_PROCESSED);
  top += line * 3;

  // Rounds up for two columns: nine or ten selects both need five rows.
  const int rows = (kSelectCount + 1) / 2;
  m_wndUpdateGroup.Create("Update Information", WS_CHILD | WS_VISIBLE | BS_GROUPBOX,
                          CRect(margin, top, margin + width, top + line * (rows + 1) + line / 2), m_pView,
                          IDC_BUSSIC_UPDATE_GROUP);
  if (font) m_wndUpdateGroup.SetFont(font);
  const int column = (width - 2 * line) / 2;
  const int valueWidth = line * 3;
  for (int i = 0; i < kSelectCount; ++i) {
    // Slot i decides place and control id, but the control arrays are indexed by position, which
    // is how CountSelect finds them. Slot 3 lands in the right column of the second row.
    const int position = kCountOrder[i];
    const int left = margin + line + (i % 2) * column;
    const int rowTop = top + line + (i / 2) * line;
    label(m_wndCountLabels[position], kSelects[position].countLabel,
          CRect(left, rowTop, left + column - valueWidth, rowTop + line), UINT(IDC_BUSSIC_COUNT_LABEL + i));
    label(m_wndCounts[position], "0", CRect(left + column - valueWidth, rowTop, left + column - line / 2, rowTop + line),
          UINT(IDC_BUSSIC_COUNT + i), SS_RIGHT);
  }
  top += line * (rows + 2);

  label(m_wndCurrentLabel, "Current Record:", CRect(margin, top, margin + half / 2, top + line), IDC_BUSSIC_CURRENT_LABEL);
  label(m_wndCurrent, "0", CRect(margin + half / 2, top, margin + half, top + line), IDC_BUSSIC_CURRENT);
  label(m_wndTime, "Timming", CRect(margin + half, top, margin + width, top + line), kTimeRemainingControl);
  top += line + line / 2;
  m_wndGauge.Create("%2%%", WS_CHILD | WS_VISIBLE, CRect(margin, top, margin + width, top + line), m_pView,
                    IDC_BUSSIC_GAUGE);
  // The loop moves the gauge by the update record it has reached.
  m_wndGauge.SetRange(1, std::max<int32_t>(m_nUpdateRecords, 1), TRUE);
}

void Serv_BusSic_Update_Process::ShowProgress(int32_t currentRecord) {
  m_nCurrentRecord = currentRecord;
  if (!m_wndGauge.GetSafeHwnd()) return;
  char text[16];
  std::snprintf(text, sizeof text, "%d", currentRecord);
  m_wndCurrent.SetWindowText(text);
  m_wndGauge.SetPos(currentRecord, FALSE);
  // Paints the gauge immediately rather than when the message queue next gets to it.
  m_wndGauge.UpdateWindow();
  m_wndGauge.ShowTimeRemaining(m_pView, kTimeRemainingControl);
}

void Serv_BusSic_Update_Process::DestroyControls() {
  std::vector<CWnd*> controls = {&m_wndRecordsGroup, &m_wndUpdateGroup, &m_wndProcessedLabel, &m_wndProcessed,
                                 &m_wndCurrentLabel, &m_wndCurrent, &m_wndTime, &m_wndGauge};
  for (int i = 0; i < kSelectCount; ++i) {
    controls.push_back(&m_wndCountLabels[i]);
    controls.push_back(&m_wndCounts[i]);
  }
  // The handle test lets the destructor repeat this after the caller has already closed the
  // window.
  for (CWnd* control : controls)
    if (control->GetSafeHwnd()) control->DestroyWindow();
}
