// dBMgrDeleteRecallProgress: marks the chosen records deleted (mode 1) or recalls them (mode 0),
// one record a step (StepProgress) so that the screen answers "&Cancel" between records. The first
// record is the first the list's reader delivers at or after the range's start; the run ends
// after as many records as the range holds, at the end of the reader, or at a mark that fails.
#pragma once

#include <cstdint>

#include "KR8ItemView.h"
#include "StepProgress.h"

class FileObject;

class dBMgrDeleteRecallProgress : public CKR8ItemView, protected StepProgress {
  DECLARE_DYNCREATE(dBMgrDeleteRecallProgress)
 public:
  static constexpr UINT kStepMessage = WM_USER + 4;

  dBMgrDeleteRecallProgress();

  void SetRange(int32_t first, int32_t last) {
    m_nStart = first;
    m_nEnd = last;
  }
  void SetMode(uint8_t mode) { m_bDelete = mode ? 1 : 0; }
  void OnInitialUpdate() override;

  // "1 record deleted.", "2 records recalled.", ...
  static CString ResultText(int32_t done, uint8_t deleting);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  afx_msg LRESULT OnStepMessage(WPARAM, LPARAM);
  afx_msg void OnCancel();
  DECLARE_MESSAGE_MAP()

 private:
  bool ReadNextOfRun();
  void DoNextRecord();
  void EndRun(const CString& failure);
  void ShowResult(const CString& failure);
  void ReturnToList();

  CString m_strLabel;
  CString m_strCounter;
  uint8_t m_bRunning = 0;
  int32_t m_nDone = 0;
  FileObject* m_pFile = nullptr;
  int32_t m_nEnd = -1;
  int32_t m_nStart = 0;
  int32_t m_nCurrent = 0;
  uint8_t m_bDelete = 1;
};
