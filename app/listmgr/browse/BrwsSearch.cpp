/*
 * Shows the browser's search settings in a dialog and keeps them as one fixed-size record in a
 * stream of the list's settings file. On opening, the stored record is loaded or reset, shown in
 * the controls, and its field ids decide which entries of the field box start ticked. On OK the
 * record is built anew from the controls and replaces the stored stream. A stream that is too
 * short or fails while being read is deleted, so the next load starts from a reset record. OK is
 * enabled only while at least one field is ticked.
 */
#include "BrwsSearch.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "FileObject.h"
#include "ParameterObject.h"
#include "StorageException.h"
#include "TextFunctions.h"
#include "shared_controls.h"

// One click can raise more than one of these notifications; the shared handler recounts the ticks
// from scratch, so running it twice does no harm.
BEGIN_MESSAGE_MAP(BrwsSearch, CDialog)
  ON_LBN_SELCHANGE(IDC_SEARCH_FIELDS, OnFieldsChanged)
  ON_LBN_DBLCLK(IDC_SEARCH_FIELDS, OnFieldsChanged)
  ON_CONTROL(CLBN_CHKCHANGE, IDC_SEARCH_FIELDS, OnFieldsChanged)
END_MESSAGE_MAP()

namespace {
struct MatchMode {
  int16_t mode;
  int control;
};
const MatchMode kMatchModes[] = {{0, IDC_SEARCH_CONTAINS}, {1, IDC_SEARCH_BEGINS}, {2, IDC_SEARCH_EXACT}};

// Closes what a failure left open and deletes the stream, ignoring further failures.
void DropStream(ParameterObject& parameters, bool streamOpen) {
  // Two separate try blocks, so a close that throws does not keep the delete from being tried.
  try {
    if (streamOpen) parameters.CloseStream();
  } catch (const StorageException&) {
  }
  try {
    parameters.DeleteStream(BrwsSearch::kStream);
  } catch (const StorageException&) {
  }
}
}  // namespace

void BrowseSearchRecord::Reset() {
  std::memset(this, 0, sizeof *this);
  // 0 counts as a valid field id, so unused slots need -1 to be told apart from it.
  std::fill(std::begin(fieldIds), std::end(fieldIds), int16_t(-1));
}

// A stored count of 300 becomes 260 and -5 becomes 0, which keeps loops over fieldIds inside the
// array. The match mode is not checked here; ShowRecord copes with unknown values.
void BrowseSearchRecord::MakeSafe() {
  fieldCount = std::clamp<int16_t>(fieldCount, 0, kMaxFields);
  text[kTextSize - 1] = '\0';
}

BrwsSearch::BrwsSearch(FileObject* file, CWnd* parent) : CDialog(IDD_BROWSE_SEARCH, parent), m_pFileObject(file) {
  m_record.Reset();
}

ParameterObject* BrwsSearch::Parameters() const { return m_pFileObject ? m_pFileObject->GetParameters() : nullptr; }

bool BrwsSearch::LoadSettings(BrowseSearchRecord& record) { return LoadSettingsFrom(Parameters(), record); }

// The record is reset first and filled only after a complete read and a successful close, so a
// false return leaves it in the reset state, never half read.
bool BrwsSearch::LoadSettingsFrom(ParameterObject* parameters, BrowseSearchRecord& record) {
  record.Reset();
  if (parameters == nullptr || !parameters->IsOpen()) return false;
  bool streamOpen = false;
  try {
    if (!parameters->HasStream(kStream) || !parameters->OpenStream(kStream)) return false;
    streamOpen = true;
    BrowseSearchRecord stored;
    // A stream of 797 bytes is refused; of a longer one the first 798 are used.
    if (parameters->GetContainer().GetStreamSize() < sizeof stored || !parameters->Read(&stored, sizeof stored)) {
      DropStream(*parameters, true);
      return false;
    }
    // Cleared before the close, so that if CloseStream throws, the handler does not close a second
    // time.
    streamOpen = false;
    if (!parameters->CloseStream()) {
      DropStream(*parameters, false);
      return false;
    }
    stored.MakeSafe();
    record = stored;
    return true;
  } catch (const StorageException&) {
    DropStream(*parameters, streamOpen);
    record.Reset();
    return false;
  }
}

// The old stream is deleted before the new one is written, so after a failure the list has no
// stored settings rather than a partial record.
bool BrwsSearch::StoreSettingsIn(ParameterObject* parameters, const BrowseSearchRecord& record) {
  if (parameters == nullptr || !parameters->IsOpen()) return false;
  bool streamOpen = false;
  try {
    // A fresh stream each time, so the record is exactly what is written.
    if (parameters->HasStream(kStream)) parameters->DeleteStream(kStream);
    if (!parameters->CreateStream(kStream)) return false;
    streamOpen = true;
    if (!parameters->Write(&record, sizeof record)) {
      DropStream(*parameters, true);
      return false;
    }
    streamOpen = false;
    if (!parameters->CloseStream()) {
      DropStream(*parameters, false);
      return false;
    }
    return true;
  } catch (const StorageException&) {
    DropStream(*parameters, streamOpen);
    return false;
  }
}

void BrwsSearch::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_SEARCH_FIELDS, m_fieldBox);
}

BOOL BrwsSearch::OnInitDialog() {
  // The base call runs DoDataExchange, which attaches m_fieldBox; filling the box has to come
  // after it.
  CDialog::OnInitDialog();
  if (!LoadSettings(m_record)) m_record.Reset();
  ShowRecord();
  std::vector<int16_t> storedIds;
  for (int i = 0; i < m_record.fieldCount && i < BrowseSearchRecord::kMaxFields && m_record.fieldIds[i] != -1; ++i)
    storedIds.push_back(m_record.fieldIds[i]);
  FillFieldBox(storedIds);
  // Ticks come from fields that are actually offered: if the one stored id belongs to a field no
  // longer mapped, nothing is ticked and OK starts disabled.
  GetDlgItem(IDOK)->EnableWindow(m_bFieldTicked != 0);
  return TRUE;
}

void BrwsSearch::ShowRecord() {
  CheckDlgButton(IDC_SEARCH_CASE, m_record.caseSensitive ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_SEARCH_WHOLE_WORD, m_record.wholeWord ? BST_CHECKED : BST_UNCHECKED);
  SendDlgItemMessage(IDC_SEARCH_TEXT, EM_LIMITTEXT, kTextLimit);
  char text[kTextLimit + 1];
  lstrcpynA(text, m_record.text, sizeof text);
  SetDlgItemText(IDC_SEARCH_TEXT, text);
  // The ids of the two radio groups interleave with a check box's, so each button is set alone.
  CheckDlgButton(IDC_SEARCH_BEGINNING, m_record.startFrom == 1 ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_SEARCH_CURRENT, m_record.startFrom == 1 ? BST_UNCHECKED : BST_CHECKED);
  // Contains is the fallback: a stored mode of 7 matches no table entry and leaves it selected.
  int modeControl = IDC_SEARCH_CONTAINS;
  for (const MatchMode& mode : kMatchModes)
    if (mode.mode == m_record.matchMode) modeControl = mode.control;
  for (const MatchMode& mode : kMatchModes)
    CheckDlgButton(mode.control, mode.control == modeControl ? BST_CHECKED : BST_UNCHECKED);
}

void BrwsSearch::AddFieldEntry(int32_t id, const std::vector<int16_t>& storedIds) {
  // Capping the box at 260 entries guarantees that the ticked ids fit into the record.
  if (m_fieldBox.GetCount() >= BrowseSearchRecord::kMaxFields) return;
  FieldList* fields = m_pFileObject->GetFieldList();
  int index = m_fieldBox.AddString(fields->GetName(id));
  if (index >= 0 && std::find(storedIds.begin(), storedIds.end(), id) != storedIds.end()) {
    m_fieldBox.SetCheck(index, 1);
    m_bFieldTicked = 1;
  }
}

// dBase-family lists show their fields in the order of the table's fields; other lists in the
// order of the field list. Fields not mapped to the file are not offered.
void BrwsSearch::FillFieldBox(const std::vector<int16_t>& storedIds) {
  m_bFieldTicked = 0;
  FieldList* fields = m_pFileObject ? m_pFileObject->GetFieldList() : nullptr;
  if (fields == nullptr) return;
  std::vector<int32_t> mapped;
  for (int32_t id = fields->GetFirstId(); id >= 0; id = fields->GetNextId())
    if (fields->IsMapped(id)) mapped.push_back(id);
  if (m_pFileObject->GetFileClass() != FileObject::kDbaseClass) {
    for (int32_t id : mapped) AddFieldEntry(id, storedIds);
    return;
  }
  // Table fields and list fields are paired by their offset in the record. A mapped id whose
  // offset matches no table field is not shown, and two ids sharing an offset both appear, in
  // field list order.
  for (int16_t field = 0; field < m_pFileObject->GetFieldCount(); ++field) {
    int32_t offset = m_pFileObject->FieldOffset(field);
    for (int32_t id : mapped)
      if (fields->GetMappedOffset(id) == offset) AddFieldEntry(id, storedIds);
  }
}

void BrwsSearch::OnFieldsChanged() {
  int ticked = 0;
  for (int i = 0; i < m_fieldBox.GetCount(); ++i) ticked += m_fieldBox.GetCheck(i) != 0;
  m_bFieldTicked = ticked > 0;
  GetDlgItem(IDOK)->EnableWindow(m_bFieldTicked);
}

void BrwsSearch::OnOK() {
  m_record.Reset();
  m_record.caseSensitive = IsDlgButtonChecked(IDC_SEARCH_CASE) ? 1 : 0;
  m_record.wholeWord = IsDlgButtonChecked(IDC_SEARCH_WHOLE_WORD) ? 1 : 0;
  char text[BrowseSearchRecord::kTextSize] = {};
  // The count includes the terminating zero, so kTextLimit + 1 must not exceed kTextSize.
  GetDlgItemText(IDC_SEARCH_TEXT, text, kTextLimit + 1);
  CollapseBlanks(text);
  lstrcpynA(m_record.text, text, sizeof m_record.text);
  m_record.startFrom = IsDlgButtonChecked(IDC_SEARCH_BEGINNING) ? 1 : 0;
  m_record.matchMode = IsDlgButtonChecked(IDC_SEARCH_BEGINS) ? 1 : IsDlgButtonChecked(IDC_SEARCH_EXACT) ? 2 : 0;
  for (int i = 0; i < m_fieldBox.GetCount() && m_record.fieldCount < BrowseSearchRecord::kMaxFields; ++i) {
    if (!m_fieldBox.GetCheck(i)) continue;
    CString name;
    m_fieldBox.GetText(i, name);
    // The box holds names while the record holds ids, so each ticked name is looked up again; one
    // that is not found is skipped without using a slot.
    int32_t id = m_pFileObject ? m_pFileObject->FindListField(name) : -1;
    if (id >= 0) m_record.fieldIds[m_record.fieldCount++] = static_cast<int16_t>(id);
  }
  StoreSettingsIn(Parameters(), m_record);
  EndDialog(IDOK);
}

void BrwsSearch::OnCancel() { CDialog::OnCancel(); }
