// One registry store (a hive): the key tree in memory, its text file, and the lock that makes
// read-modify-write safe between processes. The format and the locations are described in
// winreg.h. This class knows nothing of handles or of the Reg* calling conventions.
#pragma once

#include <sys/types.h>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "registry_text.h"
#include "win32_types.h"

namespace win32 {

struct RegistryValue {
  std::string name;  // "" is the key's default value
  DWORD type = 0;
  std::string data;  // the raw bytes
};

struct RegistryKey {
  std::string name;
  std::map<std::string, std::unique_ptr<RegistryKey>, NameLess> subkeys;
  std::vector<RegistryValue> values;  // in the order first set

  RegistryKey* subkey(const std::string& keyName) const;
  RegistryKey& ensureSubkey(const std::string& keyName, bool* created = nullptr);
  RegistryValue* value(const std::string& valueName);
};

class RegistryHive {
 public:
  explicit RegistryHive(std::string storePath);

  // Runs `reader` on the current tree (re-read first when the file changed); returns its result.
  LONG read(const std::function<LONG(RegistryKey& root)>& reader);
  // Runs `writer` under the store's lock on the freshly read tree; when it reports a change (by
  // setting *changed), the store is written back before the lock is released.
  LONG modify(const std::function<LONG(RegistryKey& root, bool* changed)>& writer);

  const std::string& storePath() const { return storePath_; }

 private:
  struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    long long size = -1;
    long long modifiedNanoseconds = 0;
    bool operator==(const FileIdentity& other) const;
  };

  // Re-reads the store when its file changed; an error when it exists but cannot be read.
  LONG refresh();
  LONG save();

  std::string storePath_;
  std::mutex mutex_;
  RegistryKey root_;
  bool loaded_ = false;
  FileIdentity loadedIdentity_;
};

// The hive behind HKEY_CURRENT_USER and the one behind HKEY_LOCAL_MACHINE (and HKCR); the
// pointer keeps the hive alive, also past the end of the module that holds this copy of the layer.
std::shared_ptr<RegistryHive> userHive();
std::shared_ptr<RegistryHive> machineHive();
// Whether `hive` is the one behind HKEY_LOCAL_MACHINE, without holding it.
bool isMachineHive(const RegistryHive& hive);

// Text form of a tree and back; exposed for tests of the format.
std::string formatRegistry(const RegistryKey& root);
void parseRegistry(const std::string& text, RegistryKey& root);

}  // namespace win32
