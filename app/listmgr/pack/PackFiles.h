// The files of a pack beside its list: the packed copy, written under a name of its own so that
// the memo file the table library gives it (named after the table's stem) is never the list's,
// and the backup "<name>.BAK" that keeps the list's memo file as "<name>.TBK".
//
// Replace() puts the copy in the list's place and the list in the backup's, memo files with
// them; a step that fails undoes the steps before it, so the list stays whole under its name.
// The list's ListSwapJournal names the copy from before it is made, and every rename from
// before the first, so that a pack killed at any point is ended at the list's next open.
#pragma once

#include <functional>
#include <string>

class PackFiles {
 public:
  // Renames a file to a name that must not exist yet; the default is the system's move.
  using Move = std::function<bool(const std::string& from, const std::string& to)>;

  explicit PackFiles(const std::string& listPath);

  const std::string& GetListPath() const { return m_strList; }
  const std::string& GetCopyPath() const { return m_strCopy; }
  const std::string& GetBackupPath() const { return m_strBackup; }
  const std::string& GetBackupMemoPath() const { return m_strBackupMemo; }

  // True when the list itself has the backup's or the memo backup's name (a list opened from a
  // backup): Replace() would remove it as the old backup.
  bool ListIsNamedAsBackup() const;
  // Notes the copy's names in the list's journal before the copy is made, so that a pack that
  // dies leaves no copy behind after the list's next open; false, with the reason, when not.
  bool NoteCopy(std::string& error) const;
  // Removes the copy and its memo file, as far as they were made, and the journal.
  void RemoveCopy() const;
  // False, with the reason in `error`, when the list could not be replaced; `restored` then
  // says whether every file is back under its name (an old backup may be gone).
  bool Replace(std::string& error, bool& restored, const Move& move = Move()) const;

  // The memo file beside a table, whatever the case of its name; empty when there is none.
  static std::string ExistingMemoOf(const std::string& tablePath);

 private:
  std::string m_strList;
  std::string m_strStem;  // the list's path without its extension
  std::string m_strCopy;
  std::string m_strBackup;
  std::string m_strBackupMemo;
};
