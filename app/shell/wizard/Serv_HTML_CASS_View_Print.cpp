/*
 * Navigates to the stored path during the initial update, so SetFileName must come before it; a
 * later call alone leaves the shown page unchanged.
 */
#include "Serv_HTML_CASS_View_Print.h"

#include <string>

#include "CPrintDialog.h"

IMPLEMENT_DYNCREATE(Serv_HTML_CASS_View_Print, CHtmlView)

void Serv_HTML_CASS_View_Print::OnInitialUpdate() {
  CHtmlView::OnInitialUpdate();
  Navigate2(m_strFileName);
}

bool Serv_HTML_CASS_View_Print::PrintPage() {
  CPrintDialog dialog(FALSE, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE | PD_NOSELECTION,
                      this);
  // Cancelling returns false silently, the same result as a failed print, which shows its own
  // message.
  if (dialog.DoModal() != IDOK) return false;
  std::string pdf = static_cast<LPCSTR>(dialog.GetOutputPath());
  if (m_page.Print(pdf.c_str())) return true;
  std::string text = "The page could not be printed to " + pdf + ".";
  AfxMessageBox(text.c_str(), MB_OK | MB_ICONERROR);
  return false;
}
