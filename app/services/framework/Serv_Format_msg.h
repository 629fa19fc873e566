// Serv_Format_msg: the notice that lists the fields a user left unformatted before an update
// of a fixed-length, ODBC or ADO list. The text is the job's message, its pieces separated by
// tabs; each piece is one line of the list, the heading singular for one piece. The whole text
// is kept and listed, however long. Ignore (IDOK) goes on, Format (IDCANCEL) returns to the page.
#pragma once

#include <string>
#include <vector>

#include "afxwin.h"

class Serv_Format_msg : public CDialog {
 public:
  Serv_Format_msg(const char* text, CWnd* parent = nullptr);

  BOOL OnInitDialog() override;
  // The text's pieces as the list shows them.
  static std::vector<std::string> SplitPieces(const std::string& text);

 protected:
  afx_msg int OnCreate(LPCREATESTRUCT create);
  DECLARE_MESSAGE_MAP()

 private:
  std::string m_sText;
};
