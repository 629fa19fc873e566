#include "GlbDlg.h"

#include "ProcessTabRule.h"

GlbDlg::GlbDlg(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {}

BOOL GlbDlg::PreTranslateMessage(MSG* msg) {
  if (MoveFocusOnProcessTab(*this, *msg)) return TRUE;
  return CDialog::PreTranslateMessage(msg);
}

BOOL GlbDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  return TRUE;
}
