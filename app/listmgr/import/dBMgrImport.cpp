/*
 * Lets the user choose a file and its type, then passes the import to one of two progress screens.
 * ReadFileType turns the combo box selection into m_nFileType, which decides the dialog's filter,
 * the probe's verdict and the text reader used. After OK the path is checked and the file is
 * opened once as a list: if its kind suits the type, StartListImport takes over, otherwise
 * ImportText opens a text reader, gives it the list's field data and hands it on. The document's
 * list object supplies that field data, so OK does nothing without one.
 */
#include "dBMgrImport.h"

#include "afxdlgs.h"

#include <sys/stat.h>
#include <strings.h>

#include <cstring>
#include <memory>

#include "AbortMsgBox.h"
#include "DelimetedObject.h"
#include "ExportImportScreens.h"
#include "FileObject.h"
#include "FixedObject.h"
#include "ListDocument.h"
#include "ListScreenFlow.h"
#include "ListScreenHost.h"
#include "dBExportImportProc.h"
#include "dBMgr_Import_Proc.h"
#include "listmgr_export.h"

IMPLEMENT_DYNCREATE(dBMgrImport, CKR8ItemView)

BEGIN_MESSAGE_MAP(dBMgrImport, CKR8ItemView)
  ON_BN_CLICKED(IDC_IMPORT_SELECT, SelectFile)
  ON_CBN_CLOSEUP(IDC_IMPORT_TYPE, OnTypeCloseUp)
  ON_BN_CLICKED(IDC_IMPORT_OK, OnOK)
  ON_BN_CLICKED(IDC_IMPORT_CANCEL, OnCancelButton)
  ON_COMMAND(IDCANCEL, OnCancelButton)
  ON_WM_HELPINFO()
END_MESSAGE_MAP()

namespace {

struct ImportType {
  const char* entry;
  const char* mask;
  const char* filter;  // the dialog's filter entry
};
// The rows stand in the order of the FileType values, because m_nFileType and the combo box
// selection both index this table. A new type needs its enum value, its row here and kTypeCount
// changed together.
const ImportType kTypes[] = {
    {"dBase (DBF)", "*.DBF", "dBase (*.dbf)|*.dbf|"},
    {"Comma Delimited", "*.CSV", "Comma Delimited (*.csv)|*.csv|"},
    {"Tab Delimited", "*.TAB", "Tab Delimited (*.tab)|*.tab|"},
    {"Fixed Length File", "*.TXT", "Fixed Length (*.txt)|*.txt|"},
};
constexpr int16_t kTypeCount = 4;

const char kNeedName[] = "\nNeed a filename for import.\nPlease enter a filename.";
const char kNotFound[] = "\nSpecified file does not exist.\nPlease re-enter a valid filename.";
const char kCannotOpenList[] = "\n\nCan't open import file.";
const char kCannotOpenText[] = "\n\nCan't open import file";

// Only a regular file counts, so a directory is reported as not found, and so is a mask such as
// "*.CSV" left in the path box, unless a file really has that name.
bool FileExists(const char* path) {
  struct stat info;
  return ::stat(path, &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

dBMgrImport::dBMgrImport() : CKR8ItemView(IDD_IMPORT_OPTIONS) { EnsureExportImportResources(); }

bool dBMgrImport::IsFileMask(const char* text) {
  for (const ImportType& type : kTypes)
    if (text && strcasecmp(text, type.mask) == 0) return true;
  return false;
}

// Rotates the table so that the given type comes first: type 2 gives Tab, Fixed, dBase, Comma and
// then All Files. SelectFile undoes the same rotation, so the two must change together.
CString dBMgrImport::FilterFor(int16_t type) {
  CString filter;
  for (int16_t i = 0; i < kTypeCount; ++i) filter += kTypes[(type + i) % kTypeCount].filter;
  return filter + "All Files (*.*)|*.*||";
}

// The default branch serves kDbase and accepts subtypes 1 to 10 and 20 to 23. A probe that opens
// the file with a subtype outside the chosen type's set sends it to the text readers.
bool dBMgrImport::SubtypeSuitsType(int32_t subtype, int16_t type) {
  switch (type) {
    case kComma: return subtype == 14;
    case kTab: return subtype == 15;
    case kFixed: return subtype == 12 || subtype == 13;
    default: return (subtype >= 1 && subtype <= 10) || (subtype >= 20 && subtype <= 23);  // tables
  }
}

void dBMgrImport::OnInitialUpdate() {
  CKR8ItemView::OnInitialUpdate();
  auto* doc = ListDocument::Of(this);
  m_pFile = doc ? doc->GetFileObject() : nullptr;
  // The entries go in by table order because ReadFileType takes the selected position as the type
  // itself; the box has to keep that order.
  for (const ImportType& type : kTypes) SendDlgItemMessage(IDC_IMPORT_TYPE, CB_ADDSTRING, 0, LPARAM(type.entry));
  SendDlgItemMessage(IDC_IMPORT_TYPE, CB_SETCURSEL, 0);
  m_nFileType = kDbase;
  SetDlgItemText(IDC_IMPORT_PATH, kTypes[0].mask);
  if (doc) doc->SetListTitle("Import Records Options - ", true);
}

void dBMgrImport::OnActivateView(BOOL activate, CView* activated, CView* deactivated) {
  CKR8ItemView::OnActivateView(activate, activated, deactivated);
  if (activate && TakeCloseRequest(this)) OnCancelButton();
}

// With nothing selected the combo box answers a negative index, which falls back to dBase. The
// copy stops one byte short of the buffer, so the zero that m_szMask was initialized with stays at
// its end.
void dBMgrImport::ReadFileType() {
  int selected = int(SendDlgItemMessage(IDC_IMPORT_TYPE, CB_GETCURSEL));
  m_nFileType = selected >= 0 && selected < kTypeCount ? int16_t(selected) : int16_t(kDbase);
  std::strncpy(m_szMask, kTypes[m_nFileType].mask, sizeof m_szMask - 1);
}

void dBMgrImport::OnTypeCloseUp() {
  ReadFileType();
  char text[256] = {};
  GetDlgItemText(IDC_IMPORT_PATH, text, sizeof text);
  // The path box follows the type only while it still holds a mask; a path the user has typed or
  // picked is kept.
  if (IsFileMask(text)) SetDlgItemText(IDC_IMPORT_PATH, m_szMask);
}

void dBMgrImport::SelectFile() {
  ReadFileType();
  // Skipping the two characters "*." leaves the bare extension, such as "CSV", which the dialog
  // adds to a name typed without one.
  CFileDialog dialog(TRUE, m_szMask + 2, nullptr,
                     OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NONETWORKBUTTON | OFN_LONGNAMES,
                     FilterFor(m_nFileType), this);
  if (dialog.DoModal() != IDOK) return;
  SetDlgItemText(IDC_IMPORT_PATH, dialog.GetPathName());
  // The dialog counts its filters from 1, and they were rotated by FilterFor. With Tab (2) as the
  // type, picking the third entry gives chosen = 2 and (2 + 2) % 4 = 0, which is dBase. All Files
  // gives chosen = 4, fails the range test and leaves the type as it was.
  int chosen = int(dialog.m_ofn.nFilterIndex) - 1;
  if (chosen >= 0 && chosen < kTypeCount) {
    m_nFileType = int16_t((m_nFileType + chosen) % kTypeCount);
    SendDlgItemMessage(IDC_IMPORT_TYPE, CB_SETCURSEL, WPARAM(m_nFileType));
    ReadFileType();
  }
}

bool dBMgrImport::ValidateFile() {
  // The path is read afresh at each OK, so an edit made after the file dialog counts. Both
  // failures put the focus back into the path box and leave the screen open for another try.
  std::memset(m_szPath, 0, sizeof m_szPath);
  GetDlgItemText(IDC_IMPORT_PATH, m_szPath, sizeof m_szPath);
  if (m_szPath[0] == 0) {
    ShowAbortMsg(kNeedName, "File Name Warning");
    GetDlgItem(IDC_IMPORT_PATH)->SetFocus();
    return false;
  }
  if (!FileExists(m_szPath)) {
    ShowAbortMsg(kNotFound, "File Not Found");
    GetDlgItem(IDC_IMPORT_PATH)->SetFocus();
    return false;
  }
  return true;
}

void dBMgrImport::OnOK() {
  if (!m_pFile || !ValidateFile()) return;
  ReadFileType();
  bool asList = false;
  {
    // The probe has its own scope and is closed before either import opens the same path. A file
    // that does not open as a list is no error here: asList stays false and the text route is
    // tried.
    FileObject probe;
    if (probe.Open(m_szPath)) {
      asList = SubtypeSuitsType(probe.GetFileSubtype(), m_nFileType);
      probe.Close();
    }
  }
  if (asList)
    StartListImport();
  else
    ImportText();
}

void dBMgrImport::StartListImport() {
  auto* progress = dynamic_cast<dBExportImportProc*>(CreateListScreen(this, RUNTIME_CLASS(dBExportImportProc)));
  if (!progress) return;
  progress->SetupImport(m_szPath, m_nFileType);
  ShowListScreen(this, progress);
}

void dBMgrImport::ImportText() {
  switch (m_nFileType) {
    case kComma:
    case kTab: ImportDelimited(); break;
    case kFixed: ImportFixed(); break;
    // Reached for the dBase type when the probe did not find a suitable table, as there is no text
    // reader to fall back on.
    default: ShowAbortMsg(kCannotOpenList, "Message");
  }
}

void dBMgrImport::ImportDelimited() {
  auto text = std::make_unique<DelimetedObject>();
  text->SetDelimiter(m_nFileType == kComma ? ',' : '\t');
  // OpenRead must be compared with 1: out of memory is reported as -5, which a plain truth test
  // would take for success.
  if (text->OpenRead(m_szPath) != 1) {
    ShowAbortMsg(kCannotOpenText, "Message");
    return;
  }
  // The slots exist already after OpenRead, so only those that have a list field at the same
  // position are filled in. Surplus columns of the file keep their slots without a name or type.
  for (int16_t i = 0; i < text->GetFieldCount() && i < m_pFile->GetFieldCount(); ++i) {
    text->SetFieldWidth(i, uint16_t(m_pFile->GetFieldLength(i)));
    text->SetFieldName(i, m_pFile->GetFieldName(i));
    text->SetFieldType(i, m_pFile->GetFieldType(i));
  }
  StartTextImport(text.release());
}

void dBMgrImport::ImportFixed() {
  auto text = std::make_unique<FixedObject>();
  if (text->OpenRead(m_szPath) != 1) {
    ShowAbortMsg(kCannotOpenText, "Message");
    return;
  }
  // The line estimate is worked out once and kept, so the progress screen's later call gets the
  // number found here, before any record is read.
  text->GetRecordCount();
  // A fixed-length file does not say where its fields end. The table therefore gets one slot for
  // each list field, and the list's field lengths become the widths by which lines are cut.
  text->AllocFields(m_pFile->GetFieldCount());
  for (int16_t i = 0; i < m_pFile->GetFieldCount(); ++i) {
    text->SetFieldWidth(i, uint16_t(m_pFile->GetFieldLength(i)));
    text->SetFieldName(i, m_pFile->GetFieldName(i));
    text->SetFieldType(i, m_pFile->GetFieldType(i));
  }
  StartTextImport(text.release());
}

void dBMgrImport::StartTextImport(TextFileObj* textFile) {
  // Takes ownership at once, so the reader is freed if the progress screen cannot be created. It
  // is released only in the call that hands it to the screen.
  std::unique_ptr<TextFileObj> owned(textFile);
  auto* progress = dynamic_cast<dBMgr_Import_Proc*>(CreateListScreen(this, RUNTIME_CLASS(dBMgr_Import_Proc)));
  if (!progress) return;
  progress->SetTextFile(owned.release());
  ShowListScreen(this, progress);
}

void dBMgrImport::OnCancelButton() {
  if (auto* doc = ListDocument::Of(this)) doc->SetListTitle("", true);
  ReturnToListOrFinish(this, false);
}

BOOL dBMgrImport::OnHelpInfo(HELPINFO*) {
  OpenHelpPage("dBImport");
  return TRUE;
}
