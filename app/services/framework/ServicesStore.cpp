#include "ServicesStore.h"

#include <cstring>

ServicesStore::ServicesStore(const std::string& listPath) {
  std::memset(&m_DialogLayout, 0, sizeof m_DialogLayout);
  std::memset(&m_Billing, 0, sizeof m_Billing);
  std::memset(&m_Payment, 0, sizeof m_Payment);
  // A failed open leaves an empty store: loads give zeros, saves answer false.
  m_JobStore.Open(listPath.c_str());
}

ServicesStore::~ServicesStore() = default;

BOOL ServicesStore::SaveDialogInfo(DialogLayout layout) {
  m_JobStore.DialogLayoutBuffer() = layout;
  return m_JobStore.SaveSection(JobStore::kDialogInfo);
}

BOOL ServicesStore::LoadDialogInfo() {
  m_JobStore.ReadDialogInfo();
  m_DialogLayout = m_JobStore.DialogLayoutBuffer();
  return TRUE;
}

BOOL ServicesStore::SaveBilling(BillingRecord billing) {
  m_JobStore.BillingBuffer() = billing;
  return m_JobStore.SaveSection(JobStore::kBilling);
}

BOOL ServicesStore::LoadBilling() {
  m_JobStore.ReadBilling();
  m_Billing = m_JobStore.BillingBuffer();
  return TRUE;
}

BOOL ServicesStore::SavePayment(PaymentRecord payment) {
  m_JobStore.PaymentBuffer() = payment;
  return m_JobStore.SaveSection(JobStore::kPayment);
}

BOOL ServicesStore::LoadPayment() {
  m_JobStore.ReadPayment();
  m_Payment = m_JobStore.PaymentBuffer();
  return TRUE;
}

BOOL ServicesStore::CloseOpenGroups() {
  // The flags stay set: a second call closes (and saves) again.
  if (m_bAreaCodeGroupsOpen)
    m_JobStore.CloseElement(m_JobStore.GetAreaCodeGroupList(), m_JobStore.GetItemDepth(), JobStore::kSave,
                            JobStore::kLineBreak);
  if (m_bReportLinesOpen)
    m_JobStore.CloseElement(m_JobStore.GetReportLinesGroup(), m_JobStore.GetItemDepth(), JobStore::kSave,
                            JobStore::kLineBreak);
  return TRUE;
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
