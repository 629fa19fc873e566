/*
 * Takes one service's job from its field list and mapping checks through the update to the printed
 * report. The mapping page, update process and results page are created on demand, and the methods
 * that use one first check that it exists. CreateUpdateProcess starts a run, UpdateNextRecord
 * feeds it records, and CloseUpdateProcess settles it by commit or abandonment. ShowResultsPage
 * then finishes the run, which also gathers the figures CheckFieldSizes reads. The report prints
 * m_Result, which stays zero until LoadResults fills it from the store.
 */
#include "Serv_AddrApp.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "AddressAppendTexts.h"
#include "CDC.h"
#include "FieldFormatCheck.h"
#include "FileObject.h"
#include "Serv_AddrApp_Format.h"
#include "Serv_AddrApp_Update_Process.h"
#include "Serv_AddrApp_Update_Results.h"
#include "ServiceFieldIds.h"
#include "ServicesStore.h"
#include "UpdateFieldWriter.h"

using namespace servicefield;

namespace {

constexpr int16_t kTitleFont = 4;
constexpr int16_t kCountFont = 9;
constexpr int16_t kFileNameFont = 15;
// Where the report centres its lines, as its titles are centred.
constexpr int kReportCentre = 400;

}  // namespace

Serv_AddrApp::Serv_AddrApp(CWnd* owner) : ServicesBase(owner) {}

// Without these resets the members would be destroyed in reverse order of declaration, the results
// page first.
Serv_AddrApp::~Serv_AddrApp() {
  m_pFormat.reset();
  m_pProcess.reset();
  m_pResults.reset();
}

void Serv_AddrApp::DefineJobFields() {
  AddKeyFields();
  AddOutputField(kPhone, 1);
  AddOutputField(kFullName, 0);
  AddAddressFields();
}

void Serv_AddrApp::AddAddressFields() {
  for (int32_t id : {kAddress, kCity, kState, kZip, kSuite, kPlus4}) AddOutputField(id, 0);
}

bool Serv_AddrApp::CheckInputFields(int32_t) {
  FieldFormatCheck check(m_pList);
  if (check.CheckAddrAppInput()) return true;
  SetMessage(check.GetMessage());
  return false;
}

bool Serv_AddrApp::CheckOutputFields() {
  FieldFormatCheck check(m_pList);
  if (check.CheckAddrAppOutputFields()) return true;
  SetMessage(check.GetMessage());
  return false;
}

// A value that reads as an empty string rejects the record just as a failed read does: with
// ADDRESS, CITY and STATE filled but ZIP empty, the answer is false. A process that is not running
// rejects the record before the update table is touched.
bool Serv_AddrApp::CheckUpdateOptions() {
  if (!m_pProcess || !m_pProcess->IsRunning()) return false;
  FileObject* update = GetUpdateTable();
  char value[260];
  for (int32_t id : {kAddress, kCity, kState, kZip}) {
    const int16_t column = UpdateFieldWriter::ColumnIn(update, id);
    if (!UpdateFieldWriter::ReadValue(update, column, value) || !*value) return false;
  }
  return true;
}

void Serv_AddrApp::UpdateNextRecord(int32_t listRecord) {
  if (m_pProcess) m_pProcess->Apply(listRecord);
}

// Close removes only the window's controls, so the merge is still there to be settled. Commit's
// return value is not used here; the outcome is read later through IsUpdateCommitted.
void Serv_AddrApp::CloseUpdateProcess() {
  if (!m_pProcess) return;
  m_pProcess->Close();
  if (HasMatchError())
    m_pProcess->Abandon(GetMessage());
  else
    m_pProcess->Commit();
}

// Assigning the new process destroys an earlier one, whose destructor removes its controls before
// Start creates new ones with the same ids.
void Serv_AddrApp::CreateUpdateProcess() {
  m_pProcess = std::make_unique<Serv_AddrApp_Update_Process>(GetOwner(), m_pList, GetUpdateTable());
  m_pProcess->Start();
}

void Serv_AddrApp::ShowUpdateTime() {
  if (m_pProcess) m_pProcess->ShowProgress(GetCurrentUpdateRecord());
}

std::string Serv_AddrApp::FieldSizeMessage(const FieldSizeRecord& record) {
  FieldSizeShortfall shortfall = {};
  shortfall.Address = record.Address;
  shortfall.City = record.City;
  shortfall.State = record.State;
  shortfall.Zip = record.Zip;
  shortfall.CityStateZip = record.CityStateZip;
  shortfall.Suite = record.Suite;
  char text[kMessageSize] = {};
  FormatFieldSizeMessage(text, sizeof text, record.count, shortfall);
  return text;
}

// The field-size record is copied from the writer by the process's Finish, which ShowResultsPage
// calls. Before that the flag is still as Start cleared it, and no message appears.
void Serv_AddrApp::CheckFieldSizes() {
  if (!m_pProcess || !m_pProcess->IsCommitted() || !m_pProcess->GetFieldSizeRecord().flag) return;
  const std::string text = FieldSizeMessage(m_pProcess->GetFieldSizeRecord());
  ::MessageBoxA(GetOwner() ? GetOwner()->GetSafeHwnd() : nullptr, text.c_str(),
                AddressAppendText(IDS_ADDRAPP_CAPTION).c_str(), MB_OK);
}

void Serv_AddrApp::ShowResultsPage() {
  // Finish is called inside the test for its effect: even an uncommitted run gets its field-size
  // figures gathered. The IsCommitted test after it tells the two failures apart: a committed run
  // whose result could not be stored shows the message, while an uncommitted one stays silent
  // here.
  if (!m_pProcess || m_pProcess->Finish() || !m_pProcess->IsCommitted()) return;
  ::MessageBoxA(GetOwner() ? GetOwner()->GetSafeHwnd() : nullptr, m_pProcess->GetMessage().c_str(),
                AddressAppendText(IDS_ADDRAPP_CAPTION).c_str(), MB_OK | MB_ICONEXCLAMATION);
}

void Serv_AddrApp::CreateResultsPage() {
  // Going back to the page makes it again: the first one's controls go with it.
  if (m_pResults) m_pResults->DestroyControls();
  m_pResults = std::make_unique<Serv_AddrApp_Update_Results>(GetOwner(), m_pList);
  m_pResults->m_bPrintDetailedReport = m_bPrintDetailedReport;
  m_pResults->m_nServiceId = m_nServiceId;
  m_pResults->LoadResults();
  m_pResults->LayoutCounts();
}

// The page object itself stays until CreateResultsPage replaces it or the job is destroyed.
void Serv_AddrApp::DestroyResultsPage() {
  if (m_pResults) m_pResults->DestroyControls();
}

void Serv_AddrApp::LoadResults() {
  // Cleared first, so that a failed load leaves zeros and not the figures of an earlier load.
  m_Result = AddrAppResult{};
  ServicesStore store(m_pList);
  if (store.LoadAddrAppResult()) m_Result = store.GetAddrAppResult();
}

void Serv_AddrApp::PrintReportTitle(CDC* dc) {
  SelectReportFont(dc, kTitleFont);
  DrawReportTitle(dc, AddressAppendText(IDS_ADDRAPP_REPORT_TITLE).c_str());
}

void Serv_AddrApp::PrintReportSummary(CDC* dc) {
  // The rows are placed by the width of these fixed samples, not of the actual text, so both count
  // rows start at the same x however many digits they hold.
  static const char kCountMeasure[] = "Number of records with phone appended: 000000000000";
  static const char kFileMeasure[] = "File Name: bbbbbbbb.bbb";
  const int countWidth = dc->GetTextExtent(kCountMeasure, int(sizeof kCountMeasure - 1)).cx;
  const int fileWidth = dc->GetTextExtent(kFileMeasure, int(sizeof kFileMeasure - 1)).cx;
  const int right = m_rcPrintArea.right - m_nPageMargin;

  // Line positions grow down the page as positive numbers and are negated for TextOut. If the
  // position is 200 on entry and the drawing helpers leave it alone, the file name is at 280, the
  // rule at 320, the counts at 360 and 380, and the box runs from 240 to 430.
  SetReportLinePos(int16_t(GetReportLinePos() + 80));
  const int fileLine = GetReportLinePos();
  SelectReportFont(dc, kFileNameFont);
  char text[400];
  // The looked-up text is itself the format string, so it must take exactly one string argument. A
  // result longer than 399 characters is cut.
  std::snprintf(text, sizeof text, AddressAppendText(IDS_ADDRAPP_REPORT_FILE).c_str(),
                GetReportFileName(GetJobRecord().ORIG_FNAME, FALSE));
  dc->TextOut(kReportCentre - fileWidth / 2, -fileLine, text, int(std::strlen(text)));
  DrawReportRule(dc, CRect(m_nPageMargin, fileLine + 40, right, fileLine + 40), 1);

  SelectReportFont(dc, kCountFont);
  // The two counts have different sources: PROCESSED comes from the job record, ADDR_APP from
  // m_Result, so LoadResults has to run before the report does.
  const struct {
    int advance;
    UINT label;
    long value;
  } kLines[] = {{80, IDS_ADDRAPP_REPORT_PROCESSED, long(GetJobRecord().PROCESSED)},
                {20, IDS_ADDRAPP_REPORT_APPENDED, long(m_Result.ADDR_APP)}};
  for (const auto& line : kLines) {
    SetReportLinePos(int16_t(GetReportLinePos() + line.advance));
    const std::string value = std::to_string(line.value);
    const std::string row =
        Serv_AddrApp_Update_Results::FormatReportLine(AddressAppendText(line.label).c_str(), value.c_str());
    dc->TextOut(kReportCentre - countWidth / 2, -GetReportLinePos(), row.c_str(), int(row.size()));
  }
  SetReportLinePos(int16_t(GetReportLinePos() + 50));
  DrawReportBox(dc, m_nPageMargin, fileLine - 40, right, GetReportLinePos(), 1);
}

void Serv_AddrApp::CreateFormatPages() {
  if (!GetOwner() || !m_pList) return;
  // The new page's boxes use the same control ids, so the old ones are removed before any are
  // created.
  if (m_pFormat) m_pFormat->DestroyControls();
  m_pFormat = std::make_unique<Serv_AddrApp_Format>(GetOwner(), m_pList, GetRecordEditor(), GetFixedEditor());
  m_pFormat->SetFormatKey(GetFormatKey());
  m_pFormat->CreateControls();
  CreateFormatFieldsFrame();
}

void Serv_AddrApp::DestroyFormatPages() {
  if (m_pFormat) m_pFormat->DestroyControls();
}

void Serv_AddrApp::OnFormatCommand(int32_t controlId) {
  if (m_pFormat) m_pFormat->OnFieldButton(static_cast<int16_t>(controlId));
}

// True means a conflict was found, with its message set; false leaves the message empty, because
// it is cleared before the check.
bool Serv_AddrApp::CheckCityStateZipUpdate() {
  FieldFormatCheck check(m_pList);
  check.LoadUpdateOptions(kServiceId);
  SetMessage("");
  if (!check.CheckCityStateZipConflict()) return false;
  SetMessage(check.GetMessage());
  return true;
}

// The sense is the reverse of CheckOutputFields: true reports a mapping problem, whose message
// CheckOutputFields has already set.
bool Serv_AddrApp::CheckUpdateFields() { return !CheckOutputFields(); }

// A job that never created an update process answers true, since it has no merge to wait for.
bool Serv_AddrApp::IsUpdateCommitted() {
  if (!m_pProcess || m_pProcess->IsCommitted()) return true;
  SetMessage(m_pProcess->GetMessage().c_str());
  return false;
}
