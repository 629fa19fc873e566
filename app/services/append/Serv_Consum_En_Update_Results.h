// Serv_Consum_En_Update_Results: the consumer enhancement's results page. It shows the common
// layout with "Updated:" as the records whose head-of-household age was appended, and tells
// the job how many pages the printed report has.
#pragma once

#include <cstdint>

#include "ConsEnResult.h"
#include "Serv_Update_Results_Base.h"

class Serv_Consum_En_Update_Results : public Serv_Update_Results_Base {
 public:
  Serv_Consum_En_Update_Results(CWnd* parent, FileObject* list);

  // The print job's pages for the stored report: the summary page and the detail pages of the
  // lines that are there, at least 1.
  int16_t GetPageCount() override;
  void LoadResults() override;

  const ConsEnResult& GetResult() const { return m_Result; }

 private:
  ConsEnResult m_Result = {};
};
