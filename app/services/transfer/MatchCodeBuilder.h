// MatchCodeBuilder: indexes the user's list by match key before an update is applied. Three
// stages, each cut into steps of at most 20 records that the wizard chains through posted
// messages: the key of every readable list record into the unsorted ".u_k" file, those records
// into the external sort, and the sorted 16-byte entries into the ".s_k" file that the update
// reader searches.
//
// A list record that cannot be read gets no key and is counted: the update reader's index is
// short by that many. The unsorted file stays open from its first key to the last entry, so
// that another build on the same list never mixes its keys in. The sorted file is written under
// a temporary name of the process's own and replaces an earlier index only when complete. The
// progress window's controls come with the wizard's screens: the
// builder keeps the counters and hands them to its progress hook.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "DialogLayout.h"
#include "RecordProgress.h"
#include "RecordProgressWindow.h"
#include "windows.h"

class CWnd;
class FileObject;
class ServicesBase;
class MatchKeyMaker;
class cFile;
class cQuillonSort;

class MatchCodeBuilder {
 public:
  // Posted to the view after a step of each stage that leaves records to do.
  static constexpr UINT kKeyStepMessage = WM_USER + 12;
  static constexpr UINT kSortStepMessage = WM_USER + 14;
  static constexpr UINT kWriteStepMessage = WM_USER + 13;
  static constexpr int32_t kStepRecords = 20;

  MatchCodeBuilder(CWnd* view, FileObject* list, ServicesBase* job);
  ~MatchCodeBuilder();
  MatchCodeBuilder(const MatchCodeBuilder&) = delete;
  MatchCodeBuilder& operator=(const MatchCodeBuilder&) = delete;

  // Reads the dialog layout and the job record, takes the record count and shows the
  // "Creating Match Code" window on the view. True.
  // (The name CreateWindow is taken by the window layer's macro.)
  bool CreateProgressWindow();
  // Creates the ".u_k" file anew; false when it cannot be created.
  bool OpenKeyFile();
  // Stage 1; true while records remain.
  bool AddRecordKeys();
  // Reopens the unsorted file and creates the sorter; false when stage 1 failed or either fails.
  bool BeginUnsorted();
  // Stage 2; true while keys remain to be fed (false also on failure: see HasFailed).
  bool SortKeys();
  // Opens the sorted output; false with the message "Can't Open file for key code.".
  bool BeginSorted();
  // Stage 3; true while entries remain. False with HasFailed() clear: the index is complete
  // and GetWorkFilePath() names the ".s_k" file; with it set: nothing of the sorted file stays.
  bool WriteSortedKeys();
  void DestroyWindow();

  void SetProgressHook(RecordProgressHook hook) { m_progress = std::move(hook); }
  bool HasFailed() const { return m_bFailed; }
  const char* GetMessage() const { return m_szMessage; }
  const char* GetWorkFilePath() const { return m_szWorkFile; }
  int32_t GetLetterZipCount() const { return m_nLetterZipCount; }
  // List records that could not be read and so have no key.
  int32_t GetKeyIndexShortfall() const { return m_nUnreadable; }
  int32_t GetRecordCount() const { return m_nRecordCount; }
  const DialogLayout& GetDialogLayout() const { return m_Layout; }

 private:
  bool WritesMailScore() const;
  void AddRecordKey();
  bool WriteSortedEntry();
  void Advance(const char* status);
  void Post(UINT message);
  void Fail(const char* message = "");
  void CloseFiles();

  CWnd* m_pView;
  FileObject* m_pList;
  ServicesBase* m_pJob;
  std::unique_ptr<MatchKeyMaker> m_pKeyMaker;
  std::unique_ptr<cFile> m_pWorkFile;
  std::unique_ptr<cQuillonSort> m_pSorter;
  std::unique_ptr<FILE, int (*)(FILE*)> m_pSortedFile{nullptr, fclose};
  std::string m_sortedPath;
  std::string m_sortedTempPath;
  char m_szWorkFile[260] = {};
  char m_szMessage[260] = {};
  DialogLayout m_Layout = {};
  void Report(const RecordProgress& progress);
  RecordProgressHook m_progress;
  RecordProgressWindow m_window;
  int32_t m_nRecordCount = 0;
  int32_t m_nIndex = 0;
  int32_t m_nProgressStep = 0;
  int64_t m_nOffset = 0;
  int32_t m_nKeysWritten = 0;
  int32_t m_nUnreadable = 0;
  int32_t m_nLetterZipCount = 0;
  bool m_bWritesMailScore = false;
  bool m_bFailed = false;
};
