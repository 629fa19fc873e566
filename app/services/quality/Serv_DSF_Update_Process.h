// Serv_DSF_Update_Process: applies a delivery-point correction. For each matched record the
// returned address replaces the list's only with standardisation on (ADDR_STD 0); the carrier,
// delivery and (with the walk-sequence choice) walk-sequence fields and the mail score are
// copied where they came back. The counts follow the delivery-point result, stored under the
// service id once the merge is committed.
#pragma once

#include "NcoaResult.h"
#include "QualityUpdateProcess.h"

class Serv_DSF_Update_Process : public QualityUpdateProcess {
 public:
  Serv_DSF_Update_Process(CWnd* view, FileObject* list, ServicesBase* job);

  DsfResult MakeResult() const;

 protected:
  std::vector<int32_t> ResultFieldIds() const override;
  bool ApplyRecord(int32_t record) override;
  void StoreResults() override;
  // The address, carrier and delivery fields of the record; whether its address was written.
  bool ApplyAddressCorrection();

  DsfResult m_Counts = {};
};
