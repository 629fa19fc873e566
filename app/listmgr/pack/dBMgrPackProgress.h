// dBMgrPackProgress: the pack's run, one record a step (StepProgress). A table or fixed-length list
// has the records it keeps copied into a new file beside it, which replaces the list only when
// every record was visited and copied; the list becomes the backup. A list held in a database
// loses the removed rows in place. Any failure ends the run with a message and, for a file-based
// list, leaves the list as it was and no copy behind.
#pragma once

#include <cstdint>
#include <memory>

#include "CRecordExport.h"
#include "KR8ItemView.h"
#include "StepProgress.h"

class FileObject;
class PackFiles;

class dBMgrPackProgress : public CKR8ItemView, protected StepProgress {
  DECLARE_DYNCREATE(dBMgrPackProgress)
 public:
  static constexpr UINT kStepMessage = WM_USER + 5;

  dBMgrPackProgress();
  ~dBMgrPackProgress() override;

  // Index 0: remove records with address errors; 1: remove records marked deleted.
  void SetOption(int32_t index, int32_t value) {
    if (index == 0 || index == 1) m_aOptions[index] = value;
  }
  void SetOpenedFromMenu(uint8_t opened) { m_bOpenedFromMenu = opened; }
  void OnInitialUpdate() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnActivateView(BOOL activate, CView* activated, CView* deactivated) override;
  afx_msg LRESULT OnStepMessage(WPARAM, LPARAM);
  afx_msg void OnCancel();
  DECLARE_MESSAGE_MAP()

 private:
  bool IsDatabaseList() const;
  void DoNextRecord();
  bool KeepsCurrentRecord(bool& keep);
  bool ReplaceList();
  void Fail(const CString& reason);
  void ReturnToCaller();

  uint8_t m_bFilterWasOn = 0;
  uint8_t m_bOpenedFromMenu = 1;
  int32_t m_aOptions[2] = {0, 0};
  CString m_strCounter;
  CString m_strLabel;
  uint8_t m_bRunning = 0;
  int32_t m_nTotal = 0;
  int32_t m_nIndex = 0;
  int32_t m_nStartCount = 0;  // the record count before the run
  FileObject* m_pFile = nullptr;
  CRecordExport m_Target;
  std::unique_ptr<PackFiles> m_pFiles;
  bool m_bTargetOpen = false;
  bool m_bCloseList = false;  // the list could not be opened again
  CString m_strFailure;  // shown when the run ends
};
