/*
 * Shows a list's records in a grid and lets the user jump to a record number or search chosen
 * fields for a text. A caller asks CanBrowse first, sets m_pFile and then opens the dialog;
 * OnInitDialog builds the grid and places the controls. OnFind takes its settings from the search
 * dialog into m_Search, and SearchFrom walks the reader with them, asking MatchRecord about each
 * record and selecting the first match the grid shows. The grid and the searches share the one
 * reader in m_pFile, so a search puts its position back, and both ways of closing make the
 * selected record current again.
 */
#include "Dbmgr_Browse_Dlg.h"

#include <cctype>
#include <cstring>
#include <string>

#include "AbortMsgBox.h"
#include "BrowseGrid_dlg.h"
#include "BrwsSearch.h"
#include "CWaitCursor.h"
#include "FileObject.h"
#include "GoldGoToBox.h"
#include "ListScreenHost.h"
#include "MsgBoxObj.h"
#include "TextFunctions.h"
#include "listmgr_browse.h"
#include "TextKit.h"

namespace {

constexpr int kDbaseClass = 2;
constexpr int kYesNo = 4;
constexpr int kButtonGap = 5;
constexpr int kMargin = 10;
const int kButtonRow[] = {IDC_BROWSE_CLOSE, IDC_BROWSE_GOTO, IDC_BROWSE_FIND, IDC_BROWSE_FIND_NEXT, IDC_BROWSE_HELP};

const char kNoFieldsDefined[] = "Fields have not yet been defined!\nFixed Length files must be formated";
const char kNoRecordsToBrowse[] = "You have no records to browse!\nPlease reset the filter.";
const char kNoMatches[] = "\nNo matches found";
const char kStartOver[] = "\nDo you want to start from the beginning of the file?";
const char kMessageCaption[] = "Message";

// The cast matters: isalnum is undefined for a negative char, which is what characters above 127
// are where char is signed. An underscore or hyphen ends a word here.
bool isWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

}  // namespace

BEGIN_MESSAGE_MAP(Dbmgr_Browse_Dlg, CDialog)
  ON_WM_SIZE()
  ON_WM_HELPINFO()
  ON_BN_CLICKED(IDC_BROWSE_CLOSE, OnCloseButton)
  ON_BN_CLICKED(IDC_BROWSE_GOTO, OnGoTo)
  ON_BN_CLICKED(IDC_BROWSE_FIND, OnFind)
  ON_BN_CLICKED(IDC_BROWSE_FIND_NEXT, OnFindNext)
  ON_BN_CLICKED(IDC_BROWSE_HELP, OnHelpButton)
END_MESSAGE_MAP()

Dbmgr_Browse_Dlg::Dbmgr_Browse_Dlg(CWnd* parent) : CDialog(IDD_DBMGR_BROWSE, parent) { m_Search.Reset(); }

// Defined here and not in the header, because deleting m_pGrid needs the complete BrowseGrid_dlg
// type.
Dbmgr_Browse_Dlg::~Dbmgr_Browse_Dlg() = default;

bool Dbmgr_Browse_Dlg::CanBrowse(FileObject* file) {
  if (!file || file->GetRecordCount() < 1) return false;
  if (file->GetFileClass() != kDbaseClass && !file->AnyFieldMapped()) {
    ::MessageBoxA(nullptr, kNoFieldsDefined, "Browse", MB_OK | MB_ICONSTOP);
    return false;
  }
  // A positive record count does not mean that a record passes the filter, so one read is tried.
  // The second Reset puts the reader back at the start for the dialog.
  file->Reset();
  bool any = file->ReadNext();
  file->Reset();
  if (!any) {
    ::MessageBoxA(nullptr, kNoRecordsToBrowse, "Browse", MB_OK | MB_ICONSTOP);
    return false;
  }
  return true;
}

BOOL Dbmgr_Browse_Dlg::OnInitDialog() {
  CDialog::OnInitDialog();
  ShowWindow(SW_SHOWMAXIMIZED);
  // Set only after the window is maximized, so that the size messages sent until then do not lay
  // out controls whose button size has not been measured. The LayoutControls call below makes up
  // for them.
  m_bInitialized = 1;
  CWnd* close = GetDlgItem(IDC_BROWSE_CLOSE);
  close->GetWindowRect(&m_rcButton);
  ScreenToClient(&m_rcButton);
  SetWindowText((std::string("Browse - ") + (m_pFile && m_pFile->GetFileName() ? m_pFile->GetFileName() : "")).c_str());
  m_pGrid = std::make_unique<BrowseGrid_dlg>(m_pFile);
  m_pGrid->CreateInPlace(this, IDC_BROWSE_GRID);
  CRect client;
  GetClientRect(&client);
  LayoutControls(client.Height(), client.Width());
  close->SetFocus();
  ArmFindNext();
  return FALSE;  // the focus is set
}

void Dbmgr_Browse_Dlg::OnSize(UINT type, int cx, int cy) {
  CDialog::OnSize(type, cx, cy);
  if (type != SIZE_MAXIMIZED) CenterWindow(GetParent());
  if (m_bInitialized) LayoutControls(cy, cx);
}

// Buttons stand in a row at the bottom and the grid fills the space above. With a client height of
// 600 and buttons 75 by 23, the row starts at 600 - 10 - 23 = 567, the buttons at x = 5, 85, 165
// and so on, and the grid ends at 557. The open cell is committed before anything moves.
void Dbmgr_Browse_Dlg::LayoutControls(int clientHeight, int clientWidth) {
  if (m_pGrid && m_pGrid->GetSafeHwnd()) m_pGrid->CommitCurrentCell();
  int width = m_rcButton.Width(), height = m_rcButton.Height();
  int top = clientHeight - kMargin - height;
  int x = kButtonGap;
  for (int id : kButtonRow) {
    if (CWnd* button = GetDlgItem(id)) button->MoveWindow(x, top, width, height);
    x += width + kButtonGap;
  }
  if (!m_pGrid || !m_pGrid->GetSafeHwnd()) return;
  CRect grid;
  m_pGrid->GetWindowRect(&grid);
  ScreenToClient(&grid);
  // The grid keeps its top left corner; a window too small for it gives a size of 0, not a
  // negative one.
  m_pGrid->MoveWindow(grid.left, grid.top, std::max(0, clientWidth - kMargin - grid.left),
                      std::max(0, top - kMargin - grid.top));
}

void Dbmgr_Browse_Dlg::OnCloseButton() {
  if (m_pGrid) m_pGrid->SaveColumnWidths();
  KeepSelectionCurrent();
  EndDialog(IDOK);
}

void Dbmgr_Browse_Dlg::OnCancel() {
  KeepSelectionCurrent();
  CDialog::OnCancel();
}

// Painting walks the reader over every row shown, so the list's current record is wherever the
// last painted row left it; the user's selection is made current again, so that the commands
// that start from the current record (Delete, Recall) start where the user was.
void Dbmgr_Browse_Dlg::KeepSelectionCurrent() {
  if (!m_pFile || !m_pGrid || !m_pGrid->GetSafeHwnd() || m_pGrid->GetCurrentRow() < 1) return;
  m_pFile->ReadRecord(m_pGrid->GetCurrentRecordIndex());
}

void Dbmgr_Browse_Dlg::ArmFindNext() {
  if (CWnd* next = GetDlgItem(IDC_BROWSE_FIND_NEXT)) next->EnableWindow(m_bFindArmed ? TRUE : FALSE);
}

// Go to and find.

void Dbmgr_Browse_Dlg::OnGoTo() {
  if (!m_pFile || !m_pGrid) return;
  GoldGoToBox box(m_pFile->GetRecordCount(), this);
  box.DoModal();
  int32_t number = box.GetChosenRecord();
  if (number < 1) return;
  // The user counts records from 1 and the reader from 0, so entry 7 looks for index 6. A row
  // below 1 means the grid does not show that record, and the selection stays.
  int32_t row = m_pGrid->FindRowOfRecord(number - 1);
  if (row > 0) m_pGrid->SelectCell(row, -1);
}

void Dbmgr_Browse_Dlg::OnFind() {
  BrwsSearch search(m_pFile, this);
  if (search.DoModal() == 1) {
    // Find Next is disarmed first, so it stays disabled unless this search finds something.
    m_bFindArmed = 0;
    m_Search.Reset();
    if (search.LoadSettings(m_Search)) {
      if (m_Search.startFrom == 1) {
        if (!SearchFrom(0, 1)) ShowNotFound();
      } else {
        int32_t start = m_pGrid->GetCurrentRecordIndex();
        if (!SearchFrom(start, 1)) {
          // A search that began at record 0 has covered the whole file, so the offer to start over
          // is left out.
          if (start == 0) ShowNotFound();
          else SearchFromStartAfterQuestion();
        }
      }
    }
  }
  ArmFindNext();
}

void Dbmgr_Browse_Dlg::OnFindNext() {
  if (!m_bFindArmed) return;
  // Starts one record past the selection, or the same match would be found again. Passing 0 leaves
  // the armed flag as it is, so Find Next stays usable after a miss.
  if (!SearchFrom(m_pGrid->GetCurrentRecordIndex() + 1, 0)) SearchFromStartAfterQuestion();
  ArmFindNext();
}

bool Dbmgr_Browse_Dlg::AskStartOver() {
  return ShowMsgBox((std::string(kNoMatches) + kStartOver).c_str(), kYesNo, kMessageCaption) == 1;
}

void Dbmgr_Browse_Dlg::SearchFromStartAfterQuestion() {
  if (AskStartOver() && !SearchFrom(0, 1)) ShowNotFound();
}

// The start record is tested as the reader tests every other one (range, skip-deleted setting,
// filter), and a match counts only when the grid shows its record.
bool Dbmgr_Browse_Dlg::SearchFrom(int32_t start, uint8_t arm) {
  if (!m_pFile || !m_pGrid || start < 0) return false;
  // A negative index means no record is current; restore then rewinds instead of reading.
  int32_t remembered = m_pFile->GetCurrentIndex();
  auto restore = [&] {
    if (remembered >= 0) m_pFile->ReadRecord(remembered);
    else m_pFile->Reset();
  };
  // ReadNext moves on before it reads, so the reader is put one record before the start: for start
  // 5 record 4 is read, and the loop begins with 5.
  bool positioned = start == 0 ? (m_pFile->Reset(), true) : m_pFile->ReadRecord(start - 1);
  if (!positioned) {
    restore();
    return false;
  }
  CWaitCursor wait;
  while (m_pFile->ReadNext()) {
    int32_t field = -1;
    if (!MatchRecord(field)) continue;
    int32_t index = m_pFile->GetCurrentIndex();
    int32_t row = m_pGrid->FindRowOfRecord(index);
    if (row <= 0) continue;
    restore();
    m_pGrid->SelectCell(row, field);
    if (arm) m_bFindArmed = 1;
    return true;
  }
  restore();
  return false;
}

// Tries the chosen fields in their stored order; the first one that matches decides which column
// gets selected. The list ends at its count or at an id of -1, whichever comes first.
bool Dbmgr_Browse_Dlg::MatchRecord(int32_t& matchedId) {
  matchedId = -1;
  int count = std::min<int>(m_Search.fieldCount, BrowseSearchRecord::kMaxFields);
  for (int i = 0; i < count; ++i) {
    int32_t id = m_Search.fieldIds[i];
    if (id == -1) break;
    if (!m_pFile->IsFieldMapped(id)) continue;
    char value[257] = {};
    m_pFile->GetMappedField(id, value);
    textkit::TrimSpaces(value);
    if (MatchValue(value)) {
      matchedId = id;
      return true;
    }
  }
  return false;
}

// Mode 1 wants the value to begin with the text, mode 2 to equal it once blanks are collapsed, and
// any other mode to contain it. In mode 1 "Main" matches "Mainz", but not with the whole word
// option, since 'z' continues the word; "Main St" passes both ways. Upper-casing works on local
// copies, so m_Search.text keeps the user's spelling for the messages.
bool Dbmgr_Browse_Dlg::MatchValue(const char* fieldValue) const {
  char value[257] = {};
  char needle[BrowseSearchRecord::kTextSize + 1] = {};
  std::strncpy(value, fieldValue, 256);
  std::strncpy(needle, m_Search.text, BrowseSearchRecord::kTextSize);
  if (m_Search.caseSensitive != 1) {
    ::CharUpperA(value);
    ::CharUpperA(needle);
  }
  const size_t length = std::strlen(needle);
  switch (m_Search.matchMode) {
    case 1:
      if (length > std::strlen(value) || std::strncmp(value, needle, length) != 0) return false;
      return !m_Search.wholeWord || !isWordCharacter(value[length]);
    case 2:
      CollapseBlanks(value);
      return std::strcmp(value, needle) == 0;
    default:
      return length <= std::strlen(value) && ContainsText(value, needle, m_Search.wholeWord != 0);
  }
}

// With whole words, a hit inside a longer word is passed over and the search goes on behind it:
// "art" in "party art" is refused at position 1 and accepted at 6. An empty text advances one
// character at a time, and the check for the terminator keeps it from stepping past the end.
bool Dbmgr_Browse_Dlg::ContainsText(const char* value, const char* text, bool wholeWord) {
  const size_t length = std::strlen(text);
  for (const char* at = std::strstr(value, text); at; at = std::strstr(at + std::max<size_t>(length, 1), text)) {
    if (!wholeWord) return true;
    bool startsWord = at == value || !isWordCharacter(at[-1]);
    if (startsWord && !isWordCharacter(at[length])) return true;
    if (*at == 0) break;
  }
  return false;
}

void Dbmgr_Browse_Dlg::ShowNotFound() {
  ShowAbortMsg((std::string("\n\nCannot find '") + m_Search.text + "'").c_str(), kMessageCaption);
}

// Help.

// The help host is the installation's, as for every other help page of the program.
void Dbmgr_Browse_Dlg::ShowHelpPage() { OpenHelpPage("dBBrowse"); }

void Dbmgr_Browse_Dlg::OnHelpButton() { ShowHelpPage(); }

BOOL Dbmgr_Browse_Dlg::OnHelpInfo(HELPINFO* info) {
  ShowHelpPage();
  return CDialog::OnHelpInfo(info);
}
