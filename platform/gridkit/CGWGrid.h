// The grid kit's engine: counts, fixed rows and columns, column widths and styles, the current
// cell, the whole-row selection, the cell types, and the hooks through which a program supplies
// every value. The engine keeps nothing per row: a million rows cost what ten do. Row numbers
// are 32-bit; row 0 and column 0 are the first, fixed or not.
//
// The window side (CGWGridCtrl) implements the few operations that need a window: redrawing,
// the editor, the font's character unit.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CGWCell.h"
#include "CGWGridSettings.h"
#include "CGWStyle.h"
#include "CString.h"
#include "windows.h"

class CDC;
class CEdit;
class CWnd;

class CGWGrid {
 public:
  CGWGrid();
  virtual ~CGWGrid();
  CGWGrid(const CGWGrid&) = delete;
  CGWGrid& operator=(const CGWGrid&) = delete;

  // Settings, applied at creation (and again when the window exists: font and counts).
  void ApplySettings(const CGWGridSettings& settings);
  const CGWGridSettings& GetSettings() const { return m_settings; }

  // Cell types by class name: the kit's own three are known; the program's own are registered
  // with CGWCell::RegisterType. Assigning an unknown name fails.
  BOOL RegisterCellType(LPCSTR className);
  BOOL SetRowCellType(long row, LPCSTR className);
  BOOL SetColCellType(int col, LPCSTR className);
  BOOL SetDefaultCellType(LPCSTR className);
  // The cell object placed on (row, col): the row's type, else the column's, else the default.
  CGWCell* GetCellObject(long row, int col);

  // Counts include the fixed heading rows and columns. The kit asks for cells only inside them.
  virtual void SetRowCount(long rows);
  virtual void SetColCount(int cols);
  long GetRowCount() const { return m_nRows; }
  int GetColCount() const { return m_nCols; }
  void SetFixedRows(int rows);
  void SetFixedCols(int cols);
  int GetFixedRows() const { return m_nFixedRows; }
  int GetFixedCols() const { return m_nFixedCols; }

  // Widths: in character units (average character widths of the grid font) or pixels.
  void SetColWidth(int col, double width, BOOL charUnits = TRUE, BOOL redraw = TRUE);
  double GetColWidth(int col, BOOL charUnits = TRUE) const;
  int GetColWidthPixels(int col) const;
  int GetRowHeight() const { return m_nRowHeight; }

  // Styles: AddStyle gives an index that SetColStyle applies to columns first..last.
  int AddStyle(const CGWStyle& style);
  void SetColStyle(int first, int last, int style);
  CGWStyle GetCellStyle(long row, int col) const;

  // The current cell and the whole-row selection (started in the fixed column).
  BOOL SetCurrentCell(long row, int col);
  void GetCurrentCell(long& row, int& col) const { row = m_nCurRow, col = m_nCurCol; }
  long GetCurrentRow() const { return m_nCurRow; }
  int GetCurrentCol() const { return m_nCurCol; }
  BOOL IsRowSelection() const { return m_bRowSelection; }
  void GetSelectedRows(long& first, long& last) const;
  void SelectRows(long anchor, long end);
  void ClearRowSelection();

  // What the window does for the engine.
  virtual void RedrawRow(long row) = 0;
  virtual void InvalidateGrid() = 0;
  virtual BOOL OpenEditor(long row, int col, UINT firstChar) = 0;
  virtual BOOL IsEditorOpenAt(long row, int col) const = 0;
  virtual CEdit* GetOpenEditor() const = 0;
  virtual int GetCharUnitPixels() const = 0;

  // A value change asked for by the user (a tick, Delete, paste): approval, the notice with the
  // new text, then the set-value hook. True when the value was set.
  BOOL ChangeValue(long row, int col, LPCSTR text);

  // Hooks. The defaults: nothing stored (set-value accepts and keeps nothing), no value, every
  // change approved, all widths as asked.
  virtual void OnLoad();
  virtual CString GetDisplayText(long row, int col);
  virtual BOOL GetValue(long row, int col, CString& value);
  virtual BOOL SetValue(long row, int col, LPCSTR text);
  virtual BOOL OnBeginEdit(long row, int col, CWnd* editor);
  virtual void OnEndEdit(long row, int col, CWnd* editor);
  virtual void OnDrawGrid(CDC* dc);
  virtual int OnAdjustColWidth(int col, int widthPixels);
  virtual UINT OnGetDlgCode();
  virtual BOOL OnCanChangeValue(long row, int col);
  virtual void OnValueChanging(long row, int col, LPCSTR text);
  virtual LRESULT OnEditorPainted(long row, int col);

  // The steps of the default load, for programs that run their own between them.
  void DefaultLoad();
  void PostLoad();

 protected:
  // Drawing of the whole grid into the window's client area, scrolled to the engine's top row
  // and left column: OnDrawGrid's default.
  virtual void PaintCells(CDC* dc) = 0;

  CGWGridSettings m_settings;
  long m_nRows = 0;
  int m_nCols = 0;
  int m_nFixedRows = 1;
  int m_nFixedCols = 1;
  int m_nRowHeight = 18;
  long m_nCurRow = -1;
  int m_nCurCol = -1;
  long m_nTopRow = 1;   // first scrolled row in view
  int m_nLeftCol = 1;   // first scrolled column in view
  BOOL m_bRowSelection = FALSE;
  long m_nSelAnchor = -1;
  long m_nSelEnd = -1;
  std::vector<int> m_colWidths;   // pixels, one per column
  std::vector<std::vector<int>> m_colStyles;
  std::vector<CGWStyle> m_styles;

 private:
  CGWCell* CellOfType(const std::string& className);
  std::map<long, std::string> m_rowTypes;
  std::map<int, std::string> m_colTypes;
  std::string m_defaultType = "CGWEditCell";
  std::map<std::string, std::unique_ptr<CGWCell>> m_cells;
};
