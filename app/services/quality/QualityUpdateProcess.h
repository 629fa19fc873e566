// QualityUpdateProcess: the update process of a change-of-address or quality service. It applies
// the returned update table to the list through a guarded merge, so a run that fails keeps
// nothing: the list, its settings file and the job store stay as they were.
//
// Start checks the list and makes the merge's copy, sets up the field writer over the copy
// (with the list's own update options) and the update table, and posts the view's first apply
// step; a merge that cannot begin posts it too, and the job's IsUpdateCommitted then says why.
// ProcessRecord applies the current update record to list record `record` in the copy;
// Finish gives the records the update did not reach their default mail score (a job that sends
// one), commits the copy and only then stores what the run counted.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GuardedMerge.h"
#include "NcoaResult.h"
#include "Serv_Update_Proc_Base.h"
#include "UpdateFieldWriter.h"

class QualityUpdateProcess : public Serv_Update_Proc_Base {
 public:
  static constexpr UINT kApplyStep = WM_USER + 15;

  QualityUpdateProcess(CWnd* view, FileObject* list, ServicesBase* job);
  virtual ~QualityUpdateProcess();

  void Start() override;
  void ProcessRecord(int32_t record) override;
  void Finish() override;

  // Begun and not failed: records may be applied.
  bool IsRunning() const { return m_bStarted && !m_merge.HasFailed(); }
  bool IsCommitted() const { return m_merge.IsCommitted(); }
  const std::string& GetMessage() const { return m_merge.GetMessage(); }
  GuardedMerge& Merge() { return m_merge; }

 protected:
  // The list fields the merge needs mapped before it begins.
  virtual std::vector<int32_t> ResultFieldIds() const = 0;
  // Writes the current update record's returned fields into list record `record` of the copy
  // (the writer's target) and counts it; false when a write was refused.
  virtual bool ApplyRecord(int32_t record) = 0;
  // After the copy replaced the list: stores the run's results.
  virtual void StoreResults() = 0;

  UpdateFieldWriter& Writer() { return *m_pWriter; }
  FileObject* Copy() const { return m_merge.GetCopy(); }
  FileObject* UpdateTable() const;
  // The update table's value of a field, trimmed (260 bytes); false when missing or empty.
  bool ReadReturned(int32_t id, char* buffer);
  // The delivery point's kind as the returned delivery fields give it (LACS, business or
  // residential, drop, seasonal, vacant, receiving agency).
  void CountDelivery(DsfResult& dsf);
  // Copies a returned mail score (0-7) and counts it.
  void CountMailScore(int32_t* scores);
  // Position 7: the processed records no other position counts.
  static void FillLastMailScore(int32_t* scores, int32_t processed);
  // The delivery-point counts the mail scores give.
  static void SumMailScores(DsfResult& dsf, const int32_t* scores, bool countsNotMatched);
  int16_t CityStateZipMode() const { return m_nCityStateZipMode; }
  int16_t ZipMode() const { return m_nZipMode; }

  bool SendsMailScore() const;
  bool PutDefaultScore(FileObject& copy);

  CWnd* m_pView;
  FileObject* m_pList;
  ServicesBase* m_pJob;

 private:
  GuardedMerge m_merge;
  std::unique_ptr<UpdateFieldWriter> m_pWriter;
  bool m_bStarted = false;
  bool m_bDefaultScore = false;
  std::vector<bool> m_applied;  // by list record: reached by the update
  int16_t m_nCityStateZipMode = 0;
  int16_t m_nZipMode = 0;
};
