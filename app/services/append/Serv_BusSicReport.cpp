// The business append report's own parts: its title, the summary of the selects with their
// counts and charges, and the table of the codes met most often (SIC, or NAICS when SIC was not
// ordered), read from the code lists the results page loaded.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "BusinessAppendSelects.h"
#include "CDC.h"
#include "FileObject.h"
#include "Serv_BusSic.h"
#include "Serv_BusSic_Update_Results.h"

using namespace busapp;

namespace {
constexpr int kLineStep = 20;
constexpr int kTableRight = 750;
constexpr int kCodeLines = 20;
constexpr int16_t kTableFont = 9;  // fixed-width: the line formats align their columns by blanks
}  // namespace

void Serv_BusSic::PrintReportTitle(CDC* dc) {
  SelectReportFont(dc, 4);
  DrawReportTitle(dc, "Business Append Report");
}

void Serv_BusSic::PrintLine(CDC* dc, const char* text) {
  dc->TextOut(m_nLeftMargin, -m_nReportLinePos, text, int(std::strlen(text)));
  m_nReportLinePos = int16_t(m_nReportLinePos + kLineStep);
}

void Serv_BusSic::PrintReportSummary(CDC* dc) {
  const BusinessSelections& chosen = m_JobRecord.BUSSIC_OPT;
  m_nSummarySideLines = 0;
  if (IsChosen(chosen, kPrimarySic))
    for (int position = 2; position <= 8; ++position)
      if (IsChosen(chosen, position)) ++m_nSummarySideLines;

  SelectReportFont(dc, kTableFont);
  char line[300];
  const char* listName = m_pList && m_pList->GetFileName() ? m_pList->GetFileName() : m_JobRecord.ORIG_FNAME;
  std::snprintf(line, sizeof line, "File Name: %s", GetReportFileName(listName, FALSE));
  PrintLine(dc, line);
  std::snprintf(line, sizeof line, "%s %-12li", "Number of records processed:", long(m_JobRecord.PROCESSED));
  PrintLine(dc, line);
  const int tableTop = m_nReportLinePos;
  DrawReportRule(dc, CRect(m_nLeftMargin, tableTop, kTableRight, tableTop), 1);
  m_nReportLinePos = int16_t(m_nReportLinePos + kLineStep / 2);
  std::snprintf(line, sizeof line, " %70s", "Service Name                  Number Appended           Cost");
  PrintLine(dc, line);

  auto printSelect = [&](int position) {
    const Select& select = kSelects[position];
    char body[128];
    std::snprintf(body, sizeof body, select.reportLine, long(m_Result.*(select.count)), m_Result.*(select.charge));
    std::snprintf(line, sizeof line, " %70s", body);
    PrintLine(dc, line);
  };
  if (HasCompanyNameAddress(chosen)) {
    printSelect(kCompanyNameAddress);
  } else {
    for (int position : kJobFieldOrder)
      if (IsChosen(chosen, position)) printSelect(position);
  }
  char total[128];
  std::snprintf(total, sizeof total, "                      Total                              %8.2f", m_Result.TOTAL_C);
  std::snprintf(line, sizeof line, " %70s", total);
  PrintLine(dc, line);
  DrawReportBox(dc, m_nLeftMargin, tableTop, kTableRight, m_nReportLinePos, 1);
  m_nReportLinePos = int16_t(m_nReportLinePos + kLineStep);

  if (HasCompanyNameAddress(chosen)) return;
  const char* head = nullptr;
  if (IsChosen(chosen, kPrimarySic))
    head = "SIC";
  else if (IsChosen(chosen, kNaics))
    head = "NAICS";
  if (!head) return;
  std::snprintf(line, sizeof line, "%10.10s  %8.8s  %10.10s   %s %s", "No.", "Count", (std::string(head) + " Code").c_str(),
                head, "Description");
  PrintLine(dc, line);
}

void Serv_BusSic::PrintReportDetail(CDC* dc) {
  const BusinessSelections& chosen = m_JobRecord.BUSSIC_OPT;
  if (HasCompanyNameAddress(chosen)) return;
  if (IsChosen(chosen, kPrimarySic))
    PrintCodeTable(dc, true);
  else if (IsChosen(chosen, kNaics))
    PrintCodeTable(dc, false);
}

void Serv_BusSic::PrintCodeTable(CDC* dc, bool sic) {
  if (!m_pResults) return;
  const std::vector<CodeCountItem>& codes = sic ? m_pResults->GetSicCodes() : m_pResults->GetNaicsCodes();
  const long counted = sic ? m_Result.TOTAL_CODER : m_Result.TOTAL_NAICS;
  long lines = std::min<long>(kCodeLines - m_nSummarySideLines, counted);
  lines = std::min<long>(lines, long(codes.size()));
  char line[300];
  for (long i = 0; i < lines; ++i) {
    char rank[24], count[24], code[24];
    std::snprintf(rank, sizeof rank, "%li", i + 1);
    std::snprintf(count, sizeof count, "%li", long(codes[size_t(i)].COUNT));
    std::snprintf(code, sizeof code, "%.6li", long(codes[size_t(i)].CODE));
    char description[sizeof codes[0].DESCRIPTION + 1] = {};
    std::memcpy(description, codes[size_t(i)].DESCRIPTION, sizeof codes[0].DESCRIPTION);
    std::snprintf(line, sizeof line, "%10.10s  %8.8s  %10.10s   %-s", rank, count, code, description);
    PrintLine(dc, line);
  }
}
