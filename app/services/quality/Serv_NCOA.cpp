/*
 * Describes the change-of-address job to the framework and prints its report. The service id
 * steers nearly everything: the columns sent, the mapping checks and the report lines shown.
 * SendsResultCode and SendsDeliveryFields hold the two main splits, and the update process uses
 * them too, so changing either affects what is sent, merged, counted and printed. The printing
 * methods and ResultCounts read m_Result, so LoadResults has to run before them.
 */
#include "Serv_NCOA.h"

#include <cstdio>
#include <cstring>

#include "CDC.h"
#include "FieldFormatCheck.h"
#include "FileObject.h"
#include "Serv_DSF_Report_Page.h"
#include "Serv_NCOA_Update_Process.h"
#include "StoredNcoaResult.h"

namespace {

constexpr int32_t kCompany = 0, kPhone = 43, kDoNotCall = 90, kResultCode = 103;

bool IsOneOf(int16_t id, std::initializer_list<int16_t> ids) {
  for (int16_t each : ids)
    if (each == id) return true;
  return false;
}

}  // namespace

Serv_NCOA::Serv_NCOA(CWnd* owner) : QualityJob(owner) {}

// Besides the column itself, this decides which of two score arrays is used: the result's own when
// true, the one inside DSF when false.
bool Serv_NCOA::SendsResultCode(int16_t serviceId) { return IsOneOf(serviceId, {0, 4, 22, 23}); }

bool Serv_NCOA::SendsDeliveryFields(int16_t serviceId) { return IsOneOf(serviceId, {3, 10, 11}); }

void Serv_NCOA::DefineJobFields() {
  AddKeyFields();
  // The company column is sent only when the list has one mapped, whereas the other columns here
  // depend at most on the service.
  if (m_pList && m_pList->IsFieldMapped(kCompany)) AddOutputField(kCompany, 1);
  AddNameFields();
  AddAddressFields();
  AddZip4Fields();
  AddMoveFields();
  if (SendsResultCode(m_nServiceId)) AddOutputField(kResultCode, 0);
  if (SendsDeliveryFields(m_nServiceId)) AddDsfFields();
  if (m_nServiceId == 4) {
    AddOutputField(kPhone, 0);
    AddOutputField(kDoNotCall, 0);
  }
}

bool Serv_NCOA::CheckInputFields(int32_t) {
  FieldFormatCheck check(m_pList);
  // Service 4 has its own input check; all other ids share the change-of-address one.
  bool passed = m_nServiceId == 4 ? check.CheckNameAndAddressInput() : check.CheckNcoaInput();
  return Checked(passed, check.GetMessage());
}

bool Serv_NCOA::CheckOutputFields() {
  FieldFormatCheck check(m_pList);
  check.LoadUpdateOptions(m_nServiceId);
  bool passed = false;
  // Service 2 shares the check of 3 here, although SendsDeliveryFields is false for it, so this
  // grouping cannot be replaced by that test.
  switch (m_nServiceId) {
    case 2:
    case 3: passed = check.CheckNcoaDsfOutputFields(); break;
    case 4: passed = check.CheckNcoaPhoneOutputFields(); break;
    case 10:
    case 11: passed = check.CheckNcoaDsfWalkSeqOutputFields(); break;
    default: passed = check.CheckNcoaOutputFields(); break;
  }
  return Checked(passed, check.GetMessage());
}

// Standard: what the service reads from the list; advanced: what its result fills.
std::vector<int32_t> Serv_NCOA::FormatFields() const {
  if (!m_nAdvancedFormat) return {0, 48, 49, 50, 1, 3, 11, 5, 6, 7, 9, 4};
  // The additions below follow the same service tests as DefineJobFields; a column added to one
  // for a service usually belongs in the other.
  std::vector<int32_t> fields = {12, 8, 10, 13, 14, 62, 47, 52, 51};
  if (SendsResultCode(m_nServiceId)) fields.push_back(kResultCode);
  if (SendsDeliveryFields(m_nServiceId)) fields.insert(fields.end(), {55, 56, 57, 58, 54});
  if (m_nServiceId == 4) fields.insert(fields.end(), {kPhone, kDoNotCall});
  return fields;
}

void Serv_NCOA::LoadResults() { m_Result = LoadStoredNcoaResult(m_pList, m_nServiceId); }

QualityResultCounts Serv_NCOA::ResultCounts() const {
  QualityResultCounts counts;
  counts.first = m_Result.TOTAL_UPDATED;
  counts.second = m_Result.RES_PHAPP;
  return counts;
}

std::unique_ptr<QualityUpdateProcess> Serv_NCOA::MakeUpdateProcess() {
  return std::make_unique<Serv_NCOA_Update_Process>(GetOwner(), m_pList, this);
}

void Serv_NCOA::PrintReportTitle(CDC* dc) {
  SelectReportFont(dc, 4);
  DrawReportTitle(dc, "Change of Address Report");
}

// Prints one label and its count on the current line and moves the position down, so the order of
// calls is the order on paper.
void Serv_NCOA::PrintLine(CDC* dc, const char* label, int32_t count) {
  char value[24] = {};
  // Padding to ten characters puts shorter counts to the right: 42 is printed after eight spaces.
  std::snprintf(value, sizeof value, "%10ld", static_cast<long>(count));
  dc->TextOut(GetReportLeftMargin(), -GetReportLinePos(), label, static_cast<int>(std::strlen(label)));
  dc->TextOut(QualityReportPage::kValueColumn, -GetReportLinePos(), value, static_cast<int>(std::strlen(value)));
  // "Ag" has both a tall letter and a descender, so its extent stands for a full line of the
  // selected font; the step is one and a half times that.
  CSize extent = dc->GetTextExtent("Ag", 2);
  SetReportLinePos(static_cast<int16_t>(GetReportLinePos() + extent.cy * 3 / 2));
}

void Serv_NCOA::PrintReportSummary(CDC* dc) {
  SelectReportFont(dc, QualityReportPage::kTextFont);
  SetReportLinePos(static_cast<int16_t>(GetReportLinePos() + 20));
  PrintLine(dc, "Number of records processed:", m_Result.PROCESSED);
  PrintLine(dc, "Number of records matched and updated:", m_Result.TOTAL_UPDATED);
  PrintLine(dc, "Individual Moved (I):", m_Result.INDI_MV);
  PrintLine(dc, "Family Moved (F):", m_Result.FAMI_MV);
  PrintLine(dc, "Firm Moved (B):", m_Result.FIRM_MV);
  // Type D moves are added to TOTAL_UPDATED for services 1 and 3 only, so the line appears just
  // where its count is part of the total above.
  if (m_nServiceId == 1 || m_nServiceId == 3) PrintLine(dc, "Advanced Moved (D):", m_Result.ECOA_MATCHED);
  PrintLine(dc, "LACS Updated (L):", m_Result.DSF.LACS);
  PrintLine(dc, "Number of records with Return Codes and not updated:", m_Result.POS_MATCHED_NCOA);
  PrintLine(dc, "Foreign Move:", m_Result.FOREIGN_MV);
  PrintLine(dc, "No Forward:", m_Result.NO_FWD);
  PrintLine(dc, "Box Closed:", m_Result.BOX_CLSD);
  if (m_nServiceId == 4) PrintLine(dc, "Number of records with phone appended:", m_Result.RES_PHAPP);
}

// The return codes that came back, each with its records, then the mail scores.
void Serv_NCOA::PrintReportDetail(CDC* dc) {
  SelectReportFont(dc, QualityReportPage::kTextFont);
  SetReportLinePos(static_cast<int16_t>(GetReportLinePos() + 20));
  // Positions 21 to 24 also count the codes 66, 77, 91 and 92.
  static const char* const kLaterCodes[] = {"21/66", "22/77", "23/91", "24/92"};
  // The index is the position that NixiePosition returns, from 1 to 25. Index 0 means no known
  // code and is left out, as are positions with no records.
  for (int position = 1; position <= 25; ++position) {
    if (m_Result.NIXIE_ARR[position] == 0) continue;
    char label[32] = {};
    // Position 22 takes kLaterCodes[1] and prints "Return Code 22/77:", while position 5 prints
    // "Return Code 5:".
    if (position >= 21 && position <= 24)
      std::snprintf(label, sizeof label, "Return Code %s:", kLaterCodes[position - 21]);
    else
      std::snprintf(label, sizeof label, "Return Code %d:", position);
    PrintLine(dc, label, m_Result.NIXIE_ARR[position]);
  }
  // This must be the same choice that ApplyRecord makes when it counts, or the scores would be
  // read from an array the merge did not count into.
  const int32_t* scores = SendsResultCode(m_nServiceId) ? m_Result.MAILSCORE : m_Result.DSF.MAILSCORE;
  dc->TextOut(GetReportLeftMargin(), -GetReportLinePos(), "Mail Score", 10);
  SetReportLinePos(static_cast<int16_t>(GetReportLinePos() + 20));
  // Scores index the array directly, so entry 0 is not printed.
  for (int score = 1; score <= 7; ++score) {
    char label[8] = {};
    std::snprintf(label, sizeof label, "%d:", score);
    PrintLine(dc, label, scores[score]);
  }
}

std::unique_ptr<ServiceReportPage> Serv_NCOA::MakeReportPage(ServiceReportPage::Kind kind, CDC* dc, CPrintInfo* info) {
  // Only the address-correction page is offered as a separate object; the change-of-address report
  // itself is printed by the methods above.
  if (kind != ServiceReportPage::kAddressCorrection) return nullptr;
  return std::make_unique<Serv_DSF_Report_Page>(m_pList, m_nServiceId, dc, info);
}
