// Text and drawing through GDI: metrics from the DejaVu files, DrawText's formats, mapping
// modes, memory bitmaps and pixels.
#include <gtest/gtest.h>

#include <cstring>

#include "windows.h"

namespace {

// Each test draws in a memory DC with a 200 by 100 bitmap and the dialog font selected, so pixels
// can be read back without a window.
class Gdi : public ::testing::Test {
 protected:
  void SetUp() override {
    hdc = CreateCompatibleDC(nullptr);
    bitmap = CreateCompatibleBitmap(hdc, 200, 100);
    // The object selected before is kept because TearDown has to put it back.
    oldBitmap = SelectObject(hdc, bitmap);
    LOGFONTA lf{};
    // A negative height asks for the em height, a positive one for the whole cell.
    lf.lfHeight = -11;
    strcpy(lf.lfFaceName, "MS Sans Serif");
    font = CreateFontIndirectA(&lf);
    oldFont = SelectObject(hdc, font);
  }
  void TearDown() override {
    // The old objects go back first, since an object still selected into a DC can't be deleted.
    SelectObject(hdc, oldFont);
    SelectObject(hdc, oldBitmap);
    DeleteObject(font);
    DeleteObject(bitmap);
    DeleteDC(hdc);
  }
  HDC hdc;
  HBITMAP bitmap;
  HFONT font;
  HGDIOBJ oldBitmap, oldFont;
};

TEST_F(Gdi, DialogFontMetricsComeFromTheFontFile) {
  TEXTMETRICA tm;
  ASSERT_TRUE(GetTextMetricsA(hdc, &tm));
  // "MS Sans Serif" 8 is Liberation Sans with an 11-pixel em: a 12-pixel cell.
  EXPECT_EQ(tm.tmHeight, 12);
  EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight);
  // The cell height less the internal leading is the em: 12 - 1 = 11, the size the fixture asked
  // for.
  EXPECT_EQ(tm.tmInternalLeading, 1);
  SIZE one, two;
  GetTextExtentPoint32A(hdc, "Name", 4, &one);
  GetTextExtentPoint32A(hdc, "NameName", 8, &two);
  EXPECT_GT(one.cx, 15);
  EXPECT_LT(one.cx, 40);
  EXPECT_EQ(two.cx, 2 * one.cx) << "advances are whole pixels";
  EXPECT_EQ(one.cy, 12);
}

TEST_F(Gdi, DrawTextMeasuresWrapsAndShortens) {
  // DT_CALCRECT draws nothing: it takes the width of 60 as the limit for wrapping and sets the
  // bottom from the lines needed, here two of 12 pixels.
  RECT r{0, 0, 60, 0};
  int height = DrawTextA(hdc, "one two three four", -1, &r, DT_CALCRECT | DT_WORDBREAK);
  EXPECT_EQ(height, 2 * 12);
  EXPECT_EQ(r.bottom, 24);
  RECT single{0, 0, 0, 0};
  DrawTextA(hdc, "&Format", -1, &single, DT_CALCRECT | DT_SINGLELINE);
  SIZE plain;
  GetTextExtentPoint32A(hdc, "Format", 6, &plain);
  EXPECT_EQ(single.right, plain.cx) << "the prefix character takes no room";
  RECT noPrefix{0, 0, 0, 0};
  DrawTextA(hdc, "&Format", -1, &noPrefix, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
  EXPECT_GT(noPrefix.right, single.right);
  RECT centred{0, 0, 100, 40};
  // With DT_VCENTER the result is the distance from the top of the rectangle to the bottom of the
  // text. Integer division makes this 13 + 13 = 26, the same as a 12-pixel line centred in 40: 14
  // + 12.
  EXPECT_EQ(DrawTextA(hdc, "x", -1, &centred, DT_SINGLELINE | DT_VCENTER | DT_CENTER), (40 - 13) / 2 + 13);
}

TEST_F(Gdi, FillsLinesAndPixelsAreExact) {
  RECT all{0, 0, 200, 100};
  FillRect(hdc, &all, reinterpret_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  // Covers x from 10 to 19 and y from 10 to 14, so (19, 14) is the last red pixel.
  RECT box{10, 10, 20, 15};
  FillRect(hdc, &box, red);
  EXPECT_EQ(GetPixel(hdc, 10, 10), RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(hdc, 19, 14), RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(hdc, 20, 14), RGB(255, 255, 255)) << "right and bottom edges are excluded";
  MoveToEx(hdc, 30, 50, nullptr);
  LineTo(hdc, 40, 50);
  EXPECT_EQ(GetPixel(hdc, 30, 50), RGB(0, 0, 0));
  EXPECT_EQ(GetPixel(hdc, 39, 50), RGB(0, 0, 0));
  EXPECT_EQ(GetPixel(hdc, 40, 50), RGB(255, 255, 255)) << "a line stops before its end point";
  FrameRect(hdc, &box, reinterpret_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  // The frame is one pixel thick and lies inside the box: row 10 turns black while row 12 stays
  // red.
  EXPECT_EQ(GetPixel(hdc, 15, 10), RGB(0, 0, 0));
  EXPECT_EQ(GetPixel(hdc, 15, 12), RGB(255, 0, 0));
  DeleteObject(red);
}

TEST_F(Gdi, LowEnglishMapsHundredthsOfAnInchWithYUp) {
  SetMapMode(hdc, MM_LOENGLISH);
  // 100 units are one inch, which is 96 pixels at 96 dots per inch. The y axis points up, so -100
  // lands 96 pixels below the origin.
  POINT p[2] = {{100, -100}, {0, 0}};
  LPtoDP(hdc, p, 2);
  EXPECT_EQ(p[0].x, 96);
  EXPECT_EQ(p[0].y, 96);
  SaveDC(hdc);
  SetMapMode(hdc, MM_TEXT);
  EXPECT_EQ(GetMapMode(hdc), MM_TEXT);
  // -1 restores the state saved last, bringing back the mapping mode changed since SaveDC.
  RestoreDC(hdc, -1);
  EXPECT_EQ(GetMapMode(hdc), MM_LOENGLISH);
}

TEST_F(Gdi, BitBltCopiesBetweenMemoryDCs) {
  HDC other = CreateCompatibleDC(hdc);
  HBITMAP small = CreateCompatibleBitmap(hdc, 4, 4);
  HGDIOBJ old = SelectObject(other, small);
  RECT r{0, 0, 4, 4};
  HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
  FillRect(other, &r, blue);
  BitBlt(hdc, 50, 60, 4, 4, other, 0, 0, SRCCOPY);
  // The 4 by 4 copy starts at (50, 60), so this is its last pixel.
  EXPECT_EQ(GetPixel(hdc, 53, 63), RGB(0, 0, 255));
  EXPECT_FALSE(DeleteObject(small)) << "a bitmap selected into a DC stays";
  // Putting the old bitmap back frees the small one, and the same DeleteObject call then succeeds.
  SelectObject(other, old);
  EXPECT_TRUE(DeleteObject(small));
  DeleteObject(blue);
  DeleteDC(other);
  EXPECT_FALSE(DeleteDC(other));
}

}  // namespace
