// CFileDialog: the open and save dialog. It is the framework's own dialog (a file-name edit,
// the current folder's entries filtered by the chosen type, the type list, OK and Cancel),
// since the window layer has no common dialogs; a test answers it like any other dialog by
// typing a name or path into the file-name edit and pressing OK.
// OK with a folder's name (or "..") opens that folder, a name with wildcards becomes the
// filter, anything else is the file: completed with the default extension when it has none,
// checked against OFN_FILEMUSTEXIST / OFN_PATHMUSTEXIST / OFN_OVERWRITEPROMPT, and offered to
// OnFileNameOK, which may keep the dialog open by returning TRUE.
// Deliberately absent: multiple selection, the read-only check box, Explorer-style hooks.
#pragma once

#include <vector>

#include "AfxCommDlg.h"
#include "CDialog.h"

class CFileDialog : public CDialog {
  DECLARE_DYNAMIC(CFileDialog)
 public:
  explicit CFileDialog(BOOL openFileDialog, LPCSTR defaultExt = nullptr, LPCSTR fileName = nullptr,
                       DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCSTR filter = nullptr,
                       CWnd* parent = nullptr);

  INT_PTR DoModal() override;
  CString GetPathName() const { return m_strPathName; }
  CString GetFileName() const;
  CString GetFileExt() const;
  CString GetFileTitle() const;
  CString GetFolderPath() const { return m_strFolder; }
  BOOL GetReadOnlyPref() const { return (m_ofn.Flags & OFN_READONLY) != 0; }

  OPENFILENAMEA m_ofn{};

 protected:
  // The name check of a derived dialog: TRUE keeps the dialog open.
  virtual BOOL OnFileNameOK() { return FALSE; }
  BOOL OnInitDialog() override;
  void OnOK() override;
  afx_msg void OnTypeChanged();
  afx_msg void OnListSelected();
  afx_msg void OnListOpened();

  void FillList();
  CString JoinPath(const CString& folder, const CString& name) const;
  BOOL IsFolder(const CString& path) const;

  BOOL m_bOpenFileDialog;
  CString m_strDefExt;
  CString m_strPathName;
  CString m_strFolder;
  std::vector<std::pair<CString, CString>> m_filters;  // name, patterns ("*.dbf;*.txt")
  CString m_strPattern;
  char m_szFileName[MAX_PATH] = {};

  DECLARE_MESSAGE_MAP()
};
