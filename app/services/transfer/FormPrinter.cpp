/*
 * Lays out printed forms on a device context: text, lines and pictures, placed by distance below
 * the page's top. SetUpPage must run first, because the line-printing methods draw at the position
 * it sets and then move it down. Text is measured in the font selected at that moment, so a font
 * has to be chosen before anything is aligned or printed.
 */
#include "FormPrinter.h"

#include <cstring>

#include "CPrintInfo.h"
#include "ServicesBase.h"

namespace {

constexpr int kFormCentre = 400;
constexpr int16_t kBlankLineFont = 7;
// Not black: the forms' lines have always been drawn in this colour.
const COLORREF kLineColour = RGB(7, 0, 0);

}  // namespace

void FormPrinter::SetUpPage(CDC* dc, CPrintInfo* info) {
  m_rcPage = info->m_rectDraw;
  dc->DPtoLP(&m_rcPage);
  // Integer division truncates at each step: a right edge of 806 gives 100, then 75, and the first
  // line starts at 225 / 2 = 112.
  m_nPrintUnit = int16_t(int16_t(m_rcPage.right / 8) * 3 / 4);
  m_nPrintX = m_nPrintUnit;
  m_nPrintY = int16_t((3 * m_nPrintUnit) / 2);
}

void FormPrinter::SelectFormFont(CDC* dc, int16_t kind) {
  if (m_pJob) m_pJob->SelectReportFont(dc, kind);
}

CSize FormPrinter::Extent(CDC* dc, const char* text) { return dc->GetTextExtent(text, int(std::strlen(text))); }

void FormPrinter::TextAt(CDC* dc, int x, int y, const char* text) { dc->TextOut(x, -y, text, int(std::strlen(text))); }

void FormPrinter::TextRightAt(CDC* dc, int x, int y, const char* text) { TextAt(dc, x - Extent(dc, text).cx, y, text); }

void FormPrinter::TextCentredAt(CDC* dc, int left, int right, int y, const char* text) {
  TextAt(dc, (left + right) / 2 - Extent(dc, text).cx / 2, y, text);
}

void FormPrinter::PrintCentredLine(CDC* dc, const char* text) {
  CSize extent = Extent(dc, text);
  TextAt(dc, kFormCentre - extent.cx / 2, m_nPrintY, text);
  m_nPrintY = int16_t(m_nPrintY + extent.cy);
}

void FormPrinter::PrintLine(CDC* dc, const char* text) {
  TextAt(dc, m_nPrintX, m_nPrintY, text);
  // An empty text is measured as one blank, so it still takes up a line.
  m_nPrintY = int16_t(m_nPrintY + Extent(dc, *text ? text : " ").cy);
}

// The blank line's font stays selected afterwards, so select the next line's font after this call.
void FormPrinter::PrintBlankLine(CDC* dc) {
  SelectFormFont(dc, kBlankLineFont);
  PrintLine(dc, " ");
}

void FormPrinter::Line(CDC* dc, int x1, int y1, int x2, int y2, int penWidth) {
  CPen pen(PS_SOLID, penWidth, kLineColour);
  CPen* previous = dc->SelectObject(&pen);
  dc->MoveTo(x1, -y1);
  dc->LineTo(x2, -y2);
  // GDI cannot delete a pen that is still selected, so the previous one goes back before the local
  // pen is destroyed.
  dc->SelectObject(previous);
}

bool FormPrinter::LoadPicture(UINT id, CBitmap& bitmap, BITMAP& info) {
  std::memset(&info, 0, sizeof info);
  if (!bitmap.LoadBitmap(id)) return false;
  return bitmap.GetBitmap(&info) != 0 && info.bmWidth > 0 && info.bmHeight > 0;
}

void FormPrinter::CopyPicture(CDC* dc, CBitmap& bitmap, int x, int y, int width, int height, int sourceWidth,
                              int sourceHeight) {
  CDC memory;
  if (!memory.CreateCompatibleDC(dc)) return;
  CBitmap* previous = memory.SelectObject(&bitmap);
  // The destination counts downwards on the page, as the picture's rows do.
  dc->StretchBlt(x, -y, width, -height, &memory, 0, 0, sourceWidth, sourceHeight, SRCCOPY);
  memory.SelectObject(previous);
}

