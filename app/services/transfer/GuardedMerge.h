// GuardedMerge: applies a returned update to a list so that a run that fails keeps nothing of
// what it wrote. Every service family's update uses it the same way:
//
//   GuardedMerge merge(list);                       // the list, open, with its field map
//   if (!merge.Begin(resultFieldIds)) -> show merge.GetMessage(), run nothing
//   for each matched update record: merge.Apply(listRecord, step)   // false: stop the loop
//   if (merge.Commit()) store the run's result      // only now
//   the job's IsUpdateCommitted() answers merge.IsCommitted()
//
// Begin checks what can be checked before the first record: the list can be written (a
// workbook or Access table is refused with a message, so is a read-only file), the result
// fields are mapped, the list's folder has room for a copy. It then copies the list's files
// (the table and its memo file) beside the list, under names taken by an exclusive create (a
// file or a link already there refuses the run, named), and opens the copy with the list's
// field map. The list's journal (ListSwapJournal) names the copy before its first byte, so a
// process killed at any point leaves no copy after the list's next open, and a second run on
// the same list is refused while this one lives.
//
// Apply reads the list record into the copy and hands the copy to the step, which writes the
// record's results there; the step makes every check of the record before its first write and
// answers false on a refused write. The list object itself keeps its name and stays open and
// unchanged until Commit: the writer's options, the job store and the results are the list's.
//
// Commit closes (flushes) the copy, reopens it and checks it holds the list's record count,
// closes the list, renames the copy over it in one step (a list with a memo file: the pair
// through the journal, so a kill between the two renames is completed at the next open) and
// reopens the list with its field map. Any failure before the rename (a read error, a refused
// write, a full disk) removes the copy and leaves the list byte for byte as it was, open.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ListFileSwap.h"
#include "windows.h"

class FieldList;
class FileObject;

class GuardedMerge {
 public:
  // Applies one update record to the copy's current record; false when a write was refused.
  using RecordStep = std::function<bool(FileObject& copy)>;

  explicit GuardedMerge(FileObject* list);
  // A merge neither committed nor failed is abandoned: the copy goes, the list stays.
  ~GuardedMerge();
  GuardedMerge(const GuardedMerge&) = delete;
  GuardedMerge& operator=(const GuardedMerge&) = delete;

  // The checks before the first record, then the copy. False, with the message, when the run
  // must not start; nothing is then left beside the list.
  bool Begin(const std::vector<int32_t>& resultFieldIds);
  // Reads list record `record` in the copy and runs the step on it. False, with the message, on
  // a read error or a refused write: the merge has failed, the copy is removed.
  bool Apply(int32_t record, const RecordStep& step);
  // Ends the run with a message of the caller's (an unreadable update table, a cut match file):
  // the copy is removed, the list stays as it was.
  void Fail(const std::string& message);
  // After the loop: see the header comment. True when the list now holds the update.
  bool Commit();

  bool IsCommitted() const { return m_state == State::Committed; }
  bool HasFailed() const { return m_state == State::Failed; }
  const std::string& GetMessage() const { return m_message; }
  // The copy the steps write to while the merge runs (null before Begin and after the end).
  FileObject* GetCopy() const { return m_copy.get(); }
  const std::string& GetCopyPath() const { return m_copyPath; }

  // The rename that puts the copy over the list; tests give one that fails.
  void SetReplaceStep(listswap::ReplaceStep replace) { m_replace = std::move(replace); }

 private:
  enum class State { Idle, Running, Committed, Failed };
  bool CheckWritable();
  bool CheckMapped(const std::vector<int32_t>& resultFieldIds);
  bool CheckRoom();
  bool MakeCopy();
  bool CopyFileBytes(const std::string& from, const std::string& to);
  bool CheckCopy();
  bool SwapIn();
  void RemoveCopy();
  void Abandon(const std::string& message);
  void ReopenList();

  FileObject* m_pList;
  FieldList* m_map = nullptr;
  std::unique_ptr<FileObject> m_copy;
  listswap::ReplaceStep m_replace = listswap::ReplaceFile;
  State m_state = State::Idle;
  int32_t m_nRecordCount = 0;
  std::string m_listPath;   // the list as the program names it (reopened under this name)
  std::string m_tablePath;  // the file it leads to (links resolved): the copy goes beside it
  std::string m_memoPath;   // the list's memo file on disk; empty when it has none
  std::string m_copyPath, m_copyMemoPath;
  std::string m_keeperPath, m_keeperMemoPath;  // the old pair's second names during a memo swap
  bool m_journalled = false;
  std::string m_message;
};
