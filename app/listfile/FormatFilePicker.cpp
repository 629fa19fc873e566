#include "FormatFilePicker.h"

#include "afxdlgs.h"

// The layer's dialog has no network button to hide; the flag keeps its Windows value.
#ifndef OFN_NONETWORKBUTTON
#define OFN_NONETWORKBUTTON 0x00020000
#endif

FormatFilePicker::FormatFilePicker(CWnd* parent, int32_t filterKind, const char* /*pattern*/) {
  const char* filter = filterKind == kFormatFiles ? "Format Files (*.rq7) |*.rq7||" : nullptr;
  CFileDialog dialog(TRUE, ".DBF", "*.dbf", OFN_LONGNAMES | OFN_NONETWORKBUTTON | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY,
                     filter, parent);
  if (dialog.DoModal() != IDOK) return;
  m_nChosen = 1;
  m_strPath = dialog.GetPathName();
  m_strExtension = dialog.GetFileExt();
}
