// QualityJob: what the change-of-address and quality services' job classes share on top of the
// job object: their field-mapping page (the service's fields, QualityFormatPage), their results
// page (QualityResultsPage, with the counts of the service's stored result) and their update
// process (a QualityUpdateProcess, run through a guarded merge). Each object owns one of each
// at a time: making one again frees the one before.
//
// A run whose merge failed, or whose update table could not be read to its end, stores
// nothing: IsUpdateCommitted answers false with the merge's message.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "QualityFormatPage.h"
#include "QualityResultsPage.h"
#include "QualityUpdateProcess.h"
#include "ServicesBase.h"

class QualityJob : public ServicesBase {
 public:
  explicit QualityJob(CWnd* owner);
  ~QualityJob() override;

  void CreateFormatPages() override;
  void DestroyFormatPages() override;
  void OnFormatCommand(int32_t controlId) override;
  void RefreshFormatPage() override;

  void CreateResultsPage() override;
  void DestroyResultsPage() override;

  void CreateUpdateProcess() override;
  bool ReadMatchedUpdateRecord() override;
  void UpdateNextRecord(int32_t record) override;
  void CloseUpdateProcess() override;
  void ShowUpdateTime() override {}
  bool IsUpdateCommitted() override;
  bool KeepsListUntilMerge() const override { return true; }
  // The fields the update writes are those the output check asks for.
  bool CheckUpdateFields() override { return CheckOutputFields(); }

  QualityFormatPage* GetQualityFormatPage() const;
  QualityResultsPage* GetResultsPage() const { return m_pResultsPage.get(); }
  QualityUpdateProcess* GetUpdateProcess() const { return m_pProcess.get(); }

  // The service fields of the mapping page, in the page's order.
  virtual std::vector<int32_t> FormatFields() const = 0;
  // The two counts of the results page and the detail pages of the report, from the result
  // LoadResults read.
  virtual QualityResultCounts ResultCounts() const = 0;

 protected:
  virtual std::unique_ptr<QualityUpdateProcess> MakeUpdateProcess() = 0;
  // The input or output check's message into the job's message; the check's result.
  bool Checked(bool passed, const char* message);
  // The warning that both City/St/ZIP and separate city, state or ZIP fields are mapped (only
  // City/St/ZIP is then written): true, with the message set, when it is due.
  bool WarnsOfCityStateZipConflict();

  std::unique_ptr<QualityResultsPage> m_pResultsPage;
  std::unique_ptr<QualityUpdateProcess> m_pProcess;
};
