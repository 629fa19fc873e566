// The filter count: counts how many records of the open list pass the conditions the user is
// editing on the filter builder, before they are applied. The list's filter counts with them
// and the chosen on-flag; every record is read by index (the list's record range and its
// skip-deleted setting do not apply), a list that cannot be read by index in one sequential
// pass. One record a step (StepProgress), so the screen stays responsive and Cancel works (it
// asks first); when the count ends a new builder takes the window back with the total.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "RecordFilterBase.h"
#include "StepProgress.h"
#include "afxext.h"

class FileObject;
class RecordFilter;

class FilterCountProg : public CFormView, protected StepProgress {
  DECLARE_DYNCREATE(FilterCountProg)
 public:
  static constexpr UINT kCountStep = WM_USER + 7;

  FilterCountProg();
  ~FilterCountProg() override;

  void SetParameters(FileObject* list, uint16_t callingScreen, int32_t passThrough,
                     const std::vector<FilterCondition>& working, const std::vector<FilterCondition>& entry,
                     uint8_t chosenOn, uint8_t entryOn);
  // The every-nth export screen's return-to-finish flag, handed on to the new builder.
  void SetReturnFlag(uint8_t returnFlag) { m_nReturnFlag = returnFlag; }

  void OnInitialUpdate() override;

  int32_t GetCount() const { return m_nCount; }
  int32_t GetProcessed() const { return m_nProcessed; }
  int32_t GetTotal() const { return m_nTotal; }

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnActivateView(BOOL activate, CView* activated, CView* deactivated) override;
  afx_msg LRESULT OnCountStep(WPARAM, LPARAM);
  afx_msg void OnCancelRequest();
  DECLARE_MESSAGE_MAP()

 private:
  RecordFilter* Filter() const;
  // Reads the next record and counts it when it passes; false when no record is left.
  bool CountNextRecord();
  void ShowProgress();
  void Finish();

  FileObject* m_pFile = nullptr;
  std::vector<FilterCondition> m_working;
  std::vector<FilterCondition> m_entry;
  int32_t m_nPassThrough = 0;
  uint16_t m_nCallingScreen = 0;
  int32_t m_nCount = 0;
  int32_t m_nProcessed = 0;
  int32_t m_nTotal = 0;
  uint8_t m_nEntryOn = 0;
  uint8_t m_nChosenOn = 0;
  uint8_t m_nReturnFlag = 0;
  // A delimited list's record count is its size in bytes and it reads only forwards: it is
  // counted in one pass of sequential reads, its progress measured in bytes.
  bool m_bSequential = false;
};
