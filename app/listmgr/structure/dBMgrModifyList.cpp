/*
 * Loads the open list's fields into the editor's table and, once changes are confirmed, rebuilds
 * the list on disk. Restructure checks the list, reserves a path for the copy and runs
 * dBProcessing; a complete copy goes on to SwapIn, which closes the list, swaps the files, reopens
 * it and has MapListFields point the list fields at their new offsets. A loaded field carries its
 * listFieldId through the editing, and that id is what ties a list field to its column when
 * lengths or positions differ afterwards. The same FileObject is used throughout, only closed and
 * reopened.
 */
#include "dBMgrModifyList.h"

#include <cstring>

#include "FieldDescriptorRules.h"
#include "FieldList.h"
#include "FieldListWriter.h"
#include "FileObject.h"
#include "ListScreenHost.h"
#include "ListTableSwap.h"
#include "MainDBFFormat.h"
#include "OptionStore.h"
#include "dBProcessing.h"
#include "listmgr_structure.h"

namespace {

const char kWarning[] = "Warning";
const char kModifyCaption[] = "Modify List";
const char kHelpPage[] = "dBModify";
constexpr int32_t kListFieldIds = FieldList::kCapacity;

bool AskYesNo(HWND owner, const char* text) {
  return ::MessageBoxA(owner, text, kWarning, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

}  // namespace

BEGIN_MESSAGE_MAP(dBMgrModifyList, DBMgrBase)
  ON_BN_CLICKED(IDC_FIELD_INSERT, OnInsertButton)
  ON_BN_CLICKED(IDC_FIELD_DELETE, OnDeleteButton)
  ON_LBN_SELCHANGE(IDC_FIELD_LIST, OnFieldListSelect)
  ON_CBN_SELCHANGE(IDC_FIELD_TYPE, OnTypeSelect)
  ON_CBN_CLOSEUP(IDC_FIELD_TYPE, OnTypeClosed)
  ON_CBN_KILLFOCUS(IDC_FIELD_TYPE, OnTypeLeft)
  ON_CBN_SELCHANGE(IDC_QUICK_SETS, OnQuickSelect)
  ON_CBN_CLOSEUP(IDC_QUICK_SETS, OnQuickClosed)
  ON_EN_KILLFOCUS(IDC_FIELD_NAME, OnNameLeft)
  ON_EN_KILLFOCUS(IDC_FIELD_LENGTH, OnLengthLeft)
  ON_EN_KILLFOCUS(IDC_FIELD_DECIMALS, OnDecimalsLeft)
  ON_EN_SETFOCUS(IDC_FIELD_LENGTH, OnLengthEntered)
  ON_EN_SETFOCUS(IDC_FIELD_DECIMALS, OnDecimalsEntered)
  ON_BN_CLICKED(IDC_MODIFY_OK, OnOkButton)
  ON_BN_CLICKED(IDC_MODIFY_CANCEL, OnCancelButton)
  ON_WM_HELPINFO()
END_MESSAGE_MAP()

dBMgrModifyList::dBMgrModifyList(CWnd* parent) : DBMgrBase(IDD_DBMGR_MODIFY, parent) {}

dBMgrModifyList::~dBMgrModifyList() = default;

void dBMgrModifyList::SetFileObject(FileObject* file) {
  m_pListFile = file;
  DBMgrBase::SetFileObject(file);
}

BOOL dBMgrModifyList::OnInitDialog() {
  DBMgrBase::OnInitDialog();
  SendDlgItemMessage(IDC_QUICK_SETS, CB_SETCURSEL, 0);
  SendDlgItemMessage(IDC_FIELD_TYPE, CB_SETCURSEL, 0);
  LoadListFields();
  return TRUE;
}

// List fields are matched to file fields by offset, not by name. Offsets count from the first
// field, so lengths 10, 5 and 8 give offsets 0, 10 and 15. The first mapped id that starts at a
// field's offset is taken; a field without one keeps the id of the empty definition.
void dBMgrModifyList::LoadListFields() {
  if (!m_pListFile || !m_pListFile->IsFileOpen()) return;
  int32_t offset = 0;
  const int16_t count = m_pListFile->GetFieldCount();
  for (int16_t k = 0; k < count; ++k) {
    FieldDef def = MakeEmptyFieldDef();
    CutFieldName(m_pListFile->GetFieldName(k), def.name);
    def.type = m_pListFile->GetFieldType(k);
    def.length = m_pListFile->GetFieldLength(k);
    // Decimals are taken over for the numeric types N and F alone; other types get 0, whatever the
    // file reports.
    def.decimals = def.type == 'N' || def.type == 'F' ? m_pListFile->GetFieldDecimals(k) : 0;
    Remember(def);
    for (int32_t id = 0; id < kListFieldIds; ++id) {
      if (m_pListFile->IsFieldMapped(id) && m_pListFile->GetMappedOffset(id) == offset) {
        def.listFieldId = id;
        def.offset = offset;
        break;
      }
    }
    AddFileField(def, k);
    offset += def.length;
  }
}

// The dialog's default Escape and Enter handling ends here, so the keyboard gets the same
// questions as the two buttons.
void dBMgrModifyList::OnCancel() { OnCancelButton(); }
void dBMgrModifyList::OnOK() { OnOkButton(); }

void dBMgrModifyList::OnCancelButton() {
  if (m_bChanged && !AskYesNo(m_hWnd, "\nDiscard changes to list?")) return;
  EndDialog(IDCANCEL);
}

void dBMgrModifyList::OnOkButton() {
  // The box being edited runs its rule as it loses the focus.
  GotoDlgCtrl(GetDlgItem(IDC_MODIFY_OK));
  if (m_bChanged && AskYesNo(m_hWnd, "\nMake list changes permanent?")) Restructure();
  EndDialog(IDOK);
}

BOOL dBMgrModifyList::OnHelpInfo(HELPINFO*) {
  OpenHelpPage(kHelpPage);
  return TRUE;
}

void dBMgrModifyList::ShowFailure(const std::string& reason) {
  const std::string text = "The list could not be changed: " + reason + ".\nThe list is as it was.";
  ::MessageBoxA(m_hWnd, text.c_str(), kModifyCaption, MB_OK | MB_ICONSTOP);
}

// The checks come before ReserveCopyPath, so a refused list leaves no file behind. From the
// reservation on, an exit that does not reach SwapIn has to remove the copy.
void dBMgrModifyList::Restructure() {
  if (m_pTable->GetCount() == 0) {
    ::MessageBoxA(m_hWnd, "Cannot modify the list with no fields defined", kModifyCaption, MB_OK | MB_ICONSTOP);
    return;
  }
  const char* name = m_pListFile ? m_pListFile->GetFileName() : nullptr;
  if (!name || m_pListFile->GetFileClass() != FileObject::kDbaseClass) {
    ::MessageBoxA(m_hWnd, "Only dBase-family lists can be restructured.", kModifyCaption, MB_OK | MB_ICONSTOP);
    return;
  }
  // Held as a string of its own because SwapIn closes the list and still needs the path to swap
  // and reopen it.
  const std::string listPath = name;
  if (ListTableSwap::IsNamedAsItsBackup(listPath)) {
    ShowFailure("\"" + listPath + "\" has the name of its own backup; copy it under another name first");
    return;
  }
  const std::string readOnly = ListTableSwap::ReadOnlyFileOf(listPath);
  if (!readOnly.empty()) {
    ShowFailure("\"" + readOnly + "\" is read-only");
    return;
  }
  std::string copyPath;
  if (!ListTableSwap::ReserveCopyPath(listPath, copyPath)) {
    ::MessageBoxA(m_hWnd, "File could not be created", "Error", MB_OK | MB_ICONSTOP);
    return;
  }
  dBProcessing::Outcome outcome;
  std::string failure;
  int32_t refused = 0;
  {
    // The inner block ends the progress object before the swap: its destructor turns field
    // trimming back on for the source. The results are therefore copied out first.
    dBProcessing progress(this);
    if (!progress.Init(m_pListFile, copyPath.c_str(), m_pTable.get())) {
      ListTableSwap::RemoveCopy(listPath, copyPath);
      return;
    }
    progress.DoModal();
    outcome = progress.GetOutcome();
    failure = progress.GetFailure();
    refused = progress.GetRefusedValues();
  }
  // A cancelled run ends quietly, since the user has already confirmed it; a failed one shows its
  // reason.
  if (outcome != dBProcessing::Outcome::Complete) {
    ListTableSwap::RemoveCopy(listPath, copyPath);
    if (outcome == dBProcessing::Outcome::Failed) ShowFailure(failure);
    return;
  }
  SwapIn(listPath, copyPath, refused);
}

void dBMgrModifyList::SwapIn(const std::string& listPath, const std::string& copyPath, int32_t refusedValues) {
  // Fetched before Close, because the same field list is handed back to the list after either
  // reopening, with the new table or with the old one.
  FieldList* fields = m_pListFile->GetFieldList();
  if (!m_pListFile->Close()) {
    ListTableSwap::RemoveCopy(listPath, copyPath);
    ShowFailure("the list could not be closed");
    return;
  }
  ListTableSwap swap(listPath, copyPath);
  std::string error;
  bool swapped = swap.Run(error);
  bool restored = !swapped;  // Run puts everything back when it fails
  // Swapped files that cannot be opened count as a failure too, so the swap is undone and the code
  // below reopens the old table.
  if (swapped && !m_pListFile->Open(listPath.c_str())) {
    error = "the new list could not be opened";
    std::string undoError;
    restored = swap.Undo(undoError);
    if (!restored) error += "; " + undoError;
    swapped = false;
  }
  if (!swapped) {
    // After a failed undo the copy's path is left alone, as it is then not certain which table
    // lies under which name.
    if (restored) ListTableSwap::RemoveCopy(listPath, copyPath);
    const bool reopened = m_pListFile->Open(listPath.c_str());
    if (reopened && fields) m_pListFile->SetFieldList(fields);
    ShowFailure(reopened ? error : error + "; the list could not be opened again");
    return;
  }
  if (fields) {
    // Needs the reopened list, because the offsets are summed from the new table's field lengths.
    // The automatic format below in turn works on the finished mapping.
    MapListFields(*fields);
    m_pListFile->SetFieldList(fields);
    if (m_pListFile->GetParameters() && !FieldListWriter(*m_pListFile).Write())
      ::MessageBoxA(m_hWnd, "The list was changed, but its field mapping could not be stored in its settings file.",
                    kModifyCaption, MB_OK | MB_ICONEXCLAMATION);
    if (OptionStore().GetAutoFormat() != 0) {
      MainDBFFormat format(*m_pListFile);
      format.AutoMatch(0);
      format.Apply();
    }
  }
  if (refusedValues > 0) {
    const std::string text =
        std::to_string(refusedValues) +
        (refusedValues == 1 ? " value did not fit the type of its new field and was left blank."
                            : " values did not fit the types of their new fields and were left blank.");
    ::MessageBoxA(m_hWnd, text.c_str(), kModifyCaption, MB_OK | MB_ICONINFORMATION);
  }
}

// Clearing first leaves a list field unmapped when its column was deleted. For example, new fields
// of lengths 20, 8 and 2 with ids 4, -1 and 7 map id 4 to offset 0 and id 7 to offset 28: the
// field without an id gets no mapping but still moves the offset on. Row k of the table matches
// field k of the file because the copy was created from the table in that order.
void dBMgrModifyList::MapListFields(FieldList& fields) {
  for (int32_t id = fields.GetFirstId(); id != -1; id = fields.GetNextId()) fields.ClearMapping(id);
  int32_t offset = 0;
  const int16_t count = m_pListFile->GetFieldCount();
  for (int16_t k = 0; k < count && k < m_pTable->GetCount(); ++k) {
    const int32_t length = m_pListFile->GetFieldLength(k);
    const int32_t id = m_pTable->GetCurrent(k).listFieldId;
    if (id >= 0) fields.SetMapping(id, offset, length);
    offset += length;
  }
}
