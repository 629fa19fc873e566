// Printing to the PDF printer and reading the result back with poppler's tools: words with
// their boxes (pdftotext -bbox, in points from the page's top-left), the page count and a
// page rendered at 100 dpi, where a pixel is a hundredth of an inch.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "CPrintInfo.h"
#include "CPrinterDC.h"
#include "zip_test_support.h"

namespace pdftest {

struct Word {
  int page;
  double x, y, right, bottom;  // points
  std::string text;
};

inline bool havePoppler() {
  return access("/usr/bin/pdftotext", X_OK) == 0 && access("/usr/bin/pdfinfo", X_OK) == 0 &&
         access("/usr/bin/pdftoppm", X_OK) == 0;
}

// Prints pages 1 to `pages` of a drawing into pdf. The drawing area is width x height device
// pixels (1/96 inch) and the page is set in the low-English mapping mode, as the wizard does.
inline void printPages(const std::string& pdf, UINT pages, const std::function<void(CDC*, CPrintInfo*)>& draw,
                       int width = 768, int height = 1056) {
  CPrinterDC printer(pdf.c_str());
  ASSERT_GT(printer.StartDoc("Test"), 0);
  for (UINT page = 1; page <= pages; ++page) {
    ASSERT_GT(printer.StartPage(), 0);
    CPrintInfo info;
    info.m_nCurPage = page;
    info.m_rectDraw.SetRect(0, 0, width, height);
    printer.SetMapMode(MM_LOENGLISH);
    draw(&printer, &info);
    ASSERT_GT(printer.EndPage(), 0);
  }
  ASSERT_GT(printer.EndDoc(), 0);
}

// Every word of the file, pages counted from 1.
inline std::vector<Word> words(const std::string& pdf) {
  std::string script = pdf + ".words.py", out;
  std::ofstream(script) << "import sys, subprocess, html.parser\n"
                           "xml = subprocess.run(['pdftotext', '-bbox', sys.argv[1], '-'], capture_output=True,"
                           " text=True, encoding='utf-8').stdout\n"
                           "class P(html.parser.HTMLParser):\n"
                           "    page = 0\n"
                           "    word = None\n"
                           "    def handle_starttag(self, tag, attrs):\n"
                           "        a = dict(attrs)\n"
                           "        if tag == 'page': self.page += 1\n"
                           "        if tag == 'word': self.word = [a['xmin'], a['ymin'], a['xmax'], a['ymax'], '']\n"
                           "    def handle_data(self, data):\n"
                           "        if self.word is not None: self.word[4] += data\n"
                           "    def handle_endtag(self, tag):\n"
                           "        if tag == 'word':\n"
                           "            print(self.page, *self.word, sep='\\t')\n"
                           "            self.word = None\n"
                           "P(convert_charrefs=True).feed(xml)\n";
  zip_test::run("/usr/bin/python3 '" + script + "' '" + pdf + "'", &out);
  std::vector<Word> result;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    Word w;
    std::string text;
    fields >> w.page >> w.x >> w.y >> w.right >> w.bottom;
    std::getline(fields, text);
    w.text = text.size() > 1 ? text.substr(1) : "";
    result.push_back(w);
  }
  std::remove(script.c_str());
  return result;
}

// The words of one page joined by blanks, in pdftotext's order.
inline std::string pageText(const std::vector<Word>& all, int page) {
  std::string text;
  for (const Word& w : all)
    if (w.page == page) text += w.text + " ";
  return text;
}

// The first word of that text on the page; a word of page 0 when there is none.
inline Word find(const std::vector<Word>& all, int page, const std::string& text, int occurrence = 1) {
  for (const Word& w : all)
    if (w.page == page && w.text == text && --occurrence == 0) return w;
  return Word{0, 0, 0, 0, 0, ""};
}

inline int count(const std::vector<Word>& all, int page, const std::string& text) {
  int n = 0;
  for (const Word& w : all) n += w.page == page && w.text == text;
  return n;
}

inline int pageCount(const std::string& pdf) {
  std::string out;
  zip_test::run("pdfinfo '" + pdf + "'", &out);
  size_t at = out.find("Pages:");
  return at == std::string::npos ? -1 : std::atoi(out.c_str() + at + 6);
}

// One page rendered at 100 dpi: pixel (x, y) is x and y hundredths of an inch from the page's
// top-left corner.
struct Render {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
  bool dark(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return false;
    const unsigned char* p = &rgb[size_t(y * width + x) * 3];
    return p[0] < 160 && p[1] < 160 && p[2] < 160;
  }
  int darkIn(int left, int top, int right, int bottom) const {
    int n = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) n += dark(x, y);
    return n;
  }
};

inline Render render(const std::string& pdf, int page) {
  std::string prefix = pdf + "_render";
  zip_test::run("/usr/bin/pdftoppm -r 100 -f " + std::to_string(page) + " -l " + std::to_string(page) + " -singlefile '" +
                    pdf + "' '" + prefix + "'",
                nullptr);
  Render r;
  std::ifstream in(prefix + ".ppm", std::ios::binary);
  std::string magic;
  int maxValue = 0;
  in >> magic >> r.width >> r.height >> maxValue;
  in.get();
  r.rgb.resize(size_t(r.width) * r.height * 3);
  in.read(reinterpret_cast<char*>(r.rgb.data()), std::streamsize(r.rgb.size()));
  std::remove((prefix + ".ppm").c_str());
  return r;
}

// Points to hundredths of an inch.
inline int units(double points) { return int(std::lround(points * 100.0 / 72.0)); }

}  // namespace pdftest
