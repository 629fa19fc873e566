/*
 * Prints the area code report from what the list has stored, so it needs no running job. Page 1
 * carries the summary counts and the first groups, later pages carry groups alone. PagesFor and
 * PrintDetailPage divide the groups by the same two page sizes and must change together, or groups
 * would go unprinted or pages come out empty.
 */
#include "Serv_PhoneChk_Report_Page.h"

#include <algorithm>
#include <cstdio>

#include "CDC.h"
#include "FileObject.h"
#include "ServicesStore.h"

namespace {
constexpr int kNewCodeColumn = 300, kRecordsColumn = 500;
}  // namespace

Serv_PhoneChk_Report_Page::Serv_PhoneChk_Report_Page(FileObject* list, CDC* dc, CPrintInfo* info)
    : QualityReportPage(list, 21, dc, info) {}

int16_t Serv_PhoneChk_Report_Page::PagesFor(int32_t groups) {
  if (groups <= kFirstPageGroups) return 1;
  // Rounds the groups left after page 1 up to whole pages: 70 groups leave 50 and need one later
  // page, 71 leave 51, and (51 + 49) / 50 gives two, three pages in all.
  const int32_t later = (groups - kFirstPageGroups + kLaterPageGroups - 1) / kLaterPageGroups;
  // The cap comes before the cast because a larger number would not fit the 16-bit page count.
  return static_cast<int16_t>(std::min<int32_t>(1 + later, 32767));
}

void Serv_PhoneChk_Report_Page::PrintTitle(CDC* dc) { DrawTitle(dc, "Area Code Update Report"); }

void Serv_PhoneChk_Report_Page::PrintDetailPage(CDC* dc, UINT page) {
  if (!m_pList || page < 1) return;
  ServicesStore store(m_pList);
  if (page == 1) {
    store.LoadPhoneCheckResult(m_nServiceId);
    const PhoneCheckResult result = store.GetPhoneCheckResult();
    struct Row {
      const char* label;
      int32_t PhoneCheckResult::*count;
    };
    // Pairs each label with a pointer to the member it prints, so a row is added or moved in this
    // table alone.
    static const Row kRows[] = {
        {"Records Processed:", &PhoneCheckResult::COMPRESSED}, {"Records Correct:", &PhoneCheckResult::VALID},
        {"Blank Records:", &PhoneCheckResult::BLANK},          {"Updated Area Codes:", &PhoneCheckResult::AREACD_UD},
        {"Phone Error:", &PhoneCheckResult::GEN_ERR},          {"Area Code:", &PhoneCheckResult::AREACD_ERR},
        {"Prefix:", &PhoneCheckResult::PREFX_ERR},             {"Distance:", &PhoneCheckResult::DISTANCE_ERR},
        {"ZIP Code:", &PhoneCheckResult::ZIPCD_ERR},           {"Multiple Match:", &PhoneCheckResult::MULTI_ERR},
        {"Records in Error:", &PhoneCheckResult::PH_ERR},
    };
    for (const Row& row : kRows) DrawLine(dc, row.label, result.*(row.count));
    DrawLine(dc, " ");
  }
  store.LoadPhoneCheckGroups("");
  const int32_t groups = std::min(store.GetPhoneCheckGroupCount(), store.GetPhoneCheckGroupItemsPresent());
  // Index of the page's first group: page 1 starts at 0, page 2 at 20, page 3 at 20 + 1 * 50 = 70.
  // With 75 groups page 3 prints 70 to 74, and a page 4 would start at 120 and return before the
  // headings.
  const int32_t first = page == 1 ? 0 : kFirstPageGroups + static_cast<int32_t>(page - 2) * kLaterPageGroups;
  const int32_t last = std::min(groups, first + (page == 1 ? kFirstPageGroups : kLaterPageGroups));
  if (first >= last) return;
  m_Painter.SelectReportFont(dc, kTextFont);
  auto cell = [&](int x, const std::string& text) { dc->TextOut(x, -m_nLinePos, text.c_str(), static_cast<int>(text.size())); };
  cell(m_nLeftMargin, "Old Area Code");
  cell(kNewCodeColumn, "New Area Code");
  cell(kRecordsColumn, "Records");
  m_nLinePos = static_cast<int16_t>(m_nLinePos + LineHeight(dc));
  for (int32_t i = first; i < last; ++i) {
    store.ReadPhoneCheckGroupItem("", i);
    const AreaCodeGroupItem item = store.GetPhoneCheckGroupItem();
    char records[16] = {};
    std::snprintf(records, sizeof records, "%ld", static_cast<long>(item.NO_UD));
    // strnlen stops at the field's size, so a code that fills its array without a terminating null
    // is still read within bounds.
    cell(m_nLeftMargin, std::string(item.OLD_AREACD, strnlen(item.OLD_AREACD, sizeof item.OLD_AREACD)));
    cell(kNewCodeColumn, std::string(item.NEW_AREACD, strnlen(item.NEW_AREACD, sizeof item.NEW_AREACD)));
    cell(kRecordsColumn, records);
    m_nLinePos = static_cast<int16_t>(m_nLinePos + LineHeight(dc) * 2 / 3);
  }
}
