/*
 * Fills the About box in two stages. The constructor prepares the product and version strings, and
 * the base class's OnInitDialog runs the data exchange that puts them into their controls and
 * attaches the three link controls. After that the links get their targets and texts, and the
 * maker's details are written straight into the dialog's items.
 */
#include "AboutDlg.h"

#include <string>

#include "BuildNumber.h"
#include "MainFrm.h"
#include "UpdateCheck.h"
#include "vt32_shell.h"

const char* GetReleaseText() { return UpdateCheck::kInstalledRelease; }

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX) {
  m_strProduct = "Vantrel";
  m_strVersion.Format("%s Build # %d", GetReleaseText(), GetBuildNumber());
}

void CAboutDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Text(dx, IDC_ABOUT_PRODUCT, m_strProduct);
  DDX_Text(dx, IDC_ABOUT_VERSION, m_strVersion);
  DDX_Control(dx, IDC_ABOUT_HOME_LINK, m_homeLink);
  DDX_Control(dx, IDC_ABOUT_MAIL_LINK, m_mailLink);
  DDX_Control(dx, IDC_ABOUT_SUPPORT_LINK, m_supportLink);
}

BOOL CAboutDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // The maker's addresses are deployment texts: a link without one shows nothing.
  std::string host = DeploymentText(IDS_WEB_HOST);
  std::string mail = DeploymentText(IDS_MAIL_ADDRESS);
  struct Line {
    CHyperLink& link;
    std::string url, text;
  } lines[] = {
      {m_homeLink, host.empty() ? "" : "http://" + host, host},
      {m_mailLink, mail.empty() ? "" : "mailto:" + mail, mail},
      {m_supportLink, host.empty() ? "" : "http://" + host + "/tech/vantrel.htm",
       host.empty() ? "" : "Technical support on the Web"},
  };
  // Attaching a link has already made any text of its control the target, so an empty url is set
  // as well: it clears that target, and OpenLink refuses an empty one.
  for (Line& line : lines) {
    line.link.SetTarget(line.url.c_str());
    line.link.SetWindowText(line.text.c_str());
  }
  const std::pair<int, UINT> texts[] = {{IDC_ABOUT_MAKER, IDS_MAKER_NAME},
                                        {IDC_ABOUT_ADDRESS, IDS_MAKER_ADDRESS},
                                        {IDC_ABOUT_PHONE, IDS_MAKER_PHONE},
                                        {IDC_ABOUT_FAX, IDS_MAKER_FAX}};
  for (const auto& t : texts) SetDlgItemText(t.first, DeploymentText(t.second).c_str());
  return TRUE;
}
