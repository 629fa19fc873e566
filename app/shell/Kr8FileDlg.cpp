#include "Kr8FileDlg.h"

#include "FileObject.h"

namespace {
struct ClassExtension {
  int32_t fileClass;
  const char* extension;
};
const ClassExtension kClassExtensions[] = {
    {FileObject::kDbaseClass, ".dbf"},
    {FileObject::kDelimitedClass, ".dbf"},
    {FileObject::kFixedPlainClass, ".txt"},
    {FileObject::kFixedLinesClass, ".txt"},
};

// Where the extension of a path's last component starts, or -1 when it has none.
int extensionStart(const CString& path) {
  int slash = std::max(path.ReverseFind('\\'), path.ReverseFind('/'));
  int dot = path.ReverseFind('.');
  return dot > slash ? dot : -1;
}
}  // namespace

Kr8FileDlg::Kr8FileDlg(BOOL openDialog, FileObject* file, LPCSTR defaultExtension, LPCSTR fileName, DWORD flags,
                       LPCSTR filter, CWnd* parent)
    : CFileDialog(openDialog, nullptr, fileName, flags, filter, parent),
      m_pFileObject(file),
      m_strListExtension(defaultExtension),
      m_bOpen(openDialog) {}

CString Kr8FileDlg::ListExtension(FileObject* file, LPCSTR defaultExtension) {
  if (defaultExtension != nullptr && *defaultExtension != '\0')
    return defaultExtension[0] == '.' ? CString(defaultExtension) : "." + CString(defaultExtension);
  if (file == nullptr) return CString();
  int32_t fileClass = file->GetFileClass();
  for (const ClassExtension& entry : kClassExtensions)
    if (entry.fileClass == fileClass) return entry.extension;
  return CString();
}

CString Kr8FileDlg::WithListExtension(const CString& path, FileObject* file, LPCSTR defaultExtension) {
  CString extension = ListExtension(file, defaultExtension);
  if (extension.IsEmpty()) return CString();
  int start = extensionStart(path);
  return (start < 0 ? path : path.Left(start)) + extension;
}

BOOL Kr8FileDlg::OnFileNameOK() {
  if (m_bOpen) return CFileDialog::OnFileNameOK();
  CString path = GetPathName();
  if (path.GetLength() > kMaxPath) {
    CString message;
    message.Format("File name's length can not be greater than %d", kMaxPath);
    AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
    return TRUE;
  }
  if (GetFileTitle().IsEmpty()) return TRUE;
  LPCSTR defaultExtension = m_strListExtension.IsEmpty() ? nullptr : static_cast<LPCSTR>(m_strListExtension);
  // The file that will be written is the one PromptForListFile returns: the typed name with
  // the list's extension in place of any other, so that is the one asked about.
  CString written = WithListExtension(path, m_pFileObject, defaultExtension);
  if (written.IsEmpty()) {
    if (extensionStart(path) < 0) return TRUE;
    written = path;
  }
  if (::GetFileAttributesA(written) != INVALID_FILE_ATTRIBUTES) {
    CString question = written + " already exists.\nDo you want to replace it?";
    if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES) return TRUE;
  }
  return CFileDialog::OnFileNameOK();
}

CString PromptForListFile(BOOL openDialog, FileObject* file, LPCSTR defaultExtension, LPCSTR fileName, DWORD flags,
                          LPCSTR filter, CWnd* parent) {
  if (openDialog) return CString();
  Kr8FileDlg dialog(FALSE, file, defaultExtension, fileName, flags, filter, parent);
  if (dialog.DoModal() != IDOK) return CString();
  return Kr8FileDlg::WithListExtension(dialog.GetPathName(), file, defaultExtension);
}
