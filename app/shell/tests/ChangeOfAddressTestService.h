// A stand-in for a change-of-address family, for the wizard's tests that walk the whole road:
// the test service's job made a change-of-address job (the move columns in its job table, the
// address check as its input check, the return code and move date as the results it needs in
// the list), with an update process that applies the returned table as such a family does and
// a results page that shows what the process stored.
//
// The update process writes through the update field writer into the copy a guarded merge
// keeps: for each matched record it copies the return code and the move date, and when the
// writer classes the code as a move it writes the returned address with the list's mapping
// modes. After the last record the merge is committed and only then the change-of-address
// result stored (under the service and as the last result, which the summary page reads).
//
// Registered under the change-of-address class names while it lives, after the program's own
// set-up; when it goes the program's own registrations are made again, so a family the program
// registers under those names is what the next test meets.
#pragma once

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "FieldFormatCheck.h"
#include "FileObject.h"
#include "GuardedMerge.h"
#include "NcoaResult.h"
#include "ProgramServices.h"
#include "Serv_Update_Proc_Base.h"
#include "Serv_Update_Results_Base.h"
#include "ServiceFieldIds.h"
#include "ServiceFieldNames.h"
#include "ServicesStore.h"
#include "UpdateFieldWriter.h"
#include "WizardTestService.h"

namespace wizardtest {

// The result under which the summary page finds the last change-of-address run.
constexpr int16_t kLastChangeOfAddressResult = 34;

class MoveUpdateProcess : public Serv_Update_Proc_Base {
 public:
  MoveUpdateProcess(CWnd* view, FileObject* list, ServicesBase* job)
      : Serv_Update_Proc_Base(view, list, job),
        m_pView(view),
        m_pList(list),
        m_pJob(job),
        m_merge(list),
        m_writer(list, job->GetUpdateTable()) {
    FieldFormatCheck check(list);
    m_nCityStateZipMode = check.GetCityStateZipMode();
    m_nZipMode = check.GetZipMode();
  }
  ~MoveUpdateProcess() = default;

  // Begins the merge, turns the writer to its copy and starts the wizard's apply chain.
  void Start() override {
    std::memset(&m_Result, 0, sizeof m_Result);
    m_Result.SERV_TYPE = m_pJob->m_nServiceId;
    m_Result.IN_LIST = m_pList->GetRecordCount();
    m_Result.PROCESSED = m_pJob->GetUpdateRecordCount();
    m_bStarted = m_merge.Begin({servicefield::kAddress});
    if (m_bStarted) m_writer.SetTarget(m_merge.GetCopy());
    if (m_pView && m_pView->GetSafeHwnd()) m_pView->PostMessage(WM_USER + 15);
  }
  void ProcessRecord(int32_t record) override {
    if (!m_bStarted || m_merge.HasFailed()) return;
    m_merge.Apply(record, [this](FileObject&) { return ApplyMove(); });
  }
  // Commits the merge and, only then, stores the result.
  void Finish() override {
    if (!m_bStarted || !m_merge.Commit()) return;
    m_Result.JOB_SN = GetJobRecord().JOB_SN;
    // The archive the table came from, beside which the bureau's summary page lies.
    std::string archive = m_pJob->m_szUpdateTablePath;
    const size_t dot = archive.find_last_of('.');
    archive = archive.substr(0, dot == std::string::npos ? archive.size() : dot) + ".QEV";
    lstrcpynA(m_Result.UD_FNAME, archive.c_str(), sizeof m_Result.UD_FNAME);
    ServicesStore store(m_pList);
    store.SaveNcoaResult(m_Result, m_pJob->m_nServiceId);
    store.SaveNcoaResult(m_Result, kLastChangeOfAddressResult);
  }
  bool IsCommitted() const { return m_merge.IsCommitted(); }
  // Why the run was turned down or undone ("" when it was not).
  const std::string& Message() const { return m_merge.GetMessage(); }

 private:
  // The current update record into the copy's current record.
  bool ApplyMove() {
    m_writer.CopyField(servicefield::kReturnCode);
    m_writer.CopyField(servicefield::kMoveDate);
    char code[260] = {}, moveType[260] = {};
    m_writer.ReadField(servicefield::kReturnCode, code);
    int16_t codeClass = 0;
    UpdateFieldWriter::ClassifyReturnCode(code, codeClass);
    if (codeClass == 2) ++m_Result.POS_MATCHED_NCOA;
    if (codeClass != 1 || !m_writer.WriteAddress(m_nCityStateZipMode, m_nZipMode)) return true;
    ++m_Result.TOTAL_UPDATED;
    m_writer.ReadField(servicefield::kMoveType, moveType);
    switch (moveType[0]) {
      case 'I': ++m_Result.INDI_MV; break;
      case 'F': ++m_Result.FAMI_MV; break;
      case 'B': ++m_Result.FIRM_MV; break;
      default: break;
    }
    return true;
  }

  CWnd* m_pView;
  FileObject* m_pList;
  ServicesBase* m_pJob;
  GuardedMerge m_merge;
  UpdateFieldWriter m_writer;
  NcoaResult m_Result{};
  int16_t m_nCityStateZipMode = 0;
  int16_t m_nZipMode = 0;
  bool m_bStarted = false;
};

// The results page: the records the stored result says were updated.
class MoveResultsPage : public Serv_Update_Results_Base {
 public:
  using Serv_Update_Results_Base::Serv_Update_Results_Base;
  void LoadResults() override {
    ServicesStore store(m_pList);
    store.LoadNcoaResult(kLastChangeOfAddressResult);
    m_nFirstCount = store.GetNcoaResult().TOTAL_UPDATED;
    m_nSecondCount = 0;
  }
};

class ChangeOfAddressTestJob : public TestServiceJob {
 public:
  using TestServiceJob::TestServiceJob;
  void DefineJobFields() override {
    TestServiceJob::DefineJobFields();
    AddMoveFields();
  }
  bool CheckInputFields(int32_t) override {
    FieldFormatCheck check(m_pList);
    if (check.CheckAddressInput()) return true;
    SetMessage(check.GetMessage());
    return false;
  }
  // The list must hold the return code and the move date the update writes.
  bool CheckOutputFields() override {
    std::string missing;
    for (int32_t id : {servicefield::kReturnCode, servicefield::kMoveDate})
      if (!m_pList || !m_pList->IsFieldMapped(id)) missing += std::string(missing.empty() ? "" : "\t") + ServiceFieldNames::GetCaption(id);
    if (missing.empty()) return true;
    SetMessage(missing.c_str());
    return false;
  }
  void CreateUpdateProcess() override {
    journal().note("CreateUpdateProcess");
    m_process = std::make_unique<MoveUpdateProcess>(GetOwner(), m_pList, this);
    m_process->Start();
  }
  void UpdateNextRecord(int32_t record) override {
    if (m_process) m_process->ProcessRecord(record);
  }
  void CloseUpdateProcess() override {
    if (m_process) m_process->Finish();
  }
  bool IsUpdateCommitted() override {
    if (m_process && m_process->IsCommitted()) return true;
    SetMessage(m_process ? m_process->Message().c_str() : "No update process ran.");
    return false;
  }
  void CreateResultsPage() override {
    journal().note("CreateResultsPage");
    m_results = std::make_unique<MoveResultsPage>(GetOwner(), m_pList);
    m_results->m_bPrintDetailedReport = m_bPrintDetailedReport;
    m_results->m_nServiceId = m_nServiceId;
    m_results->LoadResults();
    m_results->LayoutCounts();
  }
  void DestroyResultsPage() override {
    if (m_results) m_results->DestroyControls();
  }
  // The program's own change-of-address block of the summary page.
  std::string HtmlReportBlock(int16_t serviceId) override { return ServicesBase::HtmlReportBlock(serviceId); }

 private:
  std::unique_ptr<MoveUpdateProcess> m_process;
  std::unique_ptr<MoveResultsPage> m_results;
};

class RegisteredChangeOfAddressService {
 public:
  RegisteredChangeOfAddressService() {
    journal() = Journal{};
    ServicesBase::RegisterMaker(kJobClass, [](CWnd* owner) { return std::make_unique<ChangeOfAddressTestJob>(owner); });
    Serv_Opt_Base::RegisterMaker(kOptionsPage, [](CWnd* parent) { return std::make_unique<TestOptionsPage>(parent); });
  }
  ~RegisteredChangeOfAddressService() {
    ServicesBase::UnregisterMaker(kJobClass);
    Serv_Opt_Base::UnregisterMaker(kOptionsPage);
    RegisterProgramServices();
  }
  RegisteredChangeOfAddressService(const RegisteredChangeOfAddressService&) = delete;
  RegisteredChangeOfAddressService& operator=(const RegisteredChangeOfAddressService&) = delete;

 private:
  static constexpr const char* kJobClass = "Serv_NCOA";
  static constexpr const char* kOptionsPage = "Serv_NCOA_Opt";
};

}  // namespace wizardtest
