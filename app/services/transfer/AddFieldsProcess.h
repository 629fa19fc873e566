// AddFieldsProcess: appends the chosen result fields to the user's list. A copy of the list
// with the new fields is written record by record (steps chained by a posted message), then
// swapped in under the list's name, the old file kept as the ".BAK" backup beside it, and the
// new fields are mapped and the map saved in the list's settings file.
//
// The list keeps its name and its contents at every moment: until the swap only the copy is
// written; the backup is a second link (or a copy) of the list, and the copy is renamed over
// the list in one step. Any failure deletes the copy and leaves the list as it was, open. A
// list with memo fields has its copy under a name of its own ("<list>~ADD.TMP"), so that the
// copy's memo file never takes the list's memo file name; the backup's memo file is ".TBK". The
// backups of an earlier run are set aside ("~OLD") and replaced only once the swap is done.
// From the copy's first byte to the swap's last step the list's ListSwapJournal names the copy
// and the steps, so that a run killed at any point is ended at the list's next open.
//
// The progress window's controls come with the wizard's screens: the process keeps the
// counters and hands them to its progress hook.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "DialogLayout.h"
#include "ListFileSwap.h"
#include "ListSwapJournal.h"
#include "RecordProgress.h"
#include "RecordProgressWindow.h"
#include "windows.h"

class CWnd;
class FieldList;
class FileObject;
class ServicesBase;

class AddFieldsProcess {
 public:
  // Posted to the view after a copy step that leaves records to copy.
  static constexpr UINT kCopyStepMessage = WM_USER + 16;
  static constexpr int kMessageSize = 260;

  enum class CopyResult { More, Done, Failed };

  AddFieldsProcess(CWnd* view, FileObject* list, ServicesBase* job);
  ~AddFieldsProcess();
  AddFieldsProcess(const AddFieldsProcess&) = delete;
  AddFieldsProcess& operator=(const AddFieldsProcess&) = delete;

  // Counters and the dialog layout, and the "Appending Updated Field(s) to current list"
  // window on the view. (The name CreateWindow is taken by the window layer's macro.)
  void CreateProgressWindow();
  // Creates the copy with the list's fields and the new ones; false when a new field's name is
  // already in the list (GetMessage names them) or the copy cannot be created.
  bool Start();
  // Copies the next record. Failed: the copy is deleted, the list is as it was.
  CopyResult CopyNextRecord();
  // After Done only: swaps the copy in, keeps the backup, maps and saves the new fields. False
  // when a step of the swap fails: then the list is as it was before, open under its name. False
  // also when the map cannot be saved in the settings file: the list then has its new fields
  // and the backup stays.
  bool Finish();
  // The user cancelled: the copy is deleted.
  void DeleteTempFile();
  void DestroyWindow() { m_window.Destroy(); }

  void SetProgressHook(RecordProgressHook hook) { m_progress = std::move(hook); }
  // The rename that puts a file over another; tests give one that fails.
  void SetReplaceStep(listswap::ReplaceStep replace) { m_replace = std::move(replace); }
  const char* GetMessage() const { return m_szMessage; }
  const char* GetNewFilePath() const { return m_szNewFile; }
  const std::string& GetBackupPath() const { return m_backupPath; }
  int32_t GetRecordCount() const { return m_nRecordCount; }
  int16_t GetFieldCount() const { return m_nFieldCount; }

 private:
  enum class State { Idle, Copying, Done, Ended };
  bool CopyRecord();
  bool HasMemoFields();
  bool ClaimCopyName(const std::string& copyPath);
  bool NoteCopyNames(const std::string& copyPath);
  std::string MemoPathOf(const std::string& tablePath) const;
  // The files of the swap: the list, its copy and its backup, and their memo files.
  struct SwapFiles {
    std::string list, copy, backup;
    bool withMemo = false;
    bool listHadMemo = false;
    std::string listMemo, copyMemo, backupMemo;
    // An earlier run's backups, set aside until this swap is done.
    std::string earlierBackup, earlierBackupMemo;
  };
  SwapFiles FilesOf(const std::string& listPath) const;
  static void SetAsideEarlierBackups(const SwapFiles& files);
  static void EndEarlierBackups(const SwapFiles& files, bool swapped);
  static ListSwapPlan PlanOf(const SwapFiles& files);
  bool SwapIn(const SwapFiles& files);
  bool RestoreMemo(const SwapFiles& files);
  static void DropBackup(const SwapFiles& files);
  void MapNewFields(FieldList* map, int32_t offset);
  void Abandon();
  bool Reopen(const std::string& listPath, FieldList* map);

  CWnd* m_pView;
  FileObject* m_pList;
  ServicesBase* m_pJob;
  std::unique_ptr<FileObject> m_pNewFile;
  listswap::ReplaceStep m_replace = listswap::ReplaceFile;
  RecordProgressHook m_progress;
  RecordProgressWindow m_window;
  DialogLayout m_Layout = {};
  State m_state = State::Idle;
  int32_t m_nRecordCount = 0;
  int32_t m_nIndex = 0;
  int32_t m_nProgressStep = 0;
  int16_t m_nFieldCount = 0;
  bool m_bMemoFields = false;
  std::string m_memoExtension;  // of the list's memo file, as it is on disk
  std::string m_backupPath;
  std::string m_journalList;  // the list whose journal names the copy, while there is a copy
  char m_szNewFile[260] = {};
  char m_szMessage[kMessageSize] = {};
};
