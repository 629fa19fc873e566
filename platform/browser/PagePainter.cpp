/*
 * Draws laid-out pieces with GDI calls on one device context and measures texts on that same
 * context. Measure and Paint both take their fonts from FontOf, which creates a font at its first
 * use and keeps it until the painter is destroyed. Paint shifts page coordinates to the device and
 * restores the context's state when it is done.
 */
#include "PagePainter.h"

namespace browser {

namespace {
constexpr COLORREF kTextColour = RGB(0, 0, 0);
constexpr COLORREF kLinkColour = RGB(0, 0, 238);
constexpr COLORREF kLineColour = RGB(128, 128, 128);
}  // namespace

PagePainter::~PagePainter() {
  for (auto& font : m_fonts) ::DeleteObject(font.second);
}

HFONT PagePainter::FontOf(const TextStyle& style) {
  // The link flag is left out of the key because it changes only the colour, which Paint sets
  // itself.
  auto key = std::make_tuple(style.pixelSize, style.bold, style.italic, style.underline);
  auto found = m_fonts.find(key);
  if (found != m_fonts.end()) return found->second;
  HFONT font = ::CreateFontA(-style.pixelSize, 0, 0, 0, style.bold ? FW_BOLD : FW_NORMAL, style.italic, style.underline,
                             FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                             DEFAULT_PITCH | FF_ROMAN, "Times New Roman");
  m_fonts[key] = font;
  return font;
}

TextSize PagePainter::Measure(const std::string& text, const TextStyle& style) {
  HGDIOBJ old = ::SelectObject(m_dc, FontOf(style));
  SIZE size{};
  ::GetTextExtentPoint32A(m_dc, text.c_str(), static_cast<int>(text.size()), &size);
  TEXTMETRICA metrics{};
  ::GetTextMetricsA(m_dc, &metrics);
  ::SelectObject(m_dc, old);
  return {static_cast<int>(size.cx), static_cast<int>(metrics.tmHeight)};
}

void PagePainter::Paint(const PageLayout& page, int left, int topOnDevice, int top, int bottom, bool wholePieces) {
  // Restoring this state deselects the pen, so it can be deleted afterwards.
  int saved = ::SaveDC(m_dc);
  ::SetBkMode(m_dc, TRANSPARENT);
  HPEN pen = ::CreatePen(PS_SOLID, 1, kLineColour);
  ::SelectObject(m_dc, pen);
  ::SelectObject(m_dc, ::GetStockObject(NULL_BRUSH));
  for (const PagePiece& piece : page.pieces) {
    if (piece.y + piece.height <= top || piece.y >= bottom) continue;
    if (wholePieces && piece.y < top) continue;
    // Page row `top` lands on topOnDevice: with top 400 and topOnDevice 50, a piece at y 420 is
    // drawn at 70.
    int x = left + piece.x, y = topOnDevice + piece.y - top;
    switch (piece.kind) {
      case PagePiece::Kind::Text: {
        ::SelectObject(m_dc, FontOf(piece.style));
        ::SetTextColor(m_dc, piece.style.link ? kLinkColour : kTextColour);
        TextSize size = Measure(piece.text, piece.style);
        // Text sits on the line's bottom, so that larger and smaller words share it.
        ::TextOutA(m_dc, x, y + piece.height - size.height, piece.text.c_str(), static_cast<int>(piece.text.size()));
        break;
      }
      case PagePiece::Kind::Rule:
      case PagePiece::Kind::Frame: ::Rectangle(m_dc, x, y, x + piece.width, y + piece.height); break;
    }
  }
  ::RestoreDC(m_dc, saved);
  ::DeleteObject(pen);
}

}  // namespace browser
