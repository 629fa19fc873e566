// Serv_Consum_En: the job object of the consumer enhancement (service 14). It names the job's
// fields (the key, name and address inputs and the twenty demographic outputs), checks the
// mapping, owns the field-mapping pages, the update process and the results page, and prints
// the report's title, summary and detail pages.
//
// Each of the pages and the process it owns is replaced whole when it is made again (a second
// visit to the mapping page, a mode switch, a second results page): the earlier one's controls
// are destroyed and the object freed, so nothing is left behind however often it happens.
//
// The update runs through the process's guarded merge: the job answers IsUpdateCommitted with
// the merge's outcome, and stores the result only after it committed.
#pragma once

#include <cstdint>
#include <memory>

#include "ConsEnResult.h"
#include "ServicesBase.h"

class Serv_Consum_Format_Holder;
class Serv_Consum_En_Update_Process;
class Serv_Consum_En_Update_Results;

class Serv_Consum_En : public ServicesBase {
 public:
  static constexpr int16_t kServiceId = 14;

  explicit Serv_Consum_En(CWnd* owner);
  ~Serv_Consum_En() override;

  void DefineJobFields() override;
  bool CheckInputFields(int32_t) override;
  bool CheckOutputFields() override;
  void UpdateNextRecord(int32_t listRecord) override;
  void CloseUpdateProcess() override;
  void CreateUpdateProcess() override;
  void ShowUpdateTime() override;
  double GetResultJobNumber() override { return m_Result.JOB_SN; }
  void PrintReportSummary(CDC* dc) override;
  void ShowResultsPage() override;
  void CreateResultsPage() override;
  void DestroyResultsPage() override;
  void LoadResults() override;
  void PrintReportTitle(CDC* dc) override;
  void CreateFormatPages() override;
  void DestroyFormatPages() override;
  void OnFormatCommand(int32_t controlId) override;
  void RefreshFormatPage() override;
  bool CheckUpdateFields() override;
  bool IsUpdateCommitted() override;
  void PrintConsumerEnhancementDetail(CDC* dc, CPrintInfo* info) override;

  Serv_Consum_Format_Holder* GetFormatHolder() const { return m_pFormatHolder.get(); }
  Serv_Consum_En_Update_Process* GetUpdateProcess() const { return m_pUpdateProcess.get(); }
  Serv_Consum_En_Update_Results* GetResultsPage() const { return m_pResultsPage.get(); }
  const ConsEnResult& GetResult() const { return m_Result; }
  int32_t GetListRecordCount() const { return m_nListRecordCount; }

 private:
  std::unique_ptr<Serv_Consum_Format_Holder> m_pFormatHolder;
  std::unique_ptr<Serv_Consum_En_Update_Process> m_pUpdateProcess;
  std::unique_ptr<Serv_Consum_En_Update_Results> m_pResultsPage;
  ConsEnResult m_Result = {};
  int32_t m_nListRecordCount = 0;
};
