// The submit page's printed processing acknowledgement form.
#include "AcknowledgementFormPrinter.h"
#include "ServicesBase.h"
#include "SubmitPageBase.h"

bool SubmitPageBase::IsBrokerJob() const {
  int16_t id = m_pJob ? m_pJob->m_nServiceId : 0;
  return !(id == 0 || id == 4 || id == 22 || id == 23);
}

void SubmitPageBase::PrintAcknowledgementPage(CDC* dc, CPrintInfo* info) {
  if (dc == nullptr || info == nullptr) return;
  AcknowledgementFormPrinter(m_pJob, m_pList, IsBrokerJob()).PrintPage(dc, info);
}
