// CAboutDlg: the About box with the program's release and build, and the maker's links.
#pragma once

#include "BuildNumber.h"
#include "CHyperLink.h"
#include "afxwin.h"

// "Release 6.0.0".
const char* GetReleaseText();

class CAboutDlg : public CDialog {
 public:
  CAboutDlg();

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;

  CString m_strProduct;
  CString m_strVersion;
  CHyperLink m_homeLink, m_mailLink, m_supportLink;
};
