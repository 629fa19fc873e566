/*
 * Shows a text and caption in a modal box; both are kept as members because the controls can be
 * filled only from OnInitDialog on.
 */
#include "AbortMsgBox.h"

#include "MsgBoxObj.h"
#include "shared_controls.h"

AbortMsgBox::AbortMsgBox(LPCSTR message, LPCSTR caption, CWnd* parent)
    : CDialog(IDD_ABORT_MSGBOX, parent), m_strMessage(message), m_strCaption(caption) {}

BOOL AbortMsgBox::OnInitDialog() {
  CDialog::OnInitDialog();
  SetWindowText(m_strCaption);
  SetDlgItemText(IDC_ABORT_TEXT, m_strMessage);
  return TRUE;
}

void ShowAbortMsg(LPCSTR message, LPCSTR caption) {
  AbortMsgBox box(message, caption, nullptr);
  DispatchOnePendingMessage();
  box.DoModal();
}
