/*
 * Prints one detail page by reading the stored report lines one at a time and drawing each below
 * the last. The painter's m_nLinePos is the running position: the caller sets it, and PrintLine
 * moves it down by the height of the text.
 */
#include "Serv_Consum_En_Report_Page.h"

#include <cstdio>
#include <cstring>

#include "CPrintInfo.h"
#include "ConsEnDetailReport.h"
#include "FileObject.h"
#include "ServicesStore.h"

namespace {

constexpr int16_t kTitleFont = 4;
constexpr int kPageNumberX = 700;
constexpr int kPageNumberY = 1000;

}  // namespace

Serv_Consum_En_Report_Page::Serv_Consum_En_Report_Page(FileObject* list, CDC* dc, CPrintInfo* info) : m_pList(list) {
  if (info) m_rcDraw = info->m_rectDraw;
  // The print rectangle arrives in device units; TextOut needs its left edge in logical ones.
  if (dc) dc->DPtoLP(&m_rcDraw);
}

void Serv_Consum_En_Report_Page::PrintTitle(CDC* dc) {
  m_Painter.SelectReportFont(dc, kTitleFont);
  m_Painter.DrawCenteredTitle(dc, "Consumer Enhancement Detail Report");
  m_Painter.DrawCenteredTitle(dc, " ");
}

void Serv_Consum_En_Report_Page::FormatLine(const ReportLine& line, char* out, size_t size) {
  // The extra zero byte ends the text even when DESC is filled to its last character.
  char description[sizeof line.DESC + 1] = {};
  std::memcpy(description, line.DESC, sizeof line.DESC);
  // A heading's text follows six spaces and a count line's eleven, which sets the counts in under
  // their heading.
  if (line.COUNT == 0 && line.PERCENT == 0.0)
    std::snprintf(out, size, "%5s %-40s", " ", description);
  else
    std::snprintf(out, size, "%10s %-50.50s     %15li     %6.2f%%", " ", description, long(line.COUNT), line.PERCENT);
}

void Serv_Consum_En_Report_Page::PrintLine(CDC* dc, const ReportLine& line) {
  char text[256] = {};
  FormatLine(line, text, sizeof text);
  const int length = int(std::strlen(text));
  dc->TextOut(m_rcDraw.left, -m_Painter.m_nLinePos, text, length);
  m_Painter.m_nLinePos = int16_t(m_Painter.m_nLinePos + dc->GetTextExtent(text, length).cy);
}

bool Serv_Consum_En_Report_Page::PrintDetailPage(CDC* dc, int32_t detailPage) {
  ServicesStore store(m_pList);
  store.LoadConsEnReport();
  int32_t first = 0, last = 0;
  consen::DetailPageLines(detailPage, consen::ReadableReportLines(store), first, last);
  for (int32_t number = first; number <= last; ++number) {
    // Line numbers count from 1, the store's index from 0.
    store.ReadConsEnReportLine(number - 1);
    PrintLine(dc, store.GetConsEnReportLine());
  }
  char footer[32];
  std::snprintf(footer, sizeof footer, "Page %i", int(detailPage));
  // The footer has a fixed place, independent of how many lines were printed.
  dc->TextOut(kPageNumberX, -kPageNumberY, footer, int(std::strlen(footer)));
  store.CloseOpenGroups();
  return true;
}
