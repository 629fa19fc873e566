#include "Serv_Format_msg.h"

#include "services_format.h"

BEGIN_MESSAGE_MAP(Serv_Format_msg, CDialog)
ON_WM_CREATE()
END_MESSAGE_MAP()

Serv_Format_msg::Serv_Format_msg(const char* text, CWnd* parent)
    : CDialog(IDD_SERV_FORMAT_MSG, parent), m_sText(text ? text : "") {}

int Serv_Format_msg::OnCreate(LPCREATESTRUCT create) { return CDialog::OnCreate(create) == -1 ? -1 : 0; }

std::vector<std::string> Serv_Format_msg::SplitPieces(const std::string& text) {
  std::vector<std::string> pieces;
  size_t start = 0;
  for (;;) {
    size_t tab = text.find('\t', start);
    pieces.push_back(text.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) break;
    start = tab + 1;
  }
  return pieces;
}

BOOL Serv_Format_msg::OnInitDialog() {
  CDialog::OnInitDialog();
  const std::vector<std::string> pieces = SplitPieces(m_sText);
  HWND list = ::GetDlgItem(m_hWnd, IDC_FORMAT_MSG_LIST);
  for (const std::string& piece : pieces)
    ::SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(piece.c_str()));
  SetDlgItemText(IDC_FORMAT_MSG_HEADING, pieces.size() < 2 ? "The following field has not been formatted"
                                                          : "The following fields have not been formatted");
  return TRUE;
}
