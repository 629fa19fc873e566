// Serv_PhoneChk_Report_Page: the area code update's printed report page: its title on page 1,
// the stored summary's counts under it, then the area-code groups, kFirstPageGroups on the
// first page and kLaterPageGroups on each later one. A group count edited above the items
// stored prints the items there are.
#pragma once

#include "QualityReportPage.h"

class Serv_PhoneChk_Report_Page : public QualityReportPage {
 public:
  static constexpr int32_t kFirstPageGroups = 20, kLaterPageGroups = 50;

  Serv_PhoneChk_Report_Page(FileObject* list, CDC* dc, CPrintInfo* info);

  void PrintTitle(CDC* dc) override;
  void PrintDetailPage(CDC* dc, UINT page) override;

  // Pages of a report with that many groups; at least 1.
  static int16_t PagesFor(int32_t groups);
};
