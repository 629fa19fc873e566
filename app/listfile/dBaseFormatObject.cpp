/*
 * Drives the list control that pairs file fields with output fields, using plain list-view
 * messages. ShowRecord reads the current record, fills one row per file field and then writes the
 * names of the tied output fields. Ties are stored as record offsets rather than rows, so
 * RowAtOffset leads from a stored tie back to its row. OnFieldSelected handles a check box click:
 * it unties, refuses, asks about a field already tied there, or ties and moves the selection on.
 * The columns from FillFormatListing must exist before ShowRecord writes cells.
 */
#include "dBaseFormatObject.h"

#include <string>
#include <vector>

#include "FieldList.h"
#include "FileObject.h"
#include "FormatListBase.h"
#include "afxwin.h"

namespace {

// These values index kColumns and are also the subitem numbers SetCell writes to, so both must
// keep the same order.
enum Column { kFormatNameColumn = 0, kLengthColumn = 1, kNameColumn = 2, kDataColumn = 3 };

struct ColumnSpec {
  const char* title;
  int width;
  int format;
};
const ColumnSpec kColumns[] = {
    {"Format Name", 100, LVCFMT_LEFT},
    {"Length", 50, LVCFMT_RIGHT},
    {"Name", 100, LVCFMT_LEFT},
    {"Data", 200, LVCFMT_LEFT},
};

HWND ListOf(CWnd* dialog) { return dialog ? GetDlgItem(dialog->GetSafeHwnd(), dBaseFormatObject::kListControl) : nullptr; }

int RowCount(HWND list) { return list ? int(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0)) : 0; }

// Searching from -1 starts at the first row; the answer is -1 when nothing is selected or there is
// no list.
int SelectedRow(HWND list) {
  return list ? int(SendMessageA(list, LVM_GETNEXTITEM, WPARAM(-1), MAKELPARAM(LVNI_SELECTED, 0))) : -1;
}

void SelectRow(HWND list, int row) {
  if (!list || row < 0) return;
  LVITEMA item{};
  item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  item.state = LVIS_SELECTED | LVIS_FOCUSED;
  SendMessageA(list, LVM_SETITEMSTATE, WPARAM(row), reinterpret_cast<LPARAM>(&item));
}

// LVM_SETITEMTEXTA takes the row from WPARAM and reads only the subitem and text here, so no mask
// is set.
void SetCell(HWND list, int row, int column, const char* text) {
  LVITEMA item{};
  item.iSubItem = column;
  item.pszText = const_cast<char*>(text);
  SendMessageA(list, LVM_SETITEMTEXTA, WPARAM(row), reinterpret_cast<LPARAM>(&item));
}

void InsertRow(HWND list, int row) {
  LVITEMA item{};
  item.mask = LVIF_TEXT;
  item.iItem = row;
  item.pszText = const_cast<char*>("");
  SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
}

}  // namespace

dBaseFormatObject::dBaseFormatObject(FileObject* file, FormatListBase* formatList)
    : FormatOptionObject2(file, formatList), m_pList(file) {}

// Without a list the type is 0, which is refused like 'L' or 'M'. The message box is shown here,
// so callers need no message of their own.
bool dBaseFormatObject::CanFormatField(int32_t /*formatId*/, int16_t fileFieldIndex) {
  char type = m_pList ? m_pList->GetFieldType(fileFieldIndex) : 0;
  if (type == 'C' || type == 'D' || type == 'F' || type == 'N') return true;
  AfxMessageBox("Cannot Format Non-Character field type", MB_OK);
  return false;
}

// Call once per list control: a second call would insert the four columns again.
void dBaseFormatObject::FillFormatListing(CWnd* dialog) {
  HWND list = ListOf(dialog);
  if (!list) return;
  for (int i = 0; i < int(sizeof kColumns / sizeof kColumns[0]); ++i) {
    LVCOLUMNA column{};
    column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
    column.fmt = kColumns[i].format;
    column.cx = kColumns[i].width;
    column.pszText = const_cast<char*>(kColumns[i].title);
    column.iSubItem = i;
    SendMessageA(list, LVM_INSERTCOLUMNA, WPARAM(i), reinterpret_cast<LPARAM>(&column));
  }
}

// Adds up field lengths until the sum meets the offset. With lengths 10, 8 and 5 the fields start
// at 0, 10 and 18, so 18 gives row 2 and 12, inside a field, gives -1.
int dBaseFormatObject::RowAtOffset(int32_t offset) {
  if (!m_pList || offset < 0) return -1;
  int32_t running = 0;
  for (int16_t k = 0; k < m_pList->GetFieldCount(); ++k) {
    if (running == offset) return k;
    running += m_pList->GetFieldLength(k);
  }
  return -1;
}

void dBaseFormatObject::SetFormatName(CWnd* dialog, int row, const char* name) {
  HWND list = ListOf(dialog);
  // The range check lets callers pass RowAtOffset's -1 straight in; nothing is written then.
  if (list && row >= 0 && row < RowCount(list)) SetCell(list, row, kFormatNameColumn, name);
}

void dBaseFormatObject::ShowRecord(CWnd* dialog, int32_t pageCode, bool refresh) {
  HWND list = ListOf(dialog);
  if (!list || !m_pList) return;
  // Taken before the rows are deleted, which would lose the selection. No selection (-1) becomes
  // row 0.
  int remembered = std::max(SelectedRow(list), 0);
  if (!refresh) SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
  m_pList->ReadRecord(m_nCurrent);
  // m_nCurrent counts from 0 and the user sees it from 1: record 0 shows as 1.
  SetDlgItemInt(dialog->GetSafeHwnd(), kRecordNumberControl, UINT(m_nCurrent + 1), FALSE);

  int32_t offset = 0;
  const int16_t count = m_pList->GetFieldCount();
  for (int16_t i = 0; i < count; ++i) {
    const int32_t length = m_pList->GetFieldLength(i);
    // The value at the field's offset, at most a shown value's length.
    const int32_t shown = std::min(length, int32_t(kMaxShownValue));
    // One extra zero byte ends the text: a 300-byte field shows 254 bytes from a 255-byte buffer.
    std::vector<char> value(size_t(std::max(shown, 0)) + 1, '\0');
    if (!m_pList->GetFieldAtOffset(offset, value.data(), shown)) value[0] = '\0';
    // A refresh reuses the rows, so old names are blanked; the loop over the ties below fills in
    // only tied rows.
    if (refresh)
      SetCell(list, i, kFormatNameColumn, "");
    else
      InsertRow(list, i);
    const std::string lengthText = std::to_string(length);
    const char* name = m_pList->GetFieldName(i);
    SetCell(list, i, kLengthColumn, lengthText.c_str());
    SetCell(list, i, kNameColumn, name ? name : "");
    SetCell(list, i, kDataColumn, value.data());
    offset += length;
  }
  // Needed here as well as at the end, because the return for a missing field list skips the later
  // call.
  SelectRow(list, remembered);

  FieldList* fields = m_pList->GetFieldList();
  if (!fields) return;
  // GetNextId takes no position, so the field list keeps its own place; starting another walk of
  // it inside this loop would disturb this one.
  for (int32_t id = fields->GetFirstId(); id != -1; id = fields->GetNextId()) {
    const bool tied = fields->IsMapped(id);
    if (tied) SetFormatName(dialog, RowAtOffset(fields->GetMappedOffset(id)), fields->GetName(id));
    ShowFormatEntry(dialog, pageCode, id, tied);
  }
  SelectRow(list, remembered);
}

bool dBaseFormatObject::OnPrevNext(int32_t command, CWnd* dialog, int32_t pageCode) {
  if (command == kPreviousCommand)
    Previous();
  else if (command == kNextCommand)
    Next();
  else
    return false;
  // Refreshing rewrites rows in place, so an earlier ShowRecord without refresh must have inserted
  // them.
  ShowRecord(dialog, pageCode, true);
  return true;
}

FormatObject* dBaseFormatObject::FindEntryTiedAt(int32_t offset, int32_t exceptControl) const {
  if (!m_pFormatList) return nullptr;
  for (FormatObject* entry = m_pFormatList->GetFirst(); entry; entry = m_pFormatList->GetNext())
    if (entry->GetControlId() != exceptControl && entry->GetField()->IsMapped() &&
        entry->GetField()->GetMappedOffset() == offset)
      return entry;
  return nullptr;
}

int32_t dBaseFormatObject::FindListFieldTiedAt(int32_t offset, int32_t exceptId) const {
  FieldList* fields = m_pList ? m_pList->GetFieldList() : nullptr;
  if (!fields) return -1;
  for (int32_t id = fields->GetFirstId(); id != -1; id = fields->GetNextId())
    if (id != exceptId && fields->IsMapped(id) && fields->GetMappedOffset(id) == offset) return id;
  return -1;
}

// Needs a list and a valid row; OnFieldSelected checks both before it gets here.
void dBaseFormatObject::TieQuietly(FormatObject& entry, int row) {
  entry.GetField()->SetMapping(m_pList->FieldOffset(int16_t(row)), m_pList->GetFieldLength(int16_t(row)));
}

void dBaseFormatObject::TieEntry(CWnd* dialog, int32_t pageCode, FormatObject& entry, int row) {
  TieQuietly(entry, row);
  SetFormatName(dialog, row, entry.GetField()->GetName());
  ShowFieldInControl(dialog, pageCode, entry, true);
}

void dBaseFormatObject::Untie(CWnd* dialog, FieldObject& field) {
  // The name goes first, since its row is found from the offset that ClearMapping discards.
  SetFormatName(dialog, RowAtOffset(field.GetMappedOffset()), "");
  field.ClearMapping();
}

bool dBaseFormatObject::AskToOverride(const char* tiedName, const char* newName) {
  std::string question =
      std::string("Do you want to overide the '") + tiedName + "' field with the '" + newName + "' ?";
  return AskYesNo(nullptr, question.c_str());
}

void dBaseFormatObject::SelectAfterTie(CWnd* dialog, int row) {
  HWND list = ListOf(dialog);
  // Moving down lets consecutive fields be tied click after click; on the last row the selection
  // stays.
  if (row + 1 < RowCount(list)) SelectRow(list, row + 1);
}

bool dBaseFormatObject::OnFieldSelected(int32_t checkBoxId, CWnd* dialog, int32_t pageCode) {
  HWND list = ListOf(dialog);
  // RowCount is also 0 for a missing list, so this covers both cases.
  if (RowCount(list) == 0) return false;
  SetModified(true);
  const int row = SelectedRow(list);
  if (row < 0) return false;
  FormatObject* entry = m_pFormatList ? m_pFormatList->FindByControlId(checkBoxId) : nullptr;
  if (!entry || !m_pList) return false;
  FieldObject& field = *entry->GetField();

  if (!IsEntryChecked(*entry, dialog)) {
    // Untie blanks the row the field was tied to, which may differ from the selected row; the
    // selection is then set back to the latter.
    Untie(dialog, field);
    ShowFieldInControl(dialog, pageCode, *entry, false);
    SelectRow(list, row);
    return true;
  }
  if (!CanFormatField(entry->GetFormatId(), int16_t(row))) {
    ShowFieldInControl(dialog, pageCode, *entry, false);
    return false;
  }
  // A 3-byte file field is refused for an output field needing 5; longer ones pass.
  if (m_pList->GetFieldLength(int16_t(row)) < field.GetMinLength()) {
    std::string text = "The field defined must be at least " + std::to_string(field.GetMinLength()) + " characters.";
    AfxMessageBox(text.c_str(), MB_OK);
    ShowFieldInControl(dialog, pageCode, *entry, false);
    return true;
  }
  const int32_t offset = m_pList->FieldOffset(int16_t(row));
  // The clicked entry is left out of the search, so it never has to override itself.
  if (FormatObject* other = FindEntryTiedAt(offset, checkBoxId)) {
    if (AskToOverride(other->GetField()->GetName(), field.GetName())) {
      Untie(dialog, *other->GetField());
      ShowFieldInControl(dialog, pageCode, *other, false);
      TieEntry(dialog, pageCode, *entry, row);
      SelectAfterTie(dialog, row);
    } else {
      ShowFieldInControl(dialog, pageCode, *entry, false);
    }
    return true;
  }
  FieldList* fields = m_pList->GetFieldList();
  // Looks for ties held by fields that no format entry matched. Overriding one clears its name and
  // mapping, with no other entry to redraw.
  const int32_t otherId = FindListFieldTiedAt(offset, entry->GetFormatId());
  if (otherId != -1 && fields) {
    if (AskToOverride(fields->GetName(otherId), field.GetName())) {
      Untie(dialog, *fields->GetField(otherId));
      TieEntry(dialog, pageCode, *entry, row);
      SelectAfterTie(dialog, row);
    } else {
      ShowFieldInControl(dialog, pageCode, *entry, false);
    }
    return true;
  }
  TieEntry(dialog, pageCode, *entry, row);
  SelectAfterTie(dialog, row);
  return true;
}
