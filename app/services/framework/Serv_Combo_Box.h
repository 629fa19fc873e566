// Serv_Combo_Box: the owner-drawn drop-down list in which the fixed-length format editor lists
// the mapped fields of a list, one row per field and one column per cell (name, position,
// length, sample data). The cells live here, 25 columns of 255 rows; an item's string is its
// first cell. A cell outside that grid is never written: the listing keeps below it.
#pragma once

#include "afxwin.h"

class Serv_Combo_Box : public CComboBox {
 public:
  static constexpr int kMaxColumns = 25;
  static constexpr int kMaxRows = 255;
  enum : UINT { kPlainRows = 0x1000, kGridRows = 0xf000 };

  Serv_Combo_Box();
  ~Serv_Combo_Box() override;

  void SetStyle(int columnCount, BOOL tips, BOOL frame, UINT drawMode);
  // A row other than the last added one adds an item whose string is the text; the text becomes
  // the cell. False, changing nothing, for a cell outside the grid.
  bool SetCellText(const CString& text, int column, int row);
  const CString& GetCellText(int column, int row) const;
  void SelectRow(int row);
  void ResetRows();
  int GetLastAddedRow() const { return m_nLastAddedRow; }

  void DrawItem(LPDRAWITEMSTRUCT item) override;
  void MeasureItem(LPMEASUREITEMSTRUCT item) override;
  int CompareItem(LPCOMPAREITEMSTRUCT) override { return -1; }

 protected:
  void PreSubclassWindow() override;
  afx_msg void OnMouseMove(UINT flags, CPoint point);
  afx_msg void OnCloseUp() {}
  DECLARE_MESSAGE_MAP()

 private:
  int ColumnWidth(CDC& dc, int column, int row) const;

  BOOL m_bTips = TRUE;
  BOOL m_bFrame = FALSE;
  int m_ColumnWidths[kMaxColumns] = {};
  UINT m_nDrawMode = kPlainRows;
  int m_nRememberedRow = -1;
  int m_nColumnCount = 0;
  CString m_Cells[kMaxColumns][kMaxRows];
  int m_nLastAddedRow = -1;
};
