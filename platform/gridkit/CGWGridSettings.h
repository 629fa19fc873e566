// The grid kit's display settings: what a program sets once before the grid window exists.
// The caption and the file path are kept for the program to read back; the kit draws neither.
#pragma once

#include "CString.h"
#include "windows.h"

struct CGWGridSettings {
  CString caption;
  CString fontFace = "Arial";
  int fontHeight = -11;            // logical units as LOGFONT's lfHeight: negative is the em height
  CString filePath;
  COLORREF cellFill = RGB(255, 255, 255);      // the cells
  COLORREF backgroundFill = RGB(192, 192, 192);  // beyond the last row and column
  COLORREF gridLineColor = RGB(128, 128, 128);
  int gridLineWidth = 1;
  int gridLineStyle = PS_SOLID;
  long rows = 0;
  int cols = 0;
  BOOL showGridLines = TRUE;
  BOOL allowColumnSizing = TRUE;    // drag a heading divider to size a column
  BOOL rowSelectFromFixedColumn = TRUE;  // a drag in the fixed column selects whole rows
  int wheelRows = 3;               // rows a wheel notch scrolls
  int cellPadding = 2;             // pixels between a cell's edge and its text
};
