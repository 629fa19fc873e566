// The in-place editor of an edit cell: an edit control of the layer over the cell. It hands the
// keys that end an edit (Enter, Escape, Tab, the up and down arrows) and the loss of focus to
// its grid; everything else is the edit control's.
#pragma once

#include "afxwin.h"

class CGWGridCtrl;

class CGWCellEditor : public CEdit {
 public:
  explicit CGWCellEditor(CGWGridCtrl& grid) : m_grid(grid) {}
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  CGWGridCtrl& m_grid;
};
