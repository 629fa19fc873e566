/*
 * Ties the duplicate check into the job framework: it names the columns to send, checks the
 * mapping, and creates the update process and the report page. LoadResults fills m_Result, which
 * ResultCounts and the job number then read, so it has to run first.
 */
#include "Serv_DupChk.h"

#include "FieldFormatCheck.h"
#include "FileObject.h"
#include "Serv_DupChk_Report_Page.h"
#include "Serv_DupChk_Update_Process.h"
#include "ServicesStore.h"

namespace {
constexpr int32_t kDupGroup = 41, kDupError = 42;
}  // namespace

Serv_DupChk::Serv_DupChk(CWnd* owner) : QualityJob(owner) {}

void Serv_DupChk::DefineJobFields() {
  AddKeyFields();
  AddAddressFields();
  // Only 17 compares names, so the name columns are left out of an address-only job.
  if (m_nServiceId == 17) AddNameFields();
  AddOutputField(kDupGroup, 0);
  AddOutputField(kDupError, 0);
}

bool Serv_DupChk::CheckInputFields(int32_t) {
  FieldFormatCheck check(m_pList);
  // The input test follows the same split as DefineJobFields: an id other than 17 is held to the
  // address alone.
  bool passed = m_nServiceId == 17 ? check.CheckDupCheckInput() : check.CheckDupCheckAddressInput();
  return Checked(passed, check.GetMessage());
}

bool Serv_DupChk::CheckOutputFields() {
  FieldFormatCheck check(m_pList);
  check.LoadUpdateOptions(m_nServiceId);
  return Checked(check.CheckDupCheckOutputFields(), check.GetMessage());
}

std::vector<int32_t> Serv_DupChk::FormatFields() const {
  if (m_nAdvancedFormat) return {kDupGroup, kDupError};
  if (m_nServiceId == 17) return {48, 49, 50, 1, 3, 11, 5, 6, 7};
  return {1, 3, 11, 5, 6, 7};
}

void Serv_DupChk::LoadResults() {
  ServicesStore store(m_pList);
  store.LoadDupCheckResult(m_nServiceId);
  m_Result = store.GetDupCheckResult();
}

QualityResultCounts Serv_DupChk::ResultCounts() const {
  QualityResultCounts counts;
  counts.first = m_Result.DUPLICATE;
  counts.second = m_Result.DUP_GRP;
  counts.detailPages = m_Result.NO_RPT_PAGE;
  return counts;
}

std::unique_ptr<QualityUpdateProcess> Serv_DupChk::MakeUpdateProcess() {
  return std::make_unique<Serv_DupChk_Update_Process>(GetOwner(), m_pList, this);
}

std::unique_ptr<ServiceReportPage> Serv_DupChk::MakeReportPage(ServiceReportPage::Kind kind, CDC* dc, CPrintInfo* info) {
  // Null tells the caller that this job has no page of the requested kind.
  if (kind != ServiceReportPage::kDuplicateCheck) return nullptr;
  return std::make_unique<Serv_DupChk_Report_Page>(m_pList, m_nServiceId, dc, info);
}
