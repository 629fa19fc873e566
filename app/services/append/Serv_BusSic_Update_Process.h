// Serv_BusSic_Update_Process: applies a business append's returned update table to the list.
// For each matched record it copies the returned values of the ordered selects into the list,
// counts the records that got a value per select and the SIC and NAICS codes met, and shows its
// progress; at the end it prices the job and stores the result and the two code lists.
//
// Every record is written to the guarded merge's working copy, never to the list itself: the
// list holds the update only once Commit has put the copy over it, and StoreResults runs only
// after that. A run that fails anywhere (the merge refused, a read error, a refused write, a
// record the update table cannot give) leaves the list byte for byte as it was and stores
// nothing; GetMessage then says why.
#pragma once

#include <cstdint>
#include <memory>

#include "BusSicResult.h"
#include "CButtonGauge.h"
#include "DialogLayout.h"
#include "GuardedMerge.h"
#include "JobRecord.h"
#include "afxwin.h"

class FileObject;
class UpdateFieldWriter;

class Serv_BusSic_Update_Process {
 public:
  // updateRecords: the update table's record count, the gauge's range.
  Serv_BusSic_Update_Process(CWnd* view, FileObject* list, FileObject* updateTable, int32_t updateRecords);
  ~Serv_BusSic_Update_Process();
  Serv_BusSic_Update_Process(const Serv_BusSic_Update_Process&) = delete;
  Serv_BusSic_Update_Process& operator=(const Serv_BusSic_Update_Process&) = delete;

  // Shows the progress window, begins the merge and starts the wizard's update loop.
  void Start();
  // Applies the current update record to list record n.
  void ProcessRecord(int32_t listRecord);
  void ShowProgress(int32_t currentRecord);
  void DestroyControls();
  // Ends the run without keeping anything, with the caller's reason.
  void Abandon(const char* message);
  // After the loop: true when the list now holds the update (asked again, the same answer).
  bool Commit();
  bool IsCommitted() const { return m_merge.IsCommitted(); }
  // The counts, charges and code lists of a committed run into the job store.
  void StoreResults();

  const char* GetMessage() const { return m_message.c_str(); }
  const BusSicResult& GetResult() const { return m_Result; }
  const JobRecord& GetJobRecord() const { return m_JobRecord; }

 private:
  void ApplyRecord();
  bool CopyField(int32_t id);
  bool ApplyCompanyNameAddress();
  bool ApplyCodeStep(int32_t codeField, int32_t descriptionField, int digits, bool sic);
  bool ApplySelect(int position);
  void CountSelect(int position);
  void ComputeCharges();
  void SaveCodeList(bool sic);
  void CreateControls();

  CWnd* m_pView;
  FileObject* m_pList;
  FileObject* m_pUpdateTable;
  std::unique_ptr<UpdateFieldWriter> m_pWriter;
  GuardedMerge m_merge;
  JobRecord m_JobRecord = {};
  BusSicResult m_Result = {};
  DialogLayout m_Layout = {};
  int16_t m_nCityStateZipMode = 0;
  int16_t m_nZipMode = 0;
  int32_t m_nCurrentRecord = 0;
  int32_t m_nUpdateRecords = 0;
  bool m_bStarted = false;
  bool m_bCommitAsked = false;
  std::string m_message;

  CButton m_wndRecordsGroup, m_wndUpdateGroup;
  CStatic m_wndProcessedLabel, m_wndProcessed, m_wndCurrentLabel, m_wndCurrent, m_wndTime;
  CStatic m_wndCountLabels[10], m_wndCounts[10];
  CButtonGauge m_wndGauge{1, 100};
};
