// The base of the program's dialogs: a modal dialog that keeps the Tab key moving the focus
// while a process screen runs (see ProcessTabRule.h).
#pragma once

#include "afxwin.h"

class GlbDlg : public CDialog {
 public:
  GlbDlg(UINT templateId, CWnd* parent);

  BOOL PreTranslateMessage(MSG* msg) override;
  BOOL OnInitDialog() override;
};
