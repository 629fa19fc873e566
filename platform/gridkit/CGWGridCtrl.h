// The grid kit's window: a child window that draws the engine's cells through GDI, scrolls by
// rows and columns with its own scroll bars (positions of 32 bits, the thumb read through the
// scroll information), and turns keys, characters and the mouse into the engine's operations
// and hooks. Its key, character and dialog-code handlers are virtual, so a program's grid
// overrides them and calls these for the kit's default handling.
//
// Keys: arrows, Page Up and Down, Home and End (with Ctrl: first and last row), Tab and Shift+Tab
// move the current cell; Enter and F2 open the current cell's editor; Delete clears an editable
// cell (never a whole-row selection); Ctrl+C copies the selected rows or the current cell, Ctrl+V
// pastes from the current cell on. Mouse: a click makes a cell current (on a check box it ticks),
// a click on the current cell or a double click edits it, a drag in the fixed column selects
// whole rows, a drag of a heading divider sizes a column and a double click on it fits the column
// to the rows in view. The wheel scrolls rows.
// Deliberately absent: merged cells, row heights of their own, sorting, printing.
#pragma once

#include <memory>

#include "CGWGrid.h"
#include "afxwin.h"

class CGWCellEditor;

class CGWGridCtrl : public CWnd, public CGWGrid {
 public:
  CGWGridCtrl();
  ~CGWGridCtrl() override;

  // Takes the rectangle and id of the placeholder control `controlId` of `parent`, destroys it,
  // creates the grid there and runs the load hook. False, with the placeholder left, when it
  // does not exist.
  BOOL CreateInPlace(CWnd* parent, UINT controlId);
  // Creates the grid at a rectangle of the parent and runs the load hook.
  BOOL CreateGrid(CWnd* parent, UINT id, const RECT& rect, DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER);

  void SetRowCount(long rows) override;
  void SetColCount(int cols) override;

  // Scrolling: the first scrolled row and column in view.
  long GetTopRow() const { return m_nTopRow; }
  int GetLeftCol() const { return m_nLeftCol; }
  void ScrollToRow(long row);
  void EnsureVisible(long row, int col);
  long GetRowsInView() const;
  // The cell under a client point; false outside the cells.
  BOOL HitTest(POINT point, long& row, int& col) const;
  BOOL GetCellRect(long row, int col, RECT& rect) const;

  void RedrawRow(long row) override;
  void InvalidateGrid() override;
  BOOL OpenEditor(long row, int col, UINT firstChar) override;
  BOOL IsEditorOpenAt(long row, int col) const override;
  CEdit* GetOpenEditor() const override;
  int GetCharUnitPixels() const override;
  // Ends the open edit: with `save` the end-of-edit hook runs and a modified text is set as the
  // cell's value; without, the text is dropped. The focus stays in the grid.
  void CloseEditor(BOOL save);
  // Runs the editor-painted hook for the open editor's cell.
  void EditorPainted() {
    if (m_nEditRow >= 0) OnEditorPainted(m_nEditRow, m_nEditCol);
  }

  // Copy and paste of cells through the clipboard.
  BOOL CopyCells();
  BOOL PasteCells();

  // Default handling, for programs that override these.
  virtual void OnKeyDown(UINT ch, UINT repeat, UINT flags);
  virtual void OnKeyUp(UINT ch, UINT repeat, UINT flags);
  virtual void OnChar(UINT ch, UINT repeat, UINT flags);
  virtual LRESULT OnOtherKeyMessage(UINT message, WPARAM wParam, LPARAM lParam);

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  HFONT GetGridFont() const { return m_font; }

 protected:
  void PaintCells(CDC* dc) override;

 private:
  void CreateFont();
  void UpdateScrollBars();
  void OnPaint();
  void OnScroll(int bar, UINT code);
  void OnMouseDown(POINT point, BOOL twice);
  void OnMouseMove(POINT point);
  void OnMouseUp(POINT point);
  int DividerAt(POINT point) const;
  void FitColumn(int col);
  BOOL MoveCurrent(long row, int col);
  BOOL StepTab(BOOL back);
  int ColumnLeft(int col) const;
  long RowTop(long row) const;

  HFONT m_font = nullptr;
  int m_charPixels = 7;
  std::unique_ptr<CGWCellEditor> m_editor;
  long m_nEditRow = -1;
  int m_nEditCol = -1;
  CString m_editOriginal;
  enum class Drag { none, rows, divider } m_drag = Drag::none;
  int m_nDragCol = -1;
  int m_nDragStartX = 0;
  int m_nDragStartWidth = 0;
};
