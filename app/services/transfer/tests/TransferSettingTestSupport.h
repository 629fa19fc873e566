// A transfer setting (an address, the time-out) as an installation sets it under the transfer
// settings' registry key of the current user.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "TransferSettings.h"
#include "winreg.h"

namespace transfertest {

inline void setTransferSetting(const char* name, const std::string& value) {
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, TransferSettings::kKeyPath, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                            nullptr),
            ERROR_SUCCESS);
  RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()), (DWORD)value.size() + 1);
  RegCloseKey(key);
}

}  // namespace transfertest
