// The HKEY_CLASSES_ROOT texts COM reads and writes, through the layer's registry calls.
#include "class_registry.h"

#include <vector>

#include "winerror.h"
#include "winreg.h"
#include "text_tools.h"

namespace com {

// Gives no value when the key or value is missing or is not a string type; a stored empty text
// comes back as an empty string instead.
std::optional<std::string> readClassesText(const std::string& keyPath, const std::string& valueName) {
  HKEY key;
  if (RegOpenKeyExA(HKEY_CLASSES_ROOT, keyPath.c_str(), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
    return std::nullopt;
  std::optional<std::string> text;
  DWORD type = 0, size = 0;
  // The first query passes no buffer and only learns the type and size.
  if (RegQueryValueExA(key, valueName.c_str(), nullptr, &type, nullptr, &size) == ERROR_SUCCESS &&
      (type == REG_SZ || type == REG_EXPAND_SZ)) {
    std::vector<BYTE> data(size + 1, 0);
    if (RegQueryValueExA(key, valueName.c_str(), nullptr, &type, data.data(), &size) == ERROR_SUCCESS) {
      // The stored size may count the closing zero, so "abc" held in 4 bytes returns as 3
      // characters. The explicit length 1 is needed because "\0" alone would read as an empty set.
      text = win32::trimmedRight(std::string_view(reinterpret_cast<const char*>(data.data()), size), std::string_view("\0", 1));
    }
  }
  RegCloseKey(key);
  return text;
}

LONG writeClassesText(const std::string& keyPath, const std::string& valueName, const std::string& text) {
  HKEY key;
  LONG error = RegCreateKeyExA(HKEY_CLASSES_ROOT, keyPath.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE,
                               nullptr, &key, nullptr);
  if (error != ERROR_SUCCESS) return error;
  // The size includes the closing zero, as REG_SZ data requires.
  error = RegSetValueExA(key, valueName.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                         static_cast<DWORD>(text.size() + 1));
  RegCloseKey(key);
  return error;
}

LONG deleteClassesTree(const std::string& keyPath) {
  LONG error = RegDeleteTreeA(HKEY_CLASSES_ROOT, keyPath.c_str());
  // A key that is already absent counts as deleted, so the call can be repeated.
  return error == ERROR_FILE_NOT_FOUND ? ERROR_SUCCESS : error;
}

}  // namespace com
