/*
 * Lets the user choose which fields and records of the open list to export, and starts the export.
 * Two list boxes split the list's fields between available and selected, and every entry carries
 * its field index as item data, which later steps use instead of the shown name. Saving runs in a
 * fixed order: read the controls into the options record, validate it, ask for the output file,
 * build the field descriptors, then hand all of it to the progress screen. Going to the filter
 * builder writes the options and field names to the list's settings instead, and the screen
 * restores them when it is opened again without a fresh start.
 */
#include "ExportNthRecordOption.h"

#include "afxdlgs.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ExportImportScreens.h"
#include "FileObject.h"
#include "ListDocument.h"
#include "ListScreenFlow.h"
#include "ListScreenHost.h"
#include "RecordFilter.h"
#include "dBExportImportProc.h"
#include "dBaseNewFilters.h"
#include "listmgr_export.h"

// Lets CreateListScreen build the screen from its RUNTIME_CLASS, with no constructor arguments;
// what the screen has to know is set on it afterwards.
IMPLEMENT_DYNCREATE(ExportNthRecordOption, CKR8ItemView)

BEGIN_MESSAGE_MAP(ExportNthRecordOption, CKR8ItemView)
  ON_BN_CLICKED(IDC_EXPORT_ADD, AddField)
  ON_LBN_DBLCLK(IDC_EXPORT_AVAILABLE, AddField)
  ON_BN_CLICKED(IDC_EXPORT_REMOVE, RemoveField)
  ON_LBN_DBLCLK(IDC_EXPORT_SELECTED, RemoveField)
  ON_BN_CLICKED(IDC_EXPORT_ADD_ALL, AddAll)
  ON_BN_CLICKED(IDC_EXPORT_REMOVE_ALL, RemoveAll)
  ON_BN_CLICKED(IDC_EXPORT_ALL, OnSelectAll)
  ON_BN_CLICKED(IDC_EXPORT_EVERY, OnSelectEvery)
  ON_BN_CLICKED(IDC_EXPORT_RANDOM, OnSelectRandom)
  ON_BN_CLICKED(IDC_EXPORT_WALK_SEQUENCE, OnSelectWalkSequence)
  ON_EN_CHANGE(IDC_EXPORT_EVERY_N, OnEveryChanged)
  ON_BN_CLICKED(IDC_EXPORT_SAVE, OnSave)
  ON_BN_CLICKED(IDC_EXPORT_FILTER, OnFilter)
  ON_BN_CLICKED(IDC_EXPORT_CANCEL, OnCancelButton)
  ON_COMMAND(IDCANCEL, OnCancelButton)
  ON_BN_CLICKED(IDC_EXPORT_HELP, OnHelp)
  ON_WM_HELPINFO()
  ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

namespace {

// The radio of each selection, and which edit it enables.
struct SelectionControl {
  int32_t selection;
  int radio;
  bool everyEdit, randomEdit;
};
// SetSelection walks this table, so a further selection needs a row here as well as its own case
// in Validate if it has conditions.
const SelectionControl kSelections[] = {
    {kSelectAll, IDC_EXPORT_ALL, false, false},
    {kSelectEveryNth, IDC_EXPORT_EVERY, true, false},
    {kSelectRandom, IDC_EXPORT_RANDOM, false, true},
    {kSelectWalkSequence, IDC_EXPORT_WALK_SEQUENCE, false, false},
};

// Field numbers that Validate asks the list about; the walk-sequence order needs all three mapped.
constexpr int32_t kZipField = 7, kRouteField = 8, kWalkField = 54;
// The file class that Validate refuses for selections that read by record number.
constexpr int32_t kDelimitedClass = 5;

// The order of the pairs has to match ExportFileType, because SelectFile takes the file type from
// the position of the chosen filter.
const char kFilter[] =
    "dBase (*.dbf)|*.dbf|Comma Delimited (*.csv)|*.csv|Tab Delimited (*.tab)|*.tab|Fixed Length (*.txt)|*.txt|All "
    "Files (*.*)|*.*||";
const char kNoField[] = "NO field has been selected for exporting";
const char kNoEvery[] = "With every %lith, NO record can be exported.";
const char kNoRandom[] = "Number of random can NOT be 0.";
const char kRandomLowered[] = "Maximum of %li records can be exported.";
const char kNoWalkSequence[] =
    "In order export the file in Walk Sequence Order: \n\tZIP code, CRRT, and Walk Sequence fields need to be "
    "formatted.";
const char kNotByIndex[] =
    "Random records and the Walk Sequence Order need a list that can be read by record number;\nthis list can "
    "only be read from its start.";
const char kNoExtension[] =
    "With All Files (*.*) the file name must end in .dbf, .csv, .tab or .txt,\nwhich chooses the format.";

}  // namespace

// The templates are registered here too, for a screen created by its runtime class without the
// openers; a repeated registration does nothing.
ExportNthRecordOption::ExportNthRecordOption() : CKR8ItemView(IDD_EXPORT_NTH_OPTIONS) { EnsureExportImportResources(); }

ExportNthRecordOption::~ExportNthRecordOption() = default;

// Reads at most 15 characters and stops at the first one that is not part of a number: "12abc"
// gives 12, and empty or null text gives 0. A minus sign is accepted, so callers have to check the
// range.
int32_t ExportNthRecordOption::DecimalValue(const char* text) {
  char first[16] = {};
  if (text) std::strncpy(first, text, 15);
  return int32_t(std::strtol(first, nullptr, 10));
}

// Names are cut to 11 characters in the boxes, in the saved name stream and in the descriptors
// alike, so that a saved name can be compared with a shown one. Null becomes an empty name.
std::string ExportNthRecordOption::ScreenName(const char* name) { return std::string(name ? name : "").substr(0, 11); }

CListBox& ExportNthRecordOption::Available() { return m_available; }
CListBox& ExportNthRecordOption::Selected() { return m_selected; }

void ExportNthRecordOption::ShowMessage(const char* text) { MessageBox(text, "Export", MB_OK); }

// An index of -1 appends, so the item data must go to the position InsertString returns and not to
// the index passed in.
void ExportNthRecordOption::InsertField(CListBox& box, int index, int16_t field) {
  int at = box.InsertString(index, ScreenName(m_pFile->GetFieldName(field)).c_str());
  box.SetItemData(at, DWORD_PTR(field));
}

void ExportNthRecordOption::FillAvailable() {
  Available().ResetContent();
  // Without an open file the field count is 0, so the loop never touches the null file pointer.
  for (int16_t f = 0; f < m_nFieldCount; ++f) InsertField(Available(), -1, f);
}

void ExportNthRecordOption::OnInitialUpdate() {
  auto* doc = ListDocument::Of(this);
  if (doc) doc->SetListTitle("Export Records Options - ", true);
  CKR8ItemView::OnInitialUpdate();
  // The boxes are attached to their controls before either branch below fills them.
  m_available.SubclassDlgItem(IDC_EXPORT_AVAILABLE, this);
  m_selected.SubclassDlgItem(IDC_EXPORT_SELECTED, this);
  m_pFile = doc ? doc->GetFileObject() : nullptr;
  m_nFieldCount = m_pFile ? m_pFile->GetFieldCount() : 0;
  if (auto* filter = m_pFile ? dynamic_cast<RecordFilter*>(m_pFile->GetFilter()) : nullptr)
    filter->ShowState(this, IDC_FILTER_STATE);
  // Saved options live in the list's settings, so without a file there is nothing to restore and
  // the screen starts fresh.
  if (m_bFreshStart || !m_pFile) {
    SetSelection(kSelectAll);
    FillAvailable();
  } else {
    RestoreOptions();
  }
  if (!doc || !doc->HasWalkSequence()) GetDlgItem(IDC_EXPORT_WALK_SEQUENCE)->EnableWindow(FALSE);
}

// Sets each radio explicitly, then takes the state of both edits from the matching row. A value
// without a row would clear every radio and leave the edits as they were, so RestoreOptions checks
// its range first.
void ExportNthRecordOption::SetSelection(int32_t selection) {
  m_nSelection = selection;
  for (const SelectionControl& c : kSelections) {
    CheckDlgButton(c.radio, c.selection == selection ? BST_CHECKED : BST_UNCHECKED);
    if (c.selection != selection) continue;
    GetDlgItem(IDC_EXPORT_EVERY_N)->EnableWindow(c.everyEdit);
    GetDlgItem(IDC_EXPORT_RANDOM_COUNT)->EnableWindow(c.randomEdit);
  }
}

void ExportNthRecordOption::RestoreOptions() {
  // A record that cannot be read starts the screen fresh.
  ExportNthOptions stored{};
  if (!ReadOptionStream(m_pFile, &stored)) stored = ExportNthOptions{};
  m_options = stored;
  char number[16];
  // Zero stands for an edit that was empty or held no number, so the edit is left blank instead of
  // showing 0.
  if (m_options.n != 0) {
    std::snprintf(number, sizeof number, "%ld", long(m_options.n));
    SetDlgItemText(IDC_EXPORT_EVERY_N, number);
  }
  if (m_options.randomCount != 0) {
    std::snprintf(number, sizeof number, "%ld", long(m_options.randomCount));
    SetDlgItemText(IDC_EXPORT_RANDOM_COUNT, number);
  }
  bool known = m_options.selection >= kSelectAll && m_options.selection <= kSelectWalkSequence;
  SetSelection(known ? int32_t(m_options.selection) : int32_t(kSelectAll));
  std::vector<std::string> names;
  // The stored count says how many names to read. With no names, or unreadable ones, every field
  // goes back to the available box while the restored selection and numbers stay.
  if (m_options.fieldCount < 1 || !ReadNameStream(m_pFile, names, m_options.fieldCount)) {
    FillAvailable();
    return;
  }
  Available().ResetContent();
  Selected().ResetContent();
  // Walking the list's own fields, not the saved names, puts each field in exactly one box and
  // drops a saved name the list no longer has.
  for (int16_t f = 0; f < m_nFieldCount; ++f) {
    std::string name = ScreenName(m_pFile->GetFieldName(f));
    bool chosen = false;
    for (const std::string& saved : names) chosen = chosen || saved == name;
    InsertField(chosen ? Selected() : Available(), -1, f);
  }
}

void ExportNthRecordOption::OnActivateView(BOOL activate, CView* activated, CView* deactivated) {
  CKR8ItemView::OnActivateView(activate, activated, deactivated);
  // A pending close request is handled like the Cancel button, so the title is cleared and the way
  // back to the finish screen is kept.
  if (activate && TakeCloseRequest(this)) OnCancelButton();
}

void ExportNthRecordOption::PickSelection(int radio, int32_t selection) {
  if (IsDlgButtonChecked(radio)) SetSelection(selection);
  GetDlgItem(radio)->SetFocus();
}

void ExportNthRecordOption::OnSelectAll() { PickSelection(IDC_EXPORT_ALL, kSelectAll); }
void ExportNthRecordOption::OnSelectEvery() { PickSelection(IDC_EXPORT_EVERY, kSelectEveryNth); }
void ExportNthRecordOption::OnSelectRandom() { PickSelection(IDC_EXPORT_RANDOM, kSelectRandom); }
void ExportNthRecordOption::OnSelectWalkSequence() { PickSelection(IDC_EXPORT_WALK_SEQUENCE, kSelectWalkSequence); }

void ExportNthRecordOption::OnEveryChanged() {
  CString text;
  GetDlgItemText(IDC_EXPORT_EVERY_N, text);
  // The ending follows the typing: 22 shows "nd record", and an empty edit reads as 0 and shows
  // nothing.
  SetDlgItemText(IDC_EXPORT_SUFFIX, OrdinalSuffix(DecimalValue(text)));
}

void ExportNthRecordOption::AddField() {
  int from = Available().GetCurSel();
  if (from == LB_ERR) return;
  // The field index must be read before the entry is deleted, as the item data goes with it.
  auto field = int16_t(Available().GetItemData(from));
  Available().DeleteString(from);
  int after = Selected().GetCurSel();
  // The field goes below the current selected entry and becomes current itself, so repeated adds
  // keep their order: with entry 2 current, the next ones land at 3 and 4. With no current entry
  // it goes to the top.
  int at = after == LB_ERR ? 0 : after + 1;
  InsertField(Selected(), at, field);
  Selected().SetCurSel(at);
  int left = Available().GetCount();
  // Highlights the entry that moved up into the gap, or the new last one: taking entry 4 of five
  // leaves four and highlights 3.
  if (left > 0) Available().SetCurSel(from < left ? from : left - 1);
}

void ExportNthRecordOption::RemoveField() {
  int from = Selected().GetCurSel();
  if (from == LB_ERR) return;
  auto field = int16_t(Selected().GetItemData(from));
  Selected().DeleteString(from);
  // Puts the field back in list order, before the first entry with a higher index, or at the end
  // if there is none. With fields 0, 2 and 5 available, field 3 goes in at position 2.
  int at = Available().GetCount();
  for (int i = 0; i < Available().GetCount(); ++i) {
    if (int16_t(Available().GetItemData(i)) > field) {
      at = i;
      break;
    }
  }
  InsertField(Available(), at, field);
  Available().SetCurSel(at);
}

void ExportNthRecordOption::AddAll() {
  if (Available().GetCurSel() == LB_ERR) return;
  Available().ResetContent();
  Selected().ResetContent();
  // Both boxes are rebuilt from the list, so an order the user had arranged in the selected box
  // gives way to the list's field order.
  for (int16_t f = 0; f < m_nFieldCount; ++f) InsertField(Selected(), -1, f);
}

void ExportNthRecordOption::RemoveAll() {
  if (Selected().GetCurSel() == LB_ERR) return;
  Selected().ResetContent();
  FillAvailable();
}

void ExportNthRecordOption::ReadOptions() {
  // Starting from a zeroed record clears the path and file type of an earlier try, so SelectFile
  // has to run after this. Its copy of the path also relies on the zeros for the terminator.
  m_options = ExportNthOptions{};
  m_options.selection = int16_t(m_nSelection);
  m_options.fieldCount = int16_t(Selected().GetCount());
  CString text;
  GetDlgItemText(IDC_EXPORT_EVERY_N, text);
  m_options.n = DecimalValue(text);
  GetDlgItemText(IDC_EXPORT_RANDOM_COUNT, text);
  m_options.randomCount = DecimalValue(text);
}

// Checks the selection against the list and tells the user why it is refused. ReadOptions must
// have run, since the numbers come from m_options. A random count above the list's size is lowered
// there, with a message, and accepted.
bool ExportNthRecordOption::Validate() {
  int32_t total = m_pFile->GetRecordCount();
  char text[160];
  bool byIndexOnly = m_nSelection == kSelectRandom || m_nSelection == kSelectWalkSequence;
  // These two selections fetch records by number, which a file of this class does not offer.
  if (byIndexOnly && m_pFile->GetFileClass() == kDelimitedClass) {
    ShowMessage(kNotByIndex);
    return false;
  }
  switch (m_nSelection) {
    case kSelectEveryNth:
      // n has to be from 1 to the record count: a list of 50 accepts 50 and refuses 51.
      if (m_options.n != 0 && m_options.n <= total && m_options.n > 0) return true;
      std::snprintf(text, sizeof text, kNoEvery, long(m_options.n));
      ShowMessage(text);
      return false;
    case kSelectRandom:
      if (m_options.randomCount <= 0) {
        ShowMessage(kNoRandom);
        return false;
      }
      if (m_options.randomCount > total) {
        m_options.randomCount = total;
        std::snprintf(text, sizeof text, kRandomLowered, long(total));
        ShowMessage(text);
      }
      return true;
    case kSelectWalkSequence:
      if (m_pFile->IsFieldMapped(kZipField) && m_pFile->IsFieldMapped(kRouteField) && m_pFile->IsFieldMapped(kWalkField))
        return true;
      ShowMessage(kNoWalkSequence);
      return false;
    default:
      return true;
  }
}

// Asks again until the name is usable or the user cancels; the options are changed only on
// success.
bool ExportNthRecordOption::SelectFile() {
  for (;;) {
    CFileDialog dialog(FALSE, "DBF", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kFilter, this);
    if (dialog.DoModal() != IDOK) return false;
    CString path = dialog.GetPathName();
    // The dialog counts its filters from 1 and ExportFileType from 0: the first, dBase, gives 0
    // and the fifth, All Files, gives 4.
    int16_t type = int16_t(dialog.m_ofn.nFilterIndex) - 1;
    if (type == kExportAllFiles && ExportTypeOfExtension(path) < 0) {
      ShowMessage(kNoExtension);
      continue;
    }
    // A path of 256 characters or more would leave no room for the terminator in the record, so
    // the dialog opens again.
    if (path.GetLength() >= int(sizeof m_options.path)) continue;
    m_options.fileType = type;
    std::strncpy(m_options.path, path, sizeof m_options.path - 1);
    // The older file at the path is replaced only once the export is complete.
    return true;
  }
}

void ExportNthRecordOption::BuildDescriptors() {
  int count = Selected().GetCount();
  // One descriptor more than there are fields, left zeroed at the end; OnSave takes it off the
  // count it passes on.
  m_descriptors.assign(size_t(count) + 1, FieldDescriptor{});
  m_sourceFields.assign(size_t(count), -1);
  for (int i = 0; i < count; ++i) {
    auto field = int16_t(Selected().GetItemData(i));
    // Cut names need not differ; the run copies each value from the field itself.
    m_sourceFields[size_t(i)] = field;
    FieldDescriptor& d = m_descriptors[size_t(i)];
    std::strncpy(d.name, ScreenName(m_pFile->GetFieldName(field)).c_str(), sizeof d.name - 1);
    d.type = m_pFile->GetFieldType(field);
    d.length = m_pFile->GetFieldLength(field);
    // For other field types the decimals stay at the zero the descriptor started with.
    if (d.type == 'N' || d.type == 'F') d.decimals = m_pFile->GetFieldDecimals(field);
  }
}

void ExportNthRecordOption::OnSave() {
  if (!m_pFile) return;
  if (Selected().GetCount() == 0) {
    ShowMessage(kNoField);
    return;
  }
  ReadOptions();
  // Validation comes first, so the user is not asked for a file name when the selection cannot be
  // exported.
  if (!Validate() || !SelectFile()) return;
  BuildDescriptors();
  auto* doc = ListDocument::Of(this);
  if (doc) doc->SetListTitle("", true);
  auto* progress = dynamic_cast<dBExportImportProc*>(CreateListScreen(this, RUNTIME_CLASS(dBExportImportProc)));
  if (!progress) return;
  uint8_t failed = 0;
  progress->SetupSelectiveExport(m_options, m_descriptors.data(), int32_t(m_descriptors.size()) - 1, &failed,
                                 m_sourceFields.data());
  progress->SetReturnToFinish(m_bReturnToFinish);
  // The progress screen has not been shown yet, so a failed setup drops it and this screen stays
  // with its choices, getting its title back.
  if (failed) {
    DiscardListScreen(progress);
    if (doc) doc->SetListTitle("Export Records Options - ", true);
    return;
  }
  ShowListScreen(this, progress);
}

bool ExportNthRecordOption::SaveOptions() {
  ReadOptions();
  std::vector<std::string> names;
  for (int i = 0; i < Selected().GetCount(); ++i)
    names.push_back(ScreenName(m_pFile->GetFieldName(int16_t(Selected().GetItemData(i)))));
  bool written = WriteOptionStream(m_pFile, m_options);
  // The name stream is written even when the options failed, and the result is true only if both
  // succeeded. Both belong together, as the field count in the options tells how many names to
  // read back.
  return WriteNameStream(m_pFile, names) && written;
}

void ExportNthRecordOption::OnFilter() {
  if (!m_pFile) return;
  SaveOptions();
  // The builder comes back to this screen (ReturnToExportScreen) with the options just saved.
  dBaseNewFilters::Open(this, dBaseNewFilters::kFromExportNth, m_bReturnToFinish);
}

// Leaves without writing the options; OnFilter is what stores them.
void ExportNthRecordOption::OnCancelButton() {
  if (auto* doc = ListDocument::Of(this)) doc->SetListTitle("", true);
  ReturnToListOrFinish(this, m_bReturnToFinish != 0);
}

void ExportNthRecordOption::OnHelp() { OpenHelpPage("dBExport"); }

BOOL ExportNthRecordOption::OnHelpInfo(HELPINFO*) {
  OnHelp();
  // TRUE marks the help request as handled.
  return TRUE;
}

HBRUSH ExportNthRecordOption::OnCtlColor(CDC* dc, CWnd* window, UINT kind) {
  HBRUSH brush = CKR8ItemView::OnCtlColor(dc, window, kind);
  // The filter is looked up at each call, so the screen keeps no pointer to it; a list without a
  // RecordFilter keeps the base class's colours.
  if (auto* filter = m_pFile ? dynamic_cast<RecordFilter*>(m_pFile->GetFilter()) : nullptr)
    filter->ColorStateLabel(dc, window, IDC_FILTER_STATE);
  return brush;
}
