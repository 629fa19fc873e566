// ExportProcess: the record loop of an order's export, its counts and its reports.
#include "ExportProcess.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "FileObject.h"
#include "ServiceNames.h"
#include "ServicesBase.h"
#include "cException.h"

namespace {

const char kCannotCreate[] = "Can't create dbf for exporting records";
const char kCannotAppend[] = "Can't add any more record";
const char kAppendCaption[] = "Append Error";
const char kSkippedFormat[] = "%li records of the list could not be read or exported and were skipped.";
const char kSkippedCaption[] = "Export";

}  // namespace

ExportProcess::ExportProcess(CWnd* owner, FileObject* list, ServicesBase* job)
    : m_pOwner(owner), m_pList(list), m_pJob(job) {
  if (m_pList) {
    m_pList->Reset();
    m_nRecordCount = m_pList->GetRecordCount();
  }
}

ExportProcess::~ExportProcess() { Close(); }

void ExportProcess::Report(const char* text, const char* caption, UINT icon) {
  HWND owner = m_pOwner ? m_pOwner->GetSafeHwnd() : nullptr;
  MessageBoxA(owner, text, caption, MB_OK | icon);
}

bool ExportProcess::Run() {
  if (!m_pJob) return false;
  ServiceNames names;
  names.Set(m_pJob->m_nServiceId, false);
  lstrcpynA(m_szTitle, names.Get().caption, sizeof m_szTitle);
  m_pJob->ResetJobFields();
  m_nInList = m_pJob->GetJobRecord().IN_LIST;
  m_nProgressStep = m_nInList / 100;
  m_pJob->DefineJobFields();
  if (!m_pJob->CreateJobTable()) {
    Report(kCannotCreate, nullptr, MB_ICONEXCLAMATION);
    m_outcome = Outcome::Failed;
    return false;
  }
  m_nFieldCount = m_pJob->GetEntryCount();
  m_nCurrentRecord = 0;
  m_nSkipped = 0;
  m_outcome = Outcome::Running;
  return true;
}

int32_t ExportProcess::GetExportedCount() const { return m_pJob ? m_pJob->GetJobRecord().PROCESSED : 0; }

void ExportProcess::Finish(Outcome outcome) {
  m_pJob->CloseJobTable();
  if (outcome == Outcome::Complete && !m_pJob->IsJobTableWhole()) outcome = Outcome::Failed;
  m_outcome = outcome;
  if (outcome == Outcome::Failed) {
    Report(kCannotAppend, kAppendCaption, MB_ICONSTOP);
  } else if (m_nSkipped > 0) {
    char text[160];
    snprintf(text, sizeof text, kSkippedFormat, long(m_nSkipped));
    Report(text, kSkippedCaption, MB_ICONEXCLAMATION);
  }
  Close();
}

// One list record into the job table: false only when the job table failed, which ends the
// export; an unreadable or failing record is skipped.
bool ExportProcess::ExportOneRecord() {
  JobRecord& job = m_pJob->JobRecordRef();
  bool appended = false;
  try {
    if (!m_pList->ReadRecord(m_nCurrentRecord)) {
      ++m_nSkipped;
      return true;
    }
    if (!m_pJob->AppendJobRecord()) return false;
    appended = true;
    ++job.PROCESSED;
    for (int16_t column = 0; column < m_nFieldCount; ++column)
      if (!m_pJob->FillJobField(m_nCurrentRecord, column)) return false;
    return true;
  } catch (const cException&) {
  } catch (const std::exception&) {
  }
  // A record half filled is not sent.
  if (appended && m_pJob->GetJobTable()) {
    m_pJob->GetJobTable()->DeleteRecord();
    --job.PROCESSED;
  }
  ++m_nSkipped;
  return true;
}

bool ExportProcess::AppendRecord() {
  if (m_outcome != Outcome::Running || !m_pJob || !m_pList) return false;
  if (m_nCurrentRecord >= m_nRecordCount) {
    Finish(Outcome::Complete);
    return false;
  }
  const int32_t batch = std::min(kBatchSize, m_nRecordCount - m_nCurrentRecord);
  for (int32_t i = 0; i < batch; ++i) {
    if (!ExportOneRecord()) {
      Finish(Outcome::Failed);
      return false;
    }
    ++m_nCurrentRecord;
    ShowProgress();
  }
  if (m_pOwner && m_pOwner->GetSafeHwnd()) ::PostMessageA(m_pOwner->GetSafeHwnd(), kStepMessage, 0, 0);
  return true;
}

void ExportProcess::ShowProgress() {
  if (m_nProgressStep != 0 && m_nCurrentRecord % m_nProgressStep != 1) return;
  if (m_progressHook) m_progressHook(*this);
}

void ExportProcess::Close() {}
