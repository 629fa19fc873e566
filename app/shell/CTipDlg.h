// The tip of the day: one tip at a time from "VTTips.txt" in the program's folder. The profile
// section "Tip" remembers where the last opening stopped, so the next one continues with the
// following tip; a changed file starts again at its first tip and the end wraps round to it.
// A line that begins with a blank, a tab or ";", and an empty line, is not a tip.
#pragma once

#include <cstdio>

#include "afxwin.h"

class CTipDlg : public CDialog {
 public:
  static constexpr const char* kTipFile = "VTTips.txt";
  static constexpr const char* kSection = "Tip";
  static constexpr int kLineSize = 1000;

  explicit CTipDlg(CWnd* parent = nullptr);
  ~CTipDlg() override;

  void ReadNextTip(CString& tip);
  // The folder the tip file is looked for in: the program's own unless set (tests set theirs).
  static void SetTipFolder(LPCSTR folder);
  static CString GetTipFilePath();

  BOOL m_bStartup = FALSE;
  CString m_strTip;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  afx_msg void OnNextTip();
  afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT controlType);
  afx_msg void OnPaint();

  DECLARE_MESSAGE_MAP()

 private:
  static CString LoadText(UINT id);
  // A line as the file's text mode gives it: "\r\n" read as "\n".
  bool ReadLine(char* line);

  std::FILE* m_pStream = nullptr;
  // The file holds no tip at all: one full pass found none.
  bool m_bNoTips = false;
};
