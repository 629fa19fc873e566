// Serv_PhoneChk: the area code update (services 18-21). It sends the phone and the city, state
// and ZIP and the error column its result fills, applies the update (Serv_PhoneChk_Update_
// Process), stores the area-code groups when the update has finished, and reports the stored
// summary and groups (Serv_PhoneChk_Report_Page).
#pragma once

#include "PhoneCheckRecords.h"
#include "QualityJob.h"

class Serv_PhoneChk : public QualityJob {
 public:
  explicit Serv_PhoneChk(CWnd* owner);

  void DefineJobFields() override;
  bool CheckInputFields(int32_t) override;
  bool CheckOutputFields() override;
  void OnUpdateFinished() override;
  void LoadResults() override;
  double GetResultJobNumber() override { return m_Result.JOB_SN; }
  std::unique_ptr<ServiceReportPage> MakeReportPage(ServiceReportPage::Kind kind, CDC* dc, CPrintInfo* info) override;

  std::vector<int32_t> FormatFields() const override;
  QualityResultCounts ResultCounts() const override;
  const PhoneCheckResult& GetResult() const { return m_Result; }

 protected:
  std::unique_ptr<QualityUpdateProcess> MakeUpdateProcess() override;

 private:
  PhoneCheckResult m_Result = {};
  int32_t m_nGroups = 0;
};
