/*
 * Gives the quality job its area code steps: which columns go out, which checks run on them, which
 * process applies the returned file and which page reports it. The update process gathers
 * area-code groups while it runs, and OnUpdateFinished has them written afterwards. ResultCounts
 * and GetResult answer from members that LoadResults fills, so LoadResults must run first; until
 * then they hold zeros and the report counts as one page.
 */
#include "Serv_PhoneChk.h"

#include "FieldFormatCheck.h"
#include "FileObject.h"
#include "Serv_PhoneChk_Report_Page.h"
#include "Serv_PhoneChk_Update_Process.h"
#include "ServicesStore.h"

namespace {
constexpr int32_t kPhone = 43, kPhoneError = 45;
}  // namespace

Serv_PhoneChk::Serv_PhoneChk(CWnd* owner) : QualityJob(owner) {}

void Serv_PhoneChk::DefineJobFields() {
  AddKeyFields();
  AddOutputField(kPhone, 1);
  AddCityStateZipFields();
  AddOutputField(kPhoneError, 0);
}

bool Serv_PhoneChk::CheckInputFields(int32_t) {
  FieldFormatCheck check(m_pList);
  return Checked(check.CheckPhoneCheckInput(), check.GetMessage());
}

bool Serv_PhoneChk::CheckOutputFields() {
  FieldFormatCheck check(m_pList);
  check.LoadUpdateOptions(m_nServiceId);
  return Checked(check.CheckPhoneCheckOutputFields(), check.GetMessage());
}

std::vector<int32_t> Serv_PhoneChk::FormatFields() const {
  if (m_nAdvancedFormat) return {kPhoneError};
  return {kPhone, 11, 5, 6, 7};
}

// The groups are the list's only when the merge was committed.
void Serv_PhoneChk::OnUpdateFinished() {
  // The cast also gives null when there is no process, and the groups are then left alone.
  auto* process = dynamic_cast<Serv_PhoneChk_Update_Process*>(m_pProcess.get());
  if (process && process->IsCommitted()) process->StoreAreaCodeGroups();
}

void Serv_PhoneChk::LoadResults() {
  ServicesStore store(m_pList);
  store.LoadPhoneCheckResult(m_nServiceId);
  m_Result = store.GetPhoneCheckResult();
  store.LoadPhoneCheckGroups("");
  // The stored count can be higher than the number of items, so the smaller of the two sizes the
  // report. Count 30 with 20 items gives 20 groups and one page, not two. The report page takes
  // the same minimum, which keeps the page count and the printed rows in step.
  m_nGroups = std::min(store.GetPhoneCheckGroupCount(), store.GetPhoneCheckGroupItemsPresent());
}

QualityResultCounts Serv_PhoneChk::ResultCounts() const {
  QualityResultCounts counts;
  counts.first = m_Result.AREACD_UD;
  counts.detailPages = Serv_PhoneChk_Report_Page::PagesFor(m_nGroups);
  return counts;
}

std::unique_ptr<QualityUpdateProcess> Serv_PhoneChk::MakeUpdateProcess() {
  return std::make_unique<Serv_PhoneChk_Update_Process>(GetOwner(), m_pList, this);
}

std::unique_ptr<ServiceReportPage> Serv_PhoneChk::MakeReportPage(ServiceReportPage::Kind kind, CDC* dc,
                                                                 CPrintInfo* info) {
  if (kind != ServiceReportPage::kPhoneCheck) return nullptr;
  return std::make_unique<Serv_PhoneChk_Report_Page>(m_pList, dc, info);
}
