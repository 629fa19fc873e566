/*
 * Draws a centred tick box and turns clicks and spaces into value changes, reading the current
 * value from the grid each time.
 */
#include "CGWCheckBoxCell.h"

#include "CGWGrid.h"

namespace {
constexpr int kBoxSize = 13;
}

RECT CGWCheckBoxCell::BoxOf(const RECT& cell) {
  RECT box;
  // In a cell 80 pixels wide starting at 0, the box runs from 33 to 46.
  box.left = cell.left + (cell.right - cell.left - kBoxSize) / 2;
  box.top = cell.top + (cell.bottom - cell.top - kBoxSize) / 2;
  box.right = box.left + kBoxSize;
  box.bottom = box.top + kBoxSize;
  return box;
}

void CGWCheckBoxCell::Draw(HDC dc, const RECT& rect, const CString& text, const CGWStyle& style, BOOL current) {
  (void)current, (void)style;
  if (text.IsEmpty()) return;  // no value: no box
  RECT box = BoxOf(rect);
  DrawFrameControl(dc, &box, DFC_BUTTON, DFCS_BUTTONCHECK | (text == "1" ? DFCS_CHECKED : 0));
}

BOOL CGWCheckBoxCell::OnClick(POINT point, const RECT& rect) {
  RECT box = BoxOf(rect);
  // Clicks up to 2 pixels outside the box count too.
  InflateRect(&box, 2, 2);
  if (!PtInRect(&box, point)) return FALSE;
  return Toggle();
}

BOOL CGWCheckBoxCell::OnChar(UINT ch) { return ch == ' ' ? Toggle() : FALSE; }

BOOL CGWCheckBoxCell::Toggle() {
  if (m_pGrid == nullptr) return FALSE;
  CString value;
  // A cell without a value counts as clear, so toggling asks for "1".
  if (!m_pGrid->GetValue(m_nRow, m_nCol, value)) value.Empty();
  return m_pGrid->ChangeValue(m_nRow, m_nCol, value == "1" ? "0" : "1");
}
