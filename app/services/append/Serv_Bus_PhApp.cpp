/*
 * Adapts the common phone append job to business phone, fax and combined orders by branching on
 * m_nServiceId. Fields, output checks, title, mapping page and summary lines must agree on that
 * id: 7 is fax only, 8 is both, and any other value is treated as phone only. A new service
 * therefore needs a case in each of these methods.
 */
#include "Serv_Bus_PhApp.h"

#include "FieldFormatCheck.h"
#include "Serv_Bus_PhApp_Format.h"
#include "ServiceFieldIds.h"

using namespace servicefield;

namespace {

constexpr int16_t kTitleFont = 4;
constexpr const char kPhoneLine[] = "Number of records with phone number appended:";
constexpr const char kFaxLine[] = "Number of records with fax number appended:";

}  // namespace

void Serv_Bus_PhApp::DefineJobFields() {
  AddKeyFields();
  AddOutputField(kCompany, 1);
  AddAddressFields();
  // Service 7 gets only kPhone2, 8 gets both columns, and 5 only kPhone.
  if (m_nServiceId != 7) AddOutputField(kPhone, 0);
  if (m_nServiceId == 7 || m_nServiceId == 8) AddOutputField(kPhone2, 0);
}

bool Serv_Bus_PhApp::CheckInputFields(int32_t) {
  FieldFormatCheck check(m_pList);
  if (check.CheckBusPhoneAppendInput()) return true;
  // The reason is handed on here because check, which holds it, ends with this call.
  SetMessage(check.GetMessage());
  return false;
}

bool Serv_Bus_PhApp::CheckOutputFields() {
  FieldFormatCheck check(m_pList);
  bool mapped = false;
  switch (m_nServiceId) {
    case 7: mapped = check.CheckFaxOutputField(); break;
    case 8: mapped = check.CheckPhoneFaxOutputFields(); break;
    default: mapped = check.CheckPhoneAppendOutputFields(false); break;
  }
  if (!mapped) SetMessage(check.GetMessage());
  return mapped;
}

void Serv_Bus_PhApp::PrintReportTitle(CDC* dc) {
  SelectReportFont(dc, kTitleFont);
  switch (m_nServiceId) {
    case 7: DrawReportTitle(dc, "Business Fax Append Report"); break;
    case 8: DrawReportTitle(dc, "Business Phone & Fax number Append Report"); break;
    default: DrawReportTitle(dc, "Business Phone Append Report "); break;
  }
}

std::unique_ptr<PhoneAppendFormatPage> Serv_Bus_PhApp::MakeFormatPage() {
  auto page = std::make_unique<Serv_Bus_PhApp_Format>(GetOwner(), m_pList, GetRecordEditor(), GetFixedEditor());
  // The page starts out as service 5, so without this a fax job would offer the phone box.
  page->SetServiceId(m_nServiceId);
  return page;
}

std::vector<PhoneAppendJob::CountLine> Serv_Bus_PhApp::SummaryCountLines() const {
  // Each line pairs a caption with a pointer to the result member holding its count, so the choice
  // needs no loaded result.
  switch (m_nServiceId) {
    case 7: return {{kFaxLine, &PhoneAppendResult::FAX_APPEND}};
    case 8: return {{kPhoneLine, &PhoneAppendResult::PH_APPEND}, {kFaxLine, &PhoneAppendResult::FAX_APPEND}};
    default: return {{kPhoneLine, &PhoneAppendResult::PH_APPEND}};
  }
}
