// Whole-file reads and atomic replacement, for the layer's files that must never be seen
// half-written or empty (the registry stores, INI files, saved XML documents).
#pragma once

#include <string>

namespace win32 {

// The whole file; false, with errno set, when it cannot be opened or read.
bool readWholeFile(const std::string& path, std::string& text);

// Writes `text` to a temporary file in the same folder (the old file's permissions, or those of
// a newly created file), flushes it to disk, renames it over `path` and flushes the folder, so
// that the rename survives a crash too. False, with errno set, on failure; the old file is then
// untouched and no temporary file is left.
bool replaceFileAtomically(const std::string& path, const std::string& text);

}  // namespace win32
