// Serv_Welcome_Screen: the services frame's first screen. Its browser control shows the maker's
// introduction page when the start-up's connection test succeeded (the control shows a web
// page's address, which opens in the user's browser), else the local "1.htm" beside the
// program; "&Next >>" goes on to the file selection, "&Overview" opens the overview help page.
// A screen made without SetOnline (again, by the file selection's "<< &Previous") takes the
// start-up's connection outcome.
#pragma once

#include "CWebBrowser2.h"
#include "afxext.h"

// The local page beside the program: kind 0 "1.htm", kind 1 "default.htm", any other kind the
// bare folder; written into `buffer` (260 bytes), which it returns. The whole folder is used;
// a folder too long for the buffer with the name gives "".
char* WelcomeHelpPage(int kind, char* buffer);
// The page a services screen shows: the maker's screens page of that name, or where there is
// no name or no web host, the local page of `localKind`.
CString ServicesScreenPage(const char* page, int localKind);

class Serv_Welcome_Screen : public CFormView {
  DECLARE_DYNCREATE(Serv_Welcome_Screen)
 public:
  Serv_Welcome_Screen();

  void SetOnline(bool online) { m_bOnline = online ? 1 : 0; }
  void OnInitialUpdate() override;
  // The address the browser control was sent to.
  CString GetPageAddress() const { return m_strAddress; }

  static constexpr const char* kIntroPage = "intro";
  static constexpr const char* kOverviewTopic = "VT_Overview";

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  afx_msg void OnNext();
  afx_msg void OnOverview();
  DECLARE_MESSAGE_MAP()

 private:
  int m_bOnline = -1;  // -1: not set; the start-up's outcome then
  CWebBrowser2 m_browser;
  CString m_strAddress;
};
