// Serv_AddrApp_Update_Process: one address append update run. It shows the progress window on
// the wizard's view, applies each matched update record to the list (the returned address
// through UpdateFieldWriter::WriteAddress, then the returned full name), counts the addresses
// appended and the records not updated, and stores the run's AddrAppResult.
//
// The run goes through a GuardedMerge: Start begins it (a list that cannot take the update is
// refused there, with the merge's message, and no record is applied), every record is written
// to the merge's working copy, Commit puts the copy over the list after the last record, and
// Finish stores the result only once the list holds the update. A run that stops (a refused
// write, a read error of the wizard's loop, a killed process) leaves the list as it was.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "AppendResults.h"
#include "CButtonGauge.h"
#include "GuardedMerge.h"
#include "UpdateFieldWriter.h"
#include "afxwin.h"

class FileObject;

class Serv_AddrApp_Update_Process {
 public:
  static constexpr UINT kFirstControlId = 7501;
  static constexpr UINT kTimeDisplayId = 7608;
  static constexpr UINT kNextButton = 7616;

  Serv_AddrApp_Update_Process(CWnd* owner, FileObject* list, FileObject* updateFile);
  ~Serv_AddrApp_Update_Process();
  Serv_AddrApp_Update_Process(const Serv_AddrApp_Update_Process&) = delete;
  Serv_AddrApp_Update_Process& operator=(const Serv_AddrApp_Update_Process&) = delete;

  // Begins the merge, zeroes the result (list records and processed from the two files),
  // shows the progress window and posts WM_USER+15 to the owner, which starts the apply loop.
  void Start();
  // The wizard's current update-record index in the window and the gauge.
  void ShowProgress(int32_t updateIndex);
  // Applies the current update record to list record `listRecord`; false when the merge is
  // not running (refused at Start, or stopped by a refused write).
  bool Apply(int32_t listRecord);
  // Destroys the window's controls.
  void Close();
  // After the loop: the copy over the list. False, with the message, when the list stays as
  // it was (then nothing may be stored).
  bool Commit();
  // Ends the run without committing (the wizard's loop stopped on a read error).
  void Abandon(const std::string& message);
  // Stores the result once the merge is committed; false, with the message naming the store,
  // when it could not be stored. The field-size record is kept, its count the records not
  // updated.
  bool Finish();

  bool IsRunning() const { return m_merge.GetCopy() != nullptr && !m_merge.HasFailed() && !m_merge.IsCommitted(); }
  bool IsCommitted() const { return m_merge.IsCommitted(); }
  const std::string& GetMessage() const { return m_sMessage; }
  const AddrAppResult& GetResult() const { return m_Result; }
  const FieldSizeRecord& GetFieldSizeRecord() const { return m_FieldSizes; }
  int32_t GetNotUpdatedCount() const { return m_nNotUpdated; }
  // The appended value as the window shows it ("" before the window exists).
  std::string GetAppendedText() const;
  // The result fields the merge requires the list to map: the address and the last line.
  std::vector<int32_t> ResultFieldIds() const;

 private:
  void CreateControls();
  void SetValue(CStatic& control, long value);

  CWnd* m_pOwner;
  FileObject* m_pList;
  FileObject* m_pUpdateFile;
  std::unique_ptr<UpdateFieldWriter> m_pWriter;
  GuardedMerge m_merge;
  AddrAppResult m_Result = {};
  int16_t m_nCityStateZipMode = 0;
  int16_t m_nZipMode = 0;
  CButtonGauge m_gauge{0, 100};
  CButton m_wndFrame;
  CStatic m_wndProcessedLabel, m_wndProcessedValue;
  CStatic m_wndAppendedLabel, m_wndAppendedValue;
  CStatic m_wndCurrentLabel, m_wndCurrentValue;
  CStatic m_wndTimeDisplay;
  FieldSizeRecord m_FieldSizes = {};
  int32_t m_nCurrentIndex = 0;
  int32_t m_nNotUpdated = 0;
  std::string m_sMessage;
};
