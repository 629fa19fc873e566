// Serv_DupChk_Report_Page: the duplicate check's printed report page: its title on page 1,
// then on every page the detail items its page break names (page 1 under the summary counts),
// one row each with the group, the record number, its address and the duplicate mark. A stored
// list edited by hand prints what is there: a page break outside the list, or with negative or
// reversed indexes, prints only the items that exist.
#pragma once

#include <vector>

#include "DupCheckRecords.h"
#include "QualityReportPage.h"

class Serv_DupChk_Report_Page : public QualityReportPage {
 public:
  Serv_DupChk_Report_Page(FileObject* list, int16_t serviceId, CDC* dc, CPrintInfo* info);

  void PrintTitle(CDC* dc) override;
  void PrintDetailPage(CDC* dc, UINT page) override;

  // The stored items page `page` (from 1) shows, as they are stored.
  std::vector<DupCheckErrorItem> ItemsOfPage(UINT page) const;
};
