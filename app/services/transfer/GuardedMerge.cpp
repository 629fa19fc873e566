#include "GuardedMerge.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <utility>

#include "FieldList.h"
#include "FileObject.h"
#include "ListSwapJournal.h"
#include "PathFunctions.h"
#include "SameFile.h"
#include "ServiceFieldNames.h"
#include "windows.h"
#include "winpath.h"
#include "xBaseObject.h"

namespace {

constexpr const char kRunName[] = "update";
// The copy's stem: the list's own, marked, so that the table library names the copy's memo
// file after it (never the list's memo file) and the list's next open finds it journalled.
constexpr const char kCopyMark[] = "~UPD";
constexpr const char kKeeperMark[] = "~UPK";
const char* const kMemoExtensions[] = {".DBT", ".FPT", ".dbt", ".fpt"};
constexpr const char kListAsItWas[] = " The list is as it was; no result is stored.";

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

std::string FolderOf(const std::string& path) {
  const size_t separator = path.find_last_of("\\/");
  return separator == std::string::npos ? std::string(".") : path.substr(0, separator + 1);
}

std::string NameOf(const std::string& path) { return path.substr(path.find_last_of("\\/") + 1); }

int64_t SizeOf(const std::string& path) {
  struct stat entry = {};
  const std::string host = win32::hostPath(path.c_str());
  return !host.empty() && stat(host.c_str(), &entry) == 0 ? int64_t(entry.st_size) : -1;
}

bool SyncFile(const std::string& path) {
  const std::string host = win32::hostPath(path.c_str());
  const int fd = host.empty() ? -1 : ::open(host.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  return synced;
}

}  // namespace

GuardedMerge::GuardedMerge(FileObject* list) : m_pList(list) {}

GuardedMerge::~GuardedMerge() {
  if (m_state == State::Running) Abandon("");
}

bool GuardedMerge::Begin(const std::vector<int32_t>& resultFieldIds) {
  m_message.clear();
  if (m_state != State::Idle) {
    m_message = "The update has already run on this list.";
    return false;
  }
  if (!m_pList || !m_pList->IsFileOpen() || !m_pList->GetFileName()) {
    m_message = "No list is open to update.";
    return false;
  }
  m_listPath = m_pList->GetFileName();
  m_tablePath = FinalPathOf(m_listPath);
  m_map = m_pList->GetFieldList();
  m_nRecordCount = m_pList->GetRecordCount();
  if (!CheckWritable() || !CheckMapped(resultFieldIds) || !CheckRoom()) return false;
  if (!MakeCopy()) return false;
  m_state = State::Running;
  return true;
}

// A workbook or an Access table is read through its driver and never rewritten here; a file
// marked read-only is left as its owner marked it.
bool GuardedMerge::CheckWritable() {
  if (m_pList->IsReadOnly() || m_pList->GetFileClass() == FileObject::kOdbcClass ||
      m_pList->GetFileClass() == FileObject::kAdoClass) {
    m_message = "The update cannot be applied to " + NameOf(m_listPath) +
                ": an Excel workbook or an Access table is read here, not written. Convert the list to a dBase "
                "file, then apply the update.";
    return false;
  }
  m_memoPath.clear();
  if (dynamic_cast<xBaseObject*>(m_pList->GetFormat())) {
    bool withMemo = false;
    for (int16_t k = 0; k < m_pList->GetFieldCount(); ++k) withMemo = withMemo || m_pList->GetFieldType(k) == 'M';
    std::string stem, extension;
    SplitExtension(m_tablePath, stem, extension);
    if (withMemo)
      for (const char* memo : kMemoExtensions)
        if (m_memoPath.empty() && Exists(stem + memo)) m_memoPath = FinalPathOf(stem + memo);
  }
  for (const std::string& path : {m_tablePath, m_memoPath}) {
    if (path.empty()) continue;
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) == 0) continue;
    m_message = "The update cannot be applied: " + NameOf(path) +
                " is read-only. Allow changes to the file, then apply the update.";
    return false;
  }
  return true;
}

bool GuardedMerge::CheckMapped(const std::vector<int32_t>& resultFieldIds) {
  std::string missing;
  for (int32_t id : resultFieldIds) {
    if (m_pList->IsFieldMapped(id)) continue;
    const char* name = ServiceFieldNames::GetFieldName(id);
    missing += std::string(missing.empty() ? "" : ", ") + (name && *name ? name : std::to_string(id));
  }
  if (missing.empty()) return true;
  m_message = "The list has no field for the update's results (" + missing +
              "): map them on the list's fields, then apply the update.";
  return false;
}

// The copy is as large as the list's files; the merge writes its results into it in place.
bool GuardedMerge::CheckRoom() {
  int64_t needed = SizeOf(m_tablePath);
  if (!m_memoPath.empty()) needed += std::max<int64_t>(SizeOf(m_memoPath), 0);
  ULARGE_INTEGER available = {}, total = {}, free = {};
  if (needed < 0 || !GetDiskFreeSpaceExA(FolderOf(m_tablePath).c_str(), &available, &total, &free)) {
    m_message = "The list's folder cannot be read: " + FolderOf(m_tablePath) + ".";
    return false;
  }
  if (int64_t(available.QuadPart) >= needed) return true;
  char text[300];
  snprintf(text, sizeof text,
           "There is no room beside the list for its working copy: %lld bytes are needed in %s. Free some "
           "space, then apply the update.",
           static_cast<long long>(needed), FolderOf(m_tablePath).c_str());
  m_message = text;
  return false;
}

// The copy beside the file the list leads to, so that the rename stays in one folder. The
// journal names the copy's files before they exist; each is made by an exclusive create that
// follows no link.
bool GuardedMerge::MakeCopy() {
  std::string stem, extension;
  SplitExtension(m_tablePath, stem, extension);
  m_copyPath = stem + kCopyMark + extension;
  m_keeperPath = stem + kKeeperMark + extension;
  m_copyMemoPath.clear();
  m_keeperMemoPath.clear();
  if (!m_memoPath.empty()) {
    std::string memoStem, memoExtension;
    SplitExtension(m_memoPath, memoStem, memoExtension);
    m_copyMemoPath = stem + kCopyMark + memoExtension;
    m_keeperMemoPath = stem + kKeeperMark + memoExtension;
  }
  std::vector<std::string> names{m_copyPath};
  if (!m_copyMemoPath.empty()) names.push_back(m_copyMemoPath);
  // A dead run's journal is ended first (its copy removed); a running one refuses this run.
  std::string error;
  if (!ListSwapJournal::NoteNewFiles(m_listPath, kRunName, names, error)) {
    m_message = "The update cannot begin: " + error + ".";
    return false;
  }
  m_journalled = true;
  std::string inTheWay;
  for (const std::string& path : {m_copyPath, m_copyMemoPath, m_keeperPath, m_keeperMemoPath}) {
    struct stat entry = {};
    const std::string host = path.empty() ? std::string() : win32::hostPathForNewName(path.c_str());
    if (!host.empty() && lstat(host.c_str(), &entry) == 0) inTheWay += (inTheWay.empty() ? "" : ", ") + NameOf(path);
  }
  if (!inTheWay.empty()) {
    m_message = "In the way of the list's working copy, beside the list: " + inTheWay +
                ". Such a file may belong to another update of this list or be left from one that was stopped: "
                "move or delete it, then apply the update again.";
    // Not this run's files: they stay.
    m_copyPath.clear();
    m_copyMemoPath.clear();
    RemoveCopy();
    return false;
  }
  bool copied = CopyFileBytes(m_tablePath, m_copyPath);
  if (copied && !m_memoPath.empty()) copied = CopyFileBytes(m_memoPath, m_copyMemoPath);
  if (copied) {
    m_copy = std::make_unique<FileObject>();
    copied = m_copy->Open(m_copyPath.c_str()) && m_copy->GetRecordCount() == m_nRecordCount;
    if (copied && m_map) m_copy->SetFieldList(m_map);
  }
  if (copied) return true;
  if (m_message.empty())
    m_message = "The list's working copy could not be made beside the list (is the disk full?)." +
                std::string(kListAsItWas);
  RemoveCopy();
  return false;
}

bool GuardedMerge::CopyFileBytes(const std::string& from, const std::string& to) {
  const std::string source = win32::hostPath(from.c_str());
  const std::string target = win32::hostPathForNewName(to.c_str());
  if (source.empty() || target.empty()) return false;
  const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return false;
  struct stat entry = {};
  fstat(in, &entry);
  const int out = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, entry.st_mode & 0666);
  if (out < 0) {
    if (errno == EEXIST) {
      // Another's file took the name since the check: it is not this run's to remove.
      m_message = "In the way of the list's working copy, beside the list: " + NameOf(to) + ".";
      if (to == m_copyPath) m_copyPath.clear();
      if (to == m_copyMemoPath) m_copyMemoPath.clear();
    }
    ::close(in);
    return false;
  }
  bool whole = true;
  for (off_t left = entry.st_size; left > 0 && whole;) {
    const ssize_t moved = ::copy_file_range(in, nullptr, out, nullptr, size_t(left), 0);
    if (moved > 0) {
      left -= moved;
      continue;
    }
    if (moved < 0 && (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP)) {
      char buffer[1 << 16];
      ssize_t read = 0;
      while (whole && (read = ::read(in, buffer, sizeof buffer)) > 0)
        for (ssize_t done = 0; whole && done < read;) {
          const ssize_t written = ::write(out, buffer + done, size_t(read - done));
          whole = written > 0;
          done += written > 0 ? written : 0;
        }
      whole = whole && read == 0;
      break;
    }
    whole = false;  // a refused write (a full disk, a size limit) or a cut source
  }
  ::close(in);
  if (::close(out) != 0) whole = false;
  return whole;
}

bool GuardedMerge::Apply(int32_t record, const RecordStep& step) {
  if (m_state != State::Running || !m_copy) return false;
  if (record < 0 || record >= m_nRecordCount || !m_copy->ReadRecord(record)) {
    Abandon("Can't read from current list." + std::string(kListAsItWas));
    return false;
  }
  if (step && !step(*m_copy)) {
    Abandon("The update could not be written to the list's working copy (is the disk full?)." +
            std::string(kListAsItWas));
    return false;
  }
  return true;
}

void GuardedMerge::Fail(const std::string& message) {
  if (m_state == State::Running) Abandon(message + kListAsItWas);
}

// The copy as written is read again from the disk: it opens and holds every record.
bool GuardedMerge::CheckCopy() {
  FileObject reread;
  const bool sound = reread.Open(m_copyPath.c_str()) && reread.GetRecordCount() == m_nRecordCount;
  reread.Close();
  return sound && SyncFile(m_copyPath) && (m_copyMemoPath.empty() || SyncFile(m_copyMemoPath));
}

// A table alone goes over the list in one rename. A table with its memo file needs two: the
// journal makes them, with the old pair kept under second names until both are done, so that
// a kill between them is completed at the list's next open (the pair is never mixed).
bool GuardedMerge::SwapIn() {
  if (m_memoPath.empty()) {
    ListSwapJournal::Reached(kRunName, 0);
    if (!m_replace(m_copyPath, m_tablePath)) return false;
    m_copyPath.clear();  // the copy is the list now
    ListSwapJournal::Reached(kRunName, 1);
    ListSwapJournal::End(m_listPath);
    m_journalled = false;
    return true;
  }
  ListSwapPlan plan;
  plan.run = kRunName;
  plan.steps.push_back({ListSwapStep::Kind::Link, m_tablePath, m_keeperPath, ""});
  plan.steps.push_back({ListSwapStep::Kind::Link, m_memoPath, m_keeperMemoPath, ""});
  plan.steps.push_back({ListSwapStep::Kind::Replace, m_copyMemoPath, m_memoPath, m_keeperMemoPath});
  plan.steps.push_back({ListSwapStep::Kind::Replace, m_copyPath, m_tablePath, m_keeperPath});
  plan.newFiles = {m_copyPath, m_copyMemoPath};
  plan.discards = {m_keeperPath, m_keeperMemoPath};
  std::string error;
  if (!ListSwapJournal::Run(m_listPath, plan, error)) {
    DeleteFileA(m_keeperPath.c_str());
    DeleteFileA(m_keeperMemoPath.c_str());
    return false;
  }
  m_copyPath.clear();
  m_copyMemoPath.clear();
  m_journalled = false;  // Run ended the journal
  return true;
}

bool GuardedMerge::Commit() {
  if (m_state != State::Running || !m_copy) return false;
  const bool flushed = m_copy->Close();
  m_copy.reset();
  if (!flushed || !CheckCopy()) {
    Abandon("The list's working copy could not be written whole (is the disk full?)." + std::string(kListAsItWas));
    return false;
  }
  if (!m_pList->Close()) {
    Abandon("The list could not be closed for the update." + std::string(kListAsItWas));
    ReopenList();
    return false;
  }
  if (!SwapIn()) {
    Abandon("The list's working copy could not take the list's place." + std::string(kListAsItWas));
    ReopenList();
    return false;
  }
  ReopenList();
  if (!m_pList->IsFileOpen()) {
    m_state = State::Failed;
    m_message = "The list holds the update but could not be opened again: " + NameOf(m_listPath) +
                ". No result is stored.";
    return false;
  }
  m_state = State::Committed;
  return true;
}

void GuardedMerge::ReopenList() {
  if (m_pList->IsFileOpen() || !m_pList->Open(m_listPath.c_str())) return;
  if (m_map) m_pList->SetFieldList(m_map);
}

void GuardedMerge::RemoveCopy() {
  if (m_copy) {
    m_copy->Close();
    m_copy.reset();
  }
  for (const std::string& path : {m_copyPath, m_copyMemoPath})
    if (!path.empty()) DeleteFileA(path.c_str());
  m_copyPath.clear();
  m_copyMemoPath.clear();
  if (m_journalled) ListSwapJournal::End(m_listPath);
  m_journalled = false;
}

void GuardedMerge::Abandon(const std::string& message) {
  RemoveCopy();
  m_state = State::Failed;
  m_message = message;
}
