// Serv_PhApp_Update_Process: one update run of a phone append service (5 business phones, 6
// residential phones with the do-not-call flag, 7 business faxes, 8 both). It shows the run's
// progress on the wizard, writes each matched update record's returned numbers into the list
// through the result writer and counts what it appended, and stores the run's PhoneAppendResult.
//
// The run goes through a guarded merge: Start checks the list and copies it (a refused list
// runs nothing), every record is written into the copy, and Conclude either commits the copy
// over the list or, after a failed read, drops it; the result is stored (Finish) only once the
// list holds the update. A run that failed leaves the list byte for byte as it was.
//
// A returned number that cannot be written puts the writer's error letter ("P" no number, "L"
// too long) in the error field; a record that returned no number has its own number written
// again in the chosen format (or flagged), and is never counted.
#pragma once

#include <cstdint>
#include <string>

#include "AppendResults.h"
#include "CButtonGauge.h"
#include "DialogLayout.h"
#include "GuardedMerge.h"
#include "UpdateFieldWriter.h"
#include "afxwin.h"

class FileObject;

class Serv_PhApp_Update_Process {
 public:
  static constexpr UINT kFirstControlId = 7501;
  static constexpr UINT kTimeRemainingControl = 7608;

  Serv_PhApp_Update_Process(CWnd* owner, FileObject* list, FileObject* update);
  ~Serv_PhApp_Update_Process();
  Serv_PhApp_Update_Process(const Serv_PhApp_Update_Process&) = delete;
  Serv_PhApp_Update_Process& operator=(const Serv_PhApp_Update_Process&) = delete;

  void SetServiceId(int16_t serviceId) { m_nServiceId = serviceId; }
  void SetCurrentIndex(int32_t index) { m_nCurrentIndex = index; }

  // Prepares the result, begins the merge, builds the progress window and posts the first
  // apply step to the owner. False, with the message, when the merge refused the list: nothing
  // is applied then.
  bool Start();
  void ShowProgress();
  // Applies the current update record to list record `record` (0-based) in the merge's copy.
  void Apply(int32_t record);
  // Whether records are still applied (the merge runs).
  bool IsRunning() const;
  // After the loop: a run whose reading failed drops the copy with that message; any other is
  // committed. True when the list now holds the update.
  bool Conclude(bool readFailed, const std::string& readMessage);
  // Stores the result of a committed run; false when there is none to store or the store could
  // not be written.
  bool Finish();
  void Close();

  bool IsCommitted() const { return m_merge.IsCommitted(); }
  const std::string& GetMessage() const { return m_merge.GetMessage(); }
  const PhoneAppendResult& GetResult() const { return m_Result; }
  GuardedMerge& Merge() { return m_merge; }

  // The result fields a service's update writes and must find mapped.
  static std::vector<int32_t> ResultFieldsOf(int16_t serviceId);

 private:
  enum CountBox { kPhoneCount, kFaxCount };
  bool ApplyRecord(FileObject& copy);
  bool WriteNumber(FileObject& copy, int32_t numberId, int32_t errorId, int32_t& counter, CountBox box);
  void CreateProgressWindow();
  void ShowCount(CountBox box, int32_t count);

  CWnd* m_pOwner;
  FileObject* m_pList;
  FileObject* m_pUpdate;
  UpdateFieldWriter m_writer;
  GuardedMerge m_merge;
  DialogLayout m_Layout{};
  PhoneAppendResult m_Result = {};
  int16_t m_nServiceId = 5;
  int32_t m_nCurrentIndex = 0;

  CButton m_wndGroup;
  CStatic m_wndLabels[4];  // processed, first count, second count, current record
  CStatic m_wndValues[4];
  CButtonGauge m_gauge{0, 100};
  CStatic m_wndTime;
};
