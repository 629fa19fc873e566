// The open-file dialog through which the user chooses another list's settings file whose
// format is to be imported. It is shown at construction; afterwards the path, the extension
// and whether a file was confirmed can be read.
#pragma once

#include <cstdint>

#include "afx.h"

class CWnd;

class FormatFilePicker {
 public:
  static constexpr int32_t kFormatFiles = 1;

  FormatFilePicker(CWnd* parent, int32_t filterKind, const char* pattern);

  const CString& GetPath() const { return m_strPath; }
  const CString& GetExtension() const { return m_strExtension; }
  bool IsChosen() const { return m_nChosen != 0; }

 private:
  CString m_strPath;
  CString m_strExtension;
  int32_t m_nChosen = 0;
};
