// The submit page's printed order form.
#include "OrderFormPrinter.h"
#include "SubmitPageBase.h"

void SubmitPageBase::PrintOrderFormPage(CDC* dc, CPrintInfo* info) {
  if (dc == nullptr || info == nullptr) return;
  OrderFormPrinter(m_pJob, m_pList, m_nHeaderRows).PrintPage(dc, info);
}
