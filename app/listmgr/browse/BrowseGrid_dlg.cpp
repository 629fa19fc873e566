/*
 * Shows a list file as a grid in which its records can be edited: row 0 has the headers, column 0
 * the record number, column 1 the deletion mark, and the fields start at column 2. The file has
 * one current record, and m_nCurRow is the grid row that record belongs to. GoToRow moves the two
 * together, so code that needs a row's record calls it and then compares m_nCurRow with the row.
 * For dBase lists column - 2 is the field index; for other lists it is a position in m_mappedIds,
 * which gives the list field id. Edits end in WriteField, while a few flags carry state between
 * keys, paste, editor and SetValue.
 */
#include "BrowseGrid_dlg.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "FieldList.h"
#include "FileObject.h"
#include "ListStamp.h"
#include "ParameterObject.h"
#include "RecordFilter.h"
#include "TextKit.h"
#include "clipboard.h"

namespace {

// Has to equal the class number xBaseObject reports, kFileClass.
constexpr int kDbaseClass = 2;
constexpr int32_t kDupErrorId = 42;
constexpr int32_t kErrorCodeId = 74;
constexpr UINT kCloseButtonId = 10107;
constexpr double kMaxFixedWidth = 70.0;
constexpr int kMeasuredRecords = 100;
// Saved widths stay above 1.0, the value up to which PrepareGrid takes a width as not saved.
constexpr float kNarrowestSavedWidth = 2.0f;
// A memo cell shows as much of its text as a field cell holds.
constexpr size_t kMemoShown = 255;
const char kLayoutStream[] = "ColBrowse";
const char kMessageCaption[] = "Browse";

// These two fields lose their leading blanks, not the trailing ones, and have their columns set in
// bold.
bool isTrimmedLeft(int32_t id) { return id == kDupErrorId || id == kErrorCodeId; }

// 2000 is a leap year, 1900 is not.
bool leapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month indexes the table, so it must already be known to lie between 1 and 12.
int daysInMonth(int month, int year) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && leapYear(year) ? 29 : days[month - 1];
}

// Empty text fails, which is how a date such as "12//1999" is refused.
bool allDigits(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

BrowseGrid_dlg::BrowseGrid_dlg() : BrowseGrid_dlg(nullptr) {}

BrowseGrid_dlg::BrowseGrid_dlg(FileObject* file) : m_pFile(file) {
  // The file starts before its first record, which is what m_nCurRow = 0 stands for.
  if (m_pFile) m_pFile->Reset();
  m_nCurRow = 0;
  InitCellTypes();
  ApplyGridSettings();
}

BrowseGrid_dlg::~BrowseGrid_dlg() = default;

void BrowseGrid_dlg::InitCellTypes() {
  RegisterCellType("CGWHeaderCell");
  RegisterCellType("CGWCheckBoxCell");
  RegisterCellType("CGWEditCell");
  SetRowCellType(0, "CGWHeaderCell");
  SetColCellType(0, "CGWHeaderCell");
  SetColCellType(1, "CGWCheckBoxCell");
  SetDefaultCellType("CGWEditCell");
}

void BrowseGrid_dlg::ApplyGridSettings() {
  CGWGridSettings settings;
  settings.caption = "Browse";
  settings.fontFace = "Arial";
  HDC screen = ::GetDC(nullptr);
  // Eight points in pixels: at 96 dots per inch 8 * 96 / 72 rounds to 11. The minus sign asks for
  // character height rather than cell height.
  settings.fontHeight = -MulDiv(8, ::GetDeviceCaps(screen, LOGPIXELSY), 72);
  ::ReleaseDC(nullptr, screen);
  settings.filePath = "";
  settings.cellFill = RGB(255, 255, 255);
  settings.backgroundFill = RGB(192, 192, 192);
  settings.gridLineColor = RGB(128, 128, 128);
  settings.gridLineWidth = 1;
  settings.gridLineStyle = PS_SOLID;
  settings.rows = 0;
  settings.cols = 0;
  ApplySettings(settings);
}

bool BrowseGrid_dlg::IsDbaseList() const { return m_pFile && m_pFile->GetFileClass() == kDbaseClass; }

bool BrowseGrid_dlg::IsDataCell(long row, int col) const {
  // m_nRowCount includes the header, so the last data row is m_nRowCount - 1.
  return row >= 1 && row < m_nRowCount && col >= 2 && col < m_nColCount;
}

// A data cell whose record exists: the grid may still show rows past a shortened count.
bool BrowseGrid_dlg::IsEditableDataCell(long row, int col) const {
  return m_pFile && IsDataCell(row, col) && row <= m_pFile->GetRecordCount() && m_pFile->GetRecordCount() > 0;
}

// Whether row r holds record r - 1: no filter on, no range narrower than the list, no skipping.
bool BrowseGrid_dlg::ReadsEveryRecord() const {
  if (!m_pFile) return false;
  if (RecordFilterBase* filter = m_pFile->GetFilter()) {
    auto* recordFilter = dynamic_cast<RecordFilter*>(filter);
    // A filter of an unfamiliar class is taken as active, since it may leave records out.
    if (!recordFilter || recordFilter->IsOn()) return false;
  }
  const ListStamp* stamp = m_pFile->GetListStamp();
  // Without a stamp there is neither a range nor a skipping of deleted records to respect.
  if (!stamp) return true;
  return !stamp->IsSkipDeleted() && stamp->GetFirstRecord() <= 1 && stamp->GetLastRecord() >= m_pFile->GetRecordCount();
}

// Preparing the grid.

void BrowseGrid_dlg::OnLoad() {
  DefaultLoad();
  PrepareGrid();
  PostLoad();
}

// Sets the counts first, then reads the saved widths, whose array is sized by the column count,
// and then styles and sizes the columns. List fields that the file does not map get no column.
void BrowseGrid_dlg::PrepareGrid() {
  m_mappedIds.clear();
  if (m_pFile && !IsDbaseList()) {
    if (FieldList* fields = m_pFile->GetFieldList()) {
      for (int32_t id = fields->GetFirstId(); id != -1; id = fields->GetNextId()) {
        if (m_pFile->IsFieldMapped(id)) m_mappedIds.push_back(id);
      }
    }
  }
  int32_t dataColumns = !m_pFile ? 0 : IsDbaseList() ? m_pFile->GetFieldCount() : int32_t(m_mappedIds.size());
  m_nColCount = 2 + dataColumns;
  m_nRowCount = (m_pFile ? m_pFile->GetRecordCount() : 0) + 1;
  SetColCount(m_nColCount);
  SetRowCount(m_nRowCount);

  if (m_pFile) {
    // Starts as zeros, so columns beyond a shorter saved layout fall back to the width computed
    // from the field.
    m_pWidths.reset(new float[size_t(m_nColCount)]());
    m_bWidthsLoaded = ReadColumnLayout(4 * m_nColCount) ? 1 : 0;
  }

  SetFixedRows(1);
  SetFixedCols(1);
  CGWStyle dimmed;
  dimmed.mask = CGWStyle::kText;
  dimmed.text = RGB(128, 128, 128);
  // Lists other than dBase have no deletion mark to show, and their column 1 is dimmed.
  if (!IsDbaseList()) SetColStyle(1, 1, AddStyle(dimmed));
  CGWStyle numbers;
  numbers.mask = CGWStyle::kAlign;
  numbers.align = DT_RIGHT;
  CGWStyle marked;
  marked.mask = CGWStyle::kBold;
  marked.bold = TRUE;
  int markedStyle = AddStyle(marked);
  SetColWidth(0, 12, TRUE, FALSE);
  SetColStyle(0, 0, AddStyle(numbers));
  SetColStyle(0, 0, markedStyle);
  SetColWidth(1, 5, TRUE, FALSE);

  for (int col = 2; col < m_nColCount; ++col) {
    int32_t data = col - 2;
    int32_t length = IsDbaseList() ? m_pFile->GetFieldLength(int16_t(data)) : m_pFile->GetMappedFieldLength(m_mappedIds[size_t(data)]);
    // A field of 10 characters gets the width 25. One of 60 gets 75, which is over the limit of
    // 70, so the width comes from its values: with 20 as the longest it is 35. A saved width above
    // 70 is measured again in the same way.
    double width = length + 15;
    if (m_bWidthsLoaded && m_pWidths[size_t(col)] > 1.0f) width = m_pWidths[size_t(col)];
    if (width > kMaxFixedWidth) width = MeasureColumnWidth(col);
    SetColWidth(col, width, TRUE, FALSE);
    if (!IsDbaseList() && isTrimmedLeft(m_mappedIds[size_t(data)])) SetColStyle(col, col, markedStyle);
  }
  if (IsDbaseList()) {
    for (int32_t id : {kDupErrorId, kErrorCodeId}) {
      if (m_pFile->IsFieldMapped(id)) {
        int col = GetColumnOfField(id);
        if (col > 1 && m_pFile->FindField(m_pFile->GetMappedFieldName(id)) >= 0) SetColStyle(col, col, markedStyle);
      }
    }
  }
}

// Looks at no more than the first 100 records the reader gives. The reading moves the file, so
// afterwards both the file and m_nCurRow go back to the start; one without the other would make
// rows show the wrong records.
double BrowseGrid_dlg::MeasureColumnWidth(int col) {
  m_pFile->Reset();
  size_t widest = 0;
  // GetField fills up to 256 bytes, and the fixed read of 255 leaves a zero at the end for strlen.
  char value[257];
  for (int read = 0; read < kMeasuredRecords && m_pFile->ReadNext(); ++read) {
    std::memset(value, 0, sizeof value);
    if (IsDbaseList()) m_pFile->GetField(int16_t(col - 2), value);
    else m_pFile->GetMappedFieldFixed(m_mappedIds[size_t(col - 2)], value, 255);
    widest = std::max(widest, std::strlen(value));
  }
  m_pFile->Reset();
  m_nCurRow = 0;
  return double(widest + 15);
}

// Rows and records.

void BrowseGrid_dlg::GoToRow(int32_t row) {
  // Nothing is returned: callers find out whether the row was reached by comparing m_nCurRow with
  // it.
  if (!m_pFile || row == m_nCurRow || row < 0 || row > m_nRowCount) return;
  // With nothing left out, row r is record r - 1 and can be read directly. Otherwise the position
  // is found by stepping from the current row, as the reader alone knows which records it passes
  // over.
  if (ReadsEveryRecord()) {
    if (row == 0) {
      m_pFile->Reset();
      m_nCurRow = 0;
    } else if (row <= m_pFile->GetRecordCount() && m_pFile->ReadRecord(row - 1)) {
      m_nCurRow = row;
    }
    return;
  }
  if (row > m_nCurRow) {
    // Remembers the last record reached, because ReadNext resets the file at its end; the file is
    // then put back on it to agree with m_nCurRow.
    int32_t reached = m_pFile->GetCurrentIndex();
    while (m_nCurRow < row) {
      if (!m_pFile->ReadNext()) {
        m_pFile->Reset();
        if (reached >= 0) m_pFile->ReadRecord(reached);
        // The end shows how many rows there really are: if a filter passes 12 of 40 records,
        // asking for row 13 stops at row 12 and the count becomes 13 with the header. The grid
        // control itself learns of it in OnDrawGrid.
        m_nRowCount = m_nCurRow + 1;
        m_bRowCountCut = 1;
        InvalidateGrid();
        return;
      }
      ++m_nCurRow;
      reached = m_pFile->GetCurrentIndex();
    }
    return;
  }
  int32_t entry = m_pFile->GetCurrentIndex();
  while (m_nCurRow > row) {
    // Row 0 lies before the first record, so a reset gets there without stepping back.
    if (row == 0) {
      m_pFile->Reset();
      m_nCurRow = 0;
      return;
    }
    if (!m_pFile->ReadPrevious()) {
      m_pFile->Reset();
      if (entry >= 0) m_pFile->ReadRecord(entry);
      return;
    }
    --m_nCurRow;
  }
}

// Answers 0, the header's row, when the record does not exist or is not shown. With records left
// out it counts from the start: if index 7 is the third record the reader gives, the row is 3.
int32_t BrowseGrid_dlg::FindRowOfRecord(int32_t index) {
  if (!m_pFile || index < 0 || index >= m_pFile->GetRecordCount()) return 0;
  if (ReadsEveryRecord()) return index + 1 < GetRowCount() ? index + 1 : 0;
  int32_t remembered = m_pFile->GetCurrentIndex();
  int32_t found = 0;
  m_pFile->Reset();
  for (int32_t row = 1; row < GetRowCount() && m_pFile->ReadNext(); ++row) {
    if (m_pFile->GetCurrentIndex() == index) {
      found = row;
      break;
    }
  }
  // The scan leaves m_nCurRow untouched, so the file has to get back the index that belongs to it.
  m_pFile->SetCurrentIndex(remembered);
  return found;
}

int32_t BrowseGrid_dlg::GetCurrentRecordIndex() {
  long row = GetCurrentRow();
  if (row < 1 || row >= m_nRowCount) return 0;
  // Taken from the text in column 0, because under a filter the row number says nothing about the
  // record: "8" gives index 7. With no data row current the answer is 0, the same as for the first
  // record.
  return std::atoi(GetDisplayText(row, 0)) - 1;
}

// Texts.

CString BrowseGrid_dlg::GetHeaderText(int col) {
  if (col == 0) return "Record";
  if (col == 1) return IsDbaseList() ? "Del" : "";
  if (!m_pFile || col >= m_nColCount) return "";
  // The name can lie in a shared buffer; turning it into a CString makes the copy that lasts.
  const char* name = IsDbaseList() ? m_pFile->GetFieldName(int16_t(col - 2)) : m_pFile->GetListFieldName(m_mappedIds[size_t(col - 2)]);
  return name ? name : "";
}

// recordRow counts data rows from 0, one less than the grid row, and GoToRow gets the 1 added
// back.
CString BrowseGrid_dlg::GetFieldText(int32_t recordRow, int col) {
  GoToRow(recordRow + 1);
  if (m_nCurRow != recordRow + 1 || col < 2 || col >= m_nColCount) return "";  // past the rows the reader gives
  char buffer[257] = {};
  if (IsDbaseList()) {
    const int16_t field = int16_t(col - 2);
    std::string memo;
    // A memo cell shows the start of its text on one line; the record holds only its block.
    if (m_pFile->GetFieldType(field) == 'M' && m_pFile->GetMemoText(field, memo)) {
      // Cut before the loop, so that line ends and tabs are replaced just in the part shown.
      if (memo.size() > kMemoShown) memo.resize(kMemoShown);
      for (char& c : memo)
        if (c == '\r' || c == '\n' || c == '\t') c = ' ';
      return memo.c_str();
    }
    m_pFile->GetField(field, buffer);
    return buffer;
  }
  int32_t id = m_mappedIds[size_t(col - 2)];
  // This read adds no terminator of its own; 255 bytes in a zeroed buffer of 257 always leave one.
  m_pFile->GetMappedFieldFixed(id, buffer, 255);
  if (isTrimmedLeft(id)) textkit::TrimLeft(buffer);
  else textkit::TrimRight(buffer);
  return buffer;
}

CString BrowseGrid_dlg::GetDisplayText(long row, int col) {
  if (row == 0) return GetHeaderText(col);
  if (row >= m_nRowCount) return "";
  if (col == 0) {
    GoToRow(int32_t(row));
    if (m_nCurRow != row) return "";
    char number[16];
    // The number of the record in the file, not of the row: under a filter, row 3 may show 8.
    std::snprintf(number, sizeof number, "%d", m_pFile->GetCurrentIndex() + 1);
    return number;
  }
  return CGWGridCtrl::GetDisplayText(row, col);
}

BOOL BrowseGrid_dlg::GetValue(long row, int col, CString& value) {
  // Set by SetValue when it turns a text away while the editor is open. It refuses one request and
  // clears itself.
  if (m_bSkipNextText) {
    m_bSkipNextText = 0;
    return FALSE;
  }
  if (m_pFile && row > 0 && row < m_nRowCount) {
    if (col == 1 && IsDbaseList()) {
      GoToRow(int32_t(row));
      if (m_nCurRow != row) return FALSE;
      // The texts SetValue takes for the same column, where "1" marks the record and anything else
      // removes the mark.
      value = m_pFile->IsRecordDeleted() ? "1" : "0";
      return TRUE;
    }
    if (col >= 2) {
      value = GetFieldText(int32_t(row - 1), col);
      return TRUE;
    }
    if (col == 0) {
      char number[16];
      std::snprintf(number, sizeof number, "%d", m_pFile->GetCurrentIndex());
      value = number;
      return TRUE;
    }
  }
  return CGWGridCtrl::GetValue(row, col, value);
}

int32_t BrowseGrid_dlg::GetEditLimit(int32_t dataColumn) {
  if (!IsDbaseList()) return m_pFile->GetMappedFieldLength(m_mappedIds[size_t(dataColumn)]);
  int32_t length = m_pFile->GetFieldLength(int16_t(dataColumn));
  // The length of a date field counts digits without slashes, while it is typed with two: 8
  // becomes 10 for "12/31/1999".
  return m_pFile->GetFieldType(int16_t(dataColumn)) == 'D' ? length + 2 : length;
}

// Writing values.

bool BrowseGrid_dlg::NormalizeDateText(const char* text, std::string& date) {
  std::string typed = textkit::Trimmed(text ? text : "", " ");
  if (typed.empty()) {
    date.clear();
    return true;
  }
  std::string month, day, year;
  size_t first = typed.find('/');
  if (first == std::string::npos) {
    if (typed.size() != 8) return false;
    month = typed.substr(0, 2), day = typed.substr(2, 2), year = typed.substr(4);
  } else {
    size_t second = typed.find('/', first + 1);
    if (second == std::string::npos) return false;
    month = typed.substr(0, first);
    day = typed.substr(first + 1, second - first - 1);
    year = typed.substr(second + 1);
  }
  if (!allDigits(month) || !allDigits(day) || !allDigits(year)) return false;
  if (month.size() > 2 || day.size() > 2 || year.size() != 4) return false;
  int m = std::atoi(month.c_str()), d = std::atoi(day.c_str()), y = std::atoi(year.c_str());
  // The month is checked before daysInMonth uses it as an index, so the order of these conditions
  // matters.
  if (m < 1 || m > 12 || y < 1 || d < 1 || d > daysInMonth(m, y)) return false;
  char buffer[40];  // room for any three numbers, though the checks above keep it to ten characters
  std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d", m, d, y);
  date = buffer;
  return true;
}

bool BrowseGrid_dlg::NormalizeLogicalText(const char* text, std::string& logical) {
  // Empty text has to go first, since strchr would find its zero at the end of either list of
  // letters.
  if (text == nullptr || text[0] == 0 || text[1] != 0) return false;
  if (std::strchr("TtYy1", text[0])) return logical = "T", true;
  if (std::strchr("FfNn0", text[0])) return logical = "F", true;
  return false;
}

void BrowseGrid_dlg::ShowWriteFailure(const std::string& message) {
  // The message box takes the focus. It is given back afterwards if that window still exists, so
  // that typing can go on in the same place.
  HWND focus = ::GetFocus();
  ::MessageBoxA(GetSafeHwnd(), message.c_str(), kMessageCaption, MB_OK | MB_ICONEXCLAMATION);
  if (focus && ::IsWindow(focus)) ::SetFocus(focus);
}

bool BrowseGrid_dlg::WriteDbaseField(int16_t field, const char* value) {
  const char* name = m_pFile->GetFieldName(field);
  // Copied at once: xBaseObject answers names in a buffer that the next call for a name
  // overwrites.
  std::string fieldName = name ? name : "";
  int32_t length = m_pFile->GetFieldLength(field);
  std::string stored;
  switch (m_pFile->GetFieldType(field)) {
    case 'C':
    case 'F':
    case 'N':
      // Text beyond the field's length is dropped without a message: "ABCDEFG" in a field of 5 is
      // stored as "ABCDE".
      stored.assign(value, std::min(std::strlen(value), size_t(std::max(0, length))));
      break;
    case 'D':
      if (!NormalizeDateText(value, stored)) {
        ShowWriteFailure("\"" + std::string(value) + "\" is not a date for the field " + fieldName +
                         ". Type it as month/day/year, for example 12/31/1999.");
        return false;
      }
      break;
    case 'L':
      if (!NormalizeLogicalText(value, stored)) {
        ShowWriteFailure("\"" + std::string(value) + "\" is not a value for the logical field " + fieldName +
                         ". Type T or F (Y or N, 1 or 0).");
        return false;
      }
      break;
    default:
      return true;  // memo and other fields are never written here
  }
  if (m_pFile->PutField(field, stored.c_str())) return true;
  const char* reason = m_pFile->GetErrorText();
  ShowWriteFailure("The value \"" + std::string(value) + "\" could not be stored in the field " + fieldName +
                   (reason && *reason ? std::string(": ") + reason : std::string(".")));
  return false;
}

// The value is cut or filled with blanks to the whole field length, so a shorter text covers all
// of the old one: "AB" in a field of 5 is written as "AB" and three blanks.
bool BrowseGrid_dlg::WriteMappedField(int32_t dataColumn, const char* value) {
  int32_t id = m_mappedIds[size_t(dataColumn)];
  int32_t length = std::max(0, m_pFile->GetMappedFieldLength(id));
  std::string padded(value, std::min(std::strlen(value), size_t(length)));
  padded.resize(size_t(length), ' ');
  bool stored = m_pFile->PutMappedFieldN(id, padded.c_str(), length);
  int32_t index = m_pFile->GetCurrentIndex();
  // Reads the record again after success and failure alike, so that the cells show what the file
  // holds.
  if (index >= 0) m_pFile->ReadRecord(index);
  if (stored) return true;
  const char* name = m_pFile->GetListFieldName(id);
  ShowWriteFailure("The value \"" + std::string(value) + "\" could not be stored in the field " + (name ? name : "") + ".");
  return false;
}

// All edits of field values come through here, with the data row and data column both counted from
// 0. A row the reader cannot reach is refused, as the value would otherwise land in the record
// that happens to be current.
bool BrowseGrid_dlg::WriteField(int32_t recordRow, int32_t dataColumn, const char* value) {
  if (!m_pFile || value == nullptr || dataColumn < 0 || dataColumn >= m_nColCount - 2) return false;
  GoToRow(recordRow + 1);
  if (m_nCurRow != recordRow + 1) return false;
  bool written = IsDbaseList() ? WriteDbaseField(int16_t(dataColumn), value) : WriteMappedField(dataColumn, value);
  RedrawRow(recordRow + 1);  // a refused value shows the stored one again
  return written;
}

// Value notifications and edits.

BOOL BrowseGrid_dlg::SetValue(long row, int col, LPCSTR text) {
  if (col > m_nColCount - 1) {
    m_bPasting = m_bCopied = 0;
    return FALSE;
  }
  const bool lastColumn = col == m_nColCount - 1;
  if (col == 1) {
    if (m_bPasting) {
      if (!m_bCopied) {
        if (lastColumn) m_bPasting = 0;
        return FALSE;
      }
      if (lastColumn) m_bPasting = m_bCopied = 0;
    }
    if (!m_pFile || row < 1 || row >= m_nRowCount) return FALSE;
    GoToRow(int32_t(row));
    if (m_nCurRow != row || !IsDbaseList()) return CGWGridCtrl::SetValue(row, col, text);
    bool marked = m_pFile->IsRecordDeleted();
    bool mark = text && _stricmp(text, "1") == 0;
    // The mark is changed only if it differs from the record's, so a repeated value writes
    // nothing.
    if (mark && !marked) m_pFile->DeleteRecord();
    if (!mark && marked) m_pFile->UndeleteRecord();
    RedrawRow(row);
    return CGWGridCtrl::SetValue(row, col, text);
  }
  if (row > 0 && col > 1 && IsEditableDataCell(row, col)) {
    if (!m_bPasting) {
      m_bPasting = m_bCopied = 0;
      // OnEndEdit has already written this edit; the call that follows it is answered with TRUE
      // once, without a second write.
      if (m_bEditWritten) {
        m_bEditWritten = 0;
        return TRUE;
      }
      CGWCell* cell = GetCellObject(row, col);
      if (cell && cell->IsEditorOpen()) {
        // With the editor still open the text is not written. GetValue is told to refuse its next
        // request, and the editor counts as unchanged.
        m_bSkipNextText = 1;
        if (CEdit* editor = cell->GetEditor()) editor->SetModify(FALSE);
        return FALSE;
      }
      WriteField(int32_t(row - 1), col - 2, text);
      return CGWGridCtrl::SetValue(row, col, text);
    }
    // Content copied in this grid is written like typed text, with the same checks by field type.
    if (m_bCopied) {
      if (lastColumn) m_bPasting = m_bCopied = 0;
      WriteField(int32_t(row - 1), col - 2, text);
      return CGWGridCtrl::SetValue(row, col, text);
    }
    if (lastColumn) m_bPasting = 0;
    return FALSE;
  }
  return CGWGridCtrl::SetValue(row, col, text);
}

BOOL BrowseGrid_dlg::OnBeginEdit(long row, int col, CWnd* editor) {
  if (!IsEditableDataCell(row, col)) return CGWGridCtrl::OnBeginEdit(row, col, editor);
  // A memo is never written here: an editor over it would drop what is typed.
  if (IsDbaseList() && m_pFile->GetFieldType(int16_t(col - 2)) == 'M') return FALSE;
  editor->SendMessage(EM_LIMITTEXT, WPARAM(std::max(0, GetEditLimit(col - 2))));
  // Left set, the flag of an earlier edit would make SetValue swallow the result of this one.
  m_bEditWritten = 0;
  return TRUE;
}

void BrowseGrid_dlg::OnEndEdit(long row, int col, CWnd* editor) {
  if (!IsEditableDataCell(row, col)) return;
  CString text;
  editor->GetWindowText(text);
  // Unchanged text is not written, which spares the record a rewrite.
  if (text != GetFieldText(int32_t(row - 1), col)) WriteField(int32_t(row - 1), col - 2, text);
  // Also set when the text was unchanged or refused, so that SetValue does not try it again and
  // repeat the message.
  m_bEditWritten = 1;
}

// Writes what is in the current cell's editor without waiting for the user to leave the cell.
// Outside editable data cells, or when the cell gives no editor, it does nothing.
void BrowseGrid_dlg::CommitCurrentCell() {
  long row = GetCurrentRow();
  int col = GetCurrentCol();
  if (row <= 0 || col <= 1 || !IsEditableDataCell(row, col)) return;
  CGWCell* cell = GetCellObject(row, col);
  if (!cell || !cell->BeginEdit()) return;
  CEdit* editor = cell->GetEditor();
  if (!editor) return;
  CString text;
  editor->GetWindowText(text);
  if (text != GetFieldText(int32_t(row - 1), col)) WriteField(int32_t(row - 1), col - 2, text);
  // The text has been dealt with, so the editor must no longer report a change.
  editor->SetModify(FALSE);
  RedrawRow(row);
}

// The id -1 goes to the first data column of the row without starting an edit; any other id also
// opens the editor in the column found. Rows outside the data are ignored.
void BrowseGrid_dlg::SelectCell(int32_t row, int32_t listFieldId) {
  if (row <= 0 || row >= m_nRowCount || m_nColCount <= 2) return;
  if (listFieldId == -1) {
    RedrawRow(row);
    EnsureVisible(row, 2);
    SetCurrentCell(row, 2);
    return;
  }
  int col = GetColumnOfField(listFieldId);
  if (col > 1 && col < m_nColCount) {
    EnsureVisible(row, col);
    SetCurrentCell(row, col);
    if (CGWCell* cell = GetCellObject(row, col)) cell->BeginEdit();
  }
}

int32_t BrowseGrid_dlg::GetColumnOfField(int32_t listFieldId) {
  if (!m_pFile) return 2;
  if (!IsDbaseList()) {
    auto it = std::find(m_mappedIds.begin(), m_mappedIds.end(), listFieldId);
    // The position in m_mappedIds plus the two leading columns: the third id is in column 4. An id
    // without a column answers 2, so callers cannot tell it from the first field.
    return it == m_mappedIds.end() ? 2 : int32_t(2 + (it - m_mappedIds.begin()));
  }
  const char* mapped = m_pFile->GetMappedFieldName(listFieldId);
  if (!mapped) return 2;
  for (int16_t field = 0; field < m_pFile->GetFieldCount(); ++field) {
    const char* name = m_pFile->GetFieldName(field);
    if (name && _stricmp(name, mapped) == 0) return 2 + field;
  }
  return 2;
}

// Drawing, widths and the dialog code.

void BrowseGrid_dlg::OnDrawGrid(CDC* dc) {
  // GoToRow shortens m_nRowCount while texts are being fetched; the control takes over the new
  // count here, before it draws.
  if (m_bRowCountCut) {
    m_bRowCountCut = 0;
    SetRowCount(m_nRowCount);
  }
  CGWGridCtrl::OnDrawGrid(dc);
}

// The first two columns keep their pixel widths of 72 and 32 whatever width is asked for.
int BrowseGrid_dlg::OnAdjustColWidth(int col, int widthPixels) {
  if (col == 1) return 32;
  if (col == 0) return 72;
  return widthPixels;
}

// Asks for all keys, including those a dialog would handle itself; OnKeyDown must therefore offer
// the ways out by Tab and Escape.
UINT BrowseGrid_dlg::OnGetDlgCode() { return DLGC_WANTARROWS | DLGC_WANTTAB | DLGC_WANTALLKEYS; }

// The column layout in "ColBrowse".

void BrowseGrid_dlg::SaveColumnWidths() {
  if (!m_pFile) return;
  std::vector<float> widths;
  // Columns 0 and 1 are saved too, so that a position in the layout is the same as the grid
  // column.
  for (int col = 0; col < GetColCount(); ++col) {
    widths.push_back(std::max(kNarrowestSavedWidth, float(GetColWidth(col, TRUE))));
  }
  WriteColumnLayout(widths);
}

// The stream holds the length in bytes and then the widths: 5 columns give the length 20 and five
// floats. If a write or the close fails, the stream is deleted, so that no half-written layout is
// read next time.
void BrowseGrid_dlg::WriteColumnLayout(const std::vector<float>& widths) {
  ParameterObject* parameters = m_pFile->GetParameters();
  if (!parameters) return;
  if (!parameters->OpenStream(kLayoutStream) && !parameters->CreateStream(kLayoutStream)) return;
  int32_t length = int32_t(widths.size() * sizeof(float));
  if (!parameters->Write(&length, sizeof length) || !parameters->Write(widths.data(), uint32_t(length))) {
    parameters->CloseStream();
    parameters->DeleteStream(kLayoutStream);
    return;
  }
  if (!parameters->CloseStream()) parameters->DeleteStream(kLayoutStream);
}

// The capacity is in bytes, the room in m_pWidths. A saved length of 40 with a capacity of 28
// reads the first 28; a shorter layout leaves the other widths at zero.
bool BrowseGrid_dlg::ReadColumnLayout(int32_t capacity) {
  ParameterObject* parameters = m_pFile->GetParameters();
  if (!parameters || !parameters->OpenStream(kLayoutStream)) return false;
  int32_t length = 0;
  // A negative length would turn into a huge count in the cast below, so it is refused here.
  bool read = parameters->Read(&length, sizeof length) && length >= 0;
  if (read) read = parameters->Read(m_pWidths.get(), uint32_t(std::min(length, capacity)));
  bool closed = parameters->CloseStream();
  if (read && closed) return true;
  if (!closed) parameters->CloseStream();
  parameters->DeleteStream(kLayoutStream);
  // A read that broke off may have filled some widths; zeros make PrepareGrid compute all of them.
  std::fill(m_pWidths.get(), m_pWidths.get() + m_nColCount, 0.0f);
  return false;
}

// Keys.

void BrowseGrid_dlg::OnKeyDown(UINT ch, UINT repeat, UINT flags) {
  // A key held down goes straight to the base class, so the flags and actions below follow single
  // presses.
  if (repeat == 1) {
    long row = GetCurrentRow();
    int col = GetCurrentCol();
    switch (ch) {
      case VK_TAB:
        if (IsDataCell(row, col)) {
          if (CWnd* parent = GetParent()) {
            if (CWnd* close = parent->GetDlgItem(kCloseButtonId)) {
              // From a data cell Tab leaves the grid for the close button instead of moving to the
              // next cell.
              close->SetFocus();
              return;
            }
          }
        }
        break;
      case VK_DELETE:
        // Cleared so that the empty value this key sends through SetValue is written and not taken
        // for an edit already stored.
        m_bEditWritten = 0;
        if (!IsDataCell(row, col) || IsRowSelection()) return;
        break;
      case VK_RETURN:
        if (IsDataCell(row, col)) {
          if (CGWCell* cell = GetCellObject(row, col)) cell->BeginEdit();
          return;
        }
        break;
      case VK_CONTROL:
        m_bCtrlDown = 1;
        break;
      case 'C':
        // A plain C without Ctrl clears the flag, so the flag stands for a real copy.
        m_bCopied = m_bCtrlDown;
        break;
      case 'V':
        m_bPasting = m_bCtrlDown;
        // A copy made in the grid counts only while the clipboard still holds it.
        if (m_bPasting && ::GetClipboardOwner() != GetSafeHwnd()) m_bCopied = 0;
        break;
      case VK_ESCAPE:
        // The grid takes every key, so Escape would never reach the dialog: with no row
        // selection left to clear it closes the dialog as it does from any other control.
        if (!IsRowSelection()) {
          if (CWnd* parent = GetParent()) parent->PostMessage(WM_COMMAND, IDCANCEL);
          return;
        }
        if (row < 1 || col < 1) return;
        break;
      default:
        break;
    }
  }
  CGWGridCtrl::OnKeyDown(ch, repeat, flags);
}

void BrowseGrid_dlg::OnKeyUp(UINT ch, UINT repeat, UINT flags) {
  // The low eight bits are the scan code and the next one marks an extended key: 29 is the left
  // Ctrl, and 29 + 256 = 285 the right one.
  UINT scanCode = flags & 0x1FF;
  if (ch == VK_CONTROL && repeat == 1 && (scanCode == 29 || scanCode == 285)) m_bCtrlDown = 0;
  CGWGridCtrl::OnKeyUp(ch, repeat, flags);
}
