#include "MsgBoxObj.h"

#include "shared_controls.h"

namespace {
struct ButtonLabels {
  int style;
  const char* first;
  const char* second;
};
const ButtonLabels kLabels[] = {
    {1, "&Ok", "&Cancel"},
    {4, "&Yes", "&No"},
    {5, "&Retry", "&Cancel"},
};
}  // namespace

MsgBoxObj::MsgBoxObj(LPCSTR message, int buttonStyle, LPCSTR caption, CWnd* parent)
    : CDialog(IDD_MSGBOX, parent), m_strMessage(message), m_strCaption(caption), m_nButtonStyle(buttonStyle) {}

BOOL MsgBoxObj::OnInitDialog() {
  CDialog::OnInitDialog();
  SetWindowText(m_strCaption);
  SetDlgItemText(IDC_MSGBOX_TEXT, m_strMessage);
  for (const ButtonLabels& labels : kLabels) {
    if (labels.style != m_nButtonStyle) continue;
    SetDlgItemText(IDOK, labels.first);
    SetDlgItemText(IDCANCEL, labels.second);
  }
  return TRUE;
}

void DispatchOnePendingMessage() {
  MSG msg;
  if (!::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) return;
  if (msg.message == WM_QUIT) {
    ::PostQuitMessage(static_cast<int>(msg.wParam));
    return;
  }
  ::TranslateMessage(&msg);
  ::DispatchMessageA(&msg);
}

int ShowMsgBox(LPCSTR message, int buttonStyle, LPCSTR caption) {
  MsgBoxObj box(message, buttonStyle, caption, nullptr);
  DispatchOnePendingMessage();
  return static_cast<int>(box.DoModal());
}
