/*
 * Stores a grid of text cells and paints each drop-down item as one row of it, column by column,
 * in the window colours or the highlight colours. SetStyle chooses the column count and the look,
 * SetCellText fills the cells and adds the list items, and DrawItem reads the cells back by item
 * index. Item index and grid row must therefore agree: after ResetRows, rows are filled from 0
 * upwards without gaps.
 */
#include "Serv_Combo_Box.h"

#include <algorithm>

#include "CDC.h"

namespace {
constexpr int kCellPadding = 12;
constexpr int kLastColumnRun = 300;
constexpr int kGridRowHeight = 30;
const CString kNoCell;

bool InGrid(int column, int row) {
  return column >= 0 && column < Serv_Combo_Box::kMaxColumns && row >= 0 && row < Serv_Combo_Box::kMaxRows;
}
}  // namespace

BEGIN_MESSAGE_MAP(Serv_Combo_Box, CComboBox)
ON_WM_MOUSEMOVE()
ON_CONTROL_REFLECT(CBN_CLOSEUP, OnCloseUp)
END_MESSAGE_MAP()

Serv_Combo_Box::Serv_Combo_Box() = default;
Serv_Combo_Box::~Serv_Combo_Box() = default;

void Serv_Combo_Box::PreSubclassWindow() {
  ModifyStyleEx(WS_EX_TOPMOST, 0);
  CComboBox::PreSubclassWindow();
}

void Serv_Combo_Box::OnMouseMove(UINT, CPoint) { Default(); }

void Serv_Combo_Box::SetStyle(int columnCount, BOOL tips, BOOL frame, UINT drawMode) {
  m_nColumnCount = columnCount < 0 ? 0 : (columnCount > kMaxColumns ? kMaxColumns : columnCount);
  m_bTips = tips;
  m_bFrame = frame;
  m_nDrawMode = drawMode;
  m_nLastAddedRow = -1;
  m_nRememberedRow = -1;
  if (GetSafeHwnd()) EnableToolTips(TRUE);
}

bool Serv_Combo_Box::SetCellText(const CString& text, int column, int row) {
  if (!InGrid(column, row)) return false;
  // Cells of one row are to be written one after another, column 0 first: the first write adds the
  // item, the rest just store text. Returning to an earlier row would add a second item.
  if (row != m_nLastAddedRow) {
    if (GetSafeHwnd()) AddString(text);
    m_nLastAddedRow = row;
  }
  m_Cells[column][row] = text;
  return true;
}

const CString& Serv_Combo_Box::GetCellText(int column, int row) const {
  return InGrid(column, row) ? m_Cells[column][row] : kNoCell;
}

void Serv_Combo_Box::SelectRow(int row) {
  m_nRememberedRow = row;
  if (GetSafeHwnd()) SetCurSel(row);
}

// The cells keep their old text; forgetting the last added row is what lets the next write to row
// 0 add an item again.
void Serv_Combo_Box::ResetRows() {
  m_nLastAddedRow = -1;
  m_nRememberedRow = -1;
  if (GetSafeHwnd()) ResetContent();
}

void Serv_Combo_Box::MeasureItem(LPMEASUREITEMSTRUCT item) {
  if (m_nDrawMode == kGridRows) item->itemHeight = kGridRowHeight;
}

// A cell longer than its column's first cell widens the column to its own text.
int Serv_Combo_Box::ColumnWidth(CDC& dc, int column, int row) const {
  const CString& cell = GetCellText(column, row);
  const CString& first = GetCellText(column, 0);
  // Compared in characters, then measured in pixels: a text 50 pixels wide gives a column of 62.
  const CString& measured = cell.GetLength() > first.GetLength() ? cell : first;
  if (measured.IsEmpty()) return 0;
  return dc.GetTextExtent(measured).cx + kCellPadding;
}

void Serv_Combo_Box::DrawItem(LPDRAWITEMSTRUCT item) {
  if (item == nullptr || item->hDC == nullptr) return;
  const int row = static_cast<int>(item->itemID);
  CDC* dc = CDC::FromHandle(item->hDC);
  CRect rect(item->rcItem);
  const bool highlighted = (item->itemState & (ODS_SELECTED | ODS_FOCUS)) != 0;
  dc->SetTextColor(::GetSysColor(highlighted ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  dc->SetBkColor(::GetSysColor(highlighted ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  dc->FillSolidRect(&rect, ::GetSysColor(highlighted ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  if (highlighted) dc->DrawFocusRect(&rect);
  if (m_bFrame && row == m_nRememberedRow) dc->DrawEdge(&rect, EDGE_ETCHED, BF_RECT);
  // An empty combo box draws its face with item -1, which gets the background but no cells.
  if (!InGrid(0, row)) return;
  int left = rect.left;
  for (int column = 0; column < m_nColumnCount; ++column) {
    int width = ColumnWidth(*dc, column, row);
    // The last column takes a fixed run instead of its text's width; the cell rectangle below is
    // still cut at the item's right edge.
    if (column == m_nColumnCount - 1) width = kLastColumnRun;
    if (width > m_ColumnWidths[column]) {
      m_ColumnWidths[column] = width;
      SetRedraw(TRUE);
    }
    // A cell never reaches past the item (on the face, the drop-down button lies beyond it).
    if (left >= rect.right) break;
    CRect cell(left, rect.top, std::min<int>(left + width, rect.right), rect.bottom);
    const CString& text = GetCellText(column, row);
    if (m_nDrawMode == kGridRows) {
      dc->DrawText(text, &cell, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
      dc->DrawEdge(&cell, EDGE_ETCHED, BF_RECT);
    } else {
      dc->DrawText(text, &cell, DT_SINGLELINE | DT_NOPREFIX);
    }
    left += width;
  }
}
