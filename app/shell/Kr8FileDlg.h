// The save dialog of list files: it completes a name typed without an extension with the
// list format's extension (".dbf" for dBase and delimited lists, ".txt" for fixed-length ones,
// or the caller's default), asks before an existing file is replaced, and refuses paths longer
// than the program's list paths can hold. PromptForListFile runs it and returns the path.
#pragma once

#include "afxdlgs.h"

class FileObject;

class Kr8FileDlg : public CFileDialog {
 public:
  // The longest full path a list may have (list paths are kept in 256-byte fields).
  static constexpr int kMaxPath = 255;

  Kr8FileDlg(BOOL openDialog, FileObject* file, LPCSTR defaultExtension, LPCSTR fileName, DWORD flags,
             LPCSTR filter, CWnd* parent);

  // The extension a list file gets, with its dot: the default extension (a dot put in front
  // when missing), else by the list's format class; empty when neither decides.
  static CString ListExtension(FileObject* file, LPCSTR defaultExtension);
  // The path without its extension, followed by the list extension; empty when none decides.
  static CString WithListExtension(const CString& path, FileObject* file, LPCSTR defaultExtension);

 protected:
  BOOL OnFileNameOK() override;

 private:
  FileObject* m_pFileObject;
  CString m_strListExtension;
  BOOL m_bOpen;
};

// Runs the save dialog; returns the chosen path with the list's extension, or an empty text
// (an open dialog, Cancel, or no extension to give).
CString PromptForListFile(BOOL openDialog, FileObject* file, LPCSTR defaultExtension, LPCSTR fileName, DWORD flags,
                          LPCSTR filter, CWnd* parent);
