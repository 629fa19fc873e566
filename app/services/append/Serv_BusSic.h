// Serv_BusSic: the job object of the business append (service 13). It decides the job table's
// fields from the chosen selects, checks the list's mapping before an order and an update,
// owns the field-mapping holder, the update process and the results page, and prints the
// business append report's title, summary and code table.
//
// A select's count and charge in the report and a select's price on the options page come from
// one table (BusinessAppendSelects.h). The update is applied through a guarded merge: whether
// it stays in the list is answered by IsUpdateCommitted, and only then are the run's results
// stored (StoreUpdateResults, the wizard's slot 45).
#pragma once

#include <cstdint>
#include <memory>

#include "BusSicResult.h"
#include "ServicesBase.h"

class Serv_BusSic_Format;
class Serv_BusSic_Update_Process;
class Serv_BusSic_Update_Results;

class Serv_BusSic : public ServicesBase {
 public:
  explicit Serv_BusSic(CWnd* owner);
  ~Serv_BusSic() override;

  // BuildJobFieldList.
  void DefineJobFields() override;
  bool CheckInputFields(int32_t againstLastJob) override;
  bool CheckOutputFields() override;
  void UpdateNextRecord(int32_t listRecord) override;
  void CloseUpdateProcess() override;
  void CreateUpdateProcess() override;
  void ShowUpdateTime() override;
  double GetResultJobNumber() override { return m_Result.JOB_SN; }
  void PrintReportSummary(CDC* dc) override;
  void PrintReportDetail(CDC* dc) override;
  // StoreUpdateResults: the update process stores the run's results once the merge is kept.
  void ShowResultsPage() override;
  bool IsUpdateCommitted() override;
  void CreateResultsPage() override;
  void DestroyResultsPage() override;
  void LoadResults() override;
  // GetReportTitle.
  void PrintReportTitle(CDC* dc) override;
  void CreateFormatPages() override;
  // CloseFormatPages.
  void DestroyFormatPages() override;
  void OnFormatCommand(int32_t commandId) override;
  void RefreshFormatPage() override;
  bool CheckUpdateFields() override;

  const BusSicResult& GetResult() const { return m_Result; }
  Serv_BusSic_Format* GetFormatHolder() const { return m_pFormat.get(); }
  Serv_BusSic_Update_Process* GetUpdateProcess() const { return m_pUpdate.get(); }
  Serv_BusSic_Update_Results* GetResultsPage() const { return m_pResults.get(); }

 private:
  void PrintCodeTable(CDC* dc, bool sic);
  void PrintLine(CDC* dc, const char* text);

  std::unique_ptr<Serv_BusSic_Format> m_pFormat;
  std::unique_ptr<Serv_BusSic_Update_Process> m_pUpdate;
  std::unique_ptr<Serv_BusSic_Update_Results> m_pResults;
  BusSicResult m_Result = {};
  int16_t m_nSummarySideLines = 0;
};
