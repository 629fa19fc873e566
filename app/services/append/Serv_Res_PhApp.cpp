/*
 * Supplies what sets the residential service apart from the shared phone append job: its fields,
 * checks, title, format page and summary line. Both checks return true when the mapping passes and
 * otherwise keep the checker's message for the caller.
 */
#include "Serv_Res_PhApp.h"

#include "FieldFormatCheck.h"
#include "Serv_PhApp_Update_Results.h"
#include "Serv_Res_PhApp_Format.h"
#include "ServiceFieldIds.h"

using namespace servicefield;

namespace {
constexpr int16_t kResidential = 6;
constexpr int16_t kTitleFont = 4;
}  // namespace

void Serv_Res_PhApp::DefineJobFields() {
  AddKeyFields();
  AddNameFields();
  AddAddressFields();
  AddOutputField(kPhone, 0);
  AddOutputField(kDoNotCall, 0);
}

bool Serv_Res_PhApp::CheckInputFields(int32_t) {
  FieldFormatCheck check(m_pList);
  if (check.CheckResPhoneAppendInput()) return true;
  SetMessage(check.GetMessage());
  return false;
}

bool Serv_Res_PhApp::CheckOutputFields() {
  FieldFormatCheck check(m_pList);
  if (check.CheckPhoneAppendOutputFields(true)) return true;
  SetMessage(check.GetMessage());
  return false;
}

void Serv_Res_PhApp::PrintReportTitle(CDC* dc) {
  SelectReportFont(dc, kTitleFont);
  DrawReportTitle(dc, "Residential Phone Append Report");
}

void Serv_Res_PhApp::ShowResultsPage() {
  // Set before the base call, so the base class works with service 6.
  m_nServiceId = kResidential;
  PhoneAppendJob::ShowResultsPage();
}

void Serv_Res_PhApp::LoadResults() {
  // The return value is not needed: a failed load leaves m_Result at zero.
  Serv_PhApp_Update_Results::LoadStoredResult(m_pList, kResidential, m_Result);
}

std::unique_ptr<PhoneAppendFormatPage> Serv_Res_PhApp::MakeFormatPage() {
  return std::make_unique<Serv_Res_PhApp_Format>(GetOwner(), m_pList, GetRecordEditor(), GetFixedEditor());
}

std::vector<PhoneAppendJob::CountLine> Serv_Res_PhApp::SummaryCountLines() const {
  // Names the member to print, not its value. The label is exactly 46 characters, the width
  // FormatCountLine keeps, so a longer one would lose its end there.
  return {{"Number of records with phone numbers appended:", &PhoneAppendResult::PH_APPEND}};
}
