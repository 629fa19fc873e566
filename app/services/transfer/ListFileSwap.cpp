/*
 * Keeps, replaces and restores a file by whole-name steps; a restore goes through a second name of
 * the backup, because the replace step uses up the file it renames.
 */
#include "ListFileSwap.h"

#include <unistd.h>

#include "windows.h"
#include "winpath.h"

namespace listswap {

bool KeepAs(const std::string& from, const std::string& to) {
  const std::string source = win32::hostPath(from.c_str());
  const std::string target = win32::hostPathForNewName(to.c_str());
  if (source.empty() || target.empty()) return false;
  if (::link(source.c_str(), target.c_str()) == 0) return true;
  // Other link errors fall through to the copy, whose TRUE flag refuses an existing target too.
  if (errno == EEXIST) return false;
  return CopyFileA(from.c_str(), to.c_str(), TRUE) != FALSE;
}

bool ReplaceFile(const std::string& from, const std::string& to) {
  return MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING) != FALSE;
}

bool RestoreFromBackup(const std::string& backup, const std::string& target, const ReplaceStep& replace) {
  const std::string temporary = target + ".restore";
  // A leftover from an interrupted restore would make KeepAs return false.
  DeleteFileA(temporary.c_str());
  if (!KeepAs(backup, temporary)) return false;
  if (replace(temporary, target)) return true;
  DeleteFileA(temporary.c_str());
  return false;
}

}  // namespace listswap
