// The report painter on a memory context and on the PDF printer: font heights, the centred
// title, boxes and rules, short file names.
#include "ReportPainter.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "CPrinterDC.h"

namespace {

// Font sizes indexed by kind, in tenths of a point: a point is 1/72 inch, hence the division by
// 720 in the tests. Kind 0 at 600 dpi gives 600 * 200 / 720 = 166 pixels.
const int kSizes[18] = {200, 250, 110, 110, 160, 140, 60, 80, 90, 100, 100, 120, 60, 100, 100, 120, 90, 100};

// A device that answers another resolution, as a high-resolution printer does.
class ResolutionDC : public CDC {
 public:
  explicit ResolutionDC(int dpi) : m_nDpi(dpi) {}
  // Changes just the vertical resolution and passes other queries to the base class. Being
  // virtual, it also answers a painter that holds the device as a plain CDC pointer.
  int GetDeviceCaps(int index) const override { return index == LOGPIXELSY ? m_nDpi : CDC::GetDeviceCaps(index); }

 private:
  int m_nDpi;
};

// A white memory page of width x height pixels in hundredths of an inch, y counted upwards
// from the top edge as the reports' pages count it.
class MemoryPage {
 public:
  // The page borrows the caller's device context, which must outlive it; the tests declare the
  // context first for that reason.
  MemoryPage(CDC& dc, int width, int height) : m_dc(dc) {
    m_dc.CreateCompatibleDC(nullptr);
    m_bitmap.Attach(::CreateCompatibleBitmap(m_dc, width, height));
    m_old = m_dc.SelectObject(&m_bitmap);
    // Filled before the mapping mode changes, while width and height still count pixels. Under
    // MM_LOENGLISH the same numbers would be hundredths of an inch, with y growing upwards.
    m_dc.FillSolidRect(0, 0, width, height, RGB(255, 255, 255));
    m_dc.SetMapMode(MM_LOENGLISH);
  }
  ~MemoryPage() {
    // The bitmap must leave the context before either is destroyed, so the old one goes back
    // first; m_bitmap is released after this body ends.
    m_dc.SelectObject(m_old);
    m_dc.DeleteDC();
  }
  // The pixel at device coordinates (GetPixel takes logical ones).
  COLORREF pixel(int x, int y) const {
    // In MM_TEXT a logical unit is one pixel, which makes x and y device coordinates. The former
    // mode is put back so that later drawing keeps its scale.
    int mode = ::SetMapMode(m_dc, MM_TEXT);
    COLORREF colour = ::GetPixel(m_dc, x, y);
    ::SetMapMode(m_dc, mode);
    return colour;
  }

 private:
  CDC& m_dc;
  CBitmap m_bitmap;
  CBitmap* m_old = nullptr;
};

bool dark(COLORREF colour) { return GetRValue(colour) < 128 && GetGValue(colour) < 128 && GetBValue(colour) < 128; }

// 100 logical units of MM_LOENGLISH are one inch, 96 pixels of the memory page.
int toPixels(int logical) { return int(std::lround(logical * 0.96)); }

// A text of Courier New's fixed-width letters whose extent on dc is exactly `width`.
std::string textOfWidth(CDC& dc, ReportPainter& painter, int width) {
  // The font stays selected on return, so callers can measure the text with GetTextExtent straight
  // away. An empty result means that no length from 1 to 79 gives the width.
  painter.SelectReportFont(&dc, 9);
  for (int length = 1; length < 80; ++length) {
    std::string text(length, 'M');
    if (dc.GetTextExtent(text.c_str(), length).cx == width) return text;
  }
  return std::string();
}

// Pixels lie row by row from the top, three bytes each, so pixel (2, 1) of an 850-wide page starts
// at byte 852 * 3 = 2556. The dark method checks no bounds; callers must stay inside the page.
struct Ppm {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
  bool dark(int x, int y) const {
    const unsigned char* p = &rgb[size_t(y * width + x) * 3];
    return p[0] < 128 && p[1] < 128 && p[2] < 128;
  }
};

Ppm readPpm(const std::string& path) {
  Ppm ppm;
  std::ifstream in(path, std::ios::binary);
  std::string magic;
  int maxValue = 0;
  in >> magic >> ppm.width >> ppm.height >> maxValue;
  // Exactly one whitespace byte separates the header from the pixels. Formatted input would go on
  // skipping, and could swallow pixel bytes that look like spaces.
  in.get();
  // For a file that could not be opened, width and height are still 0 and this makes an empty
  // image; the caller's size assertions then stop the test.
  ppm.rgb.resize(size_t(ppm.width) * ppm.height * 3);
  in.read(reinterpret_cast<char*>(ppm.rgb.data()), std::streamsize(ppm.rgb.size()));
  return ppm;
}

}  // namespace

TEST(ReportPainter, FontHeightsFollowTheDevicesResolution) {
  struct Device {
    int dpi;
    int mapMode;
  };
  // Covers both units: in MM_TEXT a height is in pixels, while in MM_LOENGLISH the pixels are
  // converted to hundredths of an inch.
  for (Device device : {Device{600, MM_TEXT}, Device{96, MM_LOENGLISH}, Device{300, MM_LOENGLISH}}) {
    ResolutionDC dc(device.dpi);
    MemoryPage page(dc, 10, 10);
    dc.SetMapMode(device.mapMode);
    ReportPainter painter;
    for (int16_t kind = 0; kind < 18; ++kind) {
      // The division truncates before the conversion rounds, and the order shows. Kind 7 at 96 dpi
      // gives 96 * 80 / 720 = 10 pixels and then 10 units, whereas converting the size directly
      // would give 11.
      int pixels = device.dpi * kSizes[kind] / 720;
      int expected = device.mapMode == MM_TEXT ? pixels : int(std::lround(pixels * 100.0 / 96.0));
      painter.SelectReportFont(&dc, kind);
      LOGFONTA font{};
      ASSERT_NE(dc.GetCurrentFont(), nullptr);
      dc.GetCurrentFont()->GetLogFont(&font);
      // A negative height asks Windows for the character height; a positive one would mean the
      // cell height, including internal leading.
      EXPECT_EQ(font.lfHeight, -expected) << "kind " << kind << " at " << device.dpi;
      EXPECT_EQ(font.lfPitchAndFamily, 0x30);
      EXPECT_EQ(font.lfWeight, (kind >= 6 && kind <= 9) || kind == 12 || kind == 13 || kind == 16 ? 400 : 700) << kind;
      EXPECT_EQ(font.lfItalic != 0, kind == 3 || (kind >= 12 && kind <= 15)) << kind;
      EXPECT_EQ(font.lfUnderline != 0, kind == 16 || kind == 17) << kind;
      EXPECT_STREQ(font.lfFaceName, kind == 2 || kind == 3 || kind == 5 || kind == 7 || kind == 8 || kind == 16
                                        ? "Arial"
                                        : "Courier New")
          << kind;
      EXPECT_EQ(::GetBkMode(dc), TRANSPARENT);
    }
    if (device.dpi == 600) {
      // 600 * 100 / 720 is 83.3, cut to 83.
      EXPECT_EQ(ReportPainter::ReportFontHeight(&dc, 17), -83);
    }

    // Kinds outside the table leave the font as it was.
    painter.SelectReportFont(&dc, 4);
    CFont* selected = dc.GetCurrentFont();
    LOGFONTA before{};
    selected->GetLogFont(&before);
    // 18 is the first kind past the table. The background is made opaque before each call, so
    // finding it transparent afterwards shows that even an unknown kind sets the background mode.
    for (int16_t kind : {18, -1, 300}) {
      ::SetBkMode(dc, OPAQUE);
      painter.SelectReportFont(&dc, kind);
      LOGFONTA after{};
      dc.GetCurrentFont()->GetLogFont(&after);
      EXPECT_EQ(after.lfHeight, before.lfHeight) << kind;
      EXPECT_EQ(::GetBkMode(dc), TRANSPARENT);
    }
  }
}

TEST(ReportPainter, TitlesAreCentredOnTheMiddleOfThePage) {
  CDC dc;
  MemoryPage page(dc, 816, 400);
  ReportPainter painter;
  std::string text = textOfWidth(dc, painter, 300);
  ASSERT_FALSE(text.empty()) << "no text of that width";
  CSize extent = dc.GetTextExtent(text.c_str(), int(text.size()));
  painter.m_nLinePos = 100;
  painter.DrawCenteredTitle(&dc, text.c_str());
  // Drawing moves the line position down by the text's height, so that successive titles stack.
  EXPECT_EQ(painter.m_nLinePos, 100 + extent.cy);

  // The title's ink starts at x = 250 and lies below y = 100 (hundredths of an inch).
  int left = -1, top = -1;
  // Scanning column by column makes the first dark pixel the leftmost one; the second scan goes
  // row by row to find the topmost.
  for (int x = 0; x < 816 && left < 0; ++x)
    for (int y = 0; y < 400; ++y)
      if (dark(page.pixel(x, y))) {
        left = x;
        break;
      }
  for (int y = 0; y < 400 && top < 0; ++y)
    for (int x = 0; x < 816; ++x)
      if (dark(page.pixel(x, y))) {
        top = y;
        break;
      }
  // A start of 250 with a width of 300 puts the centre at x = 400. That start is pixel 240, and
  // four pixels of slack allow for the blank space at the left of the first letter.
  EXPECT_GE(left, toPixels(250));
  EXPECT_LE(left, toPixels(250) + 4);
  EXPECT_GE(top, toPixels(100));
  EXPECT_LE(top, toPixels(100 + extent.cy));

  // A title is cut at 256 characters.
  std::string longTitle(400, 'M');
  CSize cut = dc.GetTextExtent(longTitle.c_str(), 256);
  painter.m_nLinePos = 0;
  ::SetTextAlign(dc, TA_LEFT | TA_TOP);
  painter.DrawCenteredTitle(&dc, longTitle.c_str());
  EXPECT_EQ(painter.m_nLinePos, cut.cy);
}

TEST(ReportPainter, BoxesAndRulesLandOnTheirRectangles) {
  CDC dc;
  MemoryPage page(dc, 600, 1000);
  ReportPainter painter;
  painter.DrawBox(&dc, RECT{100, 100, 400, 300}, 1);
  // Only the top edge of the rectangle is drawn; its bottom, 900, must leave no mark.
  painter.DrawRule(&dc, RECT{100, 500, 500, 900}, 1);
  painter.DrawRule(&dc, RECT{100, 600, 100, 900}, 1);  // zero length: nothing to see

  struct Point {
    int x, y;
    bool ink;
  };
  const Point points[] = {
      {250, 100, true},  {250, 300, true},  {100, 200, true},  {400, 200, true},  // the box's four sides
      {250, 200, false}, {450, 200, false},                                        // inside and beside it
      {300, 500, true},  {100, 700, false}, {500, 700, false},                     // a rule, without sides
      {300, 900, false}, {100, 600, false}, {100, 750, false},
  };
  for (const Point& p : points) {
    bool ink = false;
    // Looks at the 3 x 3 pixels around each point, since rounding to pixels can move a thin line
    // by one.
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) ink = ink || dark(page.pixel(toPixels(p.x) + dx, toPixels(p.y) + dy));
    EXPECT_EQ(ink, p.ink) << p.x << "," << p.y;
  }
  // The pen's colour is the reports' (7, 0, 0), not black.
  bool found = false;
  // The dark test would accept black as well, so the exact colour is compared, again allowing one
  // row of rounding.
  for (int dy = -1; dy <= 1 && !found; ++dy) found = page.pixel(toPixels(250), toPixels(100) + dy) == RGB(7, 0, 0);
  EXPECT_TRUE(found);
  EXPECT_NE(dc.GetCurrentPen(), nullptr);
}

TEST(ReportPainter, APrintedPageShowsTitleBoxAndRule) {
  ASSERT_EQ(access("/usr/bin/pdftoppm", X_OK), 0) << "pdftoppm is needed: install poppler-utils";
  const char* base = std::getenv("TMPDIR");
  std::string pdf = std::string(base && *base ? base : "/tmp") + "/report_painter_" + std::to_string(getpid()) + ".pdf";
  ReportPainter painter;
  {
    // The printer lives only in this block, so it is destroyed before pdftoppm opens the file.
    CPrinterDC printer(pdf.c_str());
    ASSERT_GT(printer.StartDoc("Report"), 0);
    ASSERT_GT(printer.StartPage(), 0);
    printer.SetMapMode(MM_LOENGLISH);
    for (int16_t kind = 0; kind < 18; ++kind)
      EXPECT_EQ(ReportPainter::ReportFontHeight(&printer, kind), -int(std::lround(96 * kSizes[kind] / 720 * 100.0 / 96)));
    // Measured on the printer itself, because the extent on that device decides where the title
    // starts.
    std::string text = textOfWidth(printer, painter, 300);
    ASSERT_FALSE(text.empty());
    painter.m_nLinePos = 100;
    painter.DrawCenteredTitle(&printer, text.c_str());
    painter.DrawBox(&printer, RECT{100, 300, 700, 500}, 2);
    painter.DrawRule(&printer, RECT{100, 600, 700, 900}, 2);
    ASSERT_GT(printer.EndPage(), 0);
    ASSERT_GT(printer.EndDoc(), 0);
  }
  // Rendered at 100 dpi, a pixel is a hundredth of an inch.
  std::string prefix = pdf + "_page";
  std::string command = "/usr/bin/pdftoppm -r 100 -f 1 -l 1 '" + pdf + "' '" + prefix + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  // For a one-page document pdftoppm appends "-1" to the prefix.
  std::string ppmPath = prefix + "-1.ppm";
  Ppm ppm = readPpm(ppmPath);
  ASSERT_EQ(ppm.width, 850);
  ASSERT_EQ(ppm.height, 1100);
  // Searches 5 x 5 pixels, which leaves room for the pen's width and for smoothing. Points must
  // lie at least two pixels inside the page.
  auto inkNear = [&](int x, int y) {
    for (int dx = -2; dx <= 2; ++dx)
      for (int dy = -2; dy <= 2; ++dy)
        if (ppm.dark(x + dx, y + dy)) return true;
    return false;
  };
  EXPECT_TRUE(inkNear(400, 300) && inkNear(400, 500) && inkNear(100, 400) && inkNear(700, 400)) << "the box";
  EXPECT_FALSE(inkNear(400, 400));
  EXPECT_TRUE(inkNear(400, 600)) << "the rule";
  EXPECT_FALSE(inkNear(100, 750));
  int left = -1;
  // Only rows 100 to 199 are searched: the box further down starts at x = 100 and would otherwise
  // be the leftmost ink.
  for (int x = 0; x < 850 && left < 0; ++x)
    for (int y = 100; y < 200; ++y)
      if (ppm.dark(x, y)) {
        left = x;
        break;
      }
  EXPECT_GE(left, 250);
  EXPECT_LE(left, 255) << "the title starts at x = 250";
  // Setting the variable keeps the PDF and the rendered page for viewing. A failed ASSERT returns
  // earlier and leaves behind whatever files exist by then.
  if (!std::getenv("VANTREL_KEEP_PAGES")) {
    std::remove(ppmPath.c_str());
    std::remove(pdf.c_str());
  }
}

TEST(ReportPainter, ShortFileNamesKeepTheExtension) {
  std::string name30(30, 'n'), name31(31, 'n');
  struct Case {
    std::string path;
    BOOL fullName;
    std::string expected;
  };
  // 30 characters is the longest name left whole; at 31 it becomes 27 characters plus "~1", unless
  // the full name is asked for. Backslash, slash and drive colon all end the folder part. An
  // extension keeps its dot and at most six letters, so ".longextension" becomes ".longex".
  const Case cases[] = {
      {"C:\\Lists\\" + name31 + ".dbf", FALSE, std::string(27, 'n') + "~1.dbf"},
      {"C:\\Lists\\" + name31 + ".dbf", TRUE, name31 + ".dbf"},
      {"C:\\Lists\\" + name30 + ".dbf", FALSE, name30 + ".dbf"},
      {"/home/u/" + name31, FALSE, std::string(27, 'n') + "~1"},
      {"D:shop.longextension", FALSE, "shop.longex"},
      {"C:\\Lists\\", FALSE, ""},
      {"a.b.c", FALSE, "a.b.c"},
  };
  for (const Case& c : cases) EXPECT_EQ(ReportPainter::ShortFileName(c.path.c_str(), c.fullName), c.expected) << c.path;
  EXPECT_STREQ(ReportPainter::ShortFileName(nullptr, FALSE), "");
}
