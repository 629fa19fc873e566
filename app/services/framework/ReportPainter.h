// ReportPainter: the drawing rules the services' printed reports share: eighteen report
// fonts, a title centred on x = 400, boxes and horizontal rules, short file names for the
// report header, and the current line position on the page.
//
// Coordinates are the report's logical units with y counted downwards from the top of the
// page; everything is drawn at the negated y, because the report pages' mapping modes count
// y upwards. The fonts a painter selects stay alive as long as the painter does, so a font is
// never deleted while a report's device context still draws with it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include "afxwin.h"

class ReportPainter {
 public:
  ReportPainter();
  ~ReportPainter();
  ReportPainter(const ReportPainter&) = delete;
  ReportPainter& operator=(const ReportPainter&) = delete;

  // Selects the report font of that kind (0 to 17) into dc and makes its background mode
  // transparent; another kind leaves dc's font as it was.
  void SelectReportFont(CDC* dc, int16_t kind);
  // Draws text (at most 256 characters) centred on x = 400 at the line position and moves
  // the position down by the text's height.
  void DrawCenteredTitle(CDC* dc, LPCSTR text);
  // The file name and extension of path; without fullName a name of more than 30 characters
  // becomes its first 27 and "~1". The text lives until the next call.
  static LPCSTR ShortFileName(LPCSTR path, BOOL fullName);
  void DrawBox(CDC* dc, const RECT& rect, int penWidth);
  // A line along the rectangle's top; its bottom is not used.
  void DrawRule(CDC* dc, const RECT& rect, int penWidth);

  // The font height a kind asks for on dc: minus the kind's pixel height in logical units.
  static int ReportFontHeight(CDC* dc, int16_t kind);

  int16_t m_nLinePos = 0;  // current line position, logical units below the top of the page

 private:
  std::map<std::pair<int, int>, std::unique_ptr<CFont>> m_Fonts;  // by kind and height
};
