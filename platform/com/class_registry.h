// Reading and writing the texts under HKEY_CLASSES_ROOT that COM resolves classes, ProgIDs
// and type libraries through. Narrow texts are Windows-1252, as the registry keeps them.
#pragma once

#include <optional>
#include <string>

#include "win32_types.h"

namespace com {

// The text value `valueName` ("" for the default value) of HKEY_CLASSES_ROOT\<keyPath>;
// nothing when the key or value is missing or is no text.
std::optional<std::string> readClassesText(const std::string& keyPath, const std::string& valueName = "");
// Creates HKEY_CLASSES_ROOT\<keyPath> as needed and sets the text value; a Win32 error code.
LONG writeClassesText(const std::string& keyPath, const std::string& valueName, const std::string& text);
// Deletes HKEY_CLASSES_ROOT\<keyPath> with everything below it; a missing key is no error.
LONG deleteClassesTree(const std::string& keyPath);

}  // namespace com
