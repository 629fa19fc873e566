// The edit cell type, the grid's usual default: text drawn as it is, edited in place in an edit
// control of the layer that the grid opens over the cell.
#pragma once

#include "CGWCell.h"

class CGWEditCell : public CGWCell {
 public:
  LPCSTR GetClassName() const override { return "CGWEditCell"; }
  BOOL IsEditable() const override { return TRUE; }
  BOOL OnChar(UINT ch) override;
  // Opens the editor on this cell (or keeps it open there) and gives it the focus.
  BOOL BeginEdit() override;
  BOOL IsEditorOpen() const override;
  // The editor while it is open on this cell, else null.
  CEdit* GetEditor() const override;
};
