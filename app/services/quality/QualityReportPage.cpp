/*
 * Draws a report page's title and its label and value lines, tracking the vertical position in
 * m_nLinePos. Each DrawLine moves that position down, while DrawTitle only hands it to the
 * painter.
 */
#include "QualityReportPage.h"

#include "CDC.h"
#include "CPrintInfo.h"

QualityReportPage::QualityReportPage(FileObject* list, int16_t serviceId, CDC* dc, CPrintInfo* info)
    : m_pList(list), m_nServiceId(serviceId) {
  if (dc && info) {
    CRect area = info->m_rectDraw;
    dc->DPtoLP(&area);
    // The margin is about 3/32 of the right edge: 4800 gives 600, then 1800, then 450.
    m_nLeftMargin = static_cast<int16_t>(((area.right / 8) * 3) / 4);
  }
}

void QualityReportPage::DrawTitle(CDC* dc, const char* text) {
  m_Painter.SelectReportFont(dc, kTitleFont);
  m_Painter.m_nLinePos = m_nLinePos;
  m_Painter.DrawCenteredTitle(dc, text);
}

// Measures the font now selected, so DrawLine selects its font first.
int QualityReportPage::LineHeight(CDC* dc) const {
  CSize extent = dc->GetTextExtent("Ag", 2);
  return extent.cy * 3 / 2;
}

void QualityReportPage::DrawLine(CDC* dc, const std::string& label, const std::string& value) {
  m_Painter.SelectReportFont(dc, kTextFont);
  // The position grows down the page and is negated for drawing.
  dc->TextOut(m_nLeftMargin, -m_nLinePos, label.c_str(), static_cast<int>(label.size()));
  if (!value.empty()) dc->TextOut(kValueColumn, -m_nLinePos, value.c_str(), static_cast<int>(value.size()));
  m_nLinePos = static_cast<int16_t>(m_nLinePos + LineHeight(dc));
}

void QualityReportPage::DrawLine(CDC* dc, const std::string& label, int32_t count) {
  char text[24] = {};
  // Pads to ten characters, so counts align in a fixed-width font.
  std::snprintf(text, sizeof text, "%10ld", static_cast<long>(count));
  DrawLine(dc, label, std::string(text));
}
