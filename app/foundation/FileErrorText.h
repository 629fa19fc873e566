// What a failed file operation means to the user and what to do about it, from its Windows error
// code (GetLastError, or the low word of a structured-storage result): "The folder /srv is
// read-only, or you may not change it: ..." The caller keeps its own technical text beside
// it for support; a code without a plain meaning here gives an empty text.
#pragma once

#include <string>

#include "win32_types.h"

// `folder` names the folder the operation wrote into, for the codes that speak of it.
std::string FileErrorText(DWORD error, const std::string& folder);
// The same for a structured-storage result (0x8003xxxx) on a list's settings file, which only a
// program that has the list open holds; empty for any other result.
std::string StorageErrorText(long result, const std::string& folder);
