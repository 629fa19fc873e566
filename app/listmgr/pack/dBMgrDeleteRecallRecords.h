// dBMgrDeleteRecallRecords: the screen on which the user picks the records to mark deleted
// (mode 1) or to recall (mode 0): the next so many from a first record, the rest of the list
// from it, or all of it. Its action button starts the progress screen that does the marking.
#pragma once

#include <cstdint>

#include "KR8ItemView.h"

class FileObject;

class dBMgrDeleteRecallRecords : public CKR8ItemView {
  DECLARE_DYNCREATE(dBMgrDeleteRecallRecords)
 public:
  dBMgrDeleteRecallRecords();

  // Swaps the screen into the list window of `current` and sets its mode.
  static void Start(CView* current, uint8_t mode);

  void OnInitialUpdate() override;
  void SetMode(uint8_t mode);

  // The 0-based range a choice gives on a list of recordCount records: last < first when
  // nothing is to be done (an empty list, a count below 1 or one that is no number).
  struct Range {
    int32_t first;
    int32_t last;
  };
  static Range RangeOf(uint32_t firstRecord, int32_t rangeChoice, const char* countText, int32_t recordCount);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnActivateView(BOOL activate, CView* activated, CView* deactivated) override;
  afx_msg void OnRangeChanged();
  afx_msg void OnOK();
  afx_msg void ReturnToList();
  afx_msg BOOL OnHelpInfo(HELPINFO* info);
  DECLARE_MESSAGE_MAP()

 private:
  void EnableRangeEdits();

  CButton m_btnOK;
  CEdit m_editCount;
  uint32_t m_nFirstRecord = 1;
  int32_t m_nRange = -1;
  FileObject* m_pFile = nullptr;
  uint8_t m_bDelete = 1;
};
