/*
 * Merges returned delivery-point data record by record: ApplyRecord writes the fields and adds to
 * m_Counts, and at the end StoreResults saves what MakeResult builds from those counts. MakeResult
 * completes a copy, so calling it again does not add the totals twice.
 */
#include "Serv_DSF_Update_Process.h"

#include "FileObject.h"
#include "ServicesBase.h"
#include "ServicesStore.h"
#include "afxwin.h"

namespace {
enum : int32_t { kPlus4 = 9, kDeliveryPoint = 10, kAddressError = 14, kWalkSequence = 54, kDsfType = 55 };
}  // namespace

Serv_DSF_Update_Process::Serv_DSF_Update_Process(CWnd* view, FileObject* list, ServicesBase* job)
    : QualityUpdateProcess(view, list, job) {}

std::vector<int32_t> Serv_DSF_Update_Process::ResultFieldIds() const { return {kDeliveryPoint, kAddressError}; }

bool Serv_DSF_Update_Process::ApplyAddressCorrection() {
  UpdateFieldWriter& writer = Writer();
  bool written = false;
  // Any other ADDR_STD leaves written false and the list's address untouched, while the carrier
  // fields below are copied in either case.
  if (writer.GetUpdateOptions().ADDR_STD == 0)
    written = writer.WriteAddress(CityStateZipMode(), ZipMode()) && !writer.IsRecordFailed();
  writer.CopyCarrierFields();
  return written;
}

bool Serv_DSF_Update_Process::ApplyRecord(int32_t) {
  UpdateFieldWriter& writer = Writer();
  ApplyAddressCorrection();
  writer.CopyDeliveryFields();
  if (m_pJob && m_pJob->m_bWalkSequence) writer.CopyField(kWalkSequence);
  CountDelivery(m_Counts);
  CountMailScore(m_Counts.MAILSCORE);
  return true;
}

DsfResult Serv_DSF_Update_Process::MakeResult() const {
  DsfResult result = m_Counts;
  std::string archive = m_pJob ? m_pJob->m_szUpdateTablePath : "";
  lstrcpynA(result.UD_FNAME, archive.c_str(), sizeof result.UD_FNAME);
  result.JOB_SN = m_JobRecord.JOB_SN;
  result.IN_LIST = m_pList ? m_pList->GetRecordCount() : 0;
  result.PROCESSED = m_pJob ? m_pJob->GetUpdateRecordCount() : 0;
  // PROCESSED has to be set before this call, which takes it as input, and the sums below read the
  // score array only after its last entry is filled.
  FillLastMailScore(result.MAILSCORE, result.PROCESSED);
  SumMailScores(result, result.MAILSCORE, true);
  return result;
}

void Serv_DSF_Update_Process::StoreResults() {
  ServicesStore store(m_pList);
  store.SaveDsfResult(MakeResult(), m_pJob ? m_pJob->m_nServiceId : 9);
}
