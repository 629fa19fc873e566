// Serv_AddrChk_Report_Page: the address check's printed report page: the counts of the stored
// address-check result under the summary, then the records the update flagged with an address
// error, 25 rows on the first page and 58 on each later one, each with its record number,
// address, city/state/ZIP and error letter. Flags that cannot be loaded print no rows.
#pragma once

#include <vector>

#include "AppendResults.h"
#include "QualityReportPage.h"

class Serv_AddrChk_Report_Page : public QualityReportPage {
 public:
  static constexpr int32_t kFirstPageRows = 25, kLaterPageRows = 58;

  Serv_AddrChk_Report_Page(FileObject* list, CDC* dc, CPrintInfo* info);

  void LoadResults() override;
  void PrintSummary(CDC* dc) override;
  void PrintDetailPage(CDC* dc, UINT page) override;

  // The flagged records' indexes page `page` (from 1) shows.
  std::vector<int32_t> RowsOfPage(UINT page) const;

 private:
  void LoadFlags();

  CassAppResult m_Result = {};
  std::vector<int32_t> m_flagged;  // record indexes, in list order
  std::vector<char> m_letters;
  bool m_bFlagsLoaded = false;
};
