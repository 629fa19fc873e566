/*
 * Fills a list box with the table names of a list object it does not own and, on OK, keeps the
 * chosen text for reading after the dialog has closed.
 */
#include "OdbcListObj.h"

#include "FileObject.h"

OdbcListObj::OdbcListObj(FileObject* list, CWnd* parent) : CDialog(IDD, parent), m_pList(list) {}

BOOL OdbcListObj::OnInitDialog() {
  CDialog::OnInitDialog();
  HWND list = ::GetDlgItem(GetSafeHwnd(), IDC_TABLE_LIST);
  ::SendMessageA(list, LB_RESETCONTENT, 0, 0);
  if (m_pList) {
    // True starts the enumeration, false continues it, and an empty name ends it.
    for (std::string name = m_pList->GetTableName(true); !name.empty(); name = m_pList->GetTableName(false))
      ::SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
  }
  ::SendMessageA(list, LB_SETCURSEL, 0, 0);
  return TRUE;
}

void OdbcListObj::OnOK() {
  HWND list = ::GetDlgItem(GetSafeHwnd(), IDC_TABLE_LIST);
  LRESULT selected = ::SendMessageA(list, LB_GETCURSEL, 0, 0);
  // With nothing selected, as in an empty list, OK leaves the dialog open.
  if (selected == LB_ERR) return;
  LRESULT length = ::SendMessageA(list, LB_GETTEXTLEN, static_cast<WPARAM>(selected), 0);
  // The extra character holds the terminator that LB_GETTEXT writes; the resize below drops it.
  std::string text(static_cast<size_t>(length > 0 ? length : 0) + 1, '\0');
  ::SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(selected), reinterpret_cast<LPARAM>(&text[0]));
  text.resize(std::char_traits<char>::length(text.c_str()));
  m_selectedTable = text;
  EndDialog(IDOK);
}
