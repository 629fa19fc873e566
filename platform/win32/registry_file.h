// Whole-file reads and atomic replacement, shared by the registry store and the INI files.
// Both keep small text files that must never be seen half-written.
#pragma once

#include <string>

namespace win32 {

// The whole file; false, with errno set, when it cannot be opened or read.
bool readWholeFile(const std::string& path, std::string& text);

// Writes `text` to a temporary file in the same folder (the old file's permissions, or 0644),
// flushes it to disk and renames it over `path`. False, with errno set, on failure; the old file
// is then untouched and no temporary file is left.
bool replaceFileAtomically(const std::string& path, const std::string& text);

}  // namespace win32
