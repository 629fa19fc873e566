// QualityResultsPage: the results page of a change-of-address or quality service. The job hands
// it the two counts its stored result gives and the number of detail pages its printed report
// has; the page shows them through the base's common layout.
#pragma once

#include <cstdint>

#include "Serv_Update_Results_Base.h"

struct QualityResultCounts {
  int32_t first = 0;
  int32_t second = 0;
  int16_t detailPages = 1;  // pages of the printed report's detail part
};

class QualityResultsPage : public Serv_Update_Results_Base {
 public:
  QualityResultsPage(CWnd* parent, FileObject* list, const QualityResultCounts& counts);

  void LoadResults() override;
  // At least 1: the wizard never prints a report of no pages.
  int16_t GetPageCount() override;

 private:
  QualityResultCounts m_counts;
};
