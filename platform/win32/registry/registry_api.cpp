// The Reg* calls: predefined roots, key handles and the Windows calling conventions on top of
// the hives of registry_store.h. See winreg.h for what is and is not done.
#include <algorithm>
#include <cstring>
#include <vector>

#include "kernel_object.h"
#include "registry_store.h"
#include "winreg.h"

namespace win32 {
namespace {

// An opened key: its hive and the names leading to it. The path is looked up afresh on every
// call, because another process may have changed (or deleted) the key since it was opened.
struct OpenRegistryKey : KernelObject {
  std::shared_ptr<RegistryHive> hive;
  std::vector<std::string> path;
};

// A key that a handle names, resolved to hive and path; `predefined` marks a root whose key
// exists even when nothing was ever written under it.
struct KeyLocation {
  std::shared_ptr<RegistryHive> hive;
  std::vector<std::string> path;
  bool predefined = false;
};

bool locate(HKEY key, KeyLocation& where) {
  if (key == HKEY_CURRENT_USER) {
    where = {userHive(), {}, true};
  } else if (key == HKEY_LOCAL_MACHINE) {
    where = {machineHive(), {}, true};
  } else if (key == HKEY_CLASSES_ROOT) {
    where = {machineHive(), {"SOFTWARE", "Classes"}, true};
  } else {
    auto open = lookupHandleAs<OpenRegistryKey>(reinterpret_cast<HANDLE>(key));
    if (!open) return false;
    where = {open->hive, open->path, false};
  }
  return true;
}

// Splits "A\B\C" into its names; empty names (doubled or trailing separators) are skipped.
std::vector<std::string> splitKeyPath(LPCSTR subKey) {
  std::vector<std::string> names;
  if (!subKey) return names;
  const char* start = subKey;
  for (const char* p = subKey;; ++p) {
    if (*p == '\\' || *p == '\0') {
      if (p > start) names.emplace_back(start, p);
      if (*p == '\0') break;
      start = p + 1;
    }
  }
  return names;
}

RegistryKey* findPath(RegistryKey& root, const std::vector<std::string>& path) {
  RegistryKey* key = &root;
  for (const std::string& name : path) {
    key = key->subkey(name);
    if (!key) return nullptr;
  }
  return key;
}

// The key a handle stands for in `root`: null when it was deleted. A predefined root that holds
// nothing yet reads as an empty key.
RegistryKey* keyOf(RegistryKey& root, const KeyLocation& where) {
  RegistryKey* key = findPath(root, where.path);
  if (!key && where.predefined) {
    thread_local RegistryKey empty;
    empty = RegistryKey();
    return &empty;
  }
  return key;
}

HKEY openHandle(std::shared_ptr<RegistryHive> hive, std::vector<std::string> path) {
  auto open = std::make_shared<OpenRegistryKey>();
  open->hive = std::move(hive);
  open->path = std::move(path);
  return reinterpret_cast<HKEY>(registerHandle(std::move(open)));
}

std::vector<std::string> joined(std::vector<std::string> base, const std::vector<std::string>& more) {
  base.insert(base.end(), more.begin(), more.end());
  return base;
}

// Copies `text` and its terminator into a buffer of `*capacity` characters; on success
// *capacity becomes the length without the terminator.
LONG copyName(const std::string& text, LPSTR buffer, LPDWORD capacity) {
  if (!buffer || !capacity) return ERROR_INVALID_PARAMETER;
  if (text.size() + 1 > *capacity) return ERROR_MORE_DATA;
  std::memcpy(buffer, text.c_str(), text.size() + 1);
  *capacity = static_cast<DWORD>(text.size());
  return ERROR_SUCCESS;
}

// The value-data convention: no buffer asks for the size; a short buffer gets ERROR_MORE_DATA
// and the size needed.
LONG copyData(const RegistryValue& value, LPDWORD type, LPBYTE data, LPDWORD size) {
  if (data && !size) return ERROR_INVALID_PARAMETER;
  if (type) *type = value.type;
  if (!size) return ERROR_SUCCESS;
  DWORD needed = static_cast<DWORD>(value.data.size());
  if (data) {
    if (needed > *size) {
      *size = needed;
      return ERROR_MORE_DATA;
    }
    std::memcpy(data, value.data.data(), needed);
  }
  *size = needed;
  return ERROR_SUCCESS;
}

LONG setValue(HKEY key, const std::vector<std::string>& subPath, const std::string& name, DWORD type,
              std::string data) {
  KeyLocation where;
  if (!locate(key, where)) return ERROR_INVALID_HANDLE;
  return where.hive->modify([&](RegistryKey& root, bool* changed) -> LONG {
    RegistryKey* target = findPath(root, where.path);
    if (!target) {
      if (!where.predefined) return ERROR_KEY_DELETED;
      target = &root;
      for (const std::string& n : where.path) target = &target->ensureSubkey(n);
    }
    for (const std::string& n : subPath) target = &target->ensureSubkey(n);
    RegistryValue* existing = target->value(name);
    if (!existing) {
      target->values.push_back(RegistryValue{name, type, std::string()});
      existing = &target->values.back();
    }
    existing->type = type;
    existing->data = std::move(data);
    *changed = true;
    return ERROR_SUCCESS;
  });
}

bool isPredefined(HKEY key) {
  return key == HKEY_CURRENT_USER || key == HKEY_LOCAL_MACHINE || key == HKEY_CLASSES_ROOT || key == HKEY_USERS;
}

// Deletes the subkey `subKey` of `key`: whole trees when `recursive`, else only a leaf.
LONG deleteKey(HKEY key, LPCSTR subKey, bool recursive) {
  KeyLocation where;
  if (!locate(key, where)) return ERROR_INVALID_HANDLE;
  std::vector<std::string> names = splitKeyPath(subKey);
  if (names.empty()) return recursive ? ERROR_INVALID_PARAMETER : ERROR_ACCESS_DENIED;
  std::vector<std::string> full = joined(where.path, names);
  return where.hive->modify([&](RegistryKey& root, bool* changed) -> LONG {
    if (!findPath(root, where.path) && !where.predefined) return ERROR_KEY_DELETED;
    std::vector<std::string> parentPath(full.begin(), full.end() - 1);
    RegistryKey* parent = findPath(root, parentPath);
    RegistryKey* victim = parent ? parent->subkey(full.back()) : nullptr;
    if (!victim) return ERROR_FILE_NOT_FOUND;
    if (!recursive && !victim->subkeys.empty()) return ERROR_ACCESS_DENIED;
    parent->subkeys.erase(full.back());
    *changed = true;
    return ERROR_SUCCESS;
  });
}

}  // namespace
}  // namespace win32

using namespace win32;

extern "C" LONG RegCreateKeyExA(HKEY hKey, LPCSTR lpSubKey, DWORD, LPSTR, DWORD, REGSAM, const SECURITY_ATTRIBUTES*,
                                PHKEY phkResult, LPDWORD lpdwDisposition) {
  if (!phkResult) return ERROR_INVALID_PARAMETER;
  *phkResult = nullptr;
  if (lpSubKey && lpSubKey[0] == '\\') return ERROR_BAD_PATHNAME;
  KeyLocation where;
  if (!locate(hKey, where)) return ERROR_INVALID_HANDLE;
  std::vector<std::string> full = joined(where.path, splitKeyPath(lpSubKey));
  bool createdAny = false;
  LONG result = where.hive->modify([&](RegistryKey& root, bool* changed) -> LONG {
    if (!where.predefined && !findPath(root, where.path)) return ERROR_KEY_DELETED;
    RegistryKey* key = &root;
    for (const std::string& name : full) {
      bool created = false;
      key = &key->ensureSubkey(name, &created);
      createdAny = createdAny || created;
    }
    *changed = createdAny;
    return ERROR_SUCCESS;
  });
  if (result != ERROR_SUCCESS) return result;
  if (lpdwDisposition) *lpdwDisposition = createdAny ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
  *phkResult = openHandle(where.hive, full);
  return ERROR_SUCCESS;
}

extern "C" LONG RegCreateKeyA(HKEY hKey, LPCSTR lpSubKey, PHKEY phkResult) {
  return RegCreateKeyExA(hKey, lpSubKey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, phkResult,
                         nullptr);
}

extern "C" LONG RegOpenKeyExA(HKEY hKey, LPCSTR lpSubKey, DWORD, REGSAM, PHKEY phkResult) {
  if (!phkResult) return ERROR_INVALID_PARAMETER;
  *phkResult = nullptr;
  KeyLocation where;
  if (!locate(hKey, where)) return ERROR_INVALID_HANDLE;
  std::vector<std::string> full = joined(where.path, splitKeyPath(lpSubKey));
  bool opensRoot = full.size() == where.path.size();
  LONG result = where.hive->read([&](RegistryKey& root) -> LONG {
    if (findPath(root, full) || (opensRoot && where.predefined)) return ERROR_SUCCESS;
    if (!where.predefined && !findPath(root, where.path)) return ERROR_KEY_DELETED;
    return ERROR_FILE_NOT_FOUND;
  });
  if (result != ERROR_SUCCESS) return result;
  *phkResult = openHandle(where.hive, full);
  return ERROR_SUCCESS;
}

extern "C" LONG RegOpenKeyA(HKEY hKey, LPCSTR lpSubKey, PHKEY phkResult) {
  // Without a subkey RegOpenKey hands back the key it was given, as on Windows.
  if (phkResult && (!lpSubKey || !*lpSubKey)) {
    KeyLocation where;
    if (!locate(hKey, where)) return ERROR_INVALID_HANDLE;
    *phkResult = hKey;
    return ERROR_SUCCESS;
  }
  return RegOpenKeyExA(hKey, lpSubKey, 0, KEY_ALL_ACCESS, phkResult);
}

extern "C" LONG RegCloseKey(HKEY hKey) {
  if (isPredefined(hKey)) return ERROR_SUCCESS;
  if (!lookupHandleAs<OpenRegistryKey>(reinterpret_cast<HANDLE>(hKey))) return ERROR_INVALID_HANDLE;
  return unregisterHandle(reinterpret_cast<HANDLE>(hKey)) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

extern "C" LONG RegFlushKey(HKEY hKey) {
  KeyLocation where;
  return locate(hKey, where) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;  // every change is already on disk
}

extern "C" LONG RegSetValueExA(HKEY hKey, LPCSTR lpValueName, DWORD, DWORD dwType, const BYTE* lpData, DWORD cbData) {
  if (!lpData && cbData) return ERROR_NOACCESS;
  std::string data(reinterpret_cast<const char*>(lpData ? lpData : reinterpret_cast<const BYTE*>("")), cbData);
  return setValue(hKey, {}, lpValueName ? lpValueName : "", dwType, std::move(data));
}

extern "C" LONG RegSetValueA(HKEY hKey, LPCSTR lpSubKey, DWORD dwType, LPCSTR lpData, DWORD) {
  if (dwType != REG_SZ || !lpData) return ERROR_INVALID_PARAMETER;
  return setValue(hKey, splitKeyPath(lpSubKey), "", REG_SZ, std::string(lpData, std::strlen(lpData) + 1));
}

extern "C" LONG RegQueryValueExA(HKEY hKey, LPCSTR lpValueName, LPDWORD, LPDWORD lpType, LPBYTE lpData,
                                 LPDWORD lpcbData) {
  KeyLocation where;
  if (!locate(hKey, where)) return ERROR_INVALID_HANDLE;
  std::string name = lpValueName ? lpValueName : "";
  return where.hive->read([&](RegistryKey& root) -> LONG {
    RegistryKey* key = keyOf(root, where);
    if (!key) return ERROR_KEY_DELETED;
    RegistryValue* value = key->value(name);
    if (!value) return ERROR_FILE_NOT_FOUND;
    return copyData(*value, lpType, lpData, lpcbData);
  });
}

extern "C" LONG RegQueryValueA(HKEY hKey, LPCSTR lpSubKey, LPSTR lpData, PLONG lpcbData) {
  KeyLocation where;
  if (!locate(hKey, where)) return ERROR_INVALID_HANDLE;
  if (lpData && !lpcbData) return ERROR_INVALID_PARAMETER;
  std::vector<std::string> full = joined(where.path, splitKeyPath(lpSubKey));
  return where.hive->read([&](RegistryKey& root) -> LONG {
    RegistryKey* key = full.size() == where.path.size() ? keyOf(root, where) : findPath(root, full);
    if (!key) return where.predefined || findPath(root, where.path) ? ERROR_FILE_NOT_FOUND : ERROR_KEY_DELETED;
    RegistryValue* value = key->value("");
    RegistryValue unset{"", REG_SZ, std::string(1, '\0')};
    if (!value) value = &unset;
    if (!lpcbData) return ERROR_SUCCESS;
    DWORD size = static_cast<DWORD>(*lpcbData);
    LONG result = copyData(*value, nullptr, reinterpret_cast<LPBYTE>(lpData), &size);
    *lpcbData = static_cast<LONG>(size);
    return result;
  });
}

extern "C" LONG RegEnumKeyExA(HKEY hKey, DWORD dwIndex, LPSTR lpName, LPDWORD lpcchName, LPDWORD, LPSTR lpClass,
                              LPDWORD lpcchClass, PFILETIME lpftLastWriteTime) {
  KeyLocation where;
  if (!locate(hKey, where)) return ERROR_INVALID_HANDLE;
  return where.hive->read([&](RegistryKey& root) -> LONG {
    RegistryKey* key = keyOf(root, where);
    if (!key) return ERROR_KEY_DELETED;
    if (dwIndex >= key->subkeys.size()) return ERROR_NO_MORE_ITEMS;
    auto entry = key->subkeys.begin();
    std::advance(entry, dwIndex);
    LONG result = copyName(entry->second->name, lpName, lpcchName);
    if (result != ERROR_SUCCESS) return result;
    if (lpClass && lpcchClass && *lpcchClass) lpClass[0] = '\0';
    if (lpcchClass) *lpcchClass = 0;
    if (lpftLastWriteTime) *lpftLastWriteTime = FILETIME{0, 0};
    return ERROR_SUCCESS;
  });
}

extern "C" LONG RegEnumKeyA(HKEY hKey, DWORD dwIndex, LPSTR lpName, DWORD cchName) {
  return RegEnumKeyExA(hKey, dwIndex, lpName, &cchName, nullptr, nullptr, nullptr, nullptr);
}

extern "C" LONG RegEnumValueA(HKEY hKey, DWORD dwIndex, LPSTR lpValueName, LPDWORD lpcchValueName, LPDWORD,
                              LPDWORD lpType, LPBYTE lpData, LPDWORD lpcbData) {
  KeyLocation where;
  if (!locate(hKey, where)) return ERROR_INVALID_HANDLE;
  return where.hive->read([&](RegistryKey& root) -> LONG {
    RegistryKey* key = keyOf(root, where);
    if (!key) return ERROR_KEY_DELETED;
    if (dwIndex >= key->values.size()) return ERROR_NO_MORE_ITEMS;
    const RegistryValue& value = key->values[dwIndex];
    LONG named = copyName(value.name, lpValueName, lpcchValueName);
    if (named != ERROR_SUCCESS && named != ERROR_MORE_DATA) return named;
    LONG data = copyData(value, lpType, lpData, lpcbData);
    return named != ERROR_SUCCESS ? named : data;
  });
}

extern "C" LONG RegQueryInfoKeyA(HKEY hKey, LPSTR lpClass, LPDWORD lpcchClass, LPDWORD, LPDWORD lpcSubKeys,
                                 LPDWORD lpcbMaxSubKeyLen, LPDWORD lpcbMaxClassLen, LPDWORD lpcValues,
                                 LPDWORD lpcbMaxValueNameLen, LPDWORD lpcbMaxValueLen,
                                 LPDWORD lpcbSecurityDescriptor, PFILETIME lpftLastWriteTime) {
  KeyLocation where;
  if (!locate(hKey, where)) return ERROR_INVALID_HANDLE;
  return where.hive->read([&](RegistryKey& root) -> LONG {
    RegistryKey* key = keyOf(root, where);
    if (!key) return ERROR_KEY_DELETED;
    DWORD longestSubkey = 0, longestName = 0, largestData = 0;
    for (const auto& entry : key->subkeys)
      longestSubkey = std::max(longestSubkey, static_cast<DWORD>(entry.second->name.size()));
    for (const RegistryValue& value : key->values) {
      longestName = std::max(longestName, static_cast<DWORD>(value.name.size()));
      largestData = std::max(largestData, static_cast<DWORD>(value.data.size()));
    }
    if (lpClass && lpcchClass && *lpcchClass) lpClass[0] = '\0';
    if (lpcchClass) *lpcchClass = 0;
    if (lpcSubKeys) *lpcSubKeys = static_cast<DWORD>(key->subkeys.size());
    if (lpcbMaxSubKeyLen) *lpcbMaxSubKeyLen = longestSubkey;
    if (lpcbMaxClassLen) *lpcbMaxClassLen = 0;
    if (lpcValues) *lpcValues = static_cast<DWORD>(key->values.size());
    if (lpcbMaxValueNameLen) *lpcbMaxValueNameLen = longestName;
    if (lpcbMaxValueLen) *lpcbMaxValueLen = largestData;
    if (lpcbSecurityDescriptor) *lpcbSecurityDescriptor = 0;
    if (lpftLastWriteTime) *lpftLastWriteTime = FILETIME{0, 0};
    return ERROR_SUCCESS;
  });
}

extern "C" LONG RegDeleteKeyA(HKEY hKey, LPCSTR lpSubKey) { return deleteKey(hKey, lpSubKey, false); }

extern "C" LONG SHDeleteKeyA(HKEY hKey, LPCSTR pszSubKey) { return deleteKey(hKey, pszSubKey, true); }

extern "C" LONG RegDeleteTreeA(HKEY hKey, LPCSTR lpSubKey) {
  if (lpSubKey && *lpSubKey) return deleteKey(hKey, lpSubKey, true);
  KeyLocation where;
  if (!locate(hKey, where)) return ERROR_INVALID_HANDLE;
  return where.hive->modify([&](RegistryKey& root, bool* changed) -> LONG {
    RegistryKey* key = findPath(root, where.path);
    if (!key) return where.predefined ? ERROR_SUCCESS : ERROR_KEY_DELETED;
    *changed = !key->subkeys.empty() || !key->values.empty();
    key->subkeys.clear();
    key->values.clear();
    return ERROR_SUCCESS;
  });
}

extern "C" LONG RegDeleteValueA(HKEY hKey, LPCSTR lpValueName) {
  KeyLocation where;
  if (!locate(hKey, where)) return ERROR_INVALID_HANDLE;
  std::string name = lpValueName ? lpValueName : "";
  return where.hive->modify([&](RegistryKey& root, bool* changed) -> LONG {
    RegistryKey* key = findPath(root, where.path);
    if (!key) return where.predefined ? ERROR_FILE_NOT_FOUND : ERROR_KEY_DELETED;
    for (auto it = key->values.begin(); it != key->values.end(); ++it) {
      if (namesEqual(it->name, name)) {
        key->values.erase(it);
        *changed = true;
        return ERROR_SUCCESS;
      }
    }
    return ERROR_FILE_NOT_FOUND;
  });
}
