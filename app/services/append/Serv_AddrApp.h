// Serv_AddrApp: the job object of the address append (service 12), the reverse-phone append:
// for list records with a ten-digit residential phone the bureau returns the current full name
// and address. The job sends the phone with the returned fields blank, requires Phone mapped
// before an order and the address and last-line fields before an update, applies only update
// records that carry a whole address, and owns the service's mapping page, update process and
// results page (deleted in that order).
//
// The update is a guarded merge: the job answers IsUpdateCommitted with its outcome, and the
// result is stored (ShowResultsPage, the wizard's store step) only after the commit.
#pragma once

#include <memory>
#include <string>

#include "AppendResults.h"
#include "ServicesBase.h"

struct FieldSizeRecord;
class Serv_AddrApp_Format;
class Serv_AddrApp_Update_Process;
class Serv_AddrApp_Update_Results;

class Serv_AddrApp : public ServicesBase {
 public:
  static constexpr int16_t kServiceId = 12;

  explicit Serv_AddrApp(CWnd* owner);
  ~Serv_AddrApp() override;

  // The job table: the key fields, PHONE from the list, FULLNAME and the address fields blank.
  void DefineJobFields() override;
  void AddAddressFields() override;
  bool CheckInputFields(int32_t) override;
  bool CheckOutputFields() override;
  // Whether the current update record is matched and applied: its ADDRESS, CITY, STATE and ZIP
  // are all there and not blank, and the update's merge is running.
  bool CheckUpdateOptions() override;
  void UpdateNextRecord(int32_t listRecord) override;
  // The loop has ended: the window goes, and the merge is committed, or given up with the
  // loop's message when it stopped on a read error.
  void CloseUpdateProcess() override;
  void CreateUpdateProcess() override;
  void ShowUpdateTime() override;
  // The field-size message when records were refused for a field too small.
  void CheckFieldSizes() override;
  double GetResultJobNumber() override { return m_Result.JOB_SN; }
  void PrintReportSummary(CDC* dc) override;
  // The wizard's store step: the run's result, and a message naming the store when it could
  // not be written.
  void ShowResultsPage() override;
  void CreateResultsPage() override;
  void DestroyResultsPage() override;
  void LoadResults() override;
  void PrintReportTitle(CDC* dc) override;
  void CreateFormatPages() override;
  void DestroyFormatPages() override;
  void OnFormatCommand(int32_t controlId) override;
  bool CheckCityStateZipUpdate() override;
  bool CheckUpdateFields() override;
  bool IsUpdateCommitted() override;

  const AddrAppResult& GetResult() const { return m_Result; }
  Serv_AddrApp_Format* GetAddressFormatPage() const { return m_pFormat.get(); }
  Serv_AddrApp_Update_Process* GetUpdateProcess() const { return m_pProcess.get(); }
  Serv_AddrApp_Update_Results* GetResultsPage() const { return m_pResults.get(); }

  // The field-size message of a run's field-size record into a 1000-character text.
  static std::string FieldSizeMessage(const FieldSizeRecord& record);

 private:
  std::unique_ptr<Serv_AddrApp_Format> m_pFormat;
  std::unique_ptr<Serv_AddrApp_Update_Process> m_pProcess;
  std::unique_ptr<Serv_AddrApp_Update_Results> m_pResults;
  AddrAppResult m_Result = {};
};
