/*
 * Merges change-of-address results into the list and builds the stored summary. ApplyRecord
 * decides for each record whether it moved, writes its address and fields, and adds to m_Counts
 * and m_MoveMonths. After the merge StoreResults calls MakeResult, which completes a copy of the
 * counts with job figures and totals, and saves it together with the month list for service 2.
 * Totals are derived only in MakeResult, so the per-record code keeps plain counts.
 */
#include "Serv_NCOA_Update_Process.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "FileObject.h"
#include "NcoaAcknowledgement.h"
#include "Serv_NCOA.h"
#include "ServiceFactory.h"
#include "ServicesBase.h"
#include "ServicesStore.h"
#include "afxwin.h"

namespace {

enum : int32_t { kPhone = 43, kReturnCode = 47, kMoveDate = 51, kMoveType = 52,
                 kWalkSequence = 54, kDoNotCall = 90, kResultCode = 103 };
constexpr size_t kValueSize = 260;
constexpr int kMoveMonthsKept = 10;

bool IsOneOf(int16_t id, std::initializer_list<int16_t> ids) {
  for (int16_t each : ids)
    if (each == id) return true;
  return false;
}

}  // namespace

Serv_NCOA_Update_Process::Serv_NCOA_Update_Process(CWnd* view, FileObject* list, ServicesBase* job)
    : QualityUpdateProcess(view, list, job) {}

// Without a job the process behaves as service 0.
int16_t Serv_NCOA_Update_Process::ServiceId() const { return m_pJob ? m_pJob->m_nServiceId : 0; }

std::vector<int32_t> Serv_NCOA_Update_Process::ResultFieldIds() const { return {kReturnCode, kMoveType, kMoveDate}; }

// Folds a return code into an index of NIXIE_ARR: 5 stays 5, 66 joins 21, and an unlisted code
// such as 40 gives 0, which ApplyRecord does not count.
int Serv_NCOA_Update_Process::NixiePosition(int code) {
  if (code >= 1 && code <= 25) return code;
  switch (code) {
    case 66: return 21;
    case 77: return 22;
    case 91: return 23;
    case 92: return 24;
    default: return 0;
  }
}

void Serv_NCOA_Update_Process::CountMoveType(const char* moveType) {
  // Only the first letter counts, in either case; an empty type matches no case and adds nothing.
  switch (moveType[0]) {
    case 'I': case 'i': ++m_Counts.INDI_MV; break;
    case 'F': case 'f': ++m_Counts.FAMI_MV; break;
    case 'B': case 'b': ++m_Counts.FIRM_MV; break;
    case 'D': case 'd': ++m_Counts.ECOA_MATCHED; break;
    default: break;
  }
}

bool Serv_NCOA_Update_Process::ApplyRecord(int32_t) {
  const int16_t service = ServiceId();
  UpdateFieldWriter& writer = Writer();
  char moveType[kValueSize] = {}, returnCode[kValueSize] = {}, resultCode[kValueSize] = {}, value[kValueSize] = {};
  const bool hasMoveType = ReadReturned(kMoveType, moveType);
  const bool hasReturnCode = ReadReturned(kReturnCode, returnCode);
  const bool hasResultCode = ReadReturned(kResultCode, resultCode);
  const int code = hasReturnCode ? std::atoi(returnCode) : 0;

  int16_t codeClass = 0;
  // A returned result code decides alone. Without one, a move type counts as a move only if there
  // is no return code: type "F" with code 0 is a move, "F" with code 3 is not.
  if (hasResultCode)
    UpdateFieldWriter::ClassifyReturnCode(resultCode, codeClass);
  else if (hasMoveType && code == 0)
    codeClass = 1;
  const bool moved = codeClass == 1;
  const bool standardise = writer.GetUpdateOptions().ADDR_STD == 0;
  bool updated = false;
  // A moved record gets its new address even with standardisation off; with it on, the others are
  // rewritten too.
  if (moved || standardise) {
    const bool written = writer.WriteAddress(CityStateZipMode(), ZipMode());
    // A record that was only standardised is not an update, so it adds nothing to the move types
    // or months.
    updated = moved && written && !writer.IsRecordFailed();
  }
  if (updated && hasMoveType) CountMoveType(moveType);

  const int position = NixiePosition(code);
  if (position > 0) {
    ++m_Counts.NIXIE_ARR[position];
    // These compare the code itself, not its position, so a code folded into another position
    // cannot add to them.
    if (code == 1) ++m_Counts.FOREIGN_MV;
    if (code == 2) ++m_Counts.NO_FWD;
    if (code == 3) ++m_Counts.BOX_CLSD;
    if (!updated) ++m_Counts.POS_MATCHED_NCOA;
  }
  if (updated && ReadReturned(kMoveDate, value)) {
    int32_t month = std::atoi(value);
    // Counts records by month number; text that gives no positive number is left out.
    if (month > 0) ++m_MoveMonths[month];
  }

  for (int32_t id : {kReturnCode, kMoveType, kMoveDate}) writer.CopyField(id);
  if (hasResultCode) writer.CopyField(kResultCode);
  writer.CopyCarrierFields();
  if (Serv_NCOA::SendsDeliveryFields(service)) {
    writer.CopyDeliveryFields();
    if (m_pJob && m_pJob->m_bWalkSequence) writer.CopyField(kWalkSequence);
  }
  CountDelivery(m_Counts.DSF);
  CountMailScore(Serv_NCOA::SendsResultCode(service) ? m_Counts.MAILSCORE : m_Counts.DSF.MAILSCORE);
  if (service == 4) {
    // The phone total grows only when CopyField reports success, so it counts phones that were
    // written rather than records handled.
    if (writer.CopyField(kPhone)) ++m_Counts.RES_PHAPP;
    writer.CopyField(kDoNotCall);
  }
  writer.UppercaseNames();
  return true;
}

NcoaResult Serv_NCOA_Update_Process::MakeResult() const {
  const int16_t service = ServiceId();
  NcoaResult result = m_Counts;
  std::time_t now = std::time(nullptr);
  std::tm local = {};
  localtime_r(&now, &local);
  char date[40] = {};
  std::snprintf(date, sizeof date, "%i/%i/%i", local.tm_mon + 1, local.tm_mday, local.tm_year + 1900);
  lstrcpynA(result.UD_DATE, date, sizeof result.UD_DATE);
  // The update by its archive's name (the table comes out of the archive beside it, under its
  // name): the summary page and the bureau's text are looked for beside it by names made from it.
  std::string archive = m_pJob ? m_pJob->m_szUpdateTablePath : "";
  // The search stops at the last dot or path separator, so a dot in a folder name is not taken for
  // an extension. "jobs/update.zip" becomes "jobs/update.QEV", while "jobs.old/update" stays as it
  // is.
  const size_t dot = archive.find_last_of("./\\");
  if (dot != std::string::npos && archive[dot] == '.') archive.replace(dot, std::string::npos, ".QEV");
  lstrcpynA(result.UD_FNAME, archive.c_str(), sizeof result.UD_FNAME);
  lstrcpynA(result.STRUCT_VERS, m_JobRecord.STRUCT_VERS, sizeof result.STRUCT_VERS);
  result.SERV_TYPE = service;
  result.JOB_SN = m_JobRecord.JOB_SN;
  result.IN_LIST = m_pList ? m_pList->GetRecordCount() : 0;
  result.PROCESSED = m_pJob ? m_pJob->GetUpdateRecordCount() : 0;

  // For service 1 with 5 I, 1 B, 2 F, 1 D and 3 LACS records this gives 8, then 9, then 12. With 2
  // foreign moves and 1 closed box, MOVE_WO_FORWARD is 3 and TOTAL_MOVED 15.
  result.TOTAL_UPDATED = result.INDI_MV + result.FIRM_MV + result.FAMI_MV;
  if (service == 1 || service == 3) result.TOTAL_UPDATED += result.ECOA_MATCHED;
  if (IsOneOf(service, {0, 1, 3, 4, 11, 22, 23})) result.TOTAL_UPDATED += result.DSF.LACS;
  result.MOVE_WO_FORWARD = result.FOREIGN_MV + result.BOX_CLSD + result.NO_FWD;
  result.TOTAL_MOVED = result.TOTAL_UPDATED + result.MOVE_WO_FORWARD;

  int32_t* scores = Serv_NCOA::SendsResultCode(service) ? result.MAILSCORE : result.DSF.MAILSCORE;
  // Needs PROCESSED, set above, and must come before SumMailScores, which reads the same array.
  FillLastMailScore(scores, result.PROCESSED);

  DsfResult& dsf = result.DSF;
  // The nested record repeats the file name, job number and counts, so these lines have to follow
  // the ones that set them in result.
  lstrcpynA(dsf.UD_FNAME, result.UD_FNAME, sizeof dsf.UD_FNAME);
  dsf.JOB_SN = result.JOB_SN;
  dsf.IN_LIST = result.IN_LIST;
  dsf.PROCESSED = result.PROCESSED;
  SumMailScores(dsf, scores, service != 2);
  return result;
}

void Serv_NCOA_Update_Process::StoreResults() {
  const int16_t service = ServiceId();
  NcoaResult result = MakeResult();
  {
    ServicesStore store(m_pList);
    store.SaveNcoaResult(result, 34);
    // Both saves use the one result built above, so the copy under 34 and the copy under the
    // service's own id agree.
    store.SaveNcoaResult(result, service);
  }
  if (service == 2 && !m_MoveMonths.empty()) {
    ServicesStore store(m_pList);
    store.SetReplaceCcoaArray(true);
    if (store.OpenCcoaArray()) {
      const int32_t kept = std::min<int32_t>(static_cast<int32_t>(m_MoveMonths.size()), kMoveMonthsKept);
      // The first item is a header with 0 and the number of items meant to follow: 14 different
      // months give {0, 10}, 4 give {0, 4}.
      bool appended = store.AppendCcoaArrayItem(MoveDateItem{0, kept});
      int32_t written = 0;
      // Walking from the map's end takes the highest month numbers first, so the lower ones are
      // dropped beyond kMoveMonthsKept. A failed append ends the loop, and the array is still
      // closed.
      for (auto month = m_MoveMonths.rbegin(); appended && month != m_MoveMonths.rend() && written < kept;
           ++month, ++written)
        appended = store.AppendCcoaArrayItem(MoveDateItem{month->first, month->second});
      store.CloseCcoaArray();
    }
  }
  if (ServiceFactory::IsChangeOfAddress(service) && IsNcoaAcknowledgementDue()) {
    CWinApp* app = AfxGetApp();
    // Records the same date text as the stored result, and only while an acknowledgement is due.
    if (app) app->WriteProfileString(kNcoaProfileSection, kNcoaAcknowledgementDate, result.UD_DATE);
  }
}
