#include "ServicesStore.h"

#include <cstring>

ServicesStore::ServicesStore(const std::string& listPath) {
  auto clear = [](auto& record) { std::memset(&record, 0, sizeof record); };
  clear(m_DialogLayout);
  clear(m_Billing);
  clear(m_Payment);
  clear(m_JobRecord);
  clear(m_ServiceSelection);
  clear(m_UpdateOptions);
  clear(m_NcoaResults);
  clear(m_DsfResult);
  clear(m_MoveDateItem);
  clear(m_PhoneAppendResults);
  clear(m_AddrAppResult);
  clear(m_CassAppResult);
  clear(m_BusSicResult);
  clear(m_BusSicItem);
  clear(m_NaicsItem);
  clear(m_ConsEnResult);
  clear(m_ConsEnReportSize);
  clear(m_ReportLine);
  clear(m_DupCheckOptions);
  clear(m_DupCheckResult);
  clear(m_DupCheckPageBreak);
  clear(m_DupCheckErrorItem);
  clear(m_PhoneCheckOptions);
  clear(m_PhoneCheckResult);
  clear(m_AreaCodeGroupItem);
  // A failed open leaves an empty store: loads give zeros, saves answer false.
  m_JobStore.Open(listPath.c_str());
}

ServicesStore::~ServicesStore() = default;

BOOL ServicesStore::SaveDialogInfo(DialogLayout layout) {
  return SaveRecord(JobStore::kDialogInfo, m_JobStore.DialogLayoutBuffer(), layout);
}

BOOL ServicesStore::LoadDialogInfo() {
  return LoadRecord(JobStore::kDialogInfo, m_JobStore.DialogLayoutBuffer(), m_DialogLayout);
}

BOOL ServicesStore::SaveBilling(BillingRecord billing) {
  return SaveRecord(JobStore::kBilling, m_JobStore.BillingBuffer(), billing);
}

BOOL ServicesStore::LoadBilling() { return LoadRecord(JobStore::kBilling, m_JobStore.BillingBuffer(), m_Billing); }

BOOL ServicesStore::SavePayment(PaymentRecord payment) {
  return SaveRecord(JobStore::kPayment, m_JobStore.PaymentBuffer(), payment);
}

BOOL ServicesStore::LoadPayment() { return LoadRecord(JobStore::kPayment, m_JobStore.PaymentBuffer(), m_Payment); }

BOOL ServicesStore::CloseOpenGroups() {
  // The flags stay set: a second call closes (and saves) again.
  BOOL saved = TRUE;
  if (m_bAreaCodeGroupsOpen && !m_JobStore.ClosePhoneCheckGroupList()) saved = FALSE;
  if (m_bReportLinesOpen && !m_JobStore.CloseReportLines()) saved = FALSE;
  return saved;
}

BOOL ServicesStore::ClearListResults() {
  // The arrays live inside "BUSSIC_RESULT" and go with it; they are named for completeness.
  static const short kResultSections[] = {
      JobStore::kNcoaResult,     JobStore::kPhoneAppendResult, JobStore::kDsfResult,        JobStore::kDupCheckResult,
      JobStore::kBusSicResult,   JobStore::kCassAppResult,     JobStore::kAddrAppResult,    JobStore::kConsEnResult,
      JobStore::kConsumEnUpdate, JobStore::kConsumEnResult,    JobStore::kPhoneCheckResult, JobStore::kBusSicArray,
      JobStore::kNaicsArray,
  };
  BOOL saved = TRUE;
  for (short type : kResultSections) {
    if (!m_JobStore.RemoveSection(type)) saved = FALSE;
  }
  return saved;
}
