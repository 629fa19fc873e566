// The warning box: a centred message and one "&OK" button, for errors while a screen is shown.
#pragma once

#include "afxwin.h"

class AbortMsgBox : public CDialog {
 public:
  AbortMsgBox(LPCSTR message, LPCSTR caption, CWnd* parent);

  BOOL OnInitDialog() override;

 private:
  CString m_strMessage;
  CString m_strCaption;
};

// Dispatches one pending window message, then runs the box modally.
void ShowAbortMsg(LPCSTR message, LPCSTR caption);
