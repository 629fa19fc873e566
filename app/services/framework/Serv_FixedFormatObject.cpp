/*
 * Maps stretches of a fixed-length record to list fields, from a selection in the sample edit or
 * from typed positions. The change handlers keep the Start, Stop and Length edits and the sample
 * selection in step, all reading through ReadPositions. A field button leads to
 * DefineFieldFromSelection, which checks the record length and overlaps, stores the mapping
 * through DefineField and rebuilds the listing. Stepping to another record refreshes the sample
 * and the listing together. While m_bUpdating is set the change handlers return at once, so the
 * editor's own writes do not set them off.
 */
#include "Serv_FixedFormatObject.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "FieldList.h"
#include "FileObject.h"
#include "FormatListBase.h"
#include "FormatObject.h"
#include "Serv_Combo_Box.h"
#include "ServiceFieldNames.h"
#include "afxwin.h"

namespace {

const char kRecordLengthTooShort[] =
    "Record length must be greater than or equal to\nthe Maximum defined Pos+Len-1";
const char kSelectTextFirst[] = "Must Select Text First!";
const char kEnterRecordLengthFirst[] = "Must Enter Record Length First!";
const char kOverrideCaption[] = "Format Options";
// The `*` takes the name column's width from an argument; the 100 for the data equals the padding
// ListMappedFields gives its data cells.
const char kHeadingFormat[] = "%-*s %-4s %-6s %-100s";
constexpr int kLargeFontHeight = 20;

HWND ItemOf(CWnd* view, int id) { return view ? ::GetDlgItem(view->GetSafeHwnd(), id) : nullptr; }

std::string TextOf(CWnd* view, int id) {
  HWND item = ItemOf(view, id);
  if (!item) return std::string();
  // The extra byte holds the terminator, which GetWindowTextA counts in the size it is given.
  std::vector<char> text(static_cast<size_t>(::GetWindowTextLengthA(item)) + 1, '\0');
  ::GetWindowTextA(item, text.data(), static_cast<int>(text.size()));
  return text.data();
}

// An empty or non-numeric edit reads as `empty`.
int32_t NumberOf(CWnd* view, int id, int32_t empty) {
  const std::string text = TextOf(view, id);
  if (text.empty()) return empty;
  char* end = nullptr;
  long value = std::strtol(text.c_str(), &end, 10);
  if (end == text.c_str()) return empty;
  // The clamp keeps later sums, such as start plus length, far from the 32-bit limit.
  return static_cast<int32_t>(std::clamp<long>(value, -1000000L, 1000000L));
}

bool IsChecked(CWnd* view, int32_t controlId) {
  return view && ::IsDlgButtonChecked(view->GetSafeHwnd(), controlId) == BST_CHECKED;
}

// Both ends are inclusive: start 10 with length 5 covers 10 to 14, so a field at 14 overlaps it
// and one at 15 does not.
bool Overlaps(int32_t start, int32_t length, int32_t otherStart, int32_t otherLength) {
  const int32_t end = start + length - 1, otherEnd = otherStart + otherLength - 1;
  return (start >= otherStart && start <= otherEnd) || (otherStart >= start && otherStart <= end);
}

}  // namespace

Serv_FixedFormatObject::Serv_FixedFormatObject(FileObject* list, FormatListBase* formatList)
    : FormatOptionObject2(list, formatList), m_pList(list) {}

Serv_FixedFormatObject::~Serv_FixedFormatObject() = default;

const char* Serv_FixedFormatObject::CaptionOf(int32_t fieldId) const { return ServiceFieldNames::GetCaption(fieldId); }

// The two bytes of the line end cannot be mapped: a line record of 82 leaves 80. Never negative,
// so it can serve as the upper bound of a clamp.
int32_t Serv_FixedFormatObject::GetUsableLength() {
  if (!m_pList) return 0;
  int32_t length = m_pList->GetRecordLength();
  if (m_pList->GetFileClass() == FileObject::kFixedLinesClass) length -= 2;
  return std::max(length, 0);
}

// Start becomes a zero-based offset while Stop keeps its typed value, which makes it the exclusive
// end: Start 5 and Stop 8 read as 4 and 8, and their difference is the length 4. An empty, zero or
// negative Start reads as -1. A Start beyond the record reads as the usable length itself, which
// CheckPositions recognises as out of range.
Serv_FixedFormatObject::Positions Serv_FixedFormatObject::ReadPositions(CWnd* view) {
  const int32_t usable = GetUsableLength();
  Positions p;
  const int32_t startPos = NumberOf(view, kStartEdit, 0);
  p.start = startPos <= 0 ? -1 : std::min(startPos - 1, usable);
  p.stop = std::clamp(NumberOf(view, kStopEdit, 0), 0, usable);
  p.length = std::clamp(NumberOf(view, kLengthEdit, 0), 0, usable);
  return p;
}

void Serv_FixedFormatObject::SetEditText(CWnd* view, int id, const char* text) {
  HWND item = ItemOf(view, id);
  if (!item) return;
  // Setting a window's text sends its change notification before the call returns, so the flag has
  // to be up around the call. Without it a handler would answer this write by rewriting the other
  // edits.
  m_bUpdating = 1;
  ::SetWindowTextA(item, text);
  m_bUpdating = 0;
}

void Serv_FixedFormatObject::SetEditNumber(CWnd* view, int id, int32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", value);
  SetEditText(view, id, text);
}

void Serv_FixedFormatObject::SelectSample(CWnd* view, int start, int end) {
  HWND sample = ItemOf(view, kSampleEdit);
  if (sample) ::SendMessageA(sample, EM_SETSEL, static_cast<WPARAM>(start), static_cast<LPARAM>(end));
}

// A selection from 4 to 8 shows Start 5, Stop 8, Length 4. An empty one still shows the caret as
// Start, but with Length 0 and no Stop, as it has no last position.
void Serv_FixedFormatObject::ShowSelection(CWnd* view, int start, int end) {
  if (end < start) std::swap(start, end);
  SetEditNumber(view, kLengthEdit, end - start);
  SetEditNumber(view, kStartEdit, start + 1);
  if (end == start)
    SetEditText(view, kStopEdit, "");
  else
    SetEditNumber(view, kStopEdit, end);
}

void Serv_FixedFormatObject::InitRecordLength(CWnd* view) {
  if (!m_pList) return;
  const int32_t fileClass = m_pList->GetFileClass();
  const int32_t listLength = m_pList->GetRecordLength();
  if (fileClass == FileObject::kFixedPlainClass) {
    m_nSampleLength = kPlainSampleLength;
    // A length of 0 or of the 4096 sample size counts as not entered. The edit then shows a
    // selected 0, so that typing replaces it, and CheckBeforeAssign refuses assignments until
    // another number stands there.
    if (listLength == 0 || listLength == kPlainSampleLength) {
      SetEditText(view, kRecordLengthEdit, "0");
      HWND edit = ItemOf(view, kRecordLengthEdit);
      if (edit) ::SendMessageA(edit, EM_SETSEL, 0, -1);
    } else {
      SetEditNumber(view, kRecordLengthEdit, listLength);
      m_nSampleLength = listLength;
    }
  } else {
    m_nSampleLength = listLength;
    if (fileClass == FileObject::kFixedLinesClass) {
      SetEditNumber(view, kRecordLengthEdit, listLength);
      HWND edit = ItemOf(view, kRecordLengthEdit);
      // For this class the length comes from the list, and the edit just displays it;
      // ValidateRecordLength and OnRecordLengthChanged pass over the class as well.
      if (edit) ::EnableWindow(edit, FALSE);
    }
  }
  m_Buffer.assign(static_cast<size_t>(std::max(m_nSampleLength, 0)), '\0');
  HWND focus = ItemOf(view, fileClass == FileObject::kFixedPlainClass ? kRecordLengthEdit : kSampleEdit);
  if (focus) ::SetFocus(focus);
}

// Loads the current record first, then copies the bytes from it. On success `text` holds exactly
// `length` bytes, zero bytes included; on failure it is empty.
bool Serv_FixedFormatObject::ReadCurrentAt(int32_t offset, int32_t length, std::string& text) {
  text.clear();
  if (!m_pList || length < 0 || !m_pList->ReadRecord(m_nCurrent)) return false;
  std::vector<char> value(static_cast<size_t>(length) + 1, '\0');
  if (!m_pList->GetFieldAtOffset(offset, value.data(), length)) return false;
  text.assign(value.data(), static_cast<size_t>(length));
  return true;
}

void Serv_FixedFormatObject::ShowSampleRecord(CWnd* view) {
  if (!m_pList || !view) return;
  ::SetDlgItemInt(view->GetSafeHwnd(), kRecordNumberStatic, static_cast<UINT>(m_nCurrent + 1), FALSE);
  // The buffer follows the record length, which edit 195 may have changed since it was made.
  const int32_t length = std::max(m_pList->GetRecordLength(), 0);
  m_Buffer.assign(static_cast<size_t>(length), '\0');
  std::string record;
  // When the read fails the buffer stays filled with zeros, and the sample shows as empty.
  if (ReadCurrentAt(0, length, record)) m_Buffer = record;
  // Going through c_str ends the shown text at the first zero byte. The loop then takes off at
  // most two line-end characters, one CR LF pair, and leaves other trailing blanks in place.
  std::string shown(m_Buffer.c_str());
  for (int i = 0; i < 2 && !shown.empty() && (shown.back() == '\r' || shown.back() == '\n'); ++i) shown.pop_back();
  m_sText = shown;
  m_bUpdating = 1;
  ::SetDlgItemTextA(view->GetSafeHwnd(), kSampleEdit, m_sText.c_str());
  m_bUpdating = 0;
}

// Offsets are zero-based, so offset plus length is the last position a field needs: offset 10 with
// length 20 requires a record of at least 30. An empty edit reads as 0, which passes as long as no
// field is mapped.
bool Serv_FixedFormatObject::ValidateRecordLength(CWnd* view) {
  if (!m_pList || m_pList->GetFileClass() != FileObject::kFixedPlainClass || !m_pFormatList) return true;
  const int32_t typed = NumberOf(view, kRecordLengthEdit, 0);
  for (FormatObject* entry = m_pFormatList->GetFirst(); entry; entry = m_pFormatList->GetNext()) {
    const FieldObject* field = entry->GetField();
    if (field && field->IsMapped() && typed < field->GetMappedOffset() + field->GetMappedLength()) {
      AfxMessageBox(kRecordLengthTooShort, MB_OK);
      HWND edit = ItemOf(view, kRecordLengthEdit);
      if (edit) ::SetFocus(edit);
      return false;
    }
  }
  return true;
}

bool Serv_FixedFormatObject::StepRecord(UINT key, CWnd* view, int32_t formatKey) {
  if (key != kPageUp && key != kPageDown) return false;
  // A refused step still returns true, so the caller sees the key as handled. The listing is
  // rebuilt along with the sample because its data column comes from the current record.
  if (ValidateRecordLength(view)) {
    if (key == kPageUp)
      Previous();
    else
      Next();
    ShowSampleRecord(view);
    ListMappedFields(view, formatKey);
  }
  return true;
}

bool Serv_FixedFormatObject::CheckBeforeAssign(int32_t controlId, CWnd* view, int32_t formatKey) {
  FormatObject* entry = m_pFormatList ? m_pFormatList->FindByControlId(controlId) : nullptr;
  if (!ValidateRecordLength(view)) {
    if (entry) ShowFieldInControl(view, formatKey, *entry, IsChecked(view, controlId));
    return false;
  }
  // A length of 0 gets through the check above while nothing is mapped yet, so it needs its own
  // refusal.
  if (m_pList && m_pList->GetFileClass() == FileObject::kFixedPlainClass &&
      NumberOf(view, kRecordLengthEdit, 0) == 0) {
    AfxMessageBox(kEnterRecordLengthFirst, MB_OK);
    if (entry) ShowFieldInControl(view, formatKey, *entry, false);
    return false;
  }
  return true;
}

bool Serv_FixedFormatObject::DefineFieldFromSelection(int32_t controlId, CWnd* view, int32_t formatKey) {
  if (!m_pList || !view || !m_pFormatList) return false;
  // Every command of the page arrives here (the position edits' too): only a field button's
  // is a change.
  FormatObject* entry = m_pFormatList->FindByControlId(controlId);
  if (!entry || !entry->GetField()) return false;
  SetModified(true);
  const bool checked = IsChecked(view, controlId);
  if (checked && !CheckBeforeAssign(controlId, view, formatKey)) return false;

  const std::string sample = TextOf(view, kSampleEdit);
  int selStart = 0, selEnd = 0;
  HWND edit = ItemOf(view, kSampleEdit);
  if (edit) ::SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&selStart), reinterpret_cast<LPARAM>(&selEnd));
  selStart = std::clamp(selStart, 0, static_cast<int>(sample.size()));
  selEnd = std::clamp(selEnd, selStart, static_cast<int>(sample.size()));
  const int selLength = selEnd - selStart;
  const Positions typed = ReadPositions(view);
  // Three ways to give a place: a selection in the sample, Start with Stop, or Start with Length.
  const bool given = selLength > 0 || (typed.start >= 0 && typed.stop > 0) || (typed.start >= 0 && typed.length > 0);
  FieldObject& field = *entry->GetField();

  if (!given || !checked) {
    // Unchecking the button releases the field whatever is selected or typed.
    if (!checked) {
      field.ClearMapping();
      ListMappedFields(view, formatKey);
      return true;
    }
    ShowFieldInControl(view, formatKey, *entry, false);
    AfxMessageBox(kSelectTextFirst, MB_OK);
    SetModified(false);
    return false;
  }

  // Typed values win over the selection, for the length here and for the start below. DefineField
  // repeats the same choice, so the two must change together or the overlap test would cover
  // another range than the one stored.
  const int32_t length = typed.length > 0 ? typed.length : selLength;
  const char* caption = CaptionOf(entry->GetFormatId());
  if (field.GetMinLength() > length) {
    char text[200];
    std::snprintf(text, sizeof text, "Text selected must be at least %d Characters\nfor %s field.",
                  field.GetMinLength(), caption);
    AfxMessageBox(text, MB_OK);
    ShowFieldInControl(view, formatKey, *entry, false);
    return false;
  }

  const int32_t start = typed.start >= 0 ? typed.start : selStart;
  FieldList* fields = m_pList->GetFieldList();
  std::vector<int32_t> overlapping;
  // The overlapping fields are collected before anything is cleared, so that one question names
  // them all and a No leaves their mappings as they were.
  for (int32_t id = fields ? fields->GetFirstId() : -1; id != -1; id = fields->GetNextId()) {
    if (id == entry->GetFormatId() || !fields->IsMapped(id)) continue;
    if (Overlaps(start, length, fields->GetMappedOffset(id), fields->GetMappedLength(id))) overlapping.push_back(id);
  }
  if (!overlapping.empty()) {
    std::string question = "Do you want to override\n";
    for (int32_t id : overlapping) question += std::string("    ") + CaptionOf(id) + "\n";
    question += std::string("with ") + caption + " field?";
    if (::MessageBoxA(view->GetSafeHwnd(), question.c_str(), kOverrideCaption, MB_YESNO | MB_ICONQUESTION) != IDYES) {
      ShowFieldInControl(view, formatKey, *entry, false);
      return false;
    }
    // Releases the overlapped entries of the format list and shows their buttons unchecked. The
    // loop after it clears the collected ids in the list's own fields, including ids that have no
    // entry here.
    for (FormatObject* other = m_pFormatList->GetFirst(); other; other = m_pFormatList->GetNext()) {
      FieldObject* otherField = other->GetField();
      if (other == entry || !otherField || !otherField->IsMapped()) continue;
      if (!Overlaps(start, length, otherField->GetMappedOffset(), otherField->GetMappedLength())) continue;
      otherField->ClearMapping();
      ShowFieldInControl(view, formatKey, *other, false);
    }
    for (int32_t id : overlapping) fields->ClearMapping(id);
  }
  DefineField(*entry, view, formatKey, typed, selStart, selLength);
  ListMappedFields(view, formatKey);
  return true;
}

// Cuts the length twice, first to kMaxMappedLength and then to what is left of the usable record.
// With 80 usable bytes, a start of 70 and a length of 20, the mapping gets 10; a start of 80 gets
// 0.
void Serv_FixedFormatObject::DefineField(FormatObject& entry, CWnd* view, int32_t formatKey, const Positions& typed,
                                         int selStart, int selLength) {
  const int32_t usable = GetUsableLength();
  const int32_t start = typed.start >= 0 ? typed.start : selStart;
  int32_t length = std::min(typed.length > 0 ? typed.length : selLength, kMaxMappedLength);
  // A mapping ends where the usable record ends.
  length = std::max(std::min(length, usable - start), 0);
  FieldObject& field = *entry.GetField();
  field.SetMapping(start, length);
  std::string text;
  if (ReadCurrentAt(start, length, text)) field.SetText(text.c_str());
  ShowFieldInControl(view, formatKey, entry, true);
}

void Serv_FixedFormatObject::WriteListingHeading(CWnd* view) {
  if (!view) return;
  NONCLIENTMETRICSA metrics{};
  metrics.cbSize = sizeof metrics;
  int first = 51;
  // lfHeight is negative when it gives the character height, hence the absolute value. If the
  // metrics cannot be read, the name column keeps its width of 51.
  if (::SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0) &&
      std::abs(metrics.lfMessageFont.lfHeight) == kLargeFontHeight)
    first = 50;
  char heading[256];
  std::snprintf(heading, sizeof heading, kHeadingFormat, first, "Format Name", "Pos", "Length", "Data");
  ::SetDlgItemTextA(view->GetSafeHwnd(), kListingHeading, heading);
}

void Serv_FixedFormatObject::ListMappedFields(CWnd* view, int32_t formatKey) {
  if (!m_pList || !m_pListing) return;
  // Read before ResetRows empties the control. The selection is restored by row number, not by
  // field, and just when that row still exists.
  const int previous = m_pListing->GetSafeHwnd() ? m_pListing->GetCurSel() : -1;
  m_pListing->ResetRows();
  FieldList* fields = m_pList->GetFieldList();
  int row = 0;
  for (int32_t id = fields ? fields->GetFirstId() : -1; id != -1; id = fields->GetNextId()) {
    if (!fields->IsMapped(id)) {
      ShowFormatEntry(view, formatKey, id, false);
      continue;
    }
    const int32_t offset = fields->GetMappedOffset(id);
    const int32_t length = std::min(fields->GetMappedLength(id), kMaxMappedLength);
    std::string data;
    // Each data cell is read afresh from the current record, so the listing has to be rebuilt
    // after the record or a mapping changes.
    if (row >= Serv_Combo_Box::kMaxRows || !ReadCurrentAt(offset, length, data)) {
      fields->ClearMapping(id);
      break;
    }
    char cell[160];
    std::snprintf(cell, sizeof cell, "%-50s", fields->GetName(id));
    m_pListing->SetCellText(cell, 0, row);
    // Shown one-based, as in the Start edit: offset 0 is listed as 1.
    std::snprintf(cell, sizeof cell, "%3d", offset + 1);
    m_pListing->SetCellText(cell, 1, row);
    std::snprintf(cell, sizeof cell, "%3d", length);
    m_pListing->SetCellText(cell, 2, row);
    // Room for the larger of the data and its padding: 20 bytes are padded to 100, while 254 bytes
    // need 255 with the terminator and are not cut.
    std::vector<char> shown(static_cast<size_t>(std::max(length, 100)) + 1, '\0');
    std::snprintf(shown.data(), shown.size(), "%-100s", data.c_str());
    m_pListing->SetCellText(shown.data(), 3, row);
    ShowFormatEntry(view, formatKey, id, true);
    ++row;
  }
  if (previous >= 0 && previous < row) m_pListing->SelectRow(previous);
}

// Needs at least one character: Start 5 with Stop 5 gives Length 1, and Stop 4 fails. On failure
// no edit is touched, and the caller decides what to blank.
bool Serv_FixedFormatObject::ShowLengthFromStop(CWnd* view, const Positions& p) {
  if (!(p.start >= 0 && p.stop > 0 && p.start + 1 <= p.stop)) return false;
  SetEditNumber(view, kLengthEdit, p.stop - p.start);
  SelectSample(view, p.start, p.stop);
  return true;
}

bool Serv_FixedFormatObject::ShowStopFromLength(CWnd* view, const Positions& p) {
  if (!(p.length > 0 && p.start >= 0)) return false;
  // Start 5 with Length 4 gives Stop 8. Where the record ends sooner Stop is held at its end,
  // while the Length edit keeps what was typed.
  const int32_t stop = std::min(p.start + p.length, GetUsableLength());
  SetEditNumber(view, kStopEdit, stop);
  SelectSample(view, p.start, stop);
  return true;
}

// Length is not used to find a new Stop here: if the old Stop no longer fits the new Start, both
// Stop and Length are reset.
void Serv_FixedFormatObject::OnStartChanged(CWnd* view) {
  if (m_bUpdating) return;
  if (!ShowLengthFromStop(view, ReadPositions(view))) {
    SetEditText(view, kStopEdit, "");
    SetEditText(view, kLengthEdit, "0");
    SelectSample(view, 0, 0);
  }
}

// Start is kept on failure, so a Stop can be typed digit by digit: with Start 12, the first digit
// of 15 gives Length 0 and the second gives 4.
void Serv_FixedFormatObject::OnStopChanged(CWnd* view) {
  if (m_bUpdating) return;
  if (!ShowLengthFromStop(view, ReadPositions(view))) {
    SetEditText(view, kLengthEdit, "0");
    SelectSample(view, 0, 0);
  }
}

void Serv_FixedFormatObject::OnLengthChanged(CWnd* view) {
  if (m_bUpdating) return;
  if (!ShowStopFromLength(view, ReadPositions(view))) {
    SetEditText(view, kStopEdit, "");
    SelectSample(view, 0, 0);
  }
}

void Serv_FixedFormatObject::CheckPositions(CWnd* view) {
  if (m_bUpdating) return;
  Positions p = ReadPositions(view);
  // Reversed ends are swapped as typed: Start 20 and Stop 10 become 10 and 20, with Length 11. The
  // positions are read again after each rewrite, as `p` would otherwise hold the old ones.
  if (p.stop > 0 && p.stop < p.start + 1) {
    const std::string start = TextOf(view, kStartEdit), stop = TextOf(view, kStopEdit);
    SetEditText(view, kStartEdit, stop.c_str());
    SetEditText(view, kStopEdit, start.c_str());
    p = ReadPositions(view);
  }
  const int32_t usable = GetUsableLength();
  if (p.start >= usable && usable > 0) {
    SetEditNumber(view, kStartEdit, usable);
    p = ReadPositions(view);
  }
  // Stop has priority: Length is used to find it when Start and Stop do not form a range.
  if (!ShowLengthFromStop(view, p)) ShowStopFromLength(view, p);
}

void Serv_FixedFormatObject::OnRecordLengthChanged(CWnd* view) {
  if (m_bUpdating || !m_pList || m_pList->GetFileClass() != FileObject::kFixedPlainClass) return;
  const int32_t typed = NumberOf(view, kRecordLengthEdit, 0);
  // An empty edit or a number out of range leaves the list's record length as it is. The upper
  // limit stays one below the 4096 that InitRecordLength takes as not entered.
  if (typed < 1 || typed > kMaxTypedRecordLength) return;
  if (!m_pList->SetRecordLength(typed)) return;
  m_nSampleLength = typed;
  SetCurrent(m_nCurrent);
  ShowSampleRecord(view);
}
