// PageLayout: a web page laid out for a width, as the pieces a painter draws. The page is read
// with libxml2's HTML parser (no network, errors tolerated as browsers tolerate them) and walked
// once: block elements (paragraphs, divisions, headings, lists, centred blocks, rules) stack
// down the page, text and inline elements (bold, italic, underline, font sizes, links) wrap into
// lines at blanks, and tables split their width among their columns (a cell's width in per cent
// of the table or in pixels, the rest shared equally) with each cell laid out as a page of its
// own, so tables nest. Entities are decoded by the parser; a numeric reference into 128 to 159
// means the Windows-1252 character of that code, as browsers read it (&#153; is the trade mark).
// An image shows its alternative text in a frame. Scripts, style sheets, the head and forms'
// hidden parts are never shown, nor run.
// Texts are Windows-1252, as the window layer draws them; a character 1252 cannot hold reads "?".
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace browser {

struct TextStyle {
  int pixelSize = 16;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool link = false;
  bool operator==(const TextStyle& o) const {
    return pixelSize == o.pixelSize && bold == o.bold && italic == o.italic && underline == o.underline &&
           link == o.link;
  }
};

// One thing to draw, in page coordinates (origin at the page's top left).
struct PagePiece {
  enum class Kind { Text, Rule, Frame } kind = Kind::Text;
  int x = 0, y = 0, width = 0, height = 0;
  std::string text;  // Text: what is drawn (Windows-1252)
  TextStyle style;
  std::string href;  // a link's target, "" when the piece is none
};

struct TextSize {
  int width = 0;
  int height = 0;
};
// How wide and high a text is drawn in a style; the painter's device answers it.
using MeasureText = std::function<TextSize(const std::string& text, const TextStyle& style)>;

struct PageLayout {
  std::vector<PagePiece> pieces;
  int height = 0;
  std::string title;
  // The pieces' texts in page order, a line each (pieces on one line joined by a blank, table
  // cells by a tab): what the page reads as.
  std::string Text() const;
  // The link at a page point, "" where there is none.
  std::string LinkAt(int x, int y) const;
};

// Lays out an HTML page (bytes as read from its file) for a width in pixels.
PageLayout LayOutHtml(const std::string& html, int width, const MeasureText& measure);

// UTF-8 (as libxml2 gives texts) into Windows-1252.
std::string Windows1252Of(const std::string& utf8);

}  // namespace browser
