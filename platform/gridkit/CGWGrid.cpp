/*
 * Holds the grid's state and rules, and leaves values to hooks and window work to pure virtuals.
 * Setters clamp the current cell, selection and scroll origin whenever counts change, so later
 * code can rely on them. Cell lookups go through one shared object per type, and user changes run
 * through ChangeValue, which calls the approval, notice and set hooks in that order.
 */
#include "CGWGrid.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int kDefaultColPixels = 80;
constexpr int kMinColPixels = 2;
}  // namespace

CGWGrid::CGWGrid() = default;
CGWGrid::~CGWGrid() = default;

void CGWGrid::ApplySettings(const CGWGridSettings& settings) {
  m_settings = settings;
  SetRowCount(settings.rows);
  SetColCount(settings.cols);
}

BOOL CGWGrid::RegisterCellType(LPCSTR className) { return CellOfType(className ? className : "") != nullptr; }

// Makes the object on first request and keeps it for the grid's life. An unknown name is not
// remembered, so it works once its type has been registered.
CGWCell* CGWGrid::CellOfType(const std::string& className) {
  auto it = m_cells.find(className);
  if (it != m_cells.end()) return it->second.get();
  std::unique_ptr<CGWCell> cell = CGWCell::CreateByName(className.c_str());
  if (!cell) return nullptr;
  return (m_cells[className] = std::move(cell)).get();
}

BOOL CGWGrid::SetRowCellType(long row, LPCSTR className) {
  if (row < 0 || !RegisterCellType(className)) return FALSE;
  m_rowTypes[row] = className;
  return TRUE;
}

BOOL CGWGrid::SetColCellType(int col, LPCSTR className) {
  if (col < 0 || !RegisterCellType(className)) return FALSE;
  m_colTypes[col] = className;
  return TRUE;
}

BOOL CGWGrid::SetDefaultCellType(LPCSTR className) {
  if (!RegisterCellType(className)) return FALSE;
  m_defaultType = className;
  return TRUE;
}

// Each call moves the shared object: a pointer from an earlier call for the same type now stands
// on this cell, so use it before asking for another.
CGWCell* CGWGrid::GetCellObject(long row, int col) {
  const std::string* type = &m_defaultType;
  if (auto r = m_rowTypes.find(row); r != m_rowTypes.end()) {
    type = &r->second;
  } else if (auto c = m_colTypes.find(col); c != m_colTypes.end()) {
    type = &c->second;
  }
  CGWCell* cell = CellOfType(*type);
  if (cell) cell->Place(this, row, col);
  return cell;
}

void CGWGrid::SetRowCount(long rows) {
  m_nRows = std::max(0L, rows);
  // Cutting 10 rows to 5 moves current row 7 to row 4. If only fixed rows remain there is no
  // current row, shown by -1.
  if (m_nCurRow >= m_nRows) m_nCurRow = m_nRows > m_nFixedRows ? m_nRows - 1 : -1;
  if (m_nSelAnchor >= m_nRows || m_nSelEnd >= m_nRows) ClearRowSelection();
  // Never goes below the fixed rows, even in an empty grid, so the top row can equal or exceed the
  // row count.
  m_nTopRow = std::max<long>(m_nFixedRows, std::min(m_nTopRow, m_nRows - 1));
}

void CGWGrid::SetColCount(int cols) {
  cols = std::max(0, cols);
  // Columns that remain keep their widths and styles; new ones start at the default width.
  m_colWidths.resize(cols, kDefaultColPixels);
  m_colStyles.resize(cols);
  m_nCols = cols;
  if (m_nCurCol >= m_nCols) m_nCurCol = m_nCols > m_nFixedCols ? m_nCols - 1 : -1;
  m_nLeftCol = std::max(m_nFixedCols, std::min(m_nLeftCol, m_nCols - 1));
}

void CGWGrid::SetFixedRows(int rows) {
  m_nFixedRows = std::max(0, rows);
  // Only ever raises the top row; lowering the number of fixed rows leaves the scroll position
  // alone.
  m_nTopRow = std::max<long>(m_nTopRow, m_nFixedRows);
}

void CGWGrid::SetFixedCols(int cols) {
  m_nFixedCols = std::max(0, cols);
  m_nLeftCol = std::max(m_nLeftCol, m_nFixedCols);
}

void CGWGrid::SetColWidth(int col, double width, BOOL charUnits, BOOL redraw) {
  if (col < 0 || col >= m_nCols) return;
  double pixels = charUnits ? width * GetCharUnitPixels() : width;
  // Whole pixels are stored, so a width in character units may read back slightly different: 10.1
  // units of 7 pixels become 71 pixels, or about 10.14. A width of 0 becomes 2.
  m_colWidths[col] = std::max(kMinColPixels, static_cast<int>(std::lround(pixels)));
  if (redraw) InvalidateGrid();
}

double CGWGrid::GetColWidth(int col, BOOL charUnits) const {
  int pixels = GetColWidthPixels(col);
  return charUnits ? static_cast<double>(pixels) / GetCharUnitPixels() : pixels;
}

int CGWGrid::GetColWidthPixels(int col) const {
  return col >= 0 && col < m_nCols ? m_colWidths[col] : 0;
}

int CGWGrid::AddStyle(const CGWStyle& style) {
  m_styles.push_back(style);
  return static_cast<int>(m_styles.size()) - 1;
}

void CGWGrid::SetColStyle(int first, int last, int style) {
  // GetCellStyle uses these indexes unchecked. They stay valid because AddStyle only appends.
  if (style < 0 || style >= static_cast<int>(m_styles.size())) return;
  for (int col = std::max(0, first); col <= last && col < m_nCols; ++col) m_colStyles[col].push_back(style);
}

CGWStyle CGWGrid::GetCellStyle(long row, int col) const {
  (void)row;
  CGWStyle look;
  look.back = m_settings.cellFill;
  if (col < 0 || col >= m_nCols) return look;
  // Styles apply in the order they were added, and each sets only the attributes in its mask, so
  // the last one to set an attribute wins.
  for (int index : m_colStyles[col]) {
    const CGWStyle& style = m_styles[index];
    if (style.mask & CGWStyle::kText) look.text = style.text;
    if (style.mask & CGWStyle::kBack) look.back = style.back;
    if (style.mask & CGWStyle::kAlign) look.align = style.align;
    if (style.mask & CGWStyle::kBold) look.bold = style.bold;
    look.mask |= style.mask;
  }
  return look;
}

BOOL CGWGrid::SetCurrentCell(long row, int col) {
  if (row < 0 || row >= m_nRows || col < 0 || col >= m_nCols) return FALSE;
  long oldRow = m_nCurRow;
  m_nCurRow = row;
  m_nCurCol = col;
  // Both rows are redrawn, but a move within one row redraws it once.
  if (oldRow >= 0 && oldRow != row) RedrawRow(oldRow);
  RedrawRow(row);
  return TRUE;
}

void CGWGrid::GetSelectedRows(long& first, long& last) const {
  if (!m_bRowSelection) {
    first = last = -1;
    return;
  }
  // The anchor may lie below the end when the selection was extended upwards.
  first = std::min(m_nSelAnchor, m_nSelEnd);
  last = std::max(m_nSelAnchor, m_nSelEnd);
}

void CGWGrid::SelectRows(long anchor, long end) {
  // A range touching a heading row or going past the end is ignored, and the old selection stays.
  if (anchor < m_nFixedRows || anchor >= m_nRows || end < m_nFixedRows || end >= m_nRows) return;
  m_bRowSelection = TRUE;
  m_nSelAnchor = anchor;
  m_nSelEnd = end;
  InvalidateGrid();
}

void CGWGrid::ClearRowSelection() {
  if (!m_bRowSelection) return;
  m_bRowSelection = FALSE;
  m_nSelAnchor = m_nSelEnd = -1;
  InvalidateGrid();
}

BOOL CGWGrid::ChangeValue(long row, int col, LPCSTR text) {
  if (row < 0 || row >= m_nRows || col < 0 || col >= m_nCols) return FALSE;
  // A refusal stops here, before the notice and the set hook.
  if (!OnCanChangeValue(row, col)) return FALSE;
  OnValueChanging(row, col, text);
  BOOL set = SetValue(row, col, text);
  // Redrawn even when the set hook fails, so the row shows what the grid's value hook now returns.
  RedrawRow(row);
  return set;
}

void CGWGrid::OnLoad() {
  DefaultLoad();
  PostLoad();
}

void CGWGrid::DefaultLoad() {
  SetFixedRows(m_nFixedRows);
  SetFixedCols(m_nFixedCols);
}

void CGWGrid::PostLoad() {
  // Moves to the first scrolled cell only when the current row is unset or in the headings, so a
  // row chosen earlier survives the load.
  if (m_nCurRow < m_nFixedRows && m_nRows > m_nFixedRows && m_nCols > m_nFixedCols) {
    m_nCurRow = m_nFixedRows;
    m_nCurCol = m_nFixedCols;
  }
  InvalidateGrid();
}

CString CGWGrid::GetDisplayText(long row, int col) {
  CString value;
  // Drops any text a failing hook may have left behind.
  if (!GetValue(row, col, value)) value.Empty();
  return value;
}

BOOL CGWGrid::GetValue(long row, int col, CString& value) {
  (void)row, (void)col, (void)value;
  return FALSE;
}

BOOL CGWGrid::SetValue(long row, int col, LPCSTR text) {
  (void)row, (void)col, (void)text;
  return TRUE;
}

BOOL CGWGrid::OnBeginEdit(long row, int col, CWnd* editor) {
  (void)row, (void)col, (void)editor;
  return TRUE;
}

void CGWGrid::OnEndEdit(long row, int col, CWnd* editor) { (void)row, (void)col, (void)editor; }

void CGWGrid::OnDrawGrid(CDC* dc) { PaintCells(dc); }

int CGWGrid::OnAdjustColWidth(int col, int widthPixels) {
  (void)col;
  return widthPixels;
}

// Tab is not requested, so in a dialog it moves on to the next control unless an override adds
// DLGC_WANTTAB.
UINT CGWGrid::OnGetDlgCode() { return DLGC_WANTARROWS | DLGC_WANTCHARS; }

BOOL CGWGrid::OnCanChangeValue(long row, int col) {
  (void)row, (void)col;
  return TRUE;
}

void CGWGrid::OnValueChanging(long row, int col, LPCSTR text) { (void)row, (void)col, (void)text; }

LRESULT CGWGrid::OnEditorPainted(long row, int col) {
  (void)row, (void)col;
  return 0;
}
