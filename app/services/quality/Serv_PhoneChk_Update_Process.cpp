/*
 * Turns each returned record into field writes and counts, then hands the totals over in two
 * stages. ApplyRecord compares the list's phone with the returned one, writes the phone or its
 * error, and feeds m_Counts and m_groups. StoreResults saves the counts, completed by MakeResult
 * with the job's figures; the job asks for the groups separately at the end, so this object must
 * live until then.
 */
#include "Serv_PhoneChk_Update_Process.h"

#include <cctype>
#include <cstring>
#include <string>

#include "FileObject.h"
#include "ServicesBase.h"
#include "ServicesStore.h"
#include "TextKit.h"
#include "afxwin.h"

namespace {
constexpr int32_t kPhone = 43, kPhoneError = 45;
constexpr size_t kValueSize = 260;

// Lets numbers compare without their punctuation: "(714) 555-0100" and "714-555-0100" both give
// 7145550100. The cast is needed because isdigit is undefined for negative char values.
std::string DigitsOf(const char* text) {
  std::string digits;
  for (; *text; ++text)
    if (std::isdigit(static_cast<unsigned char>(*text))) digits += *text;
  return digits;
}
}  // namespace

Serv_PhoneChk_Update_Process::Serv_PhoneChk_Update_Process(CWnd* view, FileObject* list, ServicesBase* job)
    : QualityUpdateProcess(view, list, job) {}

std::vector<int32_t> Serv_PhoneChk_Update_Process::ResultFieldIds() const { return {kPhone, kPhoneError}; }

// A the area code, P the prefix, D the distance, Z the ZIP code, M several matches; any other
// letter is a general error.
void Serv_PhoneChk_Update_Process::CountError(const char* error) {
  // Only the first letter decides, in either case. PH_ERR rises with each kind, so it stays the
  // sum of the six kinds.
  switch (std::toupper(static_cast<unsigned char>(error[0]))) {
    case 'A': ++m_Counts.AREACD_ERR; break;
    case 'P': ++m_Counts.PREFX_ERR; break;
    case 'D': ++m_Counts.DISTANCE_ERR; break;
    case 'Z': ++m_Counts.ZIPCD_ERR; break;
    case 'M': ++m_Counts.MULTI_ERR; break;
    default: ++m_Counts.GEN_ERR; break;
  }
  ++m_Counts.PH_ERR;
}

bool Serv_PhoneChk_Update_Process::ApplyRecord(int32_t) {
  UpdateFieldWriter& writer = Writer();
  char listed[kValueSize] = {}, returned[kValueSize] = {}, error[kValueSize] = {};
  if (Copy()) Copy()->GetMappedField(kPhone, listed);
  textkit::TrimSpaces(listed);
  // Without a copy of the record the phone stays empty and counts as blank too. A blank phone does
  // not end the work: a returned number is still handled below.
  if (!listed[0]) ++m_Counts.BLANK;
  ReadReturned(kPhoneError, error);
  textkit::TrimSpaces(error);
  // A number that came back as it was sent is no new value: the list keeps its own form of it.
  if (ReadReturned(kPhone, returned) && DigitsOf(returned) != DigitsOf(listed)) {
    PhoneParts before = {}, after = {};
    lstrcpynA(before.text, listed, sizeof before.text);
    lstrcpynA(after.text, returned, sizeof after.text);
    // A change counts only when both numbers split and both have an area code. 714 to 949 adds one
    // to the group {714, 949}, which the map starts at zero; a phone that had no area code goes on
    // to the write uncounted.
    if (writer.SplitPhone(before) && writer.SplitPhone(after) && before.areaCode[0] && after.areaCode[0] &&
        std::strcmp(before.areaCode, after.areaCode) != 0) {
      ++m_Counts.AREACD_UD;
      ++m_groups[{before.areaCode, after.areaCode}];
    }
    // A refused phone puts the writer's status in the error field, but a returned error, where
    // there is one, still decides which kind is counted. A refusal without a status copies the
    // returned error instead.
    if (!writer.WriteField(kPhone, returned) && writer.GetPhoneStatus()) {
      const char status[2] = {writer.GetPhoneStatus(), '\0'};
      writer.WriteField(kPhoneError, status);
      if (!error[0]) lstrcpynA(error, status, sizeof error);
    } else {
      writer.CopyField(kPhoneError);
    }
  } else {
    writer.CopyField(kPhoneError);
  }
  if (error[0]) CountError(error);
  return true;
}

PhoneCheckResult Serv_PhoneChk_Update_Process::MakeResult() const {
  PhoneCheckResult result = m_Counts;
  result.JOB_SN = m_JobRecord.JOB_SN;
  result.IN_LIST = m_pList ? m_pList->GetRecordCount() : 0;
  result.COMPRESSED = m_pJob ? m_pJob->GetUpdateRecordCount() : 0;
  // Valid is what the errors leave: 1000 update records with 40 in error give 960. A blank phone
  // without an error is among them.
  result.VALID = result.COMPRESSED - result.PH_ERR;
  return result;
}

void Serv_PhoneChk_Update_Process::StoreResults() {
  ServicesStore store(m_pList);
  store.SavePhoneCheckResult(m_pJob ? m_pJob->m_nServiceId : 21, MakeResult());
}

void Serv_PhoneChk_Update_Process::StoreAreaCodeGroups() {
  ServicesStore store(m_pList);
  // The count goes in before the items. If an append fails, fewer items than the count remain,
  // which readers meet by taking the smaller number.
  store.SavePhoneCheckGroupCount("", static_cast<int16_t>(std::min<size_t>(m_groups.size(), 32767)));
  for (const auto& group : m_groups) {
    AreaCodeGroupItem item = {};
    lstrcpynA(item.OLD_AREACD, group.first.first.c_str(), sizeof item.OLD_AREACD);
    lstrcpynA(item.NEW_AREACD, group.first.second.c_str(), sizeof item.NEW_AREACD);
    item.NO_UD = group.second;
    if (!store.AppendPhoneCheckGroupItem("", item)) break;
  }
  store.CloseOpenGroups();
}
