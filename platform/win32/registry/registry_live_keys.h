// Live registry keys: a key of the machine's hive whose string values are made afresh from
// another source of the system every time a Reg* call reads it, so that the registry shows what
// is installed now (the ODBC driver list shows unixODBC's drivers). The key always exists, even
// with no values. Writes under a live key go to the store as usual but are hidden by the view.
// Declared without the Windows types so that code built on another library's headers can
// register a view.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace win32 {

using LiveValues = std::vector<std::pair<std::string, std::string>>;  // value name, REG_SZ text

// `path` is below HKEY_LOCAL_MACHINE, with '\' between the names.
void registerLiveMachineKey(const std::string& path, std::function<LiveValues()> values);

struct RegistryKey;
class RegistryHive;
// Runs `reader` with the hive's live keys in place in `root`, and takes them out again after.
long withLiveKeys(RegistryHive& hive, RegistryKey& root, const std::function<long(RegistryKey&)>& reader);

}  // namespace win32
