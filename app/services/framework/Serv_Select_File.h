// Serv_Select_File: the services frame's second screen, where the user names the list that is
// to receive a service, typed or found with "Browse". It starts with the job store's current
// file; "&Next >>" keeps the name as the current file and opens the list as a document (which
// hides the services frame), "<< &Previous" goes back to the welcome screen, "&Help" opens the
// page's help topic. Only a file that exists is kept as the current file: an empty or missing
// name is told to the user on "&Next >>" and the page stays.
#pragma once

#include "afxext.h"

class Serv_Select_File : public CFormView {
  DECLARE_DYNCREATE(Serv_Select_File)
 public:
  Serv_Select_File();

  void OnInitialUpdate() override;
  void LoadCurrentFile();
  // Writes the file name as the job store's current file, when it names an existing file.
  void SaveCurrentFile();
  const char* GetFileName() const { return m_szFileName; }

  static constexpr const char* kHelpTopic = "VT_SelectFile";
  static constexpr const char* kNoNameText = "Please Enter a file name";
  static constexpr const char* kMissingFileText = "File does not exist.  Please check.";
  static constexpr UINT kBannerId = 65535;

 protected:
  afx_msg void OnFileNameChange();
  afx_msg void OnBrowse();
  afx_msg void OnNext();
  afx_msg void OnPrevious();
  afx_msg void OnHelpButton();
  DECLARE_MESSAGE_MAP()

 private:
  bool FileNameExists() const;

  CBitmap m_bmBanner;
  BITMAP m_bmInfo{};
  CStatic m_wndBanner;
  char m_szFileName[260] = {};
};
