/*
 * Carries an update through a copy of the list in three steps. Start begins the merge and points
 * the field writer at the copy, ProcessRecord passes one record at a time to the subclass's
 * ApplyRecord, and Finish fills in missing default scores, commits and lets the subclass store its
 * results. The counting helpers serve the subclasses and read returned values through the same
 * writer. Once the merge has failed, the later steps do nothing.
 */
#include "QualityUpdateProcess.h"

#include "FieldFormatCheck.h"
#include "FileObject.h"
#include "ServicesBase.h"
#include "afxwin.h"

#include <algorithm>
#include <cctype>

namespace {
constexpr int32_t kZip = 7, kLacs = 13, kDsfType = 55, kDeliveryType = 56, kDropDelivery = 57, kSeasonal = 58,
                  kMailScore = 62;

// An empty value compares its terminator and so matches no letter. The cast keeps toupper defined
// for characters above 127.
bool StartsWith(const char* value, char letter) {
  return std::toupper(static_cast<unsigned char>(value[0])) == letter;
}
constexpr size_t kValueSize = 260;
}  // namespace

QualityUpdateProcess::QualityUpdateProcess(CWnd* view, FileObject* list, ServicesBase* job)
    : Serv_Update_Proc_Base(view, list, job), m_pView(view), m_pList(list), m_pJob(job), m_merge(list) {}

QualityUpdateProcess::~QualityUpdateProcess() = default;

FileObject* QualityUpdateProcess::UpdateTable() const { return m_pJob ? m_pJob->GetUpdateTable() : nullptr; }

void QualityUpdateProcess::Start() {
  if (m_pList && !m_bStarted) {
    FieldFormatCheck check(m_pList);
    m_nCityStateZipMode = check.GetCityStateZipMode();
    m_nZipMode = check.GetZipMode();
    m_bStarted = m_merge.Begin(ResultFieldIds());
    if (m_bStarted) {
      // Made over the list, whose update options are the user's (the copy has none), then
      // writing into the copy.
      m_pWriter = std::make_unique<UpdateFieldWriter>(m_pList, UpdateTable());
      m_pWriter->SetTarget(m_merge.GetCopy());
      m_bDefaultScore = SendsMailScore() && m_pList->IsFieldMapped(kMailScore);
      // The lower bound of 0 keeps a negative record count from turning into a huge size_t.
      m_applied.assign(static_cast<size_t>(std::max<int32_t>(m_pList->GetRecordCount(), 0)), false);
    }
  }
  if (m_pView && m_pView->GetSafeHwnd()) m_pView->PostMessage(kApplyStep);
}

void QualityUpdateProcess::ProcessRecord(int32_t record) {
  if (!IsRunning()) return;
  m_merge.Apply(record, [this, record](FileObject& copy) {
    // Marked before anything is written, so Finish does not put a default over a score this record
    // received.
    if (record >= 0 && static_cast<size_t>(record) < m_applied.size()) m_applied[static_cast<size_t>(record)] = true;
    // The default goes in before ApplyRecord; the other way round it would overwrite the returned
    // score.
    if (m_bDefaultScore && !PutDefaultScore(copy)) return false;
    return ApplyRecord(record);
  });
}

void QualityUpdateProcess::Finish() {
  if (!IsRunning()) return;
  // Every record the update did not reach gets its default score too.
  for (size_t record = 0; m_bDefaultScore && record < m_applied.size() && IsRunning(); ++record)
    if (!m_applied[record])
      m_merge.Apply(static_cast<int32_t>(record), [this](FileObject& copy) { return PutDefaultScore(copy); });
  // Checked again because a default score written above may have failed the merge.
  if (IsRunning() && m_merge.Commit()) StoreResults();
}

bool QualityUpdateProcess::SendsMailScore() const {
  if (!m_pJob) return false;
  for (int16_t i = 0; i < m_pJob->GetEntryCount(); ++i)
    if (m_pJob->GetEntry(i).serviceFieldId == static_cast<uint32_t>(kMailScore)) return true;
  return false;
}

// "0" for a record whose ZIP begins with a letter (no ZIP+4 is made for it), "7" otherwise; a
// returned score replaces it.
bool QualityUpdateProcess::PutDefaultScore(FileObject& copy) {
  char zip[kValueSize] = {};
  copy.GetMappedField(kZip, zip);
  const char* first = zip;
  while (*first == ' ') ++first;
  // Leading blanks are skipped first: " K1A" gives "0" and "12345" gives "7". An empty ZIP stops
  // at the terminator, which is no letter, and gives "7" too.
  const bool letterZip = std::isalpha(static_cast<unsigned char>(*first)) != 0;
  return copy.PutMappedField(kMailScore, letterZip ? "0" : "7");
}

bool QualityUpdateProcess::ReadReturned(int32_t id, char* buffer) {
  // Callers reuse one buffer for several fields, so it is emptied first and cannot keep the
  // previous field's text when there is no writer.
  buffer[0] = '\0';
  return m_pWriter && m_pWriter->ReadField(id, buffer);
}

void QualityUpdateProcess::CountDelivery(DsfResult& dsf) {
  char value[kValueSize] = {};
  if (ReadReturned(kLacs, value)) ++dsf.LACS;
  if (ReadReturned(kDeliveryType, value)) {
    if (StartsWith(value, 'B')) ++dsf.BUS;
    if (StartsWith(value, 'R')) ++dsf.RES;
  }
  if (ReadReturned(kDropDelivery, value) && StartsWith(value, 'Y')) ++dsf.DEL_DROP;
  if (ReadReturned(kSeasonal, value) && StartsWith(value, 'Y')) ++dsf.SEASONAL;
  if (ReadReturned(kDsfType, value)) {
    if (StartsWith(value, 'V')) ++dsf.VACANT;
    if (StartsWith(value, 'C')) ++dsf.COM_RECV_AGCY;
  }
}

void QualityUpdateProcess::CountMailScore(int32_t* scores) {
  char value[kValueSize] = {};
  if (!ReadReturned(kMailScore, value)) return;
  const int score = Writer().CopyMailScore();
  // The range check keeps a score outside 0-7 from indexing past the eight counters.
  if (score >= 0 && score <= 7) ++scores[score];
}

// Run this after the last record is counted. Position 7 is overwritten, not added to: with 100
// processed and 80 counted in positions 0-6 it becomes 20, whatever CountMailScore had put there.
void QualityUpdateProcess::FillLastMailScore(int32_t* scores, int32_t processed) {
  int32_t counted = 0;
  for (int score = 0; score < 7; ++score) counted += scores[score];
  scores[7] = processed - counted;
}

// Each of the eight positions falls into exactly one sum. Scores {2, 10, 5, 4, 1, 0, 3, 20} give
// MATCHED_DSF 18, MATCHED_ZIP4 4 and NO_MATCHED 23, together 45. Position 7 is part of NO_MATCHED,
// so FillLastMailScore has to come first where it is used; without countsNotMatched the field
// keeps its value.
void QualityUpdateProcess::SumMailScores(DsfResult& dsf, const int32_t* scores, bool countsNotMatched) {
  dsf.MATCHED_DSF = scores[1] + scores[2] + scores[6];
  dsf.MATCHED_ZIP4 = scores[3];
  if (countsNotMatched) dsf.NO_MATCHED = scores[0] + scores[4] + scores[5] + scores[7];
}
