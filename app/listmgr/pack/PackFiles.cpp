/*
 * Names the files of a pack and exchanges a list with its packed copy by renames that can be
 * undone. The constructor fixes the names; NoteCopy is meant to run before the copy is written,
 * and then either RemoveCopy drops the copy or Replace puts it in the list's place. Replace first
 * builds the whole plan, records it in the journal and only then renames, walking back through the
 * finished steps if one fails. The object holds only paths, and the state of a swap lives on disk.
 */
#include "PackFiles.h"

#include <strings.h>
#include <sys/stat.h>

#include <vector>

#include "ListSwapJournal.h"
#include "fileapi.h"
#include "winpath.h"

namespace {

constexpr const char kRunName[] = "pack";

// lstat does not follow links, so a link whose target is gone still counts as a file that occupies
// the name.
bool fileExists(const std::string& path) {
  struct stat info {};
  std::string host = win32::hostPath(path.c_str());
  return !host.empty() && lstat(host.c_str(), &info) == 0;
}

// The path without its extension (the part from the last '.' of the file name).
std::string stemOf(const std::string& path) {
  // A dot in a directory name is no extension: "lists.old/names" comes back whole, while
  // "lists.old/names.dbf" loses ".dbf".
  size_t slash = path.find_last_of("/\\");
  size_t dot = path.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path;
  return path.substr(0, dot);
}

// The first letter after the dot decides, so "NAMES.DBF" gets ".BAK" and "names.dbf" gets ".bak".
// A path without an extension counts as lower case.
bool upperCaseExtension(const std::string& path) {
  std::string extension = path.substr(stemOf(path).size());
  return extension.size() > 1 && extension[1] >= 'A' && extension[1] <= 'Z';
}

// A file that is not there counts as removed; false means only that a deletion failed.
bool removeIfThere(const std::string& path) { return !fileExists(path) || DeleteFileA(path.c_str()); }

bool systemMove(const std::string& from, const std::string& to) { return MoveFileA(from.c_str(), to.c_str()) != FALSE; }

}  // namespace

PackFiles::PackFiles(const std::string& listPath) : m_strList(listPath), m_strStem(stemOf(listPath)) {
  const bool upper = upperCaseExtension(listPath);
  m_strBackup = m_strStem + (upper ? ".BAK" : ".bak");
  m_strBackupMemo = m_strStem + (upper ? ".TBK" : ".tbk");
  // A copy left by a pack that never ended is not ours to remove: the next free name is used.
  for (int n = 1;; ++n) {
    // For "names.dbf" the tries are "names.PACK.TMP", "names.PACK2.TMP" and so on. A leftover memo
    // file blocks a name as well, since the new copy's memo would fall on it.
    std::string stem = m_strStem + ".PACK" + (n > 1 ? std::to_string(n) : std::string());
    m_strCopy = stem + ".TMP";
    if (!fileExists(m_strCopy) && ExistingMemoOf(m_strCopy).empty()) break;
  }
}

std::string PackFiles::ExistingMemoOf(const std::string& tablePath) {
  const std::string stem = stemOf(tablePath);
  for (const char* extension : {".DBT", ".FPT"}) {
    std::string memo = stem + extension;
    // The host path carries the name as it is on disk, which is why Replace looks for both "FPT"
    // and "fpt" at its end. A .DBT is preferred when both kinds exist.
    if (fileExists(memo)) return win32::hostPath(memo.c_str());
  }
  return "";
}

bool PackFiles::ListIsNamedAsBackup() const {
  return strcasecmp(m_strList.c_str(), m_strBackup.c_str()) == 0 || strcasecmp(m_strList.c_str(), m_strBackupMemo.c_str()) == 0;
}

bool PackFiles::NoteCopy(std::string& error) const {
  const std::string copyStem = stemOf(m_strCopy);
  // Both memo names are noted because the copy does not exist yet, so there is no file to tell
  // which kind it will have.
  return ListSwapJournal::NoteNewFiles(m_strList, kRunName, {m_strCopy, copyStem + ".DBT", copyStem + ".FPT"}, error);
}

void PackFiles::RemoveCopy() const {
  std::string memo = ExistingMemoOf(m_strCopy);
  if (!memo.empty()) DeleteFileA(memo.c_str());
  removeIfThere(m_strCopy);
  // The journal ends last: if the program dies between the deletions, it still names what is left.
  ListSwapJournal::End(m_strList);
}

bool PackFiles::Replace(std::string& error, bool& restored, const Move& move) const {
  restored = true;
  const Move& rename = move ? move : Move(systemMove);
  // The old backups must go first, because a rename needs a free target. A failure up to the start
  // of the journal leaves the list's own files untouched, so `restored` stays true.
  if (!removeIfThere(m_strBackupMemo) || !removeIfThere(m_strBackup)) {
    error = "The old backup " + m_strBackup + " could not be removed.";
    return false;
  }
  const std::string listMemo = ExistingMemoOf(m_strList);
  const std::string copyMemo = ExistingMemoOf(m_strCopy);
  std::string newMemo = listMemo;
  // The copy's memo normally takes the name of the list's memo. If the list had none, the name is
  // built from the list's stem, the copy's memo kind and the case of the list's extension:
  // "names.dbf" with a copy memo ending in "FPT" gives "names.fpt".
  if (newMemo.empty() && !copyMemo.empty()) {
    const bool upper = upperCaseExtension(m_strList);
    const bool foxPro = copyMemo.size() >= 3 && (copyMemo.compare(copyMemo.size() - 3, 3, "FPT") == 0 ||
                                                 copyMemo.compare(copyMemo.size() - 3, 3, "fpt") == 0);
    newMemo = m_strStem + (foxPro ? (upper ? ".FPT" : ".fpt") : (upper ? ".DBT" : ".dbt"));
  }
  ListSwapPlan plan;
  plan.run = kRunName;
  std::vector<ListSwapStep>& steps = plan.steps;
  // The order matters: the list and its memo move to the backup names first, which frees their
  // names for the copy and its memo. With memo files on both sides that makes four steps, without
  // any it makes two.
  steps.push_back({ListSwapStep::Kind::Move, m_strList, m_strBackup, ""});
  if (!listMemo.empty()) steps.push_back({ListSwapStep::Kind::Move, listMemo, m_strBackupMemo, ""});
  steps.push_back({ListSwapStep::Kind::Move, m_strCopy, m_strList, ""});
  plan.newFiles.push_back(m_strCopy);
  if (!copyMemo.empty()) {
    steps.push_back({ListSwapStep::Kind::Move, copyMemo, newMemo, ""});
    plan.newFiles.push_back(copyMemo);
  }
  std::string unwritten;
  if (!ListSwapJournal::Begin(m_strList, plan, unwritten)) {
    error = "The pack could not begin to replace the list: " + unwritten + ".";
    return false;
  }
  for (size_t done = 0; done < steps.size(); ++done) {
    // `done` is the number of renames finished so far; the call after the loop passes the full
    // count.
    ListSwapJournal::Reached(plan.run, done);
    if (rename(steps[done].from, steps[done].to)) continue;
    error = "The file " + steps[done].from + " could not be renamed to " + steps[done].to + ".";
    // Back the way it came: the list returns to its name before anything else is tried.
    for (size_t k = done; k-- > 0;) {
      if (rename(steps[k].to, steps[k].from)) continue;
      restored = false;
      error += "\nThe file " + steps[k].to + " could not be renamed back to " + steps[k].from + ".";
    }
    // Undone: the copy goes next. Not undone: the journal stays for the next open to set right.
    if (restored) ListSwapJournal::Rewind(m_strList, plan);
    return false;
  }
  ListSwapJournal::Reached(plan.run, steps.size());
  ListSwapJournal::End(m_strList);
  return true;
}
