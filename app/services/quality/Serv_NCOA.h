// Serv_NCOA: the change-of-address job (services 0-4, 10, 11, 22, 23 and any id outside the
// table). It sends the name, the address and the columns its result fills (move, return code,
// ZIP+4 and carrier fields; delivery-point fields for 3, 10 and 11; the phone for 4), checks
// the mapping by service, applies the update (Serv_NCOA_Update_Process) and reports its stored
// NcoaResult.
#pragma once

#include "NcoaResult.h"
#include "QualityJob.h"

class Serv_NCOA : public QualityJob {
 public:
  explicit Serv_NCOA(CWnd* owner);

  void DefineJobFields() override;
  bool CheckInputFields(int32_t) override;
  bool CheckOutputFields() override;
  bool CheckCityStateZipUpdate() override { return WarnsOfCityStateZipConflict(); }
  void LoadResults() override;
  double GetResultJobNumber() override { return m_Result.JOB_SN; }
  void PrintReportTitle(CDC* dc) override;
  void PrintReportSummary(CDC* dc) override;
  void PrintReportDetail(CDC* dc) override;
  std::unique_ptr<ServiceReportPage> MakeReportPage(ServiceReportPage::Kind kind, CDC* dc, CPrintInfo* info) override;

  std::vector<int32_t> FormatFields() const override;
  QualityResultCounts ResultCounts() const override;
  const NcoaResult& GetResult() const { return m_Result; }

  // Services whose job table has the returned result code, and those with delivery fields.
  static bool SendsResultCode(int16_t serviceId);
  static bool SendsDeliveryFields(int16_t serviceId);

 protected:
  std::unique_ptr<QualityUpdateProcess> MakeUpdateProcess() override;

 private:
  void PrintLine(CDC* dc, const char* label, int32_t count);
  NcoaResult m_Result = {};
};
