/*
 * Applies returned address records while adding to a CASS tally, a delivery-point tally and a
 * string of one error letter per list record. After the commit StoreResults saves both results and
 * then the letters.
 */
#include "Serv_CASS_Update_Process.h"

#include <cstring>

#include "CassErrorFlagsWriter.h"
#include "FileObject.h"
#include "ServicesBase.h"
#include "ServicesStore.h"
#include "afxwin.h"

namespace {
enum : int32_t { kZip = 7, kPlus4 = 9, kLacs = 13, kAddressError = 14, kAddressType = 19 };
constexpr size_t kValueSize = 260;
}  // namespace

Serv_CASS_Update_Process::Serv_CASS_Update_Process(CWnd* view, FileObject* list, ServicesBase* job)
    : Serv_DSF_Update_Process(view, list, job) {
  // Every record starts blank, so those the update never reaches read as having no error. A null
  // or empty list gives an empty string.
  m_flags.assign(static_cast<size_t>(list && list->GetRecordCount() > 0 ? list->GetRecordCount() : 0), ' ');
}

bool Serv_CASS_Update_Process::ApplyRecord(int32_t record) {
  char value[kValueSize] = {};
  ApplyAddressCorrection();
  Writer().CopyField(kAddressType);
  // A record counts once at most: a four-character ZIP+4 makes it a 9-digit code, while "12" or
  // nothing falls through to the ZIP test.
  if (ReadReturned(kPlus4, value) && std::strlen(value) == 4)
    ++m_Cass.T_9_DIGIT_CD;
  else if (ReadReturned(kZip, value))
    ++m_Cass.T_5_DIGIT_CD;
  if (ReadReturned(kLacs, value)) {
    ++m_Cass.TOTAL_LACS;
    // Counted in both tallies because each is stored as a result of its own.
    ++m_Counts.LACS;
  }
  if (ReadReturned(kAddressError, value)) {
    ++m_Cass.ADDRCHK_ERR;
    if (record >= 0 && static_cast<size_t>(record) < m_flags.size()) m_flags[static_cast<size_t>(record)] = value[0];
  }
  return true;
}

CassAppResult Serv_CASS_Update_Process::MakeCassResult() const {
  CassAppResult result = m_Cass;
  lstrcpynA(result.UD_FNAME, m_pJob ? m_pJob->m_szUpdateTablePath : "", sizeof result.UD_FNAME);
  lstrcpynA(result.STRUCT_VERS, m_JobRecord.STRUCT_VERS, sizeof result.STRUCT_VERS);
  result.JOB_SN = m_JobRecord.JOB_SN;
  result.IN_LIST = m_pList ? m_pList->GetRecordCount() : 0;
  // PROCESSED counts the update's records, IN_LIST the whole list, so the two may differ.
  result.PROCESSED = m_pJob ? m_pJob->GetUpdateRecordCount() : 0;
  return result;
}

void Serv_CASS_Update_Process::StoreResults() {
  {
    // The inner block destroys the store before the flags are written for the same list.
    ServicesStore store(m_pList);
    store.SaveCassAppResult(MakeCassResult());
    store.SaveDsfResult(MakeResult(), 15);
  }
  CassErrorFlagsWriter::Write(m_pList, m_flags);
}
