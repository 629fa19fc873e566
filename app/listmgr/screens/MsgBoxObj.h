// The program's own message box: a centred message and two buttons whose labels follow the
// button style (1 "&Ok"/"&Cancel", 4 "&Yes"/"&No", 5 "&Retry"/"&Cancel"; any other style keeps
// "&Format"/"&OK"). The first button answers 1, the second or Escape 2.
#pragma once

#include "afxwin.h"

class MsgBoxObj : public CDialog {
 public:
  MsgBoxObj(LPCSTR message, int buttonStyle, LPCSTR caption, CWnd* parent);

  BOOL OnInitDialog() override;

 private:
  CString m_strMessage;
  CString m_strCaption;
  int32_t m_nButtonStyle;
};

// Dispatches one pending window message, then runs the box modally; returns 1 or 2.
int ShowMsgBox(LPCSTR message, int buttonStyle, LPCSTR caption);

// Takes one pending message off the thread's queue and dispatches it (a WM_QUIT taken so is
// posted again, so the program still ends).
void DispatchOnePendingMessage();
