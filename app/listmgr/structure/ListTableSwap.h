// Puts a restructured copy of a list table in the list's place without ever losing the list:
// the old backup goes, the list (and its memo file) become the backup "<name>.BAK" (and
// "<name>.TBK"), and the copy (and its memo file) take the list's names. Every rename is
// recorded; when one fails, or the caller cannot open the result, Undo puts every file back
// where it was. Renames never replace an existing file. From the copy's reservation to the last
// rename a ListSwapJournal beside the list names the copy and the renames, so that a run killed
// at any point is ended at the list's next open.
//
// The copy is made under a name of its own ("<name>~<n>.TMP"): the table library names a memo
// file after its table's stem, so a copy called "<name>.TMP" would write "<name>.DBT", which is
// the list's own memo file.
#pragma once

#include <string>
#include <utility>
#include <vector>

class ListTableSwap {
 public:
  ListTableSwap(std::string listPath, std::string copyPath);

  // The backup of a list table and of its memo file: the name's extension replaced.
  static std::string BackupPathOf(const std::string& listPath);
  static std::string MemoBackupPathOf(const std::string& listPath);
  // The memo file that lies beside a table (".DBT" or ".FPT", any case), empty when none.
  static std::string ExistingMemoOf(const std::string& tablePath);
  // True when the list's own name is that of its backup or memo backup (a list opened from a
  // backup): removing the old backup would remove the list.
  static bool IsNamedAsItsBackup(const std::string& listPath);
  // The list table or its memo file when either is read-only (a list the user keeps from
  // changes is not replaced), empty otherwise.
  static std::string ReadOnlyFileOf(const std::string& listPath);
  // Chooses a free name for the copy beside the list, for the table and either memo file, and
  // reserves it by creating the empty table file. False when none could be reserved.
  static bool ReserveCopyPath(const std::string& listPath, std::string& copyPath);
  // Removes a copy of the list: its table and its memo file.
  static void RemoveCopy(const std::string& listPath, const std::string& copyPath);

  // Removes the old backup, then renames; false with the reason when a step failed, after
  // putting back what was moved.
  bool Run(std::string& error);
  // Moves every renamed file back; false when a file could not be put back (the reason then
  // names where it is).
  bool Undo(std::string& error);

 private:
  bool Move(const std::string& from, const std::string& to, std::string& error);
  bool RemoveOld(const std::string& path, std::string& error);

  std::string m_listPath;
  std::string m_copyPath;
  std::vector<std::pair<std::string, std::string>> m_moves;  // done, in order
};
