// Serv_DSF: the delivery-point correction job (service 9). It sends the address and the
// columns its result fills (ZIP+4, carrier, delivery-point, delivery-type and, with the
// walk-sequence choice, walk-sequence fields), applies the update (Serv_DSF_Update_Process)
// and reports its stored DsfResult on the address-correction page, with the walk-sequence
// listing the bureau returned.
#pragma once

#include "NcoaResult.h"
#include "QualityJob.h"

class Serv_DSF : public QualityJob {
 public:
  explicit Serv_DSF(CWnd* owner);

  void DefineJobFields() override;
  bool CheckInputFields(int32_t) override;
  bool CheckOutputFields() override;
  bool CheckCityStateZipUpdate() override { return WarnsOfCityStateZipConflict(); }
  void LoadResults() override;
  double GetResultJobNumber() override { return m_Result.JOB_SN; }
  std::unique_ptr<ServiceReportPage> MakeReportPage(ServiceReportPage::Kind kind, CDC* dc, CPrintInfo* info) override;

  std::vector<int32_t> FormatFields() const override;
  QualityResultCounts ResultCounts() const override;
  const DsfResult& GetResult() const { return m_Result; }

 protected:
  std::unique_ptr<QualityUpdateProcess> MakeUpdateProcess() override;

  DsfResult m_Result = {};
};
