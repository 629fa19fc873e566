// Serv_DupChk_Update_Process: applies a duplicate check: each matched record gets its returned
// group and error where they came back. Once the merge is committed the detail list (one item
// a record of a group, by group and then record; "D" for a duplicate) and the page-break list
// (kRowsPerPage items a page) are stored, each in one save, and then the summary, whose page
// count is the number of page breaks written.
#pragma once

#include <vector>

#include "DupCheckRecords.h"
#include "QualityUpdateProcess.h"

class Serv_DupChk_Update_Process : public QualityUpdateProcess {
 public:
  static constexpr int32_t kRowsPerPage = 25;

  Serv_DupChk_Update_Process(CWnd* view, FileObject* list, ServicesBase* job);

  // The detail items in the stored order and the page breaks over them.
  std::vector<DupCheckErrorItem> DetailItems() const;
  static std::vector<DupCheckPageBreak> PageBreaks(int32_t items);

 protected:
  std::vector<int32_t> ResultFieldIds() const override;
  bool ApplyRecord(int32_t record) override;
  void StoreResults() override;

 private:
  std::vector<DupCheckErrorItem> m_items;
};
