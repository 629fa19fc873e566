/*
 * Copies both names at construction, shows them as the radio buttons' texts and records each click
 * as the choice, which can still be read once the window is gone.
 */
#include "Serv_Download_File_Confirm.h"

#include <cstdio>

#include "services_screens.h"

BEGIN_MESSAGE_MAP(Serv_Download_File_Confirm, CDialog)
ON_BN_CLICKED(IDC_CONFIRM_FIRST_NAME, OnFirstName)
ON_BN_CLICKED(IDC_CONFIRM_SECOND_NAME, OnSecondName)
ON_BN_CLICKED(IDC_CONFIRM_OK, OnOkButton)
END_MESSAGE_MAP()

Serv_Download_File_Confirm::Serv_Download_File_Confirm(const char* firstName, const char* secondName, CWnd* parent)
    : CDialog(IDD_DOWNLOAD_FILE_CONFIRM, parent) {
  std::snprintf(m_szFirstName, sizeof m_szFirstName, "%s", firstName ? firstName : "");
  std::snprintf(m_szSecondName, sizeof m_szSecondName, "%s", secondName ? secondName : "");
}

BOOL Serv_Download_File_Confirm::OnInitDialog() {
  CDialog::OnInitDialog();
  // Reset together with the radio button, so that both agree when the dialog runs again.
  m_nChoice = 0;
  CheckRadioButton(IDC_CONFIRM_FIRST_NAME, IDC_CONFIRM_SECOND_NAME, IDC_CONFIRM_FIRST_NAME);
  SetDlgItemText(IDC_CONFIRM_UPDATE_NAME, m_szSecondName);
  SetDlgItemText(IDC_CONFIRM_SECOND_NAME, m_szSecondName);
  SetDlgItemText(IDC_CONFIRM_FIRST_NAME, m_szFirstName);
  return TRUE;
}

void Serv_Download_File_Confirm::OnFirstName() { m_nChoice = 0; }

void Serv_Download_File_Confirm::OnSecondName() { m_nChoice = 1; }

// The click handlers have already stored the choice. Cancelling does not reset it, so only an IDOK
// result makes it an answer.
void Serv_Download_File_Confirm::OnOkButton() { EndDialog(IDOK); }
