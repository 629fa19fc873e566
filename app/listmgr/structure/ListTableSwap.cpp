/*
 * Swaps a finished copy of a list table into the list's place by renaming files, and reverses the
 * renames when one fails. ReserveCopyPath claims a name for the copy and notes it in the journal;
 * once the copy is filled, Run removes the old backups, gives the journal the plan of renames and
 * carries it out step by step. Finished renames are kept in m_moves, which Undo works back
 * through, while RemoveCopy deletes a copy that is not wanted and ends the journal.
 */
#include "ListTableSwap.h"

#include <cctype>
#include <cstring>
#include <vector>

#include <sys/stat.h>

#include "ListSwapJournal.h"
#include "UtilityObject.h"
#include "windows.h"
#include "winpath.h"

namespace {

constexpr const char kRunName[] = "restructure";

// Where the file name's extension begins (its last '.'), or the end.
size_t ExtensionStart(const std::string& path) {
  const size_t name = path.find_last_of("/\\");
  const size_t dot = path.find_last_of('.');
  // A dot in a folder name starts no extension: in "C:\A.B\LIST" the last dot lies before the last
  // separator, so the end of the path is returned.
  if (dot == std::string::npos || (name != std::string::npos && dot < name)) return path.size();
  return dot;
}

std::string StemOf(const std::string& path) { return path.substr(0, ExtensionStart(path)); }

bool Exists(const std::string& path) { return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// Anything under the name, a link to nowhere too: a table or memo file created through such a
// link would be written where the link points.
bool NameTaken(const std::string& path) {
  struct stat info {};
  const std::string host = win32::hostPath(path.c_str());
  return !host.empty() && ::lstat(host.c_str(), &info) == 0;
}

bool IsReadOnly(const std::string& path) {
  const DWORD attributes = ::GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

std::string WithExtensionUpper(const std::string& path, const char* extension) {
  std::vector<char> buffer(path.size() + std::strlen(extension) + 1);
  std::memcpy(buffer.data(), path.c_str(), path.size() + 1);
  UtilityObject::ReplaceExtensionUpper(buffer.data(), extension);
  return buffer.data();
}

// The memo name the table library gives a table: the stem, then the memo file's kind in the
// case of the table's extension.
std::string LibraryMemoName(const std::string& tablePath, bool foxPro) {
  const size_t start = ExtensionStart(tablePath);
  // Only the first letter after the dot sets the case: "A.Dbf" gives "A.DBT", and a name without
  // an extension gets lower case.
  const bool upper = start + 1 < tablePath.size() && std::isupper(static_cast<unsigned char>(tablePath[start + 1]));
  return tablePath.substr(0, start) + (foxPro ? (upper ? ".FPT" : ".fpt") : (upper ? ".DBT" : ".dbt"));
}

bool IsFoxProMemo(const std::string& memoPath) {
  const size_t start = ExtensionStart(memoPath);
  return _stricmp(memoPath.c_str() + start, ".FPT") == 0;
}

// Reads the thread's last error, so it has to be called before another system call replaces it.
std::string SystemText() {
  switch (const DWORD code = ::GetLastError()) {
    case ERROR_ACCESS_DENIED: return "access denied";
    case ERROR_ALREADY_EXISTS:
    case ERROR_FILE_EXISTS: return "something of that name is in the way";
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: return "not found";
    case ERROR_SHARING_VIOLATION: return "in use";
    default: return "system error " + std::to_string(code);
  }
}

}  // namespace

ListTableSwap::ListTableSwap(std::string listPath, std::string copyPath)
    : m_listPath(std::move(listPath)), m_copyPath(std::move(copyPath)) {}

std::string ListTableSwap::BackupPathOf(const std::string& listPath) { return WithExtensionUpper(listPath, ".bak"); }

std::string ListTableSwap::MemoBackupPathOf(const std::string& listPath) { return WithExtensionUpper(listPath, ".tbk"); }

std::string ListTableSwap::ExistingMemoOf(const std::string& tablePath) {
  for (bool foxPro : {false, true}) {
    std::string memo = LibraryMemoName(tablePath, foxPro);
    if (Exists(memo)) return memo;
  }
  return std::string();
}

bool ListTableSwap::IsNamedAsItsBackup(const std::string& listPath) {
  return _stricmp(BackupPathOf(listPath).c_str(), listPath.c_str()) == 0 ||
         _stricmp(MemoBackupPathOf(listPath).c_str(), listPath.c_str()) == 0;
}

std::string ListTableSwap::ReadOnlyFileOf(const std::string& listPath) {
  if (IsReadOnly(listPath)) return listPath;
  const std::string memo = ExistingMemoOf(listPath);
  return !memo.empty() && IsReadOnly(memo) ? memo : std::string();
}

bool ListTableSwap::ReserveCopyPath(const std::string& listPath, std::string& copyPath) {
  const std::string stem = StemOf(listPath);
  // For "LIST.DBF" the first candidate is "LIST~1.TMP", with "LIST~1.DBT" and "LIST~1.FPT" as its
  // memo names; after 999 failed candidates the search gives up.
  for (int n = 1; n < 1000; ++n) {
    std::string candidate = stem + "~" + std::to_string(n) + ".TMP";
    if (NameTaken(candidate) || NameTaken(LibraryMemoName(candidate, false)) ||
        NameTaken(LibraryMemoName(candidate, true)))
      continue;
    // CREATE_NEW fails if the file has appeared since the check above, so two runs can't reserve
    // the same name. The loop then tries the next number, while any other error ends the search.
    HANDLE file = ::CreateFileA(candidate.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
      if (::GetLastError() == ERROR_FILE_EXISTS || ::GetLastError() == ERROR_ALREADY_EXISTS) continue;
      return false;
    }
    ::CloseHandle(file);
    std::string unnoted;
    // When the journal can't take the note, the empty file is deleted again and copyPath stays
    // unchanged, so a reservation that was not noted is never handed out.
    if (!ListSwapJournal::NoteNewFiles(listPath, kRunName,
                                       {candidate, LibraryMemoName(candidate, false), LibraryMemoName(candidate, true)},
                                       unnoted)) {
      ::DeleteFileA(candidate.c_str());
      return false;
    }
    copyPath = candidate;
    return true;
  }
  return false;
}

void ListTableSwap::RemoveCopy(const std::string& listPath, const std::string& copyPath) {
  if (copyPath.empty()) return;
  // The memo's name is worked out from the copy's path alone; the journal is ended only after both
  // deletions were tried.
  const std::string memo = ExistingMemoOf(copyPath);
  if (!memo.empty()) ::DeleteFileA(memo.c_str());
  ::DeleteFileA(copyPath.c_str());
  ListSwapJournal::End(listPath);
}

bool ListTableSwap::Move(const std::string& from, const std::string& to, std::string& error) {
  if (::MoveFileA(from.c_str(), to.c_str())) {
    // Recorded only once the rename has succeeded, so Undo never tries to move back a file that
    // did not move.
    m_moves.emplace_back(from, to);
    return true;
  }
  error = "\"" + from + "\" could not be renamed to \"" + to + "\" (" + SystemText() + ")";
  return false;
}

bool ListTableSwap::RemoveOld(const std::string& path, std::string& error) {
  if (!Exists(path) || ::DeleteFileA(path.c_str())) return true;
  error = "the old backup \"" + path + "\" could not be removed (" + SystemText() + ")";
  return false;
}

bool ListTableSwap::Run(std::string& error) {
  const std::string backup = BackupPathOf(m_listPath);
  const std::string memoBackup = MemoBackupPathOf(m_listPath);
  // Both memo files are looked up before the renames, since afterwards the same names belong to
  // other files.
  const std::string listMemo = ExistingMemoOf(m_listPath);
  const std::string copyMemo = ExistingMemoOf(m_copyPath);
  // MoveFileA does not replace an existing file, so the old backups must be gone before the list
  // and its memo can take those names.
  if (!RemoveOld(backup, error) || !RemoveOld(memoBackup, error)) return false;
  ListSwapPlan plan;
  plan.run = kRunName;
  // The order of the steps matters: the list and its memo leave their names before the copy and
  // its memo take them.
  plan.steps.push_back({ListSwapStep::Kind::Move, m_listPath, backup, ""});
  if (!listMemo.empty()) plan.steps.push_back({ListSwapStep::Kind::Move, listMemo, memoBackup, ""});
  plan.steps.push_back({ListSwapStep::Kind::Move, m_copyPath, m_listPath, ""});
  plan.newFiles.push_back(m_copyPath);
  if (!copyMemo.empty()) {
    // The memo keeps the copy's kind but takes the case of the list's extension: for the list
    // "list.dbf", "list~1.FPT" becomes "list.fpt".
    plan.steps.push_back(
        {ListSwapStep::Kind::Move, copyMemo, LibraryMemoName(m_listPath, IsFoxProMemo(copyMemo)), ""});
    plan.newFiles.push_back(copyMemo);
  }
  if (!ListSwapJournal::Begin(m_listPath, plan, error)) return false;
  for (size_t step = 0; step < plan.steps.size(); ++step) {
    ListSwapJournal::Reached(plan.run, step);
    if (Move(plan.steps[step].from, plan.steps[step].to, error)) continue;
    std::string undoError;
    if (!Undo(undoError)) {
      error += "; " + undoError;  // the journal stays, for the next open to set right
      return false;
    }
    ListSwapJournal::Rewind(m_listPath, plan);
    return false;
  }
  ListSwapJournal::Reached(plan.run, plan.steps.size());
  ListSwapJournal::End(m_listPath);
  return true;
}

bool ListTableSwap::Undo(std::string& error) {
  bool whole = true;
  // Last rename first: the copy has to give up the list's name before the list can return to it. A
  // failure does not stop the loop, so the remaining files are still tried, and the error keeps
  // the first reason.
  while (!m_moves.empty()) {
    const auto [from, to] = m_moves.back();
    m_moves.pop_back();
    if (!::MoveFileA(to.c_str(), from.c_str())) {
      if (whole) error = "\"" + to + "\" could not be put back as \"" + from + "\" (" + SystemText() + ")";
      whole = false;
    }
  }
  return whole;
}
