// TextCSVtoDBF: the dialog that turns a delimited text list into a dBase table. It asks for the
// new table's name, then runs the conversion one record per posted message, so that the gauge
// moves and Cancel is heard during a long run. OK means the table is in place; Cancel that
// the user stopped it or it failed (the failure was shown), and no table was left behind.
#pragma once

#include <string>

#include "CButtonGauge.h"
#include "TextToDbfConversion.h"
#include "afxwin.h"

class FileObject;

class TextCSVtoDBF : public CDialog {
 public:
  enum { IDD = 364 };
  static constexpr UINT kStepMessage = WM_USER + 8;

  explicit TextCSVtoDBF(CWnd* parent = nullptr);

  // Asks where the table goes; false when no name was chosen. The chosen path is copied into
  // the buffer (cut to its size).
  bool PrepareTarget(FileObject* source, char* buffer, size_t size);
  const std::string& GetTargetPath() const { return m_targetPath; }

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* exchange) override;
  void OnCancel() override;
  afx_msg LRESULT OnStep(WPARAM, LPARAM);
  DECLARE_MESSAGE_MAP()

 private:
  void PostStep() { PostMessage(kStepMessage); }
  void ShowProgress(const TextToDbfConversion::Progress& progress);
  void BeginWritingPhase();

  TextToDbfConversion m_conversion;
  CButtonGauge m_gauge{0, 100};
  std::string m_sourcePath;
  std::string m_targetPath;
  struct StepGuard {
    explicit StepGuard(bool& flag) : flag(flag) { flag = true; }
    ~StepGuard() { flag = false; }
    bool& flag;
  };

  // How often the screen shows a running conversion's progress, in milliseconds.
  static constexpr DWORD kRepaintInterval = 50;
  DWORD m_nLastPaint = 0;
  bool m_bWriting = false;
  bool m_bEnded = false;
  bool m_bStepping = false;
  bool m_bAsking = false;
};
