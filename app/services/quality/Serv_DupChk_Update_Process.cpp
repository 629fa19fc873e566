/*
 * Collects one detail item for each grouped record during the merge, then writes the report lists
 * and the summary from them. ApplyRecord fills m_items in list order; DetailItems returns a sorted
 * copy, and StoreResults uses that one copy for the items, the page breaks and the totals, so all
 * three describe the same order.
 */
#include "Serv_DupChk_Update_Process.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "FileObject.h"
#include "ServicesBase.h"
#include "ServicesStore.h"
#include "afxwin.h"

namespace {
constexpr int32_t kDupGroup = 41, kDupError = 42;
constexpr size_t kValueSize = 260;
}  // namespace

Serv_DupChk_Update_Process::Serv_DupChk_Update_Process(CWnd* view, FileObject* list, ServicesBase* job)
    : QualityUpdateProcess(view, list, job) {}

std::vector<int32_t> Serv_DupChk_Update_Process::ResultFieldIds() const { return {kDupGroup, kDupError}; }

bool Serv_DupChk_Update_Process::ApplyRecord(int32_t record) {
  char group[kValueSize] = {}, error[kValueSize] = {};
  const bool grouped = ReadReturned(kDupGroup, group);
  ReadReturned(kDupError, error);
  Writer().CopyField(kDupGroup);
  Writer().CopyField(kDupError);
  // A group that did not come back, or text that does not start with a number, gives 0, and the
  // record gets no detail item.
  const long number = grouped ? std::strtol(group, nullptr, 10) : 0;
  if (number > 0) {
    DupCheckErrorItem item = {};
    // Either case of the letter is stored as "D", because the duplicate count in StoreResults
    // tests for the capital only.
    lstrcpynA(item.DUPCK_ERR, error[0] == 'D' || error[0] == 'd' ? "D" : "", sizeof item.DUPCK_ERR);
    // Stored record numbers start at 1; the report page subtracts 1 again before reading the
    // record.
    item.REC_NO = record + 1;
    item.GROUP_NO = static_cast<int32_t>(number);
    m_items.push_back(item);
  }
  return true;
}

std::vector<DupCheckErrorItem> Serv_DupChk_Update_Process::DetailItems() const {
  std::vector<DupCheckErrorItem> items = m_items;
  std::stable_sort(items.begin(), items.end(), [](const DupCheckErrorItem& a, const DupCheckErrorItem& b) {
    return a.GROUP_NO != b.GROUP_NO ? a.GROUP_NO < b.GROUP_NO : a.REC_NO < b.REC_NO;
  });
  return items;
}

std::vector<DupCheckPageBreak> Serv_DupChk_Update_Process::PageBreaks(int32_t items) {
  std::vector<DupCheckPageBreak> breaks;
  // START and STOP are zero-based and inclusive. Sixty items give 0-24, 25-49 and 50-59; no items
  // give no breaks.
  for (int32_t start = 0, page = 1; start < items; start += kRowsPerPage, ++page)
    breaks.push_back(DupCheckPageBreak{page, start, std::min(start + kRowsPerPage, items) - 1});
  return breaks;
}

void Serv_DupChk_Update_Process::StoreResults() {
  const int16_t service = m_pJob ? m_pJob->m_nServiceId : 17;
  const std::vector<DupCheckErrorItem> items = DetailItems();
  {
    ServicesStore store(m_pList);
    store.BeginDupCheckReport(3, service);
    for (const DupCheckErrorItem& item : items)
      if (!store.AppendDupCheckErrorItem(service, item)) break;
    store.CommitDupCheckItem(3, service);
  }
  int16_t pages = 0;
  {
    ServicesStore store(m_pList);
    store.BeginDupCheckReport(2, service);
    for (const DupCheckPageBreak& page : PageBreaks(static_cast<int32_t>(items.size()))) {
      if (!store.AppendDupCheckPageBreak(service, page)) break;
      // Counted only after a successful append, so NO_RPT_PAGE does not include a break that
      // failed to be written.
      ++pages;
    }
    store.CommitDupCheckItem(2, service);
  }
  DupCheckResult result = {};
  result.NO_RPT_PAGE = pages;
  result.JOB_SN = m_JobRecord.JOB_SN;
  result.IN_LIST = m_pList ? m_pList->GetRecordCount() : 0;
  result.COMPRESSED = m_pJob ? m_pJob->GetUpdateRecordCount() : 0;
  // The set keeps each group number once: items in groups 4, 4 and 7 make DUP_GRP 2.
  std::set<int32_t> groups;
  for (const DupCheckErrorItem& item : items) {
    groups.insert(item.GROUP_NO);
    if (item.DUPCK_ERR[0] == 'D') ++result.DUPLICATE;
  }
  result.DUP_GRP = static_cast<int32_t>(groups.size());
  ServicesStore store(m_pList);
  store.SaveDupCheckResult(service, result);
}
