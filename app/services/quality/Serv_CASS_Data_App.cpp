/*
 * Reuses the delivery-point job but replaces its columns, field checks, update process and report
 * page with those of the address check. LoadResults fills the base's DsfResult, then the
 * CassAppResult and the number of flagged records. ResultCounts draws on the last two, so before
 * loading it gives a count of 0 and one page.
 */
#include "Serv_CASS_Data_App.h"

#include "CassErrorFlags.h"
#include "FieldFormatCheck.h"
#include "Serv_AddrChk_Report_Page.h"
#include "Serv_CASS_Update_Process.h"
#include "FileObject.h"
#include "ServicesStore.h"

namespace {
constexpr int32_t kAddressType = 19;
}  // namespace

Serv_CASS_Data_App::Serv_CASS_Data_App(CWnd* owner) : Serv_DSF(owner) {}

void Serv_CASS_Data_App::DefineJobFields() {
  AddKeyFields();
  AddAddressFields();
  AddZip4Fields();
  AddOutputField(kAddressType, 0);
}

bool Serv_CASS_Data_App::CheckInputFields(int32_t) {
  FieldFormatCheck check(m_pList);
  return Checked(check.CheckAddressInput(), check.GetMessage());
}

bool Serv_CASS_Data_App::CheckOutputFields() {
  FieldFormatCheck check(m_pList);
  check.LoadUpdateOptions(m_nServiceId);
  return Checked(check.CheckCassOutputFields(), check.GetMessage());
}

std::vector<int32_t> Serv_CASS_Data_App::FormatFields() const {
  if (!m_nAdvancedFormat) return {1, 3, 11, 5, 6, 7, 9, 4, 12};
  return {8, 10, 13, 14, kAddressType};
}

void Serv_CASS_Data_App::LoadResults() {
  Serv_DSF::LoadResults();
  ServicesStore store(m_pList);
  store.LoadCassAppResult();
  m_CassResult = store.GetCassAppResult();
  CassErrorFlags flags(m_pList);
  // Flags that cannot be loaded count as none, which leaves a report of one page.
  m_nFlagged = flags.LoadErrorFlags() ? flags.GetFlaggedCount() : 0;
}

int16_t Serv_CASS_Data_App::ReportPagesFor(int32_t flaggedRecords) {
  // These must equal the row constants of Serv_AddrChk_Report_Page, which slices the rows by its
  // own; a difference would lose rows or print empty pages.
  constexpr int32_t kFirstPageRows = 25, kLaterPageRows = 58;
  if (flaggedRecords <= kFirstPageRows) return 1;
  // Rounds up, so a partly filled page counts: 83 records give (58 + 57) / 58 = 1 later page, 84
  // give (59 + 57) / 58 = 2.
  const int32_t later = (flaggedRecords - kFirstPageRows + kLaterPageRows - 1) / kLaterPageRows;
  // Capped at the largest int16_t, so the cast cannot overflow.
  return static_cast<int16_t>(std::min<int32_t>(1 + later, 32767));
}

// Updated: the records that came back with a ZIP+4.
QualityResultCounts Serv_CASS_Data_App::ResultCounts() const {
  QualityResultCounts counts;
  counts.first = m_CassResult.T_9_DIGIT_CD;
  counts.detailPages = ReportPagesFor(m_nFlagged);
  return counts;
}

std::unique_ptr<QualityUpdateProcess> Serv_CASS_Data_App::MakeUpdateProcess() {
  return std::make_unique<Serv_CASS_Update_Process>(GetOwner(), m_pList, this);
}

void Serv_CASS_Data_App::PrintReportTitle(CDC* dc) {
  SelectReportFont(dc, 4);
  DrawReportTitle(dc, "Address Correction Report");
}

std::unique_ptr<ServiceReportPage> Serv_CASS_Data_App::MakeReportPage(ServiceReportPage::Kind kind, CDC* dc,
                                                                      CPrintInfo* info) {
  // The base's version is not called, so this job makes no page for kAddressCorrection, only the
  // address-check one.
  if (kind != ServiceReportPage::kAddressCheck) return nullptr;
  return std::make_unique<Serv_AddrChk_Report_Page>(m_pList, dc, info);
}
