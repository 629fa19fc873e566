// Serv_DSF_Report_Page: the printed address-correction report page (a page of the address
// correction's report and the third page of a change-of-address report): its title, the
// delivery-point counts of the service's stored result and the mail-score table.
#pragma once

#include "NcoaResult.h"
#include "QualityReportPage.h"

class Serv_DSF_Report_Page : public QualityReportPage {
 public:
  Serv_DSF_Report_Page(FileObject* list, int16_t serviceId, CDC* dc, CPrintInfo* info);

  void PrintTitle(CDC* dc) override;
  // Address correction alone (9, 15) keeps its own result; every other service the delivery
  // point part of its change-of-address result.
  void LoadResults() override;
  void PrintSummary(CDC* dc) override;
  void PrintScoreTables(CDC* dc) override;

  const DsfResult& GetResult() const { return m_Result; }

 private:
  DsfResult m_Result = {};
};
