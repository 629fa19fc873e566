// Serv_Download_File_Confirm: the small dialog with which the user chooses between two update
// file names: the first name (choice 0, chosen at the start) or the second (choice 1). Each
// name is kept to 259 characters. The caller reads the choice after the modal run.
#pragma once

#include "afxwin.h"

class Serv_Download_File_Confirm : public CDialog {
 public:
  Serv_Download_File_Confirm(const char* firstName, const char* secondName, CWnd* parent = nullptr);

  BOOL OnInitDialog() override;
  int GetChoice() const { return m_nChoice; }
  const char* GetFirstName() const { return m_szFirstName; }
  const char* GetSecondName() const { return m_szSecondName; }

 protected:
  afx_msg void OnFirstName();
  afx_msg void OnSecondName();
  afx_msg void OnOkButton();
  DECLARE_MESSAGE_MAP()

 private:
  char m_szFirstName[260] = {};
  char m_szSecondName[260] = {};
  int32_t m_nChoice = 0;
};
