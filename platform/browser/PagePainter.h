// PagePainter: draws a laid-out page on a device context of the window layer, and measures
// texts for the layout on the same device, so that what is laid out is what is drawn. Faces:
// "Times New Roman" for the page's text, as browsers show a page without style sheets; links
// blue and underlined; image frames and table borders as thin grey lines.
#pragma once

#include <map>
#include <tuple>

#include "PageLayout.h"
#include "windows.h"

namespace browser {

class PagePainter {
 public:
  explicit PagePainter(HDC dc) : m_dc(dc) {}
  ~PagePainter();
  PagePainter(const PagePainter&) = delete;
  PagePainter& operator=(const PagePainter&) = delete;

  TextSize Measure(const std::string& text, const TextStyle& style);
  MeasureText Measurer() {
    return [this](const std::string& text, const TextStyle& style) { return Measure(text, style); };
  }
  // Draws the part [top, bottom) of the page with its top at (left, topOnDevice): every piece
  // that reaches into it, or with `wholePieces` only those that begin in it (a printed page).
  void Paint(const PageLayout& page, int left, int topOnDevice, int top, int bottom, bool wholePieces);

 private:
  HFONT FontOf(const TextStyle& style);

  HDC m_dc;
  std::map<std::tuple<int, bool, bool, bool>, HFONT> m_fonts;
};

}  // namespace browser
