// Serv_Consum_En_Update_Process: applies a returned consumer enhancement to the list. Every
// matched record's twenty demographic values are written through the update writer into the
// guarded merge's working copy of the list and counted into a ConsEnResult, while a progress
// window on the wizard's view shows the running totals. Only once the merge has put the copy
// over the list are the result and the detail report stored; a run that fails anywhere leaves
// the list's files as they were and stores nothing.
//
// The job drives it: Start (the merge's checks and copy, the window, then WM_USER + 15 to the
// view), UpdateRecord per matched record, ShowProgress now and then, DestroyControls, Commit
// (or Abandon after a failed record loop), then Finish.
//
// The job store is opened where it is needed rather than held for the run: the wizard stores
// the job's own records between the loop and Finish, and a store held from the start would
// write its older copy of them back.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "CButtonGauge.h"
#include "ConsEnResult.h"
#include "DialogLayout.h"
#include "GuardedMerge.h"
#include "afxwin.h"

class FileObject;
class UpdateFieldWriter;

class Serv_Consum_En_Update_Process {
 public:
  static constexpr UINT kFirstControlId = 7501;
  static constexpr UINT kTimeRemainingId = 7608;
  static constexpr int kProgressValues = 10;

  Serv_Consum_En_Update_Process(CWnd* view, FileObject* list, FileObject* updateTable);
  ~Serv_Consum_En_Update_Process();
  Serv_Consum_En_Update_Process(const Serv_Consum_En_Update_Process&) = delete;
  Serv_Consum_En_Update_Process& operator=(const Serv_Consum_En_Update_Process&) = delete;

  // False, with the message, when the merge may not run (nothing is then applied or stored);
  // the view is posted its WM_USER + 15 either way, so the wizard's loop ends normally.
  bool Start();
  // Applies the update table's current record to list record listRecord.
  void UpdateRecord(int32_t listRecord);
  void ShowProgress();
  void DestroyControls();
  // After the record loop: puts the copy over the list; true when the list holds the update.
  bool Commit();
  // Ends a run whose loop failed (a cut match file): the list stays as it was.
  void Abandon(const std::string& message);
  // Stores the result and the detail report of a committed run; false, with the message, when
  // the store could not be written (the list holds the update all the same).
  bool Finish();

  bool IsCommitted() const { return m_merge.IsCommitted(); }
  const std::string& GetMessage() const { return m_message; }
  const ConsEnResult& GetResult() const { return m_Result; }
  int32_t m_nCurrentUpdateRecord = 0;

 private:
  void ApplyRecord();
  void CreateWindowControls();
  void ShowValue(int progressValue, int32_t total);

  CWnd* m_pView;
  std::unique_ptr<UpdateFieldWriter> m_pWriter;
  FileObject* m_pList;
  FileObject* m_pUpdateTable;
  GuardedMerge m_merge;
  ConsEnResult m_Result = {};
  DialogLayout m_Layout = {};
  CButtonGauge m_Gauge{0, 100};
  CButton m_Groups[2];
  CStatic m_Labels[kProgressValues];
  CStatic m_Values[kProgressValues];
  CStatic m_CurrentLabel, m_CurrentValue, m_TimeRemaining;
  UINT m_nNextControlId = kFirstControlId;
  bool m_bRunning = false;
  std::string m_message;
};
