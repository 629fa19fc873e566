// The progress screen of an export (all, every n-th, random or walk-sequence records into a
// new file) and of an import from another list file. One record a step (StepProgress): Cancel
// is asked about at the next step. The record work is ExportImportRun's; a walk-sequence
// export first sends its sort keys, one a step of a message of its own.
#pragma once

#include <cstdint>
#include <memory>

#include "ExportImportRun.h"
#include "KR8ItemView.h"
#include "StepProgress.h"

class ListDocument;

class dBExportImportProc : public CKR8ItemView, protected StepProgress {
  DECLARE_DYNCREATE(dBExportImportProc)
 public:
  static constexpr UINT kStepMessage = WM_USER + 2;
  static constexpr UINT kSortStepMessage = WM_USER + 16;

  dBExportImportProc();
  ~dBExportImportProc() override;

  // Creates the export's output, each descriptor's values taken from the list field
  // sourceFields names; on failure says so, sets *failed and the screen is not to be shown.
  void SetupSelectiveExport(const ExportNthOptions& options, const FieldDescriptor* descriptors, int32_t count,
                            uint8_t* failed, const int16_t* sourceFields = nullptr);
  // Opens the import file (the type the user chose is not needed: the file's own kind decides).
  void SetupImport(const char* path, int16_t fileType);
  void SetReturnToFinish(uint8_t flag) { m_bReturnToFinish = flag; }

  void OnInitialUpdate() override;
  ExportImportRun& GetRun() { return m_run; }

 protected:
  void OnActivateView(BOOL activate, CView* activated, CView* deactivated) override;
  void DoDataExchange(CDataExchange* pDX) override;
  afx_msg void OnCancelButton();
  afx_msg LRESULT OnStep(WPARAM, LPARAM);
  afx_msg LRESULT OnSortStep(WPARAM, LPARAM);
  DECLARE_MESSAGE_MAP()

 private:
  ListDocument* Document();
  // After Cancel: the question, Yes keeping the stop flag.
  void ConfirmStop(const char* question);
  void InitGauge();
  void UpdateProgress();
  void StartSorting();
  void EndSorting();
  void ResetRun();
  void Finish();
  void ReturnToList();
  void ShowResults();

  ExportImportRun m_run;
  uint8_t m_bFailed = 0;
  uint8_t m_bReturnToFinish = 0;
  bool m_bSorting = false;
  int32_t m_nListCountAtStart = 0;
};
