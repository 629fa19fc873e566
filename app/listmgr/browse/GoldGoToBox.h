// The go-to-record box: the user enters a record number between 1 and the highest one; any
// other entry (empty, zero, negative, too large) chooses none (0).
#pragma once

#include "afxwin.h"

class GoldGoToBox : public CDialog {
 public:
  GoldGoToBox(int32_t highestRecord, CWnd* parent);

  int32_t GetChosenRecord() const { return m_nChosenRecord; }
  // The record an entry chooses: the decimal number when it lies in 1..highest, else 0.
  static int32_t ChosenRecordOf(const char* entry, int32_t highestRecord);

  BOOL OnInitDialog() override;
  void OnOK() override;

 private:
  int32_t m_nHighestRecord;
  int32_t m_nChosenRecord = 0;
};
