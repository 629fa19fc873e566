#include "EnhancementServiceSettings.h"

#include <cstring>

#include "TransferSettings.h"

namespace {

// A text value of the user, else of the machine; the fallback when neither has one.
std::string textValue(const char* name, const std::string& fallback) {
  for (HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(root, TransferSettings::kKeyPath, 0, KEY_READ, &key) != ERROR_SUCCESS) continue;
    char value[2048];
    DWORD size = sizeof value, type = 0;
    LONG result = RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<LPBYTE>(value), &size);
    RegCloseKey(key);
    if (result == ERROR_SUCCESS && type == REG_SZ) return std::string(value, strnlen(value, size));
  }
  return fallback;
}

}  // namespace

EnhancementServiceSettings EnhancementServiceSettings::Load() {
  EnhancementServiceSettings settings;
  settings.serviceAddress = textValue(kServiceAddress, settings.serviceAddress);
  settings.targetNamespace = textValue(kTargetNamespace, settings.targetNamespace);
  TransferSettings transfers = TransferSettings::Load();
  settings.trustStore = transfers.trustStore;
  settings.timeoutMs = transfers.timeoutMs;
  return settings;
}
