#include "Serv_BusSic.h"

#include "BusinessAppendSelects.h"
#include "CDC.h"
#include "FieldFormatCheck.h"
#include "FileObject.h"
#include "MatchKeyMaker.h"
#include "Serv_BusSic_Format.h"
#include "Serv_BusSic_Update_Process.h"
#include "Serv_BusSic_Update_Results.h"
#include "ServiceFieldIds.h"
#include "ServicesStore.h"

using namespace busapp;

Serv_BusSic::Serv_BusSic(CWnd* owner) : ServicesBase(owner) {}

// The holder, the process and the results page go before the base.
Serv_BusSic::~Serv_BusSic() {
  m_pFormat.reset();
  m_pUpdate.reset();
  m_pResults.reset();
}

void Serv_BusSic::DefineJobFields() {
  ServicesStore store(m_pList);
  store.LoadServiceSelection();
  ServiceSelection selection{};
  m_JobRecord.BUSSIC_OPT = store.NormalizeServiceSelection(selection).BUSSIC_OPT;
  const BusinessSelections& chosen = m_JobRecord.BUSSIC_OPT;
  const bool byPhone = HasCompanyNameAddress(chosen);
  if (m_pMatchKeyMaker) m_pMatchKeyMaker->SetPhoneKeyedBusiness(byPhone);
  AddKeyFields();
  if (m_pList && m_pList->IsFieldMapped(servicefield::kPhone)) AddOutputField(servicefield::kPhone, 1);
  if (byPhone) {
    const Select& company = kSelects[kCompanyNameAddress];
    for (int i = 0; i < company.outputCount; ++i) AddOutputField(company.outputs[i], 0);
    return;
  }
  if (m_pList && m_pList->IsFieldMapped(servicefield::kCompany)) AddOutputField(servicefield::kCompany, 1);
  AddAddressFields();
  for (int position : kJobFieldOrder) {
    if (!IsChosen(chosen, position)) continue;
    const Select& select = kSelects[position];
    for (int i = 0; i < select.outputCount; ++i) AddOutputField(select.outputs[i], 0);
  }
  AddOutputField(kMatchLevelField, 0);
}

bool Serv_BusSic::CheckInputFields(int32_t againstLastJob) {
  FieldFormatCheck check(m_pList);
  SetMessage("");
  if (check.CheckBusSicInput(againstLastJob != 0)) return true;
  SetMessage(check.GetMessage());
  return false;
}

bool Serv_BusSic::CheckOutputFields() {
  FieldFormatCheck check(m_pList);
  SetMessage("");
  if (check.CheckBusSicOutputFields()) return true;
  SetMessage(check.GetMessage());
  return false;
}

bool Serv_BusSic::CheckUpdateFields() {
  FieldFormatCheck check(m_pList);
  return !check.CheckBusSicOutputFields();
}

void Serv_BusSic::CreateUpdateProcess() {
  m_pUpdate = std::make_unique<Serv_BusSic_Update_Process>(GetOwner(), m_pList, GetUpdateTable(),
                                                           GetUpdateRecordCount());
  m_pUpdate->Start();
}

void Serv_BusSic::UpdateNextRecord(int32_t listRecord) {
  if (m_pUpdate) m_pUpdate->ProcessRecord(listRecord);
}

void Serv_BusSic::ShowUpdateTime() {
  if (m_pUpdate) m_pUpdate->ShowProgress(GetCurrentUpdateRecord());
}

// The loop has ended: a run stopped by an unreadable update record keeps nothing.
void Serv_BusSic::CloseUpdateProcess() {
  if (!m_pUpdate) return;
  m_pUpdate->DestroyControls();
  if (HasMatchError()) m_pUpdate->Abandon(GetMessage());
}

bool Serv_BusSic::IsUpdateCommitted() {
  if (!m_pUpdate) return false;
  if (m_pUpdate->Commit()) return true;
  SetMessage(m_pUpdate->GetMessage());
  return false;
}

void Serv_BusSic::ShowResultsPage() {
  if (m_pUpdate && m_pUpdate->IsCommitted()) m_pUpdate->StoreResults();
}

void Serv_BusSic::CreateResultsPage() {
  m_pResults = std::make_unique<Serv_BusSic_Update_Results>(GetOwner(), m_pList);
  m_pResults->m_bPrintDetailedReport = m_bPrintDetailedReport;
  m_pResults->m_nServiceId = m_nServiceId;
  m_pResults->LoadResults();
  m_pResults->BuildPage();
}

void Serv_BusSic::DestroyResultsPage() {
  if (m_pResults) m_pResults->DestroyPage();
}

void Serv_BusSic::LoadResults() {
  m_Result = BusSicResult{};
  ServicesStore store(m_pList);
  if (store.LoadBusSicResult()) m_Result = store.GetBusSicResult();
}

void Serv_BusSic::CreateFormatPages() {
  if (!GetOwner() || !m_pList) return;
  // A second creation replaces the first holder and its page.
  m_pFormat = std::make_unique<Serv_BusSic_Format>(GetOwner(), m_pList, GetRecordEditor(), GetFixedEditor());
  m_pFormat->SetMode(m_nAdvancedFormat);
  m_pFormat->SetFormatKey(GetFormatKey());
  m_pFormat->CreateControls();
  CreateFormatFieldsFrame();
}

void Serv_BusSic::DestroyFormatPages() {
  if (m_pFormat) m_pFormat->DestroyControls();
}

void Serv_BusSic::OnFormatCommand(int32_t commandId) {
  if (m_pFormat) m_pFormat->AssignField(static_cast<int16_t>(commandId));
}

void Serv_BusSic::RefreshFormatPage() {
  if (!m_pFormat) return;
  m_pFormat->SetMode(m_nAdvancedFormat);
  m_pFormat->SetFormatKey(GetFormatKey());
  m_pFormat->DestroyControls();
  m_pFormat->CreateControls();
}
