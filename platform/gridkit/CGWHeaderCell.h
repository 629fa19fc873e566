// The heading cell type: a raised cell with centred text, never edited.
#pragma once

#include "CGWCell.h"

class CGWHeaderCell : public CGWCell {
 public:
  LPCSTR GetClassName() const override { return "CGWHeaderCell"; }
  void Draw(HDC dc, const RECT& rect, const CString& text, const CGWStyle& style, BOOL current) override;
  BOOL IsHeading() const override { return TRUE; }
};
