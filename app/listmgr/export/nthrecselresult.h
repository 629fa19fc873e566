// The export's result screen: which records were chosen, how many the list holds and how many
// were written, and the record filter's state; OK hands the window back.
#pragma once

#include <cstdint>

#include "ExportNthOptions.h"
#include "KR8ItemView.h"

class FileObject;

class nthrecselresult : public CKR8ItemView {
  DECLARE_DYNCREATE(nthrecselresult)
 public:
  nthrecselresult();

  void SetResults(FileObject* list, ExportNthOptions options);
  void SetReturnToFinish(uint8_t flag) { m_bReturnToFinish = flag; }
  void OnInitialUpdate() override;
  // The text of "Records selected to export:" for the options.
  static CString SelectionText(const ExportNthOptions& options);

 protected:
  void OnActivateView(BOOL activate, CView* activated, CView* deactivated) override;
  afx_msg void OnOK();
  afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* window, UINT kind);
  DECLARE_MESSAGE_MAP()

 private:
  FileObject* m_pList = nullptr;
  ExportNthOptions m_options{};
  uint8_t m_bReturnToFinish = 0;
};
