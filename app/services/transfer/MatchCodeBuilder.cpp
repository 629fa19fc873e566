/*
 * Builds a sorted key index for a list in three stages that share one counter, m_nIndex, which
 * starts again at 0 in each. The order is CreateProgressWindow, OpenKeyFile, AddRecordKeys until
 * false, BeginUnsorted, SortKeys until false, BeginSorted, WriteSortedKeys until false. The sorter
 * hands back just the byte offset of each key record, so the last stage seeks into the unsorted
 * file again for the record itself. A step's false can mean done or failed, so the caller looks at
 * HasFailed to tell them apart.
 */
#include "MatchCodeBuilder.h"

#include <unistd.h>

#include <cctype>
#include <cstring>
#include <string>

#include "FileObject.h"
#include "KeyFileRecords.h"
#include "MatchKeyMaker.h"
#include "ServiceFieldIds.h"
#include "ServicesBase.h"
#include "ServicesStore.h"
#include "TextKit.h"
#include "afxwin.h"
#include "cException.h"
#include "cFile.h"
#include "cQuillonSort.h"
#include "file_atomic.h"
#include "stringapi.h"
#include "winpath.h"

namespace {

const char* const kStatusTexts[] = {
    "Processing ...",
    "Saving unsorted Matching Code to file",
    "Saving sorted Matching Code to file",
};
constexpr const char* kCannotOpenSorted = "Can't Open file for key code.";
constexpr size_t kValueSize = 260;
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE;
constexpr const char* kSortedTempInfix = ".tmp.";

}  // namespace

MatchCodeBuilder::MatchCodeBuilder(CWnd* view, FileObject* list, ServicesBase* job)
    : m_pView(view), m_pList(list), m_pJob(job), m_pKeyMaker(std::make_unique<MatchKeyMaker>()) {
  if (m_pList) m_pList->Reset();
  m_pKeyMaker->AttachList(m_pList);
  // The job's entries are looked at once, so they must be in place before the builder is made.
  m_bWritesMailScore = WritesMailScore();
}

MatchCodeBuilder::~MatchCodeBuilder() = default;

// Only a service that returns a mail score owns the list's MAILSCORE field; any other keeps the
// user's values there. A job that writes the list only through its merge writes the default
// score there itself.
bool MatchCodeBuilder::WritesMailScore() const {
  if (!m_pJob || m_pJob->KeepsListUntilMerge()) return false;
  for (int16_t i = 0; i < m_pJob->GetEntryCount(); ++i)
    if (m_pJob->GetEntry(i).serviceFieldId == uint32_t(servicefield::kMailScore)) return true;
  return false;
}

// Must run before the first key is made: without it the record count stays 0 and the phone-key
// flag, which changes the key of service 13, is not set.
bool MatchCodeBuilder::CreateProgressWindow() {
  ServicesStore store(m_pList);
  store.LoadDialogInfo();
  m_Layout = store.GetDialogInfo();
  store.LoadJobRecord();
  m_pKeyMaker->SetPhoneKeyedBusiness(store.GetJobRecord().BUSSIC_OPT.COMPANY != 0);
  m_nRecordCount = m_pList ? m_pList->GetRecordCount() : 0;
  // 2,550 records give a step of 25; a list of fewer than 100 gives 0, which goes to IsProgressDue
  // as it is.
  m_nProgressStep = m_nRecordCount / 100;
  m_window.Create(m_pView, m_Layout, "Creating Match Code", m_nRecordCount, "");
  return true;
}

void MatchCodeBuilder::Report(const RecordProgress& progress) {
  m_window.Show(progress);
  if (m_progress) m_progress(progress);
}

void MatchCodeBuilder::Post(UINT message) {
  // Posted rather than sent, so that the running step returns first and the view handles other
  // messages between batches. Without a window nothing is posted.
  if (HWND view = AfxSafeHwnd(m_pView)) PostMessageA(view, message, 0, 0);
}

void MatchCodeBuilder::Fail(const char* message) {
  m_bFailed = true;
  // An empty message leaves an earlier text in place.
  if (*message) lstrcpynA(m_szMessage, message, int(sizeof m_szMessage));
  CloseFiles();
}

// Closes what is open and removes the unfinished sorted file; the unsorted file stays under the
// work-file path, which the wizard deletes after a failure.
void MatchCodeBuilder::CloseFiles() {
  m_pWorkFile.reset();
  m_pSorter.reset();
  if (m_pSortedFile) {
    m_pSortedFile.reset();
    DeleteFileA(m_sortedTempPath.c_str());
  }
}

void MatchCodeBuilder::Advance(const char* status) {
  ++m_nIndex;
  // The index has already moved on, so the report carries the zero-based number of the record just
  // done and the count done so far.
  if (IsProgressDue(m_nIndex, m_nProgressStep)) Report(RecordProgress{m_nRecordCount, m_nIndex - 1, m_nIndex, status});
}

bool MatchCodeBuilder::OpenKeyFile() {
  m_nIndex = m_nKeysWritten = m_nUnreadable = m_nLetterZipCount = 0;
  m_bFailed = false;
  std::string path = keyfile::PathBeside(m_pList ? m_pList->GetFileName() : nullptr, keyfile::kUnsortedExtension);
  // A longer path would be cut silently by the copy below and name another file; 259 characters is
  // the most that fits.
  if (path.size() >= sizeof m_szWorkFile) return false;
  lstrcpynA(m_szWorkFile, path.c_str(), int(sizeof m_szWorkFile));
  DeleteFileA(m_szWorkFile);
  // Held open, and shared for reading only, until the index is written: a second build on this
  // list cannot write this build's keys over.
  try {
    m_pWorkFile = std::make_unique<cFile>(m_szWorkFile, CREATE_ALWAYS, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ);
  } catch (const cException&) {
    return false;
  }
  return true;
}

void MatchCodeBuilder::AddRecordKey() {
  if (!m_pList->ReadRecord(m_nIndex)) {
    // The index still advances past this record, so later stages count by m_nKeysWritten: 1,000
    // records with 3 unreadable ones give 997 keys.
    ++m_nUnreadable;
    return;
  }
  char zip[kValueSize] = {};
  m_pList->GetMappedField(servicefield::kZip, zip);
  textkit::TrimSpaces(zip);
  // A ZIP such as K1A 0B6 is counted and scores 0; any other, an empty one included, scores 7. The
  // cast matters because isalpha is undefined for negative char values.
  bool letterZip = isalpha(static_cast<unsigned char>(zip[0])) != 0;
  if (letterZip) ++m_nLetterZipCount;
  if (m_bWritesMailScore) m_pList->PutMappedField(servicefield::kMailScore, letterZip ? "0" : "7");

  char key[kValueSize];
  lstrcpynA(key, m_pKeyMaker->MakeKey(m_pJob ? m_pJob->m_nServiceId : 0), int(sizeof key));
  MatchKeyMaker::BlanksToZeros(key);
  // The zero-based record number travels with the key and leads from an index entry back to the
  // list record.
  UnsortedKeyRecord record = UnsortedKeyRecord::Make(key, m_nIndex);
  if (!m_pWorkFile->Write(&record, sizeof record) || m_pWorkFile->GetTransferCount() != sizeof record) {
    Fail();
    return;
  }
  ++m_nKeysWritten;
}

bool MatchCodeBuilder::AddRecordKeys() {
  if (m_bFailed || !m_pWorkFile) return false;
  if (m_nIndex >= m_nRecordCount) return false;
  // 45 records take batches of 20, 20 and 5, each returning true with a message posted; the fourth
  // call finds nothing left and returns false.
  for (int32_t n = 0; n < kStepRecords && m_nIndex < m_nRecordCount; ++n) {
    AddRecordKey();
    if (m_bFailed) return false;
    Advance(kStatusTexts[0]);
  }
  Post(kKeyStepMessage);
  return true;
}

bool MatchCodeBuilder::BeginUnsorted() {
  if (m_bFailed) return false;
  m_nIndex = 0;
  m_nOffset = 0;
  Report(RecordProgress{m_nRecordCount, 0, 0, kStatusTexts[1]});
  // The keys are read back through the handle they were written with: another build on this
  // list may have taken the file's name afresh meanwhile.
  if (!m_pWorkFile || !m_pWorkFile->Seek(ULONGLONG(0))) {
    Fail();
    return false;
  }
  try {
    m_pSorter = std::make_unique<cQuillonSort>(DWORD(sizeof(UnsortedKeyRecord)), DWORD(sizeof(int64_t)));
  } catch (const cException&) {
    Fail();
    return false;
  }
  return true;
}

bool MatchCodeBuilder::SortKeys() {
  if (m_bFailed || !m_pSorter) return false;
  try {
    if (m_nIndex >= m_nKeysWritten) {
      // Sorting waits for the call after the last batch, once every key has been added. With no
      // keys at all that is the first call.
      m_pSorter->Sort();
      return false;
    }
    for (int32_t n = 0; n < kStepRecords && m_nIndex < m_nKeysWritten; ++n) {
      UnsortedKeyRecord record;
      if (!m_pWorkFile->Read(&record, sizeof record) || m_pWorkFile->GetTransferCount() != sizeof record) {
        Fail();
        return false;
      }
      uint8_t offset[8];
      // The offset is stored lowest byte first whatever the machine's byte order, and
      // WriteSortedEntry puts it together the same way: 300 becomes 2C 01 and six zero bytes.
      for (int b = 0; b < 8; ++b) offset[b] = uint8_t(uint64_t(m_nOffset) >> (8 * b));
      m_pSorter->Add(&record, offset);
      m_nOffset += int64_t(sizeof record);
      Advance(kStatusTexts[1]);
    }
  } catch (const cException&) {
    Fail();
    return false;
  }
  Post(kSortStepMessage);
  return true;
}

bool MatchCodeBuilder::BeginSorted() {
  if (m_bFailed || !m_pSorter) return false;
  m_nIndex = 0;
  Report(RecordProgress{m_nRecordCount, 0, 0, kStatusTexts[2]});
  const char* listPath = m_pList ? m_pList->GetFileName() : nullptr;
  if (!m_pWorkFile) {
    Fail(kCannotOpenSorted);
    return false;
  }
  // The sorted file is written under a name of this process's own and replaces an earlier
  // index only when whole; those of builds that were killed are removed first.
  static unsigned builds = 0;
  m_sortedPath = keyfile::PathBeside(listPath, keyfile::kSortedExtension);
  // The process number keeps builds of different processes apart, and the counter those within one
  // process.
  m_sortedTempPath = m_sortedPath + kSortedTempInfix + std::to_string(getpid()) + "." + std::to_string(builds++);
  const std::string sortedHostPath = win32::hostPathForNewName(m_sortedPath.c_str());
  if (!sortedHostPath.empty()) win32::removeTemporaryLeftovers(sortedHostPath, kSortedTempInfix);
  // "x": never through a file or link that is already there.
  m_pSortedFile.reset(fopen(win32::hostPathForNewName(m_sortedTempPath.c_str()).c_str(), "wbx"));
  // The length is tested here because the final step copies this path into m_szWorkFile.
  if (!m_pSortedFile || m_sortedPath.size() >= sizeof m_szWorkFile) {
    Fail(kCannotOpenSorted);
    return false;
  }
  return true;
}

bool MatchCodeBuilder::WriteSortedEntry() {
  uint8_t offset[8] = {};
  // The caller asks for exactly as many entries as keys were written, so running out early counts
  // as a failure.
  if (!m_pSorter->GetNext(nullptr, offset)) return false;
  uint64_t position = 0;
  for (int b = 0; b < 8; ++b) position |= uint64_t(offset[b]) << (8 * b);
  UnsortedKeyRecord record;
  if (!m_pWorkFile->Seek(ULONGLONG(position)) || !m_pWorkFile->Read(&record, sizeof record) ||
      m_pWorkFile->GetTransferCount() != sizeof record)
    return false;
  SortedKeyEntry entry = SortedKeyEntry::Make(record);
  return fwrite(&entry, sizeof entry, 1, m_pSortedFile.get()) == 1;
}

bool MatchCodeBuilder::WriteSortedKeys() {
  // Clearing the flag hides no earlier failure: Fail has released the sorter, so the test below
  // fails again. A further call after completion ends there too.
  m_bFailed = false;
  if (!m_pSortedFile || !m_pSorter) {
    Fail();
    return false;
  }
  if (m_nIndex >= m_nKeysWritten) {
    m_pWorkFile.reset();
    m_pSorter.reset();
    bool written = fflush(m_pSortedFile.get()) == 0 && !ferror(m_pSortedFile.get());
    // The file is released from its pointer so that the result of fclose can be seen, since
    // buffered data may fail to reach the disk only then. With fclose on the left it runs even
    // after a failed flush.
    written = fclose(m_pSortedFile.release()) == 0 && written;
    if (!written || !MoveFileExA(m_sortedTempPath.c_str(), m_sortedPath.c_str(), MOVEFILE_REPLACE_EXISTING)) {
      DeleteFileA(m_sortedTempPath.c_str());
      // The flag is set directly because CloseFiles would no longer find an open sorted file to
      // remove.
      m_bFailed = true;
      return false;
    }
    DeleteFileA(m_szWorkFile);
    // From here on GetWorkFilePath names the finished index instead of the unsorted file.
    lstrcpynA(m_szWorkFile, m_sortedPath.c_str(), int(sizeof m_szWorkFile));
    return false;
  }
  try {
    for (int32_t n = 0; n < kStepRecords && m_nIndex < m_nKeysWritten; ++n) {
      if (!WriteSortedEntry()) {
        Fail();
        return false;
      }
      Advance(kStatusTexts[2]);
    }
  } catch (const cException&) {
    Fail();
    return false;
  }
  Post(kWriteStepMessage);
  return true;
}

void MatchCodeBuilder::DestroyWindow() { m_window.Destroy(); }
