// Serv_HTML_CASS_View_Print: the view that shows a written report page (the HTML summary page of
// an update) on the browser control's engine and prints it to the file the user chooses in the
// print dialog. The wizard makes it beside itself in its frame and it goes with the wizard.
#pragma once

#include "afxhtml.h"

class Serv_HTML_CASS_View_Print : public CHtmlView {
  DECLARE_DYNCREATE(Serv_HTML_CASS_View_Print)
 public:
  Serv_HTML_CASS_View_Print() = default;

  void SetFileName(const char* path) { m_strFileName = path ? path : ""; }
  CString GetFileName() const { return m_strFileName; }
  // Shows the page.
  void OnInitialUpdate() override;
  // Asks for the printer (a PDF file) in the print dialog and prints the page there; false when
  // the dialog was cancelled or the file could not be written (said so).
  bool PrintPage();

 private:
  CString m_strFileName;
};
