#include "PageLayout.h"

#include <libxml/HTMLparser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>

namespace browser {

namespace {

constexpr int kBodyMargin = 8;
constexpr int kListIndent = 40;
constexpr int kCellSpacing = 2;
constexpr int kCellPadding = 2;
// The pixel sizes of the seven HTML font sizes; 3 is the page's normal size.
constexpr int kFontSizes[] = {10, 13, 16, 18, 24, 32, 48};
constexpr int kNormalFontSize = 3;
// h1 to h6.
constexpr int kHeadingSizes[] = {32, 24, 19, 16, 13, 11};
// The Unicode characters of Windows-1252's bytes 128 to 159 (0 where the byte is undefined).
constexpr char16_t kHighBytes[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                     0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                     0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                     0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
constexpr char kBullet = '\x95';
// Pieces further apart than this on a line stand in different cells.
constexpr int kCellGap = 4;

// Elements whose content is never shown.
const char* const kHiddenElements[] = {"script", "style", "head", "title", "template", "iframe", "object", "applet"};
// Elements that begin and end a block of their own.
const char* const kBlockElements[] = {"p",  "div", "h1", "h2",     "h3",         "h4",  "h5",     "h6",
                                      "ul", "ol",  "li", "center", "blockquote", "pre", "form",   "address",
                                      "dl", "dt",  "dd", "body",   "html",       "tr",  "caption"};
// Blocks set off from their neighbours by half a blank line.
const char* const kSpacedElements[] = {"p", "h1", "h2", "h3", "h4", "h5", "h6", "ul", "ol", "blockquote", "pre", "dl"};

bool isOneOf(const char* name, const char* const* list, size_t count) {
  for (size_t i = 0; i < count; ++i)
    if (std::strcmp(name, list[i]) == 0) return true;
  return false;
}
template <size_t N>
bool isOneOf(const char* name, const char* const (&list)[N]) {
  return isOneOf(name, list, N);
}

const char* nameOf(const xmlNode* node) { return reinterpret_cast<const char*>(node->name); }

std::string attribute(const xmlNode* node, const char* name) {
  xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
  if (value == nullptr) return "";
  std::string text = reinterpret_cast<const char*>(value);
  xmlFree(value);
  return text;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// A length attribute: per cent of `whole` ("50%") or pixels ("120"); -1 when absent or unreadable.
int lengthOf(const std::string& value, int whole) {
  if (value.empty()) return -1;
  char* end = nullptr;
  long number = std::strtol(value.c_str(), &end, 10);
  if (end == value.c_str() || number < 0) return -1;
  if (*end == '%') return static_cast<int>(std::min<long>(number, 100) * whole / 100);
  return static_cast<int>(std::min<long>(number, 100000));
}

int fontSizeOf(const std::string& value, int currentPixels) {
  if (value.empty()) return currentPixels;
  int size = std::atoi(value.c_str());
  if (value[0] == '+' || value[0] == '-') size += kNormalFontSize;
  size = std::max(1, std::min(7, size));
  return kFontSizes[size - 1];
}

struct Line {
  std::vector<PagePiece> pieces;
  int width = 0;
  int height = 0;
};

// One flow of text and blocks into a column of the page: a column `width` wide at `left`,
// filled downward from `top`.
class Flow {
 public:
  Flow(PageLayout& page, const MeasureText& measure, int left, int width, int top)
      : m_page(page), m_measure(measure), m_left(left), m_width(std::max(width, 1)), m_y(top) {}

  int Bottom() const { return m_y + m_line.height; }

  void LayOutChildren(const xmlNode* node, TextStyle style) {
    for (const xmlNode* child = node->children; child; child = child->next) LayOut(child, style);
  }

  void Finish() { EndLine(); }

 private:
  void LayOut(const xmlNode* node, TextStyle style) {
    if (node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE) {
      AddText(Windows1252Of(reinterpret_cast<const char*>(node->content)), style);
      return;
    }
    if (node->type != XML_ELEMENT_NODE) return;
    const char* name = nameOf(node);
    if (isOneOf(name, kHiddenElements)) return;
    if (std::strcmp(name, "br") == 0) return BreakLine(style);
    if (std::strcmp(name, "hr") == 0) return AddRule();
    if (std::strcmp(name, "img") == 0) return AddImage(node, style);
    if (std::strcmp(name, "table") == 0) return AddTable(node, style);
    std::string outerHref = m_href;
    ApplyInlineStyle(node, name, style);
    if (isOneOf(name, kBlockElements))
      AddBlock(node, name, style);
    else
      LayOutChildren(node, style);
    m_href = outerHref;
  }

  void ApplyInlineStyle(const xmlNode* node, const char* name, TextStyle& style) {
    if (!std::strcmp(name, "b") || !std::strcmp(name, "strong") || !std::strcmp(name, "th")) style.bold = true;
    if (!std::strcmp(name, "i") || !std::strcmp(name, "em") || !std::strcmp(name, "cite") ||
        !std::strcmp(name, "var") || !std::strcmp(name, "address"))
      style.italic = true;
    if (!std::strcmp(name, "u") || !std::strcmp(name, "ins")) style.underline = true;
    if (!std::strcmp(name, "big")) style.pixelSize = style.pixelSize * 6 / 5;
    if (!std::strcmp(name, "small")) style.pixelSize = std::max(8, style.pixelSize * 5 / 6);
    if (!std::strcmp(name, "font")) style.pixelSize = fontSizeOf(attribute(node, "size"), style.pixelSize);
    if (name[0] == 'h' && name[1] >= '1' && name[1] <= '6' && name[2] == 0) {
      style.pixelSize = kHeadingSizes[name[1] - '1'];
      style.bold = true;
    }
    if (!std::strcmp(name, "a")) {
      m_href = attribute(node, "href");
      if (!m_href.empty()) style.link = style.underline = true;
    }
  }

  void AddBlock(const xmlNode* node, const char* name, const TextStyle& style) {
    EndLine();
    bool spaced = isOneOf(name, kSpacedElements);
    if (spaced && m_y > m_blockTop) m_y += style.pixelSize / 2;
    int savedLeft = m_left, savedWidth = m_width;
    bool savedCenter = m_center, savedPre = m_pre;
    int savedNumber = m_listNumber;
    bool savedOrdered = m_ordered;
    std::string align = attribute(node, "align");
    if (!std::strcmp(name, "center") || align == "center" || align == "CENTER") m_center = true;
    if (!std::strcmp(name, "pre")) m_pre = true;
    if (!std::strcmp(name, "ul") || !std::strcmp(name, "ol") || !std::strcmp(name, "blockquote") ||
        !std::strcmp(name, "dd")) {
      Indent(kListIndent);
      m_ordered = !std::strcmp(name, "ol");
      m_listNumber = 0;
    }
    if (!std::strcmp(name, "li")) {
      char marker[16];
      if (m_ordered)
        std::snprintf(marker, sizeof marker, "%d. ", ++m_listNumber);
      else
        std::snprintf(marker, sizeof marker, "%c ", kBullet);
      TextSize size = m_measure(marker, style);
      PagePiece piece;
      piece.x = m_left - size.width;
      piece.y = m_y;
      piece.width = size.width;
      piece.height = size.height;
      piece.text = marker;
      piece.style = style;
      piece.style.link = piece.style.underline = false;
      m_markers.push_back(piece);
    }
    LayOutChildren(node, style);
    EndLine();
    if (spaced) m_y += style.pixelSize / 2;
    m_left = savedLeft;
    m_width = savedWidth;
    m_center = savedCenter;
    m_pre = savedPre;
    if (!std::strcmp(name, "ul") || !std::strcmp(name, "ol")) {
      m_listNumber = savedNumber;
      m_ordered = savedOrdered;
    }
  }

  void Indent(int pixels) {
    int step = std::min(pixels, m_width / 4);
    m_left += step;
    m_width -= step;
  }

  void AddText(const std::string& text, const TextStyle& style) {
    if (m_pre) return AddPreformatted(text, style);
    size_t i = 0;
    while (i < text.size()) {
      if (isBlank(text[i])) {
        m_spacePending = true;
        ++i;
        continue;
      }
      size_t end = i;
      while (end < text.size() && !isBlank(text[end])) ++end;
      AddWord(text.substr(i, end - i), style);
      i = end;
    }
  }

  void AddPreformatted(const std::string& text, const TextStyle& style) {
    size_t start = 0;
    while (start <= text.size()) {
      size_t end = text.find('\n', start);
      std::string part = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
      if (!part.empty() && part.back() == '\r') part.pop_back();
      if (!part.empty()) Place(part, style, m_href);
      if (end == std::string::npos) break;
      BreakLine(style);
      start = end + 1;
    }
  }

  void AddWord(const std::string& word, const TextStyle& style) {
    std::string text = (m_spacePending && !m_line.pieces.empty()) ? " " + word : word;
    m_spacePending = false;
    TextSize size = m_measure(text, style);
    if (!m_line.pieces.empty() && m_line.width + size.width > m_width) {
      EndLine();
      text = word;
      size = m_measure(text, style);
    }
    Place(text, style, style.link ? m_href : std::string(), size);
  }

  void Place(const std::string& text, const TextStyle& style, const std::string& href) {
    Place(text, style, style.link ? href : std::string(), m_measure(text, style));
  }

  void Place(const std::string& text, const TextStyle& style, const std::string& href, TextSize size) {
    // Words of one style on one line join into one piece.
    if (!m_line.pieces.empty()) {
      PagePiece& last = m_line.pieces.back();
      if (last.kind == PagePiece::Kind::Text && last.style == style && last.href == href) {
        last.text += text;
        last.width = m_measure(last.text, style).width;
        m_line.width = last.x - m_left + last.width;
        m_line.height = std::max(m_line.height, size.height);
        return;
      }
    }
    PagePiece piece;
    piece.x = m_left + m_line.width;
    piece.width = size.width;
    piece.height = size.height;
    piece.text = text;
    piece.style = style;
    piece.href = href;
    m_line.pieces.push_back(piece);
    m_line.width += size.width;
    m_line.height = std::max(m_line.height, size.height);
  }

  void BreakLine(const TextStyle& style) {
    if (m_line.pieces.empty()) m_line.height = std::max(m_line.height, m_measure("X", style).height);
    EndLine();
  }

  // Every piece of a line shares its top and height, so that the line reads as one.
  void EndLine() {
    m_spacePending = false;
    int shift = m_center ? std::max(0, (m_width - m_line.width) / 2) : 0;
    for (PagePiece& piece : m_line.pieces) {
      if (piece.kind == PagePiece::Kind::Text) {
        piece.y = m_y;
        piece.height = m_line.height;
      } else {
        piece.y = m_y + (m_line.height - piece.height) / 2;
      }
      piece.x += shift;
      m_page.pieces.push_back(piece);
    }
    for (PagePiece& marker : m_markers) {
      marker.y = m_y;
      marker.height = std::max(marker.height, m_line.height);
      m_page.pieces.push_back(marker);
    }
    m_markers.clear();
    m_y += m_line.height;
    m_line = Line{};
  }

  void AddRule() {
    EndLine();
    PagePiece rule;
    rule.kind = PagePiece::Kind::Rule;
    rule.x = m_left;
    rule.y = m_y + 4;
    rule.width = m_width;
    rule.height = 2;
    m_page.pieces.push_back(rule);
    m_y += 10;
  }

  void AddImage(const xmlNode* node, const TextStyle& style) {
    std::string alt = Windows1252Of(attribute(node, "alt").c_str());
    if (alt.empty()) return;
    TextStyle framed = style;
    framed.link = framed.underline = false;
    TextSize size = m_measure(alt, framed);
    constexpr int kInset = 2;
    if (!m_line.pieces.empty() && m_line.width + size.width + 2 * kInset > m_width) EndLine();
    PagePiece frame;
    frame.kind = PagePiece::Kind::Frame;
    frame.x = m_left + m_line.width;
    frame.width = size.width + 2 * kInset;
    frame.height = size.height + 2 * kInset;
    m_line.pieces.push_back(frame);
    m_line.width += kInset;
    Place(alt, framed, std::string(), size);
    m_line.width += kInset;
    m_line.height = std::max(m_line.height, frame.height);
  }

  static void CollectRows(const xmlNode* node, std::vector<const xmlNode*>& rows) {
    for (const xmlNode* child = node->children; child; child = child->next) {
      if (child->type != XML_ELEMENT_NODE) continue;
      const char* name = nameOf(child);
      if (!std::strcmp(name, "tr"))
        rows.push_back(child);
      else if (!std::strcmp(name, "thead") || !std::strcmp(name, "tbody") || !std::strcmp(name, "tfoot"))
        CollectRows(child, rows);
    }
  }

  static std::vector<const xmlNode*> CellsOf(const xmlNode* row) {
    std::vector<const xmlNode*> cells;
    for (const xmlNode* child = row->children; child; child = child->next)
      if (child->type == XML_ELEMENT_NODE && (!std::strcmp(nameOf(child), "td") || !std::strcmp(nameOf(child), "th")))
        cells.push_back(child);
    return cells;
  }

  static int SpanOf(const xmlNode* cell) {
    return std::max(1, std::min(100, std::atoi(attribute(cell, "colspan").c_str())));
  }

  void AddTable(const xmlNode* table, const TextStyle& style) {
    EndLine();
    std::vector<const xmlNode*> rows;
    CollectRows(table, rows);
    int tableWidth = lengthOf(attribute(table, "width"), m_width);
    if (tableWidth < 0 || tableWidth > m_width) tableWidth = m_width;
    int spacing = lengthOf(attribute(table, "cellspacing"), 0);
    if (spacing < 0) spacing = kCellSpacing;
    int padding = lengthOf(attribute(table, "cellpadding"), 0);
    if (padding < 0) padding = kCellPadding;
    bool bordered = std::atoi(attribute(table, "border").c_str()) > 0;
    // Columns: the widest row's count; each column's width from the first cell that gives one.
    size_t columns = 0;
    for (const xmlNode* row : rows) {
      size_t n = 0;
      for (const xmlNode* cell : CellsOf(row)) n += static_cast<size_t>(SpanOf(cell));
      columns = std::max(columns, n);
    }
    if (columns == 0) return;
    int inner = std::max(0, tableWidth - spacing * static_cast<int>(columns + 1));
    std::vector<int> widths(columns, -1);
    for (const xmlNode* row : rows) {
      size_t column = 0;
      for (const xmlNode* cell : CellsOf(row)) {
        int span = SpanOf(cell);
        if (span == 1 && widths[column] < 0) widths[column] = lengthOf(attribute(cell, "width"), inner);
        column += static_cast<size_t>(span);
      }
    }
    int given = 0, open = 0;
    for (int w : widths) (w < 0 ? open : given) += (w < 0 ? 1 : w);
    if (given > inner) {  // more asked for than there is: every given width shrinks alike
      for (int& w : widths)
        if (w >= 0) w = w * inner / given;
      given = inner;
    }
    for (int& w : widths)
      if (w < 0) w = open ? (inner - given) / open : 0;
    int tableLeft = m_left;
    std::string align = attribute(table, "align");
    if (m_center || align == "center") tableLeft += std::max(0, (m_width - tableWidth) / 2);
    int y = m_y + spacing;
    for (const xmlNode* row : rows) {
      int x = tableLeft + spacing;
      size_t column = 0;
      int rowHeight = 0;
      struct Placed {
        int x, width;
      };
      std::vector<Placed> placed;
      for (const xmlNode* cell : CellsOf(row)) {
        int span = SpanOf(cell);
        int width = 0;
        for (int s = 0; s < span && column < columns; ++s, ++column) width += widths[column] + (s ? spacing : 0);
        TextStyle cellStyle = style;
        ApplyInlineStyle(cell, nameOf(cell), cellStyle);
        Flow flow(m_page, m_measure, x + padding, width - 2 * padding, y + padding);
        std::string cellAlign = attribute(cell, "align");
        flow.m_center = cellAlign == "center" || (!std::strcmp(nameOf(cell), "th") && cellAlign.empty());
        flow.LayOutChildren(cell, cellStyle);
        flow.Finish();
        rowHeight = std::max(rowHeight, flow.Bottom() - y + padding);
        placed.push_back({x, width});
        x += width + spacing;
      }
      if (bordered)
        for (const Placed& p : placed) {
          PagePiece frame;
          frame.kind = PagePiece::Kind::Frame;
          frame.x = p.x;
          frame.y = y;
          frame.width = p.width;
          frame.height = rowHeight;
          m_page.pieces.push_back(frame);
        }
      y += rowHeight + spacing;
    }
    if (bordered) {
      PagePiece frame;
      frame.kind = PagePiece::Kind::Frame;
      frame.x = tableLeft;
      frame.y = m_y;
      frame.width = tableWidth;
      frame.height = y - m_y;
      m_page.pieces.push_back(frame);
    }
    m_y = y;
  }

  PageLayout& m_page;
  const MeasureText& m_measure;
  int m_left;
  int m_width;
  int m_y;
  int m_blockTop = 0;
  Line m_line;
  std::vector<PagePiece> m_markers;
  std::string m_href;
  bool m_spacePending = false;
  bool m_center = false;
  bool m_pre = false;
  bool m_ordered = false;
  int m_listNumber = 0;
};

std::string titleOf(const xmlNode* node) {
  for (; node; node = node->next) {
    if (node->type == XML_ELEMENT_NODE && !std::strcmp(nameOf(node), "title")) {
      xmlChar* text = xmlNodeGetContent(node);
      std::string title = text ? Windows1252Of(reinterpret_cast<const char*>(text)) : "";
      xmlFree(text);
      return title;
    }
    std::string inner = titleOf(node->children);
    if (!inner.empty()) return inner;
  }
  return "";
}

struct DocumentFree {
  void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};

}  // namespace

std::string Windows1252Of(const std::string& utf8) {
  std::string out;
  for (size_t i = 0; i < utf8.size();) {
    unsigned char c = static_cast<unsigned char>(utf8[i]);
    char32_t code = c;
    int length = 1;
    if (c >= 0xF0 && i + 3 < utf8.size() + 0) {
      code = ((c & 0x07u) << 18) | ((utf8[i + 1] & 0x3Fu) << 12) | ((utf8[i + 2] & 0x3Fu) << 6) | (utf8[i + 3] & 0x3Fu);
      length = 4;
    } else if (c >= 0xE0 && i + 2 < utf8.size()) {
      code = ((c & 0x0Fu) << 12) | ((utf8[i + 1] & 0x3Fu) << 6) | (utf8[i + 2] & 0x3Fu);
      length = 3;
    } else if (c >= 0xC0 && i + 1 < utf8.size()) {
      code = ((c & 0x1Fu) << 6) | (utf8[i + 1] & 0x3Fu);
      length = 2;
    } else if (c >= 0x80) {
      code = '?';
    }
    i += static_cast<size_t>(length);
    // A code of 128 to 159 stands for the 1252 byte of that value, as a page's "&#153;" does.
    if (code < 0x100) {
      out += static_cast<char>(code);
      continue;
    }
    char byte = '?';
    for (int b = 0; b < 32; ++b)
      if (kHighBytes[b] == code) byte = static_cast<char>(0x80 + b);
    out += byte;
  }
  return out;
}

std::string PageLayout::Text() const {
  std::vector<const PagePiece*> texts;
  for (const PagePiece& piece : pieces)
    if (piece.kind == PagePiece::Kind::Text) texts.push_back(&piece);
  std::stable_sort(texts.begin(), texts.end(),
                   [](const PagePiece* a, const PagePiece* b) { return a->y != b->y ? a->y < b->y : a->x < b->x; });
  // A line is the pieces that reach into the first one's height (cells of a row start a few
  // pixels apart where tables nest); along it they read from left to right.
  std::string out;
  size_t first = 0;
  while (first < texts.size()) {
    int lineBottom = texts[first]->y + texts[first]->height;
    size_t end = first + 1;
    while (end < texts.size() && texts[end]->y < lineBottom) ++end;
    std::stable_sort(texts.begin() + static_cast<long>(first), texts.begin() + static_cast<long>(end),
                     [](const PagePiece* a, const PagePiece* b) { return a->x < b->x; });
    if (first > 0) out += '\n';
    for (size_t i = first; i < end; ++i) {
      if (i > first && texts[i]->x > texts[i - 1]->x + texts[i - 1]->width + kCellGap) out += '\t';
      out += texts[i]->text;
    }
    first = end;
  }
  return out;
}

std::string PageLayout::LinkAt(int x, int y) const {
  for (const PagePiece& piece : pieces)
    if (!piece.href.empty() && x >= piece.x && x < piece.x + piece.width && y >= piece.y && y < piece.y + piece.height)
      return piece.href;
  return "";
}

PageLayout LayOutHtml(const std::string& html, int width, const MeasureText& measure) {
  PageLayout page;
  constexpr int kOptions = HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_RECOVER;
  std::unique_ptr<xmlDoc, DocumentFree> doc(
      htmlReadMemory(html.data(), static_cast<int>(html.size()), nullptr, nullptr, kOptions));
  if (!doc) return page;
  const xmlNode* root = xmlDocGetRootElement(doc.get());
  if (root == nullptr) return page;
  page.title = titleOf(root);
  Flow flow(page, measure, kBodyMargin, width - 2 * kBodyMargin, kBodyMargin);
  flow.LayOutChildren(reinterpret_cast<const xmlNode*>(doc.get()), TextStyle{});
  flow.Finish();
  page.height = flow.Bottom() + kBodyMargin;
  return page;
}

}  // namespace browser
