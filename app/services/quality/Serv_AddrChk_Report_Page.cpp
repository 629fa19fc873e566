/*
 * Prints the stored address-check counts and a table of the flagged records. LoadFlags reads the
 * flags once per page object into two parallel vectors, the record index and its letter.
 * RowsOfPage picks the positions in them that belong to one page, and PrintDetailPage reads those
 * records from the list and draws them.
 */
#include "Serv_AddrChk_Report_Page.h"

#include <cstdio>

#include "CDC.h"
#include "CassErrorFlags.h"
#include "FileObject.h"
#include "ServicesStore.h"
#include "TextKit.h"

namespace {
enum : int32_t { kAddress = 1, kCity = 5, kState = 6, kZip = 7, kCityStateZip = 11 };
constexpr int kCityColumn = 360, kErrorColumn = 700;

// Works on the list's current record, so ReadRecord has to come first. An unmapped field or a
// failed read gives an empty string, which the caller uses to fall back on other fields.
std::string MappedValue(FileObject* list, int32_t id) {
  char value[260] = {};
  if (!list->IsFieldMapped(id) || !list->GetMappedFieldFixed(id, value, sizeof value)) return std::string();
  textkit::TrimSpaces(value);
  return value;
}
}  // namespace

Serv_AddrChk_Report_Page::Serv_AddrChk_Report_Page(FileObject* list, CDC* dc, CPrintInfo* info)
    : QualityReportPage(list, 15, dc, info) {}

void Serv_AddrChk_Report_Page::LoadResults() {
  m_Result = {};
  if (!m_pList) return;
  ServicesStore store(m_pList);
  store.LoadCassAppResult();
  m_Result = store.GetCassAppResult();
  LoadFlags();
}

void Serv_AddrChk_Report_Page::LoadFlags() {
  if (m_bFlagsLoaded || !m_pList) return;
  // Set before the load, so flags that cannot be loaded are not tried again for every detail page.
  m_bFlagsLoaded = true;
  CassErrorFlags flags(m_pList);
  if (!flags.LoadErrorFlags()) return;
  for (int32_t record = 0; record < m_pList->GetRecordCount(); ++record) {
    const char flag = flags.GetFlag(record);
    // A blank or a null means no address error. The two vectors below grow together, which lets
    // one position serve both.
    if (flag == ' ' || flag == '\0') continue;
    m_flagged.push_back(record);
    m_letters.push_back(flag);
  }
}

void Serv_AddrChk_Report_Page::PrintSummary(CDC* dc) {
  DrawLine(dc, " ");
  DrawLine(dc, "Number of records processed:", m_Result.PROCESSED);
  DrawLine(dc, "ZIP+4 coded:", m_Result.T_9_DIGIT_CD);
  DrawLine(dc, "5-digit ZIP coded:", m_Result.T_5_DIGIT_CD);
  DrawLine(dc, "LACS converted:", m_Result.TOTAL_LACS);
  DrawLine(dc, "Address errors:", m_Result.ADDRCHK_ERR);
}

std::vector<int32_t> Serv_AddrChk_Report_Page::RowsOfPage(UINT page) const {
  std::vector<int32_t> rows;
  if (page < 1) return rows;
  // Page 1 starts at position 0, page 2 at 25 and page 3 at 25 + 58 = 83. The results are
  // positions in m_flagged and m_letters, not record numbers; a page past the end gets none.
  const size_t first = page == 1 ? 0 : kFirstPageRows + static_cast<size_t>(page - 2) * kLaterPageRows;
  const size_t count = page == 1 ? kFirstPageRows : kLaterPageRows;
  for (size_t i = first; i < m_flagged.size() && i < first + count; ++i) rows.push_back(static_cast<int32_t>(i));
  return rows;
}

void Serv_AddrChk_Report_Page::PrintDetailPage(CDC* dc, UINT page) {
  // Lets a detail page print its rows even if LoadResults was not called on this object.
  LoadFlags();
  const std::vector<int32_t> rows = RowsOfPage(page);
  if (rows.empty() || !m_pList) return;
  m_Painter.SelectReportFont(dc, kTextFont);
  // Reading the rows moves the list's current record, so its index is kept here and the record is
  // read again at the end.
  const int saved = m_pList->GetCurrentIndex();
  // The line position grows down the page while text is drawn at its negative.
  auto cell = [&](int x, const std::string& text) { dc->TextOut(x, -m_nLinePos, text.c_str(), static_cast<int>(text.size())); };
  cell(m_nLeftMargin, "Rec. #");
  cell(m_nLeftMargin + 80, "Address");
  cell(kCityColumn, "City/State/ZIP");
  cell(kErrorColumn, "Error");
  m_nLinePos = static_cast<int16_t>(m_nLinePos + LineHeight(dc));
  for (int32_t row : rows) {
    const int32_t record = m_flagged[static_cast<size_t>(row)];
    std::string address, lastLine;
    // A record that cannot be read still gets its line, with number and letter but a blank
    // address.
    if (m_pList->ReadRecord(record)) {
      address = MappedValue(m_pList, kAddress);
      lastLine = MappedValue(m_pList, kCityStateZip);
      if (lastLine.empty())
        lastLine = MappedValue(m_pList, kCity) + " " + MappedValue(m_pList, kState) + " " + MappedValue(m_pList, kZip);
    }
    char number[16] = {};
    // Record indexes start at 0, the printed numbers at 1.
    std::snprintf(number, sizeof number, "%ld", static_cast<long>(record + 1));
    cell(m_nLeftMargin, number);
    // The cuts at 34 and 38 characters limit how far long text can run towards the next column.
    cell(m_nLeftMargin + 80, address.substr(0, 34));
    cell(kCityColumn, lastLine.substr(0, 38));
    cell(kErrorColumn, std::string(1, m_letters[static_cast<size_t>(row)]));
    // Rows sit closer than the heading: a line height of 30 moves the position by 20.
    m_nLinePos = static_cast<int16_t>(m_nLinePos + LineHeight(dc) * 2 / 3);
  }
  if (saved >= 0) m_pList->ReadRecord(saved);
}
