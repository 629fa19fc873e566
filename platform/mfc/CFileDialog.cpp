/*
 * Runs a modal file dialog built from a template in memory. The constructor parses the filter
 * string and OnInitDialog fills the controls; from then on FillList shows the entries of
 * m_strFolder that pass m_strPattern. Selecting a file only fills the name field, while a double
 * click and the OK button both end in OnOK, which moves to a folder, changes the pattern, shows a
 * message, or settles m_strPathName and ends the dialog. DoModal then copies the result into
 * m_ofn, and the name getters cut their parts from m_strPathName.
 */
#include "CFileDialog.h"

#include "AfxControls.h"
#include "CWinApp.h"
#include "fileapi.h"

IMPLEMENT_DYNAMIC(CFileDialog, CDialog)

BEGIN_MESSAGE_MAP(CFileDialog, CDialog)
  ON_CBN_SELCHANGE(AFX_IDC_FILE_TYPES, OnTypeChanged)
  ON_LBN_SELCHANGE(AFX_IDC_FILE_LIST, OnListSelected)
  ON_LBN_DBLCLK(AFX_IDC_FILE_LIST, OnListOpened)
END_MESSAGE_MAP()

namespace {
const DLGTEMPLATE& fileDialogTemplate() {
  // Built once on first use and shared by the file dialogs, which is why the captions that depend
  // on opening or saving are set later, in OnInitDialog.
  static const DLGTEMPLATE t = [] {
    DLGTEMPLATE d;
    d.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
    d.cx = 280;
    d.cy = 170;
    d.fontName = "MS Sans Serif";
    d.pointSize = 8;
    auto item = [&d](const char* cls, const char* text, int id, DWORD style, short x, short y, short cx, short cy) {
      AfxAddDialogItem(d, cls, text, id, style, x, y, cx, cy);
    };
    item("Static", "Look in:", -1, SS_LEFT, 7, 7, 40, 8);
    item("Static", "", AFX_IDC_FILE_FOLDER, SS_LEFT | SS_NOPREFIX, 50, 7, 223, 8);
    item("ListBox", "", AFX_IDC_FILE_LIST, LBS_NOTIFY | LBS_SORT | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 7, 20, 266, 90);
    item("Static", "File &name:", -1, SS_LEFT, 7, 118, 50, 8);
    item("Edit", "", AFX_IDC_FILE_NAME, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 60, 116, 150, 12);
    item("Static", "Files of &type:", -1, SS_LEFT, 7, 136, 50, 8);
    // The height of 80 includes the dropped-down list. There is no CBS_SORT, so the entries keep
    // the order of m_filters and a selection index can be used on it directly.
    item("ComboBox", "", AFX_IDC_FILE_TYPES, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 60, 134, 150, 80);
    item("Button", "&Open", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 218, 115, 55, 14);
    item("Button", "Cancel", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 218, 133, 55, 14);
    return d;
  }();
  return t;
}

bool hasWildcard(const CString& text) { return text.FindOneOf("*?") >= 0; }

// Whether a file name matches one of the patterns of "*.dbf;*.txt".
bool matchesPatterns(const CString& name, const CString& patterns) {
  // An empty piece, as after a closing semicolon, matches nothing. In "*.dbf;*.txt" the semicolon
  // is at 5, so the pieces are Mid(0, 5) and Mid(6).
  int start = 0;
  for (;;) {
    int end = patterns.Find(';', start);
    CString pattern = end < 0 ? patterns.Mid(start) : patterns.Mid(start, end - start);
    pattern.TrimLeft();
    pattern.TrimRight();
    if (!pattern.IsEmpty() && win32::matchesWindowsPattern(pattern, name)) return true;
    if (end < 0) return false;
    start = end + 1;
  }
}
}  // namespace

CFileDialog::CFileDialog(BOOL openFileDialog, LPCSTR defaultExt, LPCSTR fileName, DWORD flags, LPCSTR filter, CWnd* parent)
    : CDialog(static_cast<LPCSTR>(nullptr), parent), m_bOpenFileDialog(openFileDialog), m_strDefExt(defaultExt) {
  m_lpDialogTemplate = &fileDialogTemplate();
  m_ofn.lStructSize = sizeof m_ofn;
  m_ofn.Flags = flags;
  m_ofn.lpstrFile = m_szFileName;
  m_ofn.nMaxFile = sizeof m_szFileName;
  m_ofn.lpstrDefExt = defaultExt;
  m_ofn.nFilterIndex = 1;
  if (fileName != nullptr) lstrcpynA(m_szFileName, fileName, sizeof m_szFileName);
  // The framework's filter form: "Name|patterns|Name|patterns||".
  CString rest(filter ? filter : "");
  // Each turn takes one name and its patterns. "Text|*.txt|All|*.*||" gives ("Text", "*.txt") and
  // ("All", "*.*") and leaves "|", whose bar at 0 ends the loop. A last name without a bar after
  // it is dropped, while last patterns without one are kept.
  while (!rest.IsEmpty()) {
    int bar = rest.Find('|');
    if (bar <= 0) break;
    CString name = rest.Left(bar);
    rest = rest.Mid(bar + 1);
    bar = rest.Find('|');
    CString patterns = bar < 0 ? rest : rest.Left(bar);
    rest = bar < 0 ? CString() : rest.Mid(bar + 1);
    m_filters.emplace_back(name, patterns);
  }
}

INT_PTR CFileDialog::DoModal() {
  m_ofn.hwndOwner = m_pParentWnd ? AfxSafeHwnd(m_pParentWnd) : nullptr;
  INT_PTR result = CDialog::DoModal();
  if (result == IDOK) {
    lstrcpynA(m_szFileName, m_strPathName, sizeof m_szFileName);
    if (m_ofn.lpstrFile != nullptr && m_ofn.lpstrFile != m_szFileName) lstrcpynA(m_ofn.lpstrFile, m_strPathName, m_ofn.nMaxFile);
    int slash = std::max(m_strPathName.ReverseFind('\\'), m_strPathName.ReverseFind('/'));
    int dot = m_strPathName.ReverseFind('.');
    // For "C:\data\a.dbf" the slash is at 7 and the dot at 9, which gives the offsets 8 and 10. A
    // dot inside a folder's name does not count; without an extension the second offset is the
    // path's length.
    m_ofn.nFileOffset = static_cast<WORD>(slash + 1);
    m_ofn.nFileExtension = static_cast<WORD>(dot > slash ? dot + 1 : m_strPathName.GetLength());
    // OnInitDialog starts in the current directory when lpstrInitialDir names no folder, so this
    // lets the next dialog open where this one ended.
    if (!(m_ofn.Flags & OFN_NOCHANGEDIR)) ::SetCurrentDirectoryA(m_strFolder);
  }
  return result;
}

CString CFileDialog::JoinPath(const CString& folder, const CString& name) const {
  if (folder.IsEmpty()) return name;
  char last = folder[folder.GetLength() - 1];
  if (last == '\\' || last == '/') return folder + name;
  return folder + (folder.Find('\\') >= 0 ? "\\" : "/") + name;
}

BOOL CFileDialog::IsFolder(const CString& path) const {
  DWORD attributes = ::GetFileAttributesA(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

BOOL CFileDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  if (m_ofn.lpstrTitle != nullptr)
    SetWindowText(m_ofn.lpstrTitle);
  else
    SetWindowText(m_bOpenFileDialog ? "Open" : "Save As");
  SetDlgItemText(IDOK, m_bOpenFileDialog ? "&Open" : "&Save");
  char current[MAX_PATH] = {};
  if (m_ofn.lpstrInitialDir != nullptr && IsFolder(m_ofn.lpstrInitialDir))
    m_strFolder = m_ofn.lpstrInitialDir;
  else if (::GetCurrentDirectoryA(sizeof current, current))
    m_strFolder = current;
  for (const auto& filter : m_filters)
    SendDlgItemMessage(AFX_IDC_FILE_TYPES, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>((LPCSTR)filter.first));
  // nFilterIndex counts from 1, so 2 selects m_filters[1]. Zero or a number past the end selects
  // the first filter.
  int index = m_ofn.nFilterIndex > 0 ? static_cast<int>(m_ofn.nFilterIndex) - 1 : 0;
  if (index >= static_cast<int>(m_filters.size())) index = 0;
  SendDlgItemMessage(AFX_IDC_FILE_TYPES, CB_SETCURSEL, static_cast<WPARAM>(index));
  m_strPattern = m_filters.empty() ? CString("*.*") : m_filters[static_cast<size_t>(index)].second;
  SetDlgItemText(AFX_IDC_FILE_NAME, m_szFileName);
  FillList();
  // The user types a name first: the name field takes the focus, its text selected.
  if (CWnd* name = GetDlgItem(AFX_IDC_FILE_NAME)) {
    GotoDlgCtrl(name);
    // FALSE tells the dialog manager that the focus is already set; after TRUE it would move the
    // focus to the first control that can take it.
    return FALSE;
  }
  return TRUE;
}

void CFileDialog::FillList() {
  SetDlgItemText(AFX_IDC_FILE_FOLDER, m_strFolder);
  SendDlgItemMessage(AFX_IDC_FILE_LIST, LB_RESETCONTENT);
  WIN32_FIND_DATAA found{};
  // The search takes every entry and the filter is applied below, because searching by the pattern
  // itself would hide folders. The entry ".." is kept and shows as "[..]", the way up.
  HANDLE search = ::FindFirstFileA(JoinPath(m_strFolder, "*"), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    CString name = found.cFileName;
    // In a do-while loop, continue goes to the FindNextFileA test, so a skipped entry still moves
    // the search on.
    if (name == ".") continue;
    bool folder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    // Folders are listed as "[name]" so that they sort apart and read as folders.
    if (folder)
      name = "[" + name + "]";
    else if (!matchesPatterns(name, m_strPattern))
      continue;
    SendDlgItemMessage(AFX_IDC_FILE_LIST, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>((LPCSTR)name));
  } while (::FindNextFileA(search, &found));
  ::FindClose(search);
}

void CFileDialog::OnTypeChanged() {
  int index = static_cast<int>(SendDlgItemMessage(AFX_IDC_FILE_TYPES, CB_GETCURSEL));
  if (index >= 0 && index < static_cast<int>(m_filters.size())) {
    m_strPattern = m_filters[static_cast<size_t>(index)].second;
    m_ofn.nFilterIndex = static_cast<DWORD>(index + 1);
  }
  FillList();
}

void CFileDialog::OnListSelected() {
  int index = static_cast<int>(SendDlgItemMessage(AFX_IDC_FILE_LIST, LB_GETCURSEL));
  if (index < 0) return;
  char text[MAX_PATH] = {};
  SendDlgItemMessage(AFX_IDC_FILE_LIST, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
  if (text[0] != '[') SetDlgItemText(AFX_IDC_FILE_NAME, text);
}

void CFileDialog::OnListOpened() {
  int index = static_cast<int>(SendDlgItemMessage(AFX_IDC_FILE_LIST, LB_GETCURSEL));
  if (index < 0) return;
  char text[MAX_PATH] = {};
  SendDlgItemMessage(AFX_IDC_FILE_LIST, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
  CString name = text;
  // "[docs]" has 6 characters, so Mid(1, 4) gives "docs"; OnOK then finds that it is a folder and
  // moves into it.
  if (name.GetLength() > 2 && name[0] == '[') name = name.Mid(1, name.GetLength() - 2);
  SetDlgItemText(AFX_IDC_FILE_NAME, name);
  OnOK();
}

void CFileDialog::OnOK() {
  CString typed;
  GetDlgItemText(AFX_IDC_FILE_NAME, typed);
  typed.TrimLeft();
  typed.TrimRight();
  if (typed.IsEmpty()) return;
  bool absolute = typed[0] == '/' || typed[0] == '\\' || (typed.GetLength() > 1 && typed[1] == ':');
  CString path = absolute ? typed : JoinPath(m_strFolder, typed);
  // Folders are tested before wildcards and the default extension, so "docs" or ".." is opened and
  // not completed to a file name. Taking the full path folds "C:\data\.." into "C:\", so that
  // steps upwards do not pile up in m_strFolder.
  if (IsFolder(path)) {
    char full[MAX_PATH];
    DWORD n = ::GetFullPathNameA(path, sizeof full, full, nullptr);
    m_strFolder = n > 0 && n < sizeof full ? CString(full) : path;
    SetDlgItemText(AFX_IDC_FILE_NAME, "");
    FillList();
    return;
  }
  // A listed name with '?' is a file whose name has characters the program's texts cannot
  // hold (a Windows name never has '?'): it cannot be opened by that name.
  if (typed.Find('?') >= 0 &&
      SendDlgItemMessage(AFX_IDC_FILE_LIST, LB_FINDSTRINGEXACT, WPARAM(-1), reinterpret_cast<LPARAM>((LPCSTR)typed)) >= 0) {
    MessageBox(typed + "\nThis name has characters that cannot be shown in Windows-1252, the program's character set"
                       " ('?' stands for them).\nRename the file with letters of that set to open it.",
               m_bOpenFileDialog ? "Open" : "Save As", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  // A listed name with '?' has been turned away above, so what arrives here is a pattern; it stays
  // in force until another pattern is typed or a type is chosen.
  if (hasWildcard(typed)) {
    m_strPattern = typed;
    SetDlgItemText(AFX_IDC_FILE_NAME, "");
    FillList();
    return;
  }
  int slash = std::max(path.ReverseFind('\\'), path.ReverseFind('/'));
  CString folder = slash >= 0 ? path.Left(slash) : m_strFolder;
  CString name = path.Mid(slash + 1);
  // "notes" becomes "notes.txt" whether the default extension is "txt" or ".txt"; a name with a
  // dot anywhere is left alone. This has to come before the existence test, so that the checks
  // below look at the final name.
  if (name.Find('.') < 0 && !m_strDefExt.IsEmpty()) {
    path += (m_strDefExt[0] == '.' ? "" : ".") + m_strDefExt;
    name = path.Mid(slash + 1);
  }
  bool exists = ::GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
  // OFN_FILEMUSTEXIST alone also brings on the folder test, so a missing folder gets the message
  // about the path and not the one about the file.
  if ((m_ofn.Flags & (OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST)) && !folder.IsEmpty() && !IsFolder(folder)) {
    MessageBox(name + "\nPath does not exist.\nCheck the path and try again.", m_bOpenFileDialog ? "Open" : "Save As",
               MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  if ((m_ofn.Flags & OFN_FILEMUSTEXIST) && !exists) {
    MessageBox(name + "\nFile not found.\nPlease verify the correct file name was given.",
               m_bOpenFileDialog ? "Open" : "Save As", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  if (!m_bOpenFileDialog && exists && (m_ofn.Flags & OFN_OVERWRITEPROMPT)) {
    if (MessageBox(path + " already exists.\nDo you want to replace it?", "Save As", MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
      return;
  }
  char full[MAX_PATH];
  DWORD n = ::GetFullPathNameA(path, sizeof full, full, nullptr);
  m_strPathName = n > 0 && n < sizeof full ? CString(full) : path;
  m_strFolder = folder.IsEmpty() ? m_strFolder : folder;
  lstrcpynA(m_szFileName, m_strPathName, sizeof m_szFileName);
  // The path is stored before this virtual check so that an override can read it with GetPathName;
  // if the override returns TRUE the dialog stays open.
  if (OnFileNameOK()) return;
  EndDialog(IDOK);
}

CString CFileDialog::GetFileName() const {
  int slash = std::max(m_strPathName.ReverseFind('\\'), m_strPathName.ReverseFind('/'));
  return m_strPathName.Mid(slash + 1);
}

CString CFileDialog::GetFileExt() const {
  CString name = GetFileName();
  int dot = name.ReverseFind('.');
  return dot < 0 ? CString() : name.Mid(dot + 1);
}

CString CFileDialog::GetFileTitle() const {
  CString name = GetFileName();
  int dot = name.ReverseFind('.');
  return dot < 0 ? name : name.Left(dot);
}
