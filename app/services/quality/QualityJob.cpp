/*
 * Carries a service job through its three owned objects: the mapping page, the results page and
 * the update process. The update runs as CreateUpdateProcess, then reading and processing records,
 * then CloseUpdateProcess, after which IsUpdateCommitted tells whether the result counts. A
 * derived class supplies the fields, the counts and the process itself. Most calls accept a
 * missing page or process and then do nothing.
 */
#include "QualityJob.h"

#include "FieldFormatCheck.h"

QualityJob::QualityJob(CWnd* owner) : ServicesBase(owner) {}

QualityJob::~QualityJob() {
  m_pResultsPage.reset();
  if (m_pFormatPage) m_pFormatPage->DestroyControls();
}

// The cast holds because both places here that fill m_pFormatPage make a QualityFormatPage; a null
// page gives null.
QualityFormatPage* QualityJob::GetQualityFormatPage() const {
  return static_cast<QualityFormatPage*>(m_pFormatPage.get());
}

void QualityJob::CreateFormatPages() {
  if (m_pFormatPage) m_pFormatPage->DestroyControls();
  m_pFormatPage.reset();
  if (!GetOwner() || !m_pList) return;
  m_pFormatPage = std::make_unique<QualityFormatPage>(GetOwner(), m_pList, GetRecordEditor(), GetFixedEditor(),
                                                      FormatFields(), m_nAdvancedFormat != 0);
  m_pFormatPage->SetFormatKey(GetFormatKey());
  m_pFormatPage->CreateControls();
  CreateFormatFieldsFrame();
}

// Only the windows go; the page object stays until it is replaced or the job ends.
void QualityJob::DestroyFormatPages() {
  if (m_pFormatPage) m_pFormatPage->DestroyControls();
}

void QualityJob::OnFormatCommand(int32_t controlId) {
  if (m_pFormatPage) m_pFormatPage->OnFieldButton(static_cast<int16_t>(controlId));
}

// Rebuilds an existing page with the current fields and mode, but never makes a first one. The old
// controls go explicitly, because the assignment constructs the new page before it deletes the
// old. The frame is not made again here.
void QualityJob::RefreshFormatPage() {
  if (!m_pFormatPage || !GetOwner() || !m_pList) return;
  m_pFormatPage->DestroyControls();
  m_pFormatPage = std::make_unique<QualityFormatPage>(GetOwner(), m_pList, GetRecordEditor(), GetFixedEditor(),
                                                      FormatFields(), m_nAdvancedFormat != 0);
  m_pFormatPage->SetFormatKey(GetFormatKey());
  m_pFormatPage->CreateControls();
}

void QualityJob::CreateResultsPage() {
  m_pResultsPage.reset();
  m_pResultsPage = std::make_unique<QualityResultsPage>(GetOwner(), m_pList, ResultCounts());
  // The print flag is set before LoadResults and the service id before LayoutCounts; the page
  // count is taken last, once both have run.
  m_pResultsPage->m_bPrintDetailedReport = m_bPrintDetailedReport;
  m_pResultsPage->LoadResults();
  m_pResultsPage->m_nServiceId = m_nServiceId;
  m_pResultsPage->LayoutCounts();
  m_nDetailPageCount = m_pResultsPage->GetPageCount();
}

void QualityJob::DestroyResultsPage() {
  if (m_pResultsPage) m_pResultsPage->DestroyControls();
}

void QualityJob::CreateUpdateProcess() {
  m_pProcess.reset();
  m_pProcess = MakeUpdateProcess();
  if (m_pProcess) m_pProcess->Start();
}

bool QualityJob::ReadMatchedUpdateRecord() {
  // A process that has stopped running ends the read loop before another record is fetched.
  if (m_pProcess && !m_pProcess->IsRunning()) return false;
  bool more = ServicesBase::ReadMatchedUpdateRecord();
  // An update table that cannot be read to its end is no update: nothing of it is kept.
  if (!more && HasMatchError() && m_pProcess && m_pProcess->IsRunning()) m_pProcess->Merge().Fail(GetMessage());
  return more;
}

void QualityJob::UpdateNextRecord(int32_t record) {
  if (m_pProcess) m_pProcess->ProcessRecord(record);
}

void QualityJob::CloseUpdateProcess() {
  if (m_pProcess) m_pProcess->Finish();
}

bool QualityJob::IsUpdateCommitted() {
  // With no process there was no merge to fail, so the job counts as committed.
  if (!m_pProcess) return true;
  if (m_pProcess->IsCommitted()) return true;
  SetMessage(m_pProcess->GetMessage().empty() ? "The list is as it was; no result is stored."
                                              : m_pProcess->GetMessage().c_str());
  return false;
}

// A passed check leaves the message alone, so a caller can return this result directly.
bool QualityJob::Checked(bool passed, const char* message) {
  if (!passed) SetMessage(message);
  return passed;
}

bool QualityJob::WarnsOfCityStateZipConflict() {
  FieldFormatCheck check(m_pList);
  if (!check.CheckCityStateZipConflict()) return false;
  SetMessage(check.GetMessage());
  return true;
}
