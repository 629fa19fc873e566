#include "registry_live_keys.h"

#include <mutex>

#include "registry_store.h"

namespace win32 {

namespace {

struct LiveKey {
  std::vector<std::string> path;
  std::function<LiveValues()> values;
};

std::mutex& liveKeysMutex() {
  static std::mutex mutex;
  return mutex;
}

std::vector<LiveKey>& liveKeys() {
  static std::vector<LiveKey> keys;
  return keys;
}

}  // namespace

void registerLiveMachineKey(const std::string& path, std::function<LiveValues()> values) {
  LiveKey key;
  size_t start = 0;
  while (start <= path.size()) {
    size_t slash = path.find('\\', start);
    std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (!name.empty()) key.path.push_back(name);
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  key.values = std::move(values);
  std::lock_guard<std::mutex> guard(liveKeysMutex());
  liveKeys().push_back(std::move(key));
}

long withLiveKeys(RegistryHive& hive, RegistryKey& root, const std::function<long(RegistryKey&)>& reader) {
  std::vector<LiveKey> keys;
  {
    std::lock_guard<std::mutex> guard(liveKeysMutex());
    if (isMachineHive(hive)) keys = liveKeys();
  }
  if (keys.empty()) return reader(root);
  // What the grafts replaced, to put back: the values of keys that were there, and the first
  // key each graft had to create (removing it removes all it created).
  struct Graft {
    RegistryKey* key;
    std::vector<RegistryValue> storedValues;
    RegistryKey* createdUnder = nullptr;
    std::string createdName;
  };
  std::vector<Graft> grafts;
  for (const LiveKey& live : keys) {
    Graft graft{nullptr, {}, nullptr, std::string()};
    RegistryKey* key = &root;
    for (const std::string& name : live.path) {
      bool created = false;
      RegistryKey* parent = key;
      key = &key->ensureSubkey(name, &created);
      if (created && !graft.createdUnder) {
        graft.createdUnder = parent;
        graft.createdName = name;
      }
    }
    graft.key = key;
    graft.storedValues = std::move(key->values);
    key->values.clear();
    for (auto& value : live.values()) {
      std::string data = value.second;
      data.push_back('\0');
      key->values.push_back(RegistryValue{value.first, 1 /* REG_SZ */, std::move(data)});
    }
    grafts.push_back(std::move(graft));
  }
  long result = reader(root);
  for (auto graft = grafts.rbegin(); graft != grafts.rend(); ++graft) {
    if (graft->createdUnder) {
      graft->createdUnder->subkeys.erase(graft->createdName);
    } else {
      graft->key->values = std::move(graft->storedValues);
    }
  }
  return result;
}

}  // namespace win32
