// The check-box cell type: its value is "1" (ticked) or anything else (clear). A click on the
// box or the space bar asks the grid to change the value, which reaches the program as a
// set-value notification; the kit keeps no tick of its own.
#pragma once

#include "CGWCell.h"

class CGWCheckBoxCell : public CGWCell {
 public:
  LPCSTR GetClassName() const override { return "CGWCheckBoxCell"; }
  void Draw(HDC dc, const RECT& rect, const CString& text, const CGWStyle& style, BOOL current) override;
  BOOL OnClick(POINT point, const RECT& rect) override;
  BOOL OnChar(UINT ch) override;
  BOOL IsEditable() const override { return TRUE; }

  // The box inside a cell's rectangle.
  static RECT BoxOf(const RECT& cell);

 private:
  BOOL Toggle();
};
