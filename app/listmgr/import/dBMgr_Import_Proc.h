// The progress screen of a text import: each line of a delimited or fixed-length text file
// becomes a new record of the list, its fields going into the list fields at the same
// positions. One line a step (StepProgress); Cancel is asked about at the next step. The import ends at the end of the file and at the first line that cannot be read.
#pragma once

#include <cstdint>
#include <memory>

#include "KR8ItemView.h"
#include "StepProgress.h"

class FileObject;
class FieldList;
class TextFileObj;

class dBMgr_Import_Proc : public CKR8ItemView, protected StepProgress {
  DECLARE_DYNCREATE(dBMgr_Import_Proc)
 public:
  static constexpr UINT kStepMessage = WM_USER + 3;

  dBMgr_Import_Proc();
  ~dBMgr_Import_Proc() override;

  // Takes the opened text file over.
  void SetTextFile(TextFileObj* textFile);
  void OnInitialUpdate() override;
  int32_t GetProcessed() const { return m_nProcessed; }

 protected:
  void OnActivateView(BOOL activate, CView* activated, CView* deactivated) override;
  void DoDataExchange(CDataExchange* pDX) override;
  afx_msg void OnCancelButton();
  afx_msg LRESULT OnStep(WPARAM, LPARAM);
  DECLARE_MESSAGE_MAP()

 private:
  void Setup();
  bool ImportLine();
  void UpdateProgress();
  bool CopyFields();
  void Finish();

  FileObject* m_pList = nullptr;
  FieldList* m_pFieldList = nullptr;
  std::unique_ptr<TextFileObj> m_pTextFile;
  char m_szListPath[256] = {};
  int32_t m_nTotal = 0;
  int32_t m_nProcessed = 0;
  int32_t m_nExpected = 0;
  int32_t m_nRefused = 0;
  const char* m_pFailure = nullptr;
};
