/*
 * Prints the stored duplicate list one page at a time. PrintDetailPage asks ItemsOfPage for the
 * rows; that method first finds the page's break in list 2 and then reads the matching range from
 * list 3. Both lists are read forward from their start, so each page is found afresh and does not
 * depend on the pages printed before it.
 */
#include "Serv_DupChk_Report_Page.h"

#include <algorithm>
#include <cstdio>

#include "CDC.h"
#include "FileObject.h"
#include "ServicesStore.h"
#include "TextKit.h"

namespace {
constexpr int32_t kAddress = 1;
constexpr int kRecordColumn = 200, kAddressColumn = 300, kMarkColumn = 720;
}  // namespace

Serv_DupChk_Report_Page::Serv_DupChk_Report_Page(FileObject* list, int16_t serviceId, CDC* dc, CPrintInfo* info)
    : QualityReportPage(list, serviceId, dc, info) {}

void Serv_DupChk_Report_Page::PrintTitle(CDC* dc) { DrawTitle(dc, "Duplicate Check Report"); }

std::vector<DupCheckErrorItem> Serv_DupChk_Report_Page::ItemsOfPage(UINT page) const {
  std::vector<DupCheckErrorItem> items;
  if (!m_pList || page < 1) return items;
  ServicesStore store(m_pList);
  store.SelectDupCheckReport(2, m_nServiceId);
  store.BeginDupCheckPageRead(m_nServiceId);
  const int32_t breaks = store.GetDupCheckListCount();
  // The comparison is made in 64 bits so that neither the unsigned page nor the signed count is
  // converted to the other's type.
  if (static_cast<int64_t>(page) > breaks) return items;
  DupCheckPageBreak pageBreak = {};
  // Breaks are read in sequence and the last one read is kept, so page 3 takes three reads.
  for (UINT i = 0; i < page; ++i) pageBreak = store.ReadDupCheckPageBreak();
  store.SelectDupCheckReport(3, m_nServiceId);
  const int32_t present = store.GetDupCheckListCount();
  const int32_t first = std::max<int32_t>(pageBreak.START, 0);
  // The range is cut to the items present: START 25 and STOP 49 with 30 items stored give 25 to
  // 29, five rows.
  const int32_t last = std::min<int32_t>(pageBreak.STOP, present - 1);
  // Reading starts at 0 even for later pages, since items before first must be passed over to
  // reach it. A STOP below START adds nothing.
  for (int32_t i = 0; i <= last; ++i) {
    store.NextDupCheckErrorItem(m_nServiceId);
    if (i >= first) items.push_back(store.ReadDupCheckErrorItem());
  }
  return items;
}

void Serv_DupChk_Report_Page::PrintDetailPage(CDC* dc, UINT page) {
  if (!m_pList) return;
  if (page == 1) {
    ServicesStore store(m_pList);
    store.LoadDupCheckResult(m_nServiceId);
    const DupCheckResult result = store.GetDupCheckResult();
    DrawLine(dc, "Records Processed:", result.COMPRESSED);
    DrawLine(dc, "No. of Duplicates:", result.DUPLICATE);
    DrawLine(dc, "Duplicate Groups:", result.DUP_GRP);
    DrawLine(dc, " ");
  }
  const std::vector<DupCheckErrorItem> items = ItemsOfPage(page);
  // A page without items ends here and gets no column headings.
  if (items.empty()) return;
  m_Painter.SelectReportFont(dc, kTextFont);
  auto cell = [&](int x, const std::string& text) { dc->TextOut(x, -m_nLinePos, text.c_str(), static_cast<int>(text.size())); };
  cell(m_nLeftMargin, "Group");
  cell(kRecordColumn, "Rec. #");
  cell(kAddressColumn, "Address");
  cell(kMarkColumn, "Dup");
  m_nLinePos = static_cast<int16_t>(m_nLinePos + LineHeight(dc));
  // Reading addresses moves the list's current record, so its index is kept and restored after the
  // last row.
  const int saved = m_pList->GetCurrentIndex();
  for (const DupCheckErrorItem& item : items) {
    std::string address;
    char value[260] = {};
    // REC_NO counts from 1 and ReadRecord from 0. The range is tested before the read, and a
    // record that fails any of these tests still prints its row with a blank address.
    if (item.REC_NO >= 1 && item.REC_NO <= m_pList->GetRecordCount() && m_pList->ReadRecord(item.REC_NO - 1) &&
        m_pList->IsFieldMapped(kAddress) && m_pList->GetMappedFieldFixed(kAddress, value, sizeof value)) {
      textkit::TrimSpaces(value);
      address = value;
    }
    char group[16] = {}, record[16] = {};
    std::snprintf(group, sizeof group, "%ld", static_cast<long>(item.GROUP_NO));
    std::snprintf(record, sizeof record, "%ld", static_cast<long>(item.REC_NO));
    cell(m_nLeftMargin, group);
    cell(kRecordColumn, record);
    cell(kAddressColumn, address.substr(0, 40));
    // The length is bounded by the field's size, so a mark that fills it without a terminator is
    // not read past its end.
    cell(kMarkColumn, std::string(item.DUPCK_ERR, strnlen(item.DUPCK_ERR, sizeof item.DUPCK_ERR)));
    m_nLinePos = static_cast<int16_t>(m_nLinePos + LineHeight(dc) * 2 / 3);
  }
  if (saved >= 0) m_pList->ReadRecord(saved);
}
