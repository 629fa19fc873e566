// A cell type of the grid kit. Cell types are registered by class name and assigned to a row,
// a column or the whole grid by that name. A grid keeps one object of each type it uses and
// places it on the cell it is asked about, so a cell object is a view of one position, never
// storage: the text always comes from the grid's value hooks.
#pragma once

#include <functional>
#include <memory>

#include "CGWStyle.h"
#include "CString.h"
#include "windows.h"

class CGWGrid;
class CEdit;

class CGWCell {
 public:
  virtual ~CGWCell() = default;

  // Registration by class name; the kit registers its own three types at start.
  using Factory = std::function<std::unique_ptr<CGWCell>()>;
  static BOOL RegisterType(LPCSTR className, Factory factory);
  static std::unique_ptr<CGWCell> CreateByName(LPCSTR className);  // null for an unknown name

  virtual LPCSTR GetClassName() const = 0;

  // Where the object stands now.
  void Place(CGWGrid* grid, long row, int col) { m_pGrid = grid, m_nRow = row, m_nCol = col; }
  long GetRow() const { return m_nRow; }
  int GetCol() const { return m_nCol; }

  // Drawing of the cell's text inside its rectangle (the grid has filled it and drawn its lines).
  virtual void Draw(HDC dc, const RECT& rect, const CString& text, const CGWStyle& style, BOOL current);
  // Input the cell type takes itself; false leaves it to the grid.
  virtual BOOL OnClick(POINT point, const RECT& rect) { (void)point, (void)rect; return FALSE; }
  virtual BOOL OnChar(UINT ch) { (void)ch; return FALSE; }
  // Whether the user can change the value (Delete, paste), and whether it is a heading.
  virtual BOOL IsEditable() const { return FALSE; }
  virtual BOOL IsHeading() const { return FALSE; }

  // The in-place editor: cell types without one answer FALSE and null.
  virtual BOOL BeginEdit() { return FALSE; }
  virtual BOOL IsEditorOpen() const { return FALSE; }
  virtual CEdit* GetEditor() const { return nullptr; }

 protected:
  CGWGrid* m_pGrid = nullptr;
  long m_nRow = 0;
  int m_nCol = 0;
};
