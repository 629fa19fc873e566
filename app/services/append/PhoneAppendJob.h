// PhoneAppendJob: what the two job classes of the phone append (Serv_Bus_PhApp for 5, 7 and 8,
// Serv_Res_PhApp for 6) share: they own a field-mapping page, an update process and a results
// page, forward the wizard's update calls to the process, load and store PhoneAppendResult and
// print the same summary box with their own count lines.
//
// The update is committed when the wizard closes the process (CloseUpdateProcess): a run whose
// reading failed is dropped there, and IsUpdateCommitted answers the merge's outcome with its
// message. The result is stored afterwards (ShowResultsPage); a result that cannot be stored
// after the list was updated is said in a message that names the job store.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "AppendResults.h"
#include "ServicesBase.h"

class PhoneAppendFormatPage;
class Serv_PhApp_Update_Process;
class Serv_PhApp_Update_Results;

class PhoneAppendJob : public ServicesBase {
 public:
  explicit PhoneAppendJob(CWnd* owner);
  ~PhoneAppendJob() override;

  bool CheckUpdateOptions() override;              // whether the record is applied
  void UpdateNextRecord(int32_t record) override;
  void CloseUpdateProcess() override;
  void CreateUpdateProcess() override;
  void ShowUpdateTime() override;
  double GetResultJobNumber() override { return m_Result.JOB_SN; }
  void PrintReportSummary(CDC* dc) override;
  void ShowResultsPage() override;                 // stores the run's result
  void CreateResultsPage() override;
  void DestroyResultsPage() override;
  void LoadResults() override;
  void CreateFormatPages() override;
  void DestroyFormatPages() override;
  void OnFormatCommand(int32_t controlId) override;
  bool CheckUpdateFields() override { return !CheckOutputFields(); }
  bool IsUpdateCommitted() override;

  const PhoneAppendResult& GetResult() const { return m_Result; }
  PhoneAppendFormatPage* GetPhoneFormatPage() const { return m_pPhoneFormatPage.get(); }
  Serv_PhApp_Update_Process* GetUpdateProcess() const { return m_pUpdateProcess.get(); }
  Serv_PhApp_Update_Results* GetResultsPage() const { return m_pResultsPage.get(); }

 protected:
  struct CountLine {
    const char* label;
    int32_t PhoneAppendResult::*count;
  };
  // The service's mapping page (made, not yet laid out) and its summary's count lines after
  // "Number of records processed:".
  virtual std::unique_ptr<PhoneAppendFormatPage> MakeFormatPage() = 0;
  virtual std::vector<CountLine> SummaryCountLines() const = 0;

  PhoneAppendResult m_Result = {};

 private:
  void PrintCountLine(CDC* dc, int left, const char* label, long value);

  std::unique_ptr<PhoneAppendFormatPage> m_pPhoneFormatPage;
  std::unique_ptr<Serv_PhApp_Update_Process> m_pUpdateProcess;
  std::unique_ptr<Serv_PhApp_Update_Results> m_pResultsPage;
};
