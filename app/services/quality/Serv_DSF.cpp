/*
 * Gives QualityJob what is particular to delivery-point correction: the fields sent, the checks on
 * them, the stored result and the objects that update and print. m_Result stays zero until
 * LoadResults has run, so the counts and the job number rely on that call.
 */
#include "Serv_DSF.h"

#include "FieldFormatCheck.h"
#include "Serv_DSF_Report_Page.h"
#include "Serv_DSF_Update_Process.h"
#include "FileObject.h"
#include "ServicesStore.h"

Serv_DSF::Serv_DSF(CWnd* owner) : QualityJob(owner) {}

void Serv_DSF::DefineJobFields() {
  AddKeyFields();
  AddAddressFields();
  AddZip4Fields();
  AddDsfFields();
}

bool Serv_DSF::CheckInputFields(int32_t) {
  FieldFormatCheck check(m_pList);
  return Checked(check.CheckDsfInput(), check.GetMessage());
}

bool Serv_DSF::CheckOutputFields() {
  FieldFormatCheck check(m_pList);
  check.LoadUpdateOptions(m_nServiceId);
  return Checked(check.CheckDsfOutputFields(), check.GetMessage());
}

// Standard: what the service reads; advanced: what its result fills.
std::vector<int32_t> Serv_DSF::FormatFields() const {
  if (!m_nAdvancedFormat) return {1, 3, 11, 5, 6, 7, 9, 4, 12};
  // By the ids used in the update process, 13 is LACS, 62 the mail score and 55-58 the delivery
  // fields.
  return {8, 10, 13, 14, 62, 55, 56, 57, 58, 54};
}

void Serv_DSF::LoadResults() {
  ServicesStore store(m_pList);
  // Loaded by the job's own service id, so a derived job that calls this gets the result saved
  // under its id.
  store.LoadDsfResult(m_nServiceId);
  m_Result = store.GetDsfResult();
}

// Updated: the records matched to the delivery-point file or to ZIP+4.
QualityResultCounts Serv_DSF::ResultCounts() const {
  QualityResultCounts counts;
  // With 18 matched to the delivery-point file and 4 to ZIP+4 this shows 22; the second count
  // stays 0 and the detail pages 1.
  counts.first = m_Result.MATCHED_DSF + m_Result.MATCHED_ZIP4;
  return counts;
}

std::unique_ptr<QualityUpdateProcess> Serv_DSF::MakeUpdateProcess() {
  return std::make_unique<Serv_DSF_Update_Process>(GetOwner(), m_pList, this);
}

std::unique_ptr<ServiceReportPage> Serv_DSF::MakeReportPage(ServiceReportPage::Kind kind, CDC* dc, CPrintInfo* info) {
  // Any other kind gets no page from this job.
  if (kind != ServiceReportPage::kAddressCorrection) return nullptr;
  return std::make_unique<Serv_DSF_Report_Page>(m_pList, m_nServiceId, dc, info);
}
