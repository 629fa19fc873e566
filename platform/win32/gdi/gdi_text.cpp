// Fonts and text on pango: the Windows face names map onto the Liberation families of
// fonts-liberation, sizes follow LOGFONT's rules (negative heights are character heights,
// positive ones cell heights), and every measurement comes from the font files, so that text
// metrics are the same on every machine with that package. Narrow texts are Windows-1252.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <tuple>

#include "gdi_objects.h"
#include "stringapi.h"

namespace win32 {
namespace {

// Measures and draws text in device pixels and converts to logical units at the edge of the GDI
// calls. A LOGFONT becomes a pango description, then a one-line layout on a context kept per
// thread, and measuring and drawing share that path so that their widths agree. Heights come from
// fontMetrics and not from the layout. DrawTextA first has its text broken into measured lines,
// then places them; the other output calls end in ExtTextOutA. Both draw through drawTextLine.
struct FaceMapping {
  const char* windowsFace;
  const char* family;
};

// The Windows faces map onto the metric-compatible Liberation families (fonts-liberation), so
// that a label laid out in dialog units for Windows fits here too; DejaVu stays the fallback
// for characters the Liberation fonts lack.
constexpr const char* kSans = "Liberation Sans";
constexpr const char* kSerif = "Liberation Serif";
constexpr const char* kMono = "Liberation Mono";

const FaceMapping kFaceMappings[] = {
    {"Courier New", kMono},      {"Courier", kMono},       {"Lucida Console", kMono}, {"Consolas", kMono},
    {"Fixedsys", kMono},         {"Terminal", kMono},      {"Times New Roman", kSerif}, {"Times", kSerif},
    {"MS Serif", kSerif},        {"Georgia", kSerif},      {"Garamond", kSerif},      {"Book Antiqua", kSerif},
};

// The face name decides first, without regard to case. Pitch and family bits count only when the
// name is empty, so an unlisted name gives the sans family even with FIXED_PITCH set.
const char* familyOf(const LOGFONTA& lf) {
  for (const FaceMapping& m : kFaceMappings)
    if (strcasecmp(lf.lfFaceName, m.windowsFace) == 0) return m.family;
  if (!lf.lfFaceName[0]) {
    // The low two bits hold the pitch and the high four the family, so each is masked before it is
    // compared.
    if ((lf.lfPitchAndFamily & 0x03) == FIXED_PITCH || (lf.lfPitchAndFamily & 0xF0) == FF_MODERN) return kMono;
    if ((lf.lfPitchAndFamily & 0xF0) == FF_ROMAN) return kSerif;
  }
  return kSans;
}

PangoContext* makeContext(cairo_t* cr, cairo_hint_metrics_t hintMetrics);

// Ems per cell height (ascent plus descent) of a family, from its unhinted design metrics: a
// positive LOGFONT height is a cell height.
double emPerCell(const char* family) {
  // Measuring a family means building a surface and a context, so the ratio is kept per thread and
  // needs no lock.
  thread_local std::map<std::string, double> ratios;
  auto it = ratios.find(family);
  if (it != ratios.end()) return it->second;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  cairo_t* cr = cairo_create(surface);
  PangoContext* context = makeContext(cr, CAIRO_HINT_METRICS_OFF);
  PangoFontDescription* d = pango_font_description_new();
  pango_font_description_set_family(d, family);
  // The em is set to 1000 pixels so that the cell comes out with little rounding. If the cell
  // measured 1250, the ratio would be 0.8, and a LOGFONT height of 20 at scale 1 would get an em
  // of 16 pixels.
  pango_font_description_set_absolute_size(d, 1000.0 * PANGO_SCALE);
  PangoFontMetrics* m = pango_context_get_metrics(context, d, pango_language_from_string("en"));
  double cell = (pango_font_metrics_get_ascent(m) + pango_font_metrics_get_descent(m)) / double(PANGO_SCALE);
  pango_font_metrics_unref(m);
  pango_font_description_free(d);
  g_object_unref(context);
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  double ratio = cell > 0 ? 1000.0 / cell : 1.0;
  ratios[family] = ratio;
  return ratio;
}

// The result is not rounded here: describe rounds it for the font, and fontMetrics rounds it for
// the internal leading.
double emPixels(const LOGFONTA& lf, double scale) {
  if (lf.lfHeight < 0) return -lf.lfHeight * scale;
  if (lf.lfHeight > 0) return lf.lfHeight * scale * emPerCell(familyOf(lf));
  return 11.0;
}

// Two pango contexts: layouts use whole-pixel advances, as GDI text does; the font's
// vertical metrics come from its unrounded design values, so that "MS Sans Serif" 8 is 13
// pixels high as on Windows.
PangoContext* makeContext(cairo_t* cr, cairo_hint_metrics_t hintMetrics) {
  // The caller owns the context and must g_object_unref it. Pango copies the font options, so they
  // can be destroyed before the context is used.
  PangoContext* context = pango_cairo_create_context(cr);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, hintMetrics);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  pango_cairo_context_set_font_options(context, options);
  cairo_font_options_destroy(options);
  pango_cairo_context_set_resolution(context, 96);
  return context;
}

// The 1x1 surface is never drawn on; pango only needs a cairo context to measure with. The struct
// owns four raw pointers and would release them twice if it were copied, so measurer() hands out a
// reference.
struct Measurer {
  cairo_surface_t* surface;
  cairo_t* cr;
  PangoContext* context;
  PangoContext* metricsContext;
  Measurer() {
    surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cr = cairo_create(surface);
    context = makeContext(cr, CAIRO_HINT_METRICS_ON);
    metricsContext = makeContext(cr, CAIRO_HINT_METRICS_OFF);
  }
  ~Measurer() {
    // Released in the reverse order of creation: the contexts first, then the cairo context, then
    // its surface.
    g_object_unref(metricsContext);
    g_object_unref(context);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
  }
};

Measurer& measurer() {
  // One instance per thread, so that no two threads use the same pango context; it is built on the
  // thread's first measurement.
  thread_local Measurer instance;
  return instance;
}

PangoFontDescription* describe(const LOGFONTA& lf, double scale) {
  PangoFontDescription* d = pango_font_description_new();
  pango_font_description_set_family(d, familyOf(lf));
  // The size is absolute, in pixels and not points, so the context's resolution does not change
  // it. The em is rounded to a whole pixel and kept at 1 or more, so that a tiny scale still gives
  // a usable font.
  pango_font_description_set_absolute_size(d, std::max(1.0, std::round(emPixels(lf, scale))) * PANGO_SCALE);
  // Weights become just two: 600 and above is bold, the rest normal. The cache keys below split at
  // the same 600, and the two must change together.
  pango_font_description_set_weight(d, lf.lfWeight >= 600 ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_style(d, lf.lfItalic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  return d;
}

// A layout of one line; the caller unrefs it.
PangoLayout* layoutFor(const LOGFONTA& lf, double scale, const std::string& utf8, int underlineByte, int underlineLength) {
  // The layout is built on the measuring context even when it will be drawn on another surface,
  // which keeps the drawn advances equal to the measured ones.
  PangoLayout* layout = pango_layout_new(measurer().context);
  PangoFontDescription* d = describe(lf, scale);
  pango_layout_set_font_description(layout, d);
  pango_font_description_free(d);
  pango_layout_set_text(layout, utf8.data(), static_cast<int>(utf8.size()));
  PangoAttrList* attributes = pango_attr_list_new();
  // An attribute with no indexes set covers the whole text. The list takes ownership of each
  // attribute inserted, so none is freed here.
  if (lf.lfUnderline) pango_attr_list_insert(attributes, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
  if (lf.lfStrikeOut) pango_attr_list_insert(attributes, pango_attr_strikethrough_new(TRUE));
  if (underlineByte >= 0) {
    PangoAttribute* a = pango_attr_underline_new(PANGO_UNDERLINE_SINGLE);
    // Pango counts in UTF-8 bytes and the end is exclusive, so a character of two bytes needs a
    // length of 2. A negative underlineByte means no underlined character.
    a->start_index = static_cast<guint>(underlineByte);
    a->end_index = static_cast<guint>(underlineByte + underlineLength);
    pango_attr_list_insert(attributes, a);
  }
  pango_layout_set_attributes(layout, attributes);
  pango_attr_list_unref(attributes);
  return layout;
}

// Windows-1252 to UTF-8, with where each input byte starts in the output (the prefix
// character's underline needs it).
std::string convert1252(const std::string& text, std::vector<int>* byteOffsets) {
  if (!byteOffsets) return utf8From1252(text);
  std::string out;
  for (char c : text) {
    // In Windows-1252 each byte is one character, so bytes can be converted singly. For the bytes
    // E9 61 the offsets are 0, 2 and 3, as the first character takes two bytes in UTF-8.
    byteOffsets->push_back(static_cast<int>(out.size()));
    out += utf8From1252(std::string_view(&c, 1));
  }
  // The extra offset at the end lets a caller find the length of the last character as offsets[i +
  // 1] - offsets[i].
  byteOffsets->push_back(static_cast<int>(out.size()));
  return out;
}

SIZE naturalExtent(const LOGFONTA& lf, double scale, const std::string& text1252) {
  PangoLayout* layout = layoutFor(lf, scale, convert1252(text1252, nullptr), -1, 0);
  PangoRectangle logical;
  // The logical rectangle counts advances, not ink, so spaces have width too. The height is
  // returned as 0; callers take it from fontMetrics.
  pango_layout_get_pixel_extents(layout, nullptr, &logical);
  g_object_unref(layout);
  return SIZE{logical.width, 0};
}

// A LOGFONT with a width asks for its characters narrowed or widened to that average width, as
// GDI scales a font; the stretch applies to every extent and to drawing.
double horizontalStretch(const LOGFONTA& lf, double scale) {
  if (lf.lfWidth <= 0) return 1.0;
  using Key = std::tuple<std::string, LONG, LONG, BYTE, long>;
  thread_local std::map<Key, double> cache;
  // The key holds the mapped family, so faces that share a family share an entry. lfWidth is left
  // out because the cached value is the stretch for one unit of width, multiplied by lfWidth on
  // return.
  Key key{familyOf(lf), lf.lfHeight, lf.lfWeight >= 600 ? 700 : 400, lf.lfItalic, std::lround(scale * 1000)};
  auto it = cache.find(key);
  if (it != cache.end()) return it->second * lf.lfWidth;
  PangoFontDescription* d = describe(lf, scale);
  PangoFontMetrics* m = pango_context_get_metrics(measurer().metricsContext, d, pango_language_from_string("en"));
  double natural = pango_font_metrics_get_approximate_char_width(m) / double(PANGO_SCALE);
  pango_font_metrics_unref(m);
  pango_font_description_free(d);
  // With a natural average of 8 pixels at scale 1, one unit is 0.125, so an lfWidth of 4 draws at
  // half width.
  double perUnit = natural > 0 ? scale / natural : 1.0;
  cache[key] = perUnit;
  return perUnit * lf.lfWidth;
}

}  // namespace

std::shared_ptr<GdiFont> selectedFont(const DeviceContext& dc) {
  auto font = gdiObjectAs<GdiFont>(dc.state.font);
  // A null handle or one that is not a font falls back to the stock font. Callers use the result
  // without a null check, so SYSTEM_FONT must always be a font object.
  if (!font) font = gdiObjectAs<GdiFont>(GetStockObject(SYSTEM_FONT));
  return font;
}

FontMetrics fontMetrics(const LOGFONTA& lf, double scale) {
  using Key = std::tuple<std::string, LONG, LONG, BYTE, long>;
  using WideKey = std::tuple<Key, LONG>;
  thread_local std::map<WideKey, FontMetrics> wideCache;
  WideKey wideKey{Key{familyOf(lf), lf.lfHeight, lf.lfWeight >= 600 ? 700 : 400, lf.lfItalic, std::lround(scale * 1000)}, lf.lfWidth};
  auto found = wideCache.find(wideKey);
  if (found != wideCache.end()) return found->second;
  PangoFontDescription* d = describe(lf, scale);
  PangoFontMetrics* m = pango_context_get_metrics(measurer().metricsContext, d, pango_language_from_string("en"));
  // Ascent and descent are rounded separately and the height is their sum, so the three always
  // agree in whole pixels.
  int ascent = static_cast<int>(std::lround(pango_font_metrics_get_ascent(m) / double(PANGO_SCALE)));
  int descent = static_cast<int>(std::lround(pango_font_metrics_get_descent(m) / double(PANGO_SCALE)));
  // A requested width replaces the font's own average, matching the stretch that textExtent
  // applies.
  int average = lf.lfWidth > 0 ? static_cast<int>(std::lround(lf.lfWidth * scale))
                               : static_cast<int>(std::lround(pango_font_metrics_get_approximate_char_width(m) / double(PANGO_SCALE)));
  pango_font_metrics_unref(m);
  pango_font_description_free(d);
  int em = static_cast<int>(std::lround(emPixels(lf, scale)));
  SIZE wide = textExtent(lf, scale, "W");
  // Internal leading is the cell less the em: ascent 10, descent 3 and em 11 give height 13 and
  // leading 2. A cell smaller than the em gives 0, and the average width is at least 1.
  FontMetrics result{ascent + descent, ascent, descent, std::max(0, ascent + descent - em), std::max(1, average),
                     static_cast<int>(wide.cx), lf.lfWeight ? static_cast<int>(lf.lfWeight) : FW_NORMAL};
  wideCache[wideKey] = result;
  return result;
}

SIZE textExtent(const LOGFONTA& lf, double scale, const std::string& text1252) {
  SIZE natural = naturalExtent(lf, scale, text1252);
  double stretch = horizontalStretch(lf, scale);
  // The stretch is applied to the rounded width of the whole text, not to single characters;
  // drawTextLine scales by the same factor.
  if (stretch != 1.0) natural.cx = static_cast<LONG>(std::lround(natural.cx * stretch));
  return natural;
}

void drawTextLine(cairo_t* cr, const LOGFONTA& lf, double scale, const std::string& text1252, double x, double y,
                  COLORREF color, int underlineIndex) {
  std::vector<int> offsets;
  std::string utf8 = convert1252(text1252, &offsets);
  int underlineByte = -1, underlineLength = 0;
  // The index counts Windows-1252 bytes of the text. One outside the text, such as -1, draws no
  // underline.
  if (underlineIndex >= 0 && underlineIndex < static_cast<int>(text1252.size())) {
    underlineByte = offsets[underlineIndex];
    underlineLength = offsets[underlineIndex + 1] - underlineByte;
  }
  PangoLayout* layout = layoutFor(lf, scale, utf8, underlineByte, underlineLength);
  FontMetrics metrics = fontMetrics(lf, scale);
  double baseline = pango_layout_get_baseline(layout) / double(PANGO_SCALE);
  setCairoColor(cr, color);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_GRAY);
  double stretch = horizontalStretch(lf, scale);
  cairo_save(cr);
  // The layout is moved so that its baseline lies at y plus the font's ascent, whatever baseline
  // pango chose. With y 20, ascent 12 and a layout baseline of 14, the origin goes to 18 and the
  // baseline to 32. The move comes before the scale, or x would be stretched as well.
  cairo_translate(cr, x, y + metrics.ascent - baseline);
  if (stretch != 1.0) cairo_scale(cr, stretch, 1.0);
  cairo_move_to(cr, 0, 0);
  pango_cairo_show_layout(cr, layout);
  cairo_restore(cr);
  g_object_unref(layout);
}

namespace {

struct LineOfText {
  std::string text;
  int underline = -1;
  LONG width = 0;
};

// Removes the prefix characters: "&&" is an ampersand, "&x" underlines x.
std::string stripPrefix(const std::string& text, int* underline) {
  std::string out;
  *underline = -1;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&' && i + 1 < text.size()) {
      // The position is one in the output, and only the first prefix sets it: "Save && &Exit"
      // becomes "Save & Exit" with underline 7.
      if (text[i + 1] != '&' && *underline < 0) *underline = static_cast<int>(out.size());
      ++i;
    } else if (text[i] == '&') {
      // A lone ampersand at the very end is dropped, as there is nothing for it to mark.
      continue;
    }
    out += text[i];
  }
  return out;
}

std::string expandTabs(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\t') {
      // A tab adds at least one space and then fills up to a multiple of 8: after "ab" it adds 6,
      // after 8 characters another 8.
      do out += ' ';
      while (out.size() % 8);
    } else {
      out += c;
    }
  }
  return out;
}

// Tries ever shorter texts and measures each one, so the first that fits is also the longest.
std::string ellipsize(const LOGFONTA& lf, double scale, const std::string& text, LONG width, bool path) {
  if (textExtent(lf, scale, text).cx <= width) return text;
  if (path) {
    size_t slash = text.find_last_of("\\/");
    if (slash != std::string::npos && slash > 0) {
      std::string tail = text.substr(slash);
      // The last separator and what follows stay whole while the front shrinks: "/home/docs/a.txt"
      // goes through "/home/doc.../a.txt" down to ".../a.txt", which is returned even if it is too
      // wide.
      for (size_t keep = slash; keep > 0; --keep) {
        std::string candidate = text.substr(0, keep) + "..." + tail;
        if (textExtent(lf, scale, candidate).cx <= width) return candidate;
      }
      return "..." + tail;
    }
  }
  for (size_t keep = text.size(); keep > 0; --keep) {
    std::string candidate = text.substr(0, keep - 1) + "...";
    if (textExtent(lf, scale, candidate).cx <= width) return candidate;
  }
  // Nothing fitted, so the dots alone are returned even when they are wider than the space.
  return "...";
}

std::vector<LineOfText> layoutLines(const LOGFONTA& lf, double scale, std::string text, UINT format, LONG width) {
  int underline = -1;
  // Prefixes go before anything is measured, since they take no room on the screen.
  if (!(format & DT_NOPREFIX)) text = stripPrefix(text, &underline);
  if (format & DT_HIDEPREFIX) underline = -1;
  if (format & DT_EXPANDTABS) text = expandTabs(text);
  std::vector<LineOfText> lines;
  std::vector<std::pair<std::string, int>> paragraphs;  // text and offset in the stripped text
  if (format & DT_SINGLELINE) {
    std::string flat;
    // Line breaks vanish without leaving a space, so "a\r\nb" becomes "ab".
    for (char c : text)
      if (c != '\r' && c != '\n') flat += c;
    paragraphs.emplace_back(flat, 0);
  } else {
    size_t start = 0;
    // The loop runs one step past the end to collect the last paragraph. Empty text therefore
    // gives one empty paragraph, and "a\n" gives "a" and an empty one.
    for (size_t i = 0; i <= text.size(); ++i) {
      if (i == text.size() || text[i] == '\n' || text[i] == '\r') {
        paragraphs.emplace_back(text.substr(start, i - start), static_cast<int>(start));
        // "\r\n" is one break, so the second character is skipped; otherwise an empty line would
        // follow every such break.
        if (i < text.size() && text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
      }
    }
  }
  for (auto& [paragraph, offset] : paragraphs) {
    auto emit = [&](const std::string& line, int lineOffset) {
      LineOfText l;
      l.text = line;
      if (underline >= lineOffset && underline < lineOffset + static_cast<int>(line.size())) l.underline = underline - lineOffset;
      lines.push_back(l);
    };
    if (!(format & DT_WORDBREAK) || (format & DT_SINGLELINE) || textExtent(lf, scale, paragraph).cx <= width) {
      emit(paragraph, offset);
      continue;
    }
    size_t lineStart = 0;
    while (lineStart < paragraph.size()) {
      size_t end = lineStart, lastFit = std::string::npos;
      while (end <= paragraph.size()) {
        size_t next = paragraph.find(' ', end);
        if (next == std::string::npos) next = paragraph.size();
        // The first word is taken even when it is too wide, because words are not split and the
        // loop would otherwise never advance. If "the quick" fits but "the quick brown" does not,
        // the lines are "the quick" and "brown".
        if (textExtent(lf, scale, paragraph.substr(lineStart, next - lineStart)).cx <= width || lastFit == std::string::npos) {
          lastFit = next;
          if (textExtent(lf, scale, paragraph.substr(lineStart, next - lineStart)).cx > width) break;
          if (next == paragraph.size()) break;
          end = next + 1;
        } else {
          break;
        }
      }
      emit(paragraph.substr(lineStart, lastFit - lineStart), offset + static_cast<int>(lineStart));
      // The spaces at the break belong to neither line, so the next one starts on a word.
      lineStart = lastFit;
      while (lineStart < paragraph.size() && paragraph[lineStart] == ' ') ++lineStart;
    }
    // Reached only with a negative width, as an empty paragraph otherwise fits above; it still has
    // to take up a line.
    if (paragraph.empty()) emit("", offset);
  }
  for (LineOfText& l : lines) {
    if (format & (DT_END_ELLIPSIS | DT_PATH_ELLIPSIS | DT_WORD_ELLIPSIS)) {
      std::string shortened = ellipsize(lf, scale, l.text, width, format & DT_PATH_ELLIPSIS);
      if (shortened != l.text) {
        l.text = shortened;
        if (l.underline >= static_cast<int>(shortened.size()) - 3) l.underline = -1;
      }
    }
    // Measured after any shortening, because DrawTextA aligns and paints the background by this
    // width.
    l.width = textExtent(lf, scale, l.text).cx;
  }
  return lines;
}

}  // namespace
}  // namespace win32

using namespace win32;

BOOL GetTextMetricsA(HDC hdc, LPTEXTMETRICA tm) {
  auto dc = findDC(hdc);
  if (!dc || !tm) return FALSE;
  auto font = selectedFont(*dc);
  double scale = deviceScaleY(*dc);
  // The font is measured at its device size and the results are divided back, heights by the
  // vertical scale and widths by the horizontal one. At scale 2, a 26-pixel cell is reported as
  // 13.
  FontMetrics m = fontMetrics(font->logFont, scale);
  auto logical = [&](int px) { return static_cast<LONG>(std::lround(px / scale)); };
  *tm = TEXTMETRICA{};
  tm->tmHeight = logical(m.height);
  tm->tmAscent = logical(m.ascent);
  tm->tmDescent = logical(m.descent);
  tm->tmInternalLeading = logical(m.internalLeading);
  tm->tmExternalLeading = 0;
  tm->tmAveCharWidth = static_cast<LONG>(std::lround(m.averageWidth / deviceScaleX(*dc)));
  tm->tmMaxCharWidth = static_cast<LONG>(std::lround(m.maxWidth / deviceScaleX(*dc)));
  tm->tmWeight = m.weight;
  tm->tmDigitizedAspectX = tm->tmDigitizedAspectY = 96;
  tm->tmFirstChar = 0x20;
  tm->tmLastChar = 0xFF;
  tm->tmDefaultChar = 0x1F;
  tm->tmBreakChar = 0x20;
  tm->tmItalic = font->logFont.lfItalic;
  tm->tmUnderlined = font->logFont.lfUnderline;
  tm->tmStruckOut = font->logFont.lfStrikeOut;
  // As on Windows, TMPF_FIXED_PITCH set means a variable-pitch font.
  bool monospaced = strcmp(familyOf(font->logFont), kMono) == 0;
  // The low four bits describe the font actually used, while the family in the high four is
  // repeated from the LOGFONT.
  tm->tmPitchAndFamily = static_cast<BYTE>(TMPF_TRUETYPE | TMPF_VECTOR | (monospaced ? 0 : TMPF_FIXED_PITCH) |
                                           (font->logFont.lfPitchAndFamily & 0xF0));
  tm->tmCharSet = ANSI_CHARSET;
  return TRUE;
}

BOOL GetTextExtentPoint32A(HDC hdc, LPCSTR text, int length, LPSIZE size) {
  auto dc = findDC(hdc);
  // Null text is accepted only with length 0. A negative length means the text ends at its null
  // character.
  if (!dc || !size || (!text && length)) return FALSE;
  auto font = selectedFont(*dc);
  std::string s(text ? text : "", text ? (length < 0 ? strlen(text) : static_cast<size_t>(length)) : 0);
  SIZE extent = textExtent(font->logFont, deviceScaleY(*dc), s);
  FontMetrics m = fontMetrics(font->logFont, deviceScaleY(*dc));
  size->cx = static_cast<LONG>(std::lround((extent.cx + dc->state.characterExtra * s.size()) / deviceScaleX(*dc)));
  // The height is the font's, so an empty string still reports a full line.
  size->cy = static_cast<LONG>(std::lround(m.height / deviceScaleY(*dc)));
  return TRUE;
}

BOOL GetTextExtentPointA(HDC hdc, LPCSTR text, int length, LPSIZE size) { return GetTextExtentPoint32A(hdc, text, length, size); }

int GetTextFaceA(HDC hdc, int size, LPSTR face) {
  auto dc = findDC(hdc);
  if (!dc) return 0;
  std::string name = selectedFont(*dc)->logFont.lfFaceName;
  // Without a buffer the result is the size needed, terminator included; with one it is the number
  // of characters copied, without it. "Arial" into 5 bytes gives "Aria" and 4. The name is the one
  // asked for in the LOGFONT, not the family it maps to.
  if (!face) return static_cast<int>(name.size() + 1);
  if (size <= 0) return 0;
  std::string cut = name.substr(0, size - 1);
  memcpy(face, cut.c_str(), cut.size() + 1);
  return static_cast<int>(cut.size());
}

BOOL GetCharWidth32A(HDC hdc, UINT first, UINT last, LPINT widths) {
  auto dc = findDC(hdc);
  if (!dc || !widths || last < first) return FALSE;
  auto font = selectedFont(*dc);
  // The caller's array must hold last - first + 1 entries. Each character is measured alone.
  for (UINT c = first; c <= last; ++c)
    widths[c - first] = static_cast<INT>(std::lround(textExtent(font->logFont, deviceScaleY(*dc), std::string(1, static_cast<char>(c))).cx / deviceScaleX(*dc)));
  return TRUE;
}

BOOL ExtTextOutA(HDC hdc, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT length, const INT*) {
  auto dc = findDC(hdc);
  if (!dc) return FALSE;
  auto font = selectedFont(*dc);
  double scale = deviceScaleY(*dc);
  std::string s(text ? text : "", text ? length : 0);
  // With TA_UPDATECP the text starts at the DC's current position and the x and y passed in are
  // ignored.
  if (dc->state.textAlign & TA_UPDATECP) {
    x = dc->state.position.x;
    y = dc->state.position.y;
  }
  POINT p = toDevice(*dc, x, y);
  FontMetrics m = fontMetrics(font->logFont, scale);
  LONG width = textExtent(font->logFont, scale, s).cx;
  UINT align = dc->state.textAlign;
  LONG left = p.x, top = p.y;
  // TA_CENTER includes the bit of TA_RIGHT, as TA_BASELINE does that of TA_BOTTOM, so the wider
  // value is compared in full first. Text 30 pixels wide at 100 starts at 85 when centred and at
  // 70 when right-aligned.
  if ((align & TA_CENTER) == TA_CENTER) left -= width / 2;
  else if (align & TA_RIGHT) left -= width;
  if ((align & TA_BASELINE) == TA_BASELINE) top -= m.ascent;
  else if (align & TA_BOTTOM) top -= m.height;
  RECT deviceRect = rect ? toDevice(*dc, *rect) : RECT{};
  Canvas canvas(*dc);
  cairo_t* cr = canvas.get();
  if (!cr) return FALSE;
  // The clip is set before anything is painted, so it also bounds both backgrounds below. It ends
  // with the Canvas.
  if (rect && (options & ETO_CLIPPED)) {
    cairo_rectangle(cr, canvas.sx(deviceRect.left), canvas.sy(deviceRect.top), deviceRect.right - deviceRect.left, deviceRect.bottom - deviceRect.top);
    cairo_clip(cr);
  }
  if (rect && (options & ETO_OPAQUE)) {
    canvas.setColor(dc->state.bkColor);
    cairo_rectangle(cr, canvas.sx(deviceRect.left), canvas.sy(deviceRect.top), deviceRect.right - deviceRect.left, deviceRect.bottom - deviceRect.top);
    cairo_fill(cr);
  }
  // This box covers only the text's own cell and depends on the background mode; ETO_OPAQUE above
  // fills the caller's whole rectangle in either mode.
  if (dc->state.bkMode == OPAQUE && !s.empty()) {
    canvas.setColor(dc->state.bkColor);
    cairo_rectangle(cr, canvas.sx(left), canvas.sy(top), width, m.height);
    cairo_fill(cr);
  }
  if (!s.empty()) drawTextLine(cr, font->logFont, scale, s, canvas.sx(left), canvas.sy(top), dc->state.textColor, -1);
  if (align & TA_UPDATECP) dc->state.position.x += static_cast<LONG>(std::lround(width / deviceScaleX(*dc)));
  return TRUE;
}

BOOL TextOutA(HDC hdc, int x, int y, LPCSTR text, int length) {
  if (!text) return FALSE;
  return ExtTextOutA(hdc, x, y, 0, nullptr, text, static_cast<UINT>(length < 0 ? strlen(text) : length), nullptr);
}

LONG TabbedTextOutA(HDC hdc, int x, int y, LPCSTR text, int length, int tabCount, const INT* tabs, int origin) {
  auto dc = findDC(hdc);
  // tm starts uninitialised and GetTextMetricsA fills it only for a valid DC, so this check has to
  // come first.
  if (!dc || !text) return 0;
  std::string s(text, length < 0 ? strlen(text) : length);
  TEXTMETRICA tm;
  GetTextMetricsA(hdc, &tm);
  int defaultTab = 8 * tm.tmAveCharWidth;
  int cursor = x;
  size_t start = 0;
  int tabIndex = 0;
  for (size_t i = 0; i <= s.size(); ++i) {
    // The step at i == s.size() passes this test too and draws the piece after the last tab.
    if (i < s.size() && s[i] != '\t') continue;
    std::string piece = s.substr(start, i - start);
    TextOutA(hdc, cursor, y, piece.c_str(), static_cast<int>(piece.size()));
    SIZE extent;
    GetTextExtentPoint32A(hdc, piece.c_str(), static_cast<int>(piece.size()), &extent);
    cursor += extent.cx;
    if (i < s.size()) {
      int stop = tabCount > 0 && tabs ? (tabIndex < tabCount ? tabs[tabIndex] : tabs[tabCount - 1] * (tabIndex + 1)) : defaultTab;
      int next = origin;
      // A single stop repeats from the origin: with a stop of 40, origin 0 and the cursor at 55,
      // next goes 40, then 80. A cursor exactly on a stop moves on to the following one.
      if (tabCount == 1 || !tabs) {
        int step = tabs && tabCount == 1 ? tabs[0] : defaultTab;
        while (next <= cursor) next += step;
      } else {
        next = origin + stop;
        while (next <= cursor && tabIndex + 1 < tabCount) next = origin + tabs[++tabIndex];
        // Past the last stop, the default spacing counted from the origin takes over: with a
        // default of 64 and the cursor at 120, next is 120 + 64 - 56 = 128.
        if (next <= cursor) next = cursor + defaultTab - (cursor - origin) % defaultTab;
      }
      ++tabIndex;
      cursor = next;
    }
    start = i + 1;
  }
  // The width goes in the low word and the height in the high one, 16 bits each.
  return MAKELONG(cursor - x, tm.tmHeight);
}

int DrawTextA(HDC hdc, LPCSTR text, int length, LPRECT rect, UINT format) {
  auto dc = findDC(hdc);
  if (!dc || !rect || !text) return 0;
  std::string s(text, length < 0 ? strlen(text) : static_cast<size_t>(length));
  auto font = selectedFont(*dc);
  double scale = deviceScaleY(*dc);
  RECT r = toDevice(*dc, *rect);
  FontMetrics m = fontMetrics(font->logFont, scale);
  std::vector<LineOfText> lines = layoutLines(font->logFont, scale, s, format, r.right - r.left);
  LONG lineHeight = m.height;
  LONG height = lineHeight * static_cast<LONG>(lines.size());
  LONG widest = 0;
  for (const LineOfText& l : lines) widest = std::max(widest, l.width);
  auto logicalLength = [&](LONG px) { return static_cast<int>(std::lround(px / scale)); };
  // Measuring returns before a Canvas is made, so it works on a DC without a surface.
  if (format & DT_CALCRECT) {
    // Wrapped text keeps the caller's width unless a single word is wider: in 100 pixels, a widest
    // line of 80 leaves the right edge alone and one of 130 moves it out. Without wrapping, the
    // rectangle takes the width of the text.
    if (!(format & DT_WORDBREAK) || widest > r.right - r.left) r.right = r.left + widest;
    r.bottom = r.top + height;
    POINT a = toLogical(*dc, r.left, r.top), b = toLogical(*dc, r.right, r.bottom);
    rect->left = a.x;
    rect->top = a.y;
    rect->right = b.x;
    rect->bottom = b.y;
    return logicalLength(height);
  }
  LONG top = r.top;
  if (format & DT_SINGLELINE) {
    // Vertical placement applies to single-line text only. A 16-pixel line in a 40-pixel rectangle
    // starts 12 down; a line taller than the rectangle starts above it.
    if (format & DT_VCENTER) top = r.top + (r.bottom - r.top - lineHeight) / 2;
    else if (format & DT_BOTTOM) top = r.bottom - lineHeight;
  }
  Canvas canvas(*dc);
  cairo_t* cr = canvas.get();
  if (!cr) return logicalLength(height);
  if (!(format & DT_NOCLIP)) {
    cairo_rectangle(cr, canvas.sx(r.left), canvas.sy(r.top), r.right - r.left, r.bottom - r.top);
    cairo_clip(cr);
  }
  LONG y = top;
  for (const LineOfText& l : lines) {
    LONG x = r.left;
    // A line wider than the rectangle gets an x left of it and, unless DT_NOCLIP is set, is cut on
    // both sides.
    if (format & DT_CENTER) x = r.left + (r.right - r.left - l.width) / 2;
    else if (format & DT_RIGHT) x = r.right - l.width;
    if (dc->state.bkMode == OPAQUE && !l.text.empty()) {
      canvas.setColor(dc->state.bkColor);
      cairo_rectangle(cr, canvas.sx(x), canvas.sy(y), l.width, lineHeight);
      cairo_fill(cr);
    }
    if (!l.text.empty()) drawTextLine(cr, font->logFont, scale, l.text, canvas.sx(x), canvas.sy(y), dc->state.textColor, l.underline);
    y += lineHeight;
  }
  // Counts from the top of the rectangle to the bottom of the text, so the centred line above
  // returns 12 + 16 = 28 at scale 1.
  return logicalLength(top - r.top + height);
}

// Fontconfig and pango keep their font caches for the life of the process by design; the
// leak checker of sanitizer builds is told so, and still reports every other leak.
extern "C" const char* __lsan_default_suppressions() {
  // LeakSanitizer finds this function by its plain C name. Each entry is matched against the call
  // stack of an allocation, one pattern per line.
  return "leak:libfontconfig.so\nleak:libpango-1.0.so\nleak:libpangoft2-1.0.so\nleak:libpangocairo-1.0.so\n"
         "leak:libharfbuzz.so\nleak:libglib-2.0.so\nleak:libgobject-2.0.so\n";
}
