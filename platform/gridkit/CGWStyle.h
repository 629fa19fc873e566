// A look the grid kit gives to columns. Each field applies only when its flag is set, so that
// several styles on one column combine.
#pragma once

#include "windows.h"

struct CGWStyle {
  enum : UINT { kText = 1, kBack = 2, kAlign = 4, kBold = 8 };
  UINT mask = 0;
  COLORREF text = RGB(0, 0, 0);
  COLORREF back = RGB(255, 255, 255);
  UINT align = DT_LEFT;  // DT_LEFT, DT_CENTER or DT_RIGHT
  BOOL bold = FALSE;
};
