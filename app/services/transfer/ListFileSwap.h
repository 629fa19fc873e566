// The file steps that put a rewritten list in place of the old one without the list's name
// ever missing: the old file is kept as a backup by a second link (or a copy where the folder
// cannot link), and the new file is renamed over the list in one step. Paths are the program's.
#pragma once

#include <functional>
#include <string>

namespace listswap {

// A second name for the file: a hard link, or a copy of it where linking is refused. False
// when `to` exists or neither can be made (nothing is left at `to`).
bool KeepAs(const std::string& from, const std::string& to);

// Renames `from` over `to` in one step (an existing `to` is replaced).
using ReplaceStep = std::function<bool(const std::string& from, const std::string& to)>;
bool ReplaceFile(const std::string& from, const std::string& to);

// Puts the backup's contents back under `target` in one step; the backup stays.
bool RestoreFromBackup(const std::string& backup, const std::string& target, const ReplaceStep& replace);

}  // namespace listswap
