/*
 * Drives the consumer enhancement job by handing each stage to a helper object it owns: a holder
 * for the mapping pages, an update process and a results page. During an update the calls run from
 * CreateUpdateProcess through UpdateNextRecord to CloseUpdateProcess, then IsUpdateCommitted and
 * ShowResultsPage. Most forwarding methods do nothing when their helper has not been created.
 */
#include "Serv_Consum_En.h"

#include <cstring>

#include "ConsEnElements.h"
#include "FieldFormatCheck.h"
#include "FileObject.h"
#include "Serv_Consum_En_Update_Process.h"
#include "Serv_Consum_En_Update_Results.h"
#include "Serv_Consum_Format_Holder.h"
#include "ServicesStore.h"

Serv_Consum_En::Serv_Consum_En(CWnd* owner) : ServicesBase(owner) {}

Serv_Consum_En::~Serv_Consum_En() {
  m_pFormatHolder.reset();
  m_pUpdateProcess.reset();
  m_pResultsPage.reset();
}

void Serv_Consum_En::DefineJobFields() {
  AddKeyFields();
  AddNameFields();
  AddAddressFields();
  // The output columns come from the shared id list, so an element added there also enters the job
  // table.
  for (int32_t id : consen::kOutputIds) AddOutputField(id, 0);
}

bool Serv_Consum_En::CheckInputFields(int32_t) {
  FieldFormatCheck check(m_pList);
  if (check.CheckConsEnInput()) return true;
  SetMessage(check.GetMessage());
  return false;
}

bool Serv_Consum_En::CheckOutputFields() {
  FieldFormatCheck check(m_pList);
  if (check.CheckConsEnOutputFields()) return true;
  SetMessage(check.GetMessage());
  return false;
}

bool Serv_Consum_En::CheckUpdateFields() {
  FieldFormatCheck check(m_pList);
  return !check.CheckConsEnOutputFields();
}

// ---- The field-mapping pages ----

void Serv_Consum_En::CreateFormatPages() {
  // The old page's controls go first, because the new holder is constructed before the assignment
  // deletes the old one.
  if (m_pFormatHolder) m_pFormatHolder->DestroyPageControls();
  m_pFormatHolder = std::make_unique<Serv_Consum_Format_Holder>(GetOwner(), m_pList, GetRecordEditor(), GetFixedEditor());
  // The mode has to be set before CreatePage, which builds the page for it.
  m_pFormatHolder->SetMode(m_nAdvancedFormat);
  m_pFormatHolder->CreatePage();
  CreateFormatFieldsFrame();
}

void Serv_Consum_En::DestroyFormatPages() {
  if (m_pFormatHolder) m_pFormatHolder->DestroyPageControls();
}

void Serv_Consum_En::OnFormatCommand(int32_t controlId) {
  if (m_pFormatHolder) m_pFormatHolder->AssignField(controlId);
}

void Serv_Consum_En::RefreshFormatPage() {
  if (!m_pFormatHolder) return;
  m_pFormatHolder->SetMode(m_nAdvancedFormat);
  m_pFormatHolder->CreatePage();
}

// ---- The update ----

void Serv_Consum_En::CreateUpdateProcess() {
  // Ends the previous process before the next is constructed; assignment alone would let both
  // exist for a moment.
  m_pUpdateProcess.reset();
  m_pUpdateProcess = std::make_unique<Serv_Consum_En_Update_Process>(GetOwner(), m_pList, GetUpdateTable());
  m_pUpdateProcess->Start();
}

void Serv_Consum_En::UpdateNextRecord(int32_t listRecord) {
  if (m_pUpdateProcess) m_pUpdateProcess->UpdateRecord(listRecord);
}

void Serv_Consum_En::ShowUpdateTime() {
  if (!m_pUpdateProcess) return;
  // ShowProgress takes no argument, so the record reached is placed in the process beforehand.
  m_pUpdateProcess->m_nCurrentUpdateRecord = GetCurrentUpdateRecord();
  m_pUpdateProcess->ShowProgress();
}

// The loop ends here after a cut match file too: the merge is then undone, never committed.
void Serv_Consum_En::CloseUpdateProcess() {
  if (!m_pUpdateProcess) return;
  m_pUpdateProcess->DestroyControls();
  if (HasMatchError()) m_pUpdateProcess->Abandon(GetMessage());
}

bool Serv_Consum_En::IsUpdateCommitted() {
  // With no update process there is nothing to commit, which counts as success.
  if (!m_pUpdateProcess) return true;
  if (m_pUpdateProcess->Commit()) return true;
  // A failed commit passes its reason to the job, where GetMessage finds it.
  SetMessage(m_pUpdateProcess->GetMessage().c_str());
  return false;
}

void Serv_Consum_En::ShowResultsPage() {
  // Finish is reached only after a commit. If it fails the user is told, but the list keeps the
  // update.
  if (!m_pUpdateProcess || !m_pUpdateProcess->IsCommitted()) return;
  if (!m_pUpdateProcess->Finish()) {
    SetMessage(m_pUpdateProcess->GetMessage().c_str());
    AfxMessageBox(GetMessage(), MB_OK | MB_ICONEXCLAMATION);
  }
}

// ---- The results ----

void Serv_Consum_En::LoadResults() {
  ServicesStore store(m_pList);
  std::memset(&m_Result, 0, sizeof m_Result);
  store.LoadConsEnResult();
  m_Result = store.GetConsEnResult();
}

void Serv_Consum_En::CreateResultsPage() {
  m_pResultsPage.reset();
  m_pResultsPage = std::make_unique<Serv_Consum_En_Update_Results>(GetOwner(), m_pList);
  m_pResultsPage->m_bPrintDetailedReport = m_bPrintDetailedReport;
  // Results are loaded before LayoutCounts, and the page count is read only after the layout.
  m_pResultsPage->LoadResults();
  m_pResultsPage->m_nServiceId = m_nServiceId;
  m_pResultsPage->LayoutCounts();
  m_nDetailPageCount = m_pResultsPage->GetPageCount();
  m_nListRecordCount = m_pList ? m_pList->GetRecordCount() : 0;
}

void Serv_Consum_En::DestroyResultsPage() {
  // Only the windows go; the page object stays until the next CreateResultsPage or the destructor.
  if (m_pResultsPage) m_pResultsPage->DestroyControls();
}
