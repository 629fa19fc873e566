// Serv_CASS_Data_App: the address correction job of service 15. It sends the address and the
// columns the address check fills (ZIP+4, carrier, delivery point, LACS, address error and
// type, private mailbox, urbanization), applies the update (Serv_CASS_Update_Process) and
// reports its stored CassAppResult with the address errors the update flagged.
#pragma once

#include "AppendResults.h"
#include "Serv_DSF.h"

class Serv_CASS_Data_App : public Serv_DSF {
 public:
  explicit Serv_CASS_Data_App(CWnd* owner);

  void DefineJobFields() override;
  bool CheckInputFields(int32_t) override;
  bool CheckOutputFields() override;
  void LoadResults() override;
  double GetResultJobNumber() override { return m_CassResult.JOB_SN; }
  void PrintReportTitle(CDC* dc) override;
  std::unique_ptr<ServiceReportPage> MakeReportPage(ServiceReportPage::Kind kind, CDC* dc, CPrintInfo* info) override;

  std::vector<int32_t> FormatFields() const override;
  QualityResultCounts ResultCounts() const override;
  const CassAppResult& GetCassResult() const { return m_CassResult; }

  // The printed report's pages: the first holds 25 error rows, every later one 58.
  static int16_t ReportPagesFor(int32_t flaggedRecords);

 protected:
  std::unique_ptr<QualityUpdateProcess> MakeUpdateProcess() override;

 private:
  CassAppResult m_CassResult = {};
  int32_t m_nFlagged = 0;
};
