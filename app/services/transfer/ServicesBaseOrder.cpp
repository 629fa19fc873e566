// The job's order instruction: billing, payment, price and options handed to the order writer.
// The full payment line exists only in memory, for the package; the files get it masked.
#include <cstring>

#include "FileObject.h"
#include "OrderWriter.h"
#include "ServicesBase.h"
#include "ServicesStore.h"

namespace {

constexpr int16_t kLastCardMethod = 3;

void WipeText(char* text, size_t size) {
  volatile char* p = text;
  for (size_t i = 0; i < size; ++i) p[i] = 0;
}

}  // namespace

void ServicesBase::ClearPackageOrderText() {
  volatile char* p = m_sPackageOrderText.data();
  for (size_t i = 0; i < m_sPackageOrderText.size(); ++i) p[i] = 0;
  m_sPackageOrderText.clear();
}

bool ServicesBase::LoadDupCheckOptions() {
  ServicesStore store(m_pList);
  if (!store.LoadDupCheckOptions()) return false;
  m_DupCheckOptions = store.GetDupCheckOptions();
  return true;
}

bool ServicesBase::LoadPhoneCheckOptions() {
  ServicesStore store(m_pList);
  if (!store.LoadPhoneCheckOptions()) return false;
  m_PhoneCheckOptions = store.GetPhoneCheckOptions();
  return true;
}

bool ServicesBase::WriteOrderFile() {
  ClearPackageOrderText();
  LoadBillingInfo();
  LoadPayment();
  OrderWriter writer;
  LoadServicePrice();
  m_JobRecord.PROC_COST = m_PriceRecord.jobPrice;

  writer.SetList(m_pList);
  writer.SetShippingCost(m_Payment.S_H_COST);
  writer.SetComment(m_Payment.COMNENT);
  char fullLine[260] = {}, maskedLine[260] = {};
  const bool paidByCard = m_Payment.METHOD >= 0 && m_Payment.METHOD <= kLastCardMethod;
  bool haveFullLine = FormatPaymentLine(false, fullLine, sizeof fullLine);
  FormatPaymentLine(true, maskedLine, sizeof maskedLine);
  // A card order the bureau cannot charge is refused here rather than sent without a number.
  if (!haveFullLine && m_nServiceId != 22) {
    SetMessage("The card number must be entered for this order.");
    return false;
  }
  writer.SetPaymentLines(fullLine, maskedLine);
  WipeText(fullLine, sizeof fullLine);
  if (paidByCard) {
    char holder[260] = {};
    FormatCardHolderLine(holder, sizeof holder);
    writer.SetCardHolderLine(holder);
  }
  writer.SetBillingRecord(&m_Billing);
  if (m_nServiceId == 16 || m_nServiceId == 17) {
    if (LoadDupCheckOptions()) writer.SetDupCheckOptions(m_DupCheckOptions);
  } else if (m_nServiceId >= 18 && m_nServiceId <= 21) {
    LoadPhoneCheckOptions();
  }
  m_JobRecord.SERV_TYPE_NO = m_nServiceId;
  if (!writer.WriteFile(&m_JobRecord, m_bDoNotCallExempt != 0)) {
    SetMessage("The order instruction cannot be written beside the job table.");
    return false;
  }
  m_sPackageOrderText = writer.TakePackageText();
  return true;
}
