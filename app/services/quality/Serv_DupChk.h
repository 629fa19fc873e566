// Serv_DupChk: the duplicate check (16 address only, 17 name and address). It sends the address
// (and the name for 17) and the group and error columns its result fills, applies the update
// (Serv_DupChk_Update_Process) and reports its stored summary with the detail list page by
// page (Serv_DupChk_Report_Page).
#pragma once

#include "DupCheckRecords.h"
#include "QualityJob.h"

class Serv_DupChk : public QualityJob {
 public:
  explicit Serv_DupChk(CWnd* owner);

  void DefineJobFields() override;
  bool CheckInputFields(int32_t) override;
  bool CheckOutputFields() override;
  void LoadResults() override;
  double GetResultJobNumber() override { return m_Result.JOB_SN; }
  std::unique_ptr<ServiceReportPage> MakeReportPage(ServiceReportPage::Kind kind, CDC* dc, CPrintInfo* info) override;

  std::vector<int32_t> FormatFields() const override;
  QualityResultCounts ResultCounts() const override;
  const DupCheckResult& GetResult() const { return m_Result; }

 protected:
  std::unique_ptr<QualityUpdateProcess> MakeUpdateProcess() override;

 private:
  DupCheckResult m_Result = {};
};
