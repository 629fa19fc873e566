// The consumer enhancement's parts of the printed report: the title and the summary block of
// page 1, and the detail pages that follow it.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "CPrintInfo.h"
#include "ConsEnDetailReport.h"
#include "FileObject.h"
#include "Serv_Consum_En.h"
#include "Serv_Consum_En_Report_Page.h"

namespace {

// Draws the service's part of the report from m_Result and m_JobRecord as they stand; nothing is
// loaded here. The summary walks a table whose rows each pair a label with a function that picks
// one count, so another count needs a table row and no drawing code. m_nReportLinePos carries the
// vertical position: the summary starts from it and leaves it one row step below its last row. The
// detail pages lend that position to a short-lived page object, which prints the stored lines.
constexpr int16_t kTitleFont = 4, kValueFont = 9, kColumnHeadFont = 10, kFileNameFont = 15, kHeadingFont = 17;
constexpr int kRowStep = 20;
constexpr int kPenWidth = 1;

// The captureless lambdas of the table convert to this plain function pointer. Rows print in table
// order, and a row with a null heading continues the section above it.
struct SummaryRow {
  const char* heading;  // a section heading before the row, or null
  const char* label;
  int32_t (*count)(const ConsEnResult&);
};

// "Financial Data" counts the records with a bank card, as the bank-card row below it does.
const SummaryRow kSummaryRows[] = {
    {"INDIVIDUAL DATA", "Head Of Household Exact Age", [](const ConsEnResult& r) { return r.T_HH_EXACT_AGE; }},
    {nullptr, "Input Name Exact Age", [](const ConsEnResult& r) { return r.T_IN_EXACT_AGE; }},
    {"HOUSEHOLD DATA", "# persons in Household", [](const ConsEnResult& r) { return r.T_NO_IN_HH; }},
    {nullptr, "# of Adults", [](const ConsEnResult& r) { return r.T_NO_ADULTS; }},
    {nullptr, "Presence of Children", [](const ConsEnResult& r) { return r.T_PRES_CHILD; }},
    {nullptr, "Length of Residence", [](const ConsEnResult& r) { return r.T_LEN_RES; }},
    {nullptr, "Owner/Renter", [](const ConsEnResult& r) { return r.T_ONW_RENT; }},
    {nullptr, "Marital Status", [](const ConsEnResult& r) { return r.T_MARI_STAT; }},
    {nullptr, "Estimated Household Income", [](const ConsEnResult& r) { return r.T_INCOME; }},
    {nullptr, "Financial Data", [](const ConsEnResult& r) { return r.BANK_CARD[2]; }},
    {nullptr, "  Miscellaneous Credit Card (Y = yes)", [](const ConsEnResult& r) { return r.MISC_CARD[2]; }},
    {nullptr, "  Standard Retail Card (Y = yes)", [](const ConsEnResult& r) { return r.SR_CARD[2]; }},
    {nullptr, "  Standard Specialty Card (Y = yes)", [](const ConsEnResult& r) { return r.SS_CARD[2]; }},
    {nullptr, "  Upscale Retail Card (Y = yes)", [](const ConsEnResult& r) { return r.UR_CARD[2]; }},
    {nullptr, "  Upscale Specialty Card (Y = yes)", [](const ConsEnResult& r) { return r.US_CARD[2]; }},
    {nullptr, "  Bank Card in Household (Y = yes)", [](const ConsEnResult& r) { return r.BANK_CARD[2]; }},
    {nullptr, "  Oil-Gas Card (Y = yes)", [](const ConsEnResult& r) { return r.OG_CARD[2]; }},
    {nullptr, "  Finance Company Card (Y = yes)", [](const ConsEnResult& r) { return r.FC_CARD[2]; }},
    {nullptr, "  Travel/Entertainment Card (Y = yes)", [](const ConsEnResult& r) { return r.TE_CARD[2]; }},
    {"PLACE OF RESIDENCE", "Single/Multi Family Dwelling Unit", [](const ConsEnResult& r) { return r.T_DWELL_TYPE; }},
};

// Callers let y grow down the page; it is negated here because the report's mapping counts
// upwards.
void drawText(CDC* dc, int x, int y, const char* text) { dc->TextOut(x, -y, text, int(std::strlen(text))); }

int textWidth(CDC* dc, const char* text) { return dc->GetTextExtent(text, int(std::strlen(text))).cx; }

}  // namespace

void Serv_Consum_En::PrintReportTitle(CDC* dc) {
  SelectReportFont(dc, kTitleFont);
  DrawReportTitle(dc, "Consumer Enhancements Report");
}

// From a start position of 100 the file name lands at 140, the processed count at 190 and the
// column heads at 240 and 260. Three headings and twenty rows of 20 units follow, so the last row
// is at 720 and the position left behind is 740.
void Serv_Consum_En::PrintReportSummary(CDC* dc) {
  const int w = m_rcPrintArea.right;
  const int margin = m_nLeftMargin;
  int y = m_nReportLinePos;
  const int x1 = (w - textWidth(dc, "Number of records processed: 000000000000")) / 2;

  y += 40;
  const int top = y - 20;
  SelectReportFont(dc, kFileNameFont);
  char text[300];
  std::snprintf(text, sizeof text, "File Name: %s",
                GetReportFileName(m_pList ? m_pList->GetFileName() : "", FALSE));
  // The margin is the lower limit for a name too wide to centre: on a width of 800, a text of 900
  // would start at -50.
  drawText(dc, std::max(margin, (w - textWidth(dc, text)) / 2), y, text);
  DrawReportRule(dc, CRect(margin, y + 30, w - margin, y + 30), kPenWidth);

  SelectReportFont(dc, kValueFont);
  y += 50;
  std::snprintf(text, sizeof text, "Number of records processed: %-li", long(m_JobRecord.PROCESSED));
  drawText(dc, x1, y, text);
  y += 30;
  // Drawn after its contents because its bottom is the y they reached; its top was fixed 20 units
  // above the file name.
  DrawReportBox(dc, margin, top, w - margin, y, kPenWidth);

  y += 20;
  SelectReportFont(dc, kColumnHeadFont);
  drawText(dc, w / 2 + 20, y, "Number of records");
  drawText(dc, 3 * w / 4, y, "Percent of Records");
  y += 20;
  SelectReportFont(dc, kHeadingFont);
  drawText(dc, w / 2 + 20, y, "w/Data Appended");
  drawText(dc, 3 * w / 4, y, "w/Data Appended");

  const int x0 = m_rcPrintArea.left + margin;
  for (const SummaryRow& row : kSummaryRows) {
    if (row.heading) {
      y += kRowStep;
      SelectReportFont(dc, kHeadingFont);
      drawText(dc, x0, y, row.heading);
    }
    y += kRowStep;
    // Selected again for each row, since a heading may just have changed the font.
    SelectReportFont(dc, kValueFont);
    const int32_t count = row.count(m_Result);
    char number[16], percent[32];
    std::snprintf(number, sizeof number, "%li", long(count));
    std::snprintf(percent, sizeof percent, "%5.2f", consen::PercentOf(count, m_Result.PROCESSED));
    // The label is padded or cut to 37 characters and the numbers are right-aligned in 15 and 20,
    // so the columns start at the same character in each row.
    std::snprintf(text, sizeof text, "%-37.37s %15s  %20s%%", row.label, number, percent);
    drawText(dc, x0 + margin / 2, y, text);
  }
  m_nReportLinePos = int16_t(y + kRowStep);
}

// Print page p (from 2) is detail page p - 1; page 2 carries the detail report's title.
void Serv_Consum_En::PrintConsumerEnhancementDetail(CDC* dc, CPrintInfo* info) {
  // Page 1 belongs to the title and the summary.
  if (!info || info->m_nCurPage < 2) return;
  const bool first = info->m_nCurPage == 2;
  Serv_Consum_En_Report_Page page(m_pList, dc, info);
  page.SetPage(m_nReportLinePos);
  if (first) page.PrintTitle(dc);
  m_nReportLinePos = page.GetLinePosition();
  // The page object selects no font for its detail lines, so they take the one that is current on
  // dc when it prints them.
  SelectReportFont(dc, kValueFont);
  if (first)
    for (int i = 0; i < 3; ++i) DrawReportTitle(dc, " ");
  // The blank titles are drawn by the job rather than the page, so the page is given the job's
  // position again before it prints its lines.
  page.SetPage(m_nReportLinePos);
  page.PrintDetailPage(dc, int32_t(info->m_nCurPage) - 1);
}
