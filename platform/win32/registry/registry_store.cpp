// The registry's text store, its lock and its reload rule; see registry_store.h and winreg.h.
#include "registry_store.h"

#include "registry_live_keys.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <type_traits>

#include "libloader.h"
#include "file_atomic.h"
#include "winerror.h"
#include "winreg.h"

namespace win32 {

// Keeps a tree of registry keys in memory as a cache of a text file, and writes changes straight
// back to it. Callers hand a callback to a hive, whose mutex orders the threads and whose refresh
// compares the file with the one last parsed before the callback sees the tree. A writing callback
// also runs under a lock between processes, held from before the refresh until after the save. One
// pair of functions turns the tree into text and back, and two counted slots hand out the user's
// and the machine's hives.
RegistryKey* RegistryKey::subkey(const std::string& keyName) const {
  auto found = subkeys.find(keyName);
  return found == subkeys.end() ? nullptr : found->second.get();
}

// The map's [] puts a null pointer in the slot of a new name, which is how a fresh key is told
// from an existing one. An existing key keeps its first spelling: asking for "SOFTWARE" after
// "Software" finds the same key.
RegistryKey& RegistryKey::ensureSubkey(const std::string& keyName, bool* created) {
  auto& slot = subkeys[keyName];
  if (created) *created = !slot;
  if (!slot) {
    slot = std::make_unique<RegistryKey>();
    slot->name = keyName;
  }
  return *slot;
}

// The pointer goes into the `values` vector, so adding or removing a value can leave it dangling.
RegistryValue* RegistryKey::value(const std::string& valueName) {
  for (RegistryValue& v : values)
    if (namesEqual(v.name, valueName)) return &v;
  return nullptr;
}

namespace {

// ---- text form ----

struct TypeName {
  DWORD type;
  const char* name;
};
// Used both ways, for writing and for parsing. The "dword" entry serves the parser; formatKey
// passes over it because four-byte numbers have their own form.
const TypeName kTypeNames[] = {
    {REG_SZ, "sz"}, {REG_EXPAND_SZ, "expand_sz"}, {REG_BINARY, "binary"},
    {REG_DWORD, "dword"}, {REG_MULTI_SZ, "multi_sz"}, {REG_NONE, "none"},
};

// Quotes and brackets delimit names and keys in the store, and '%' starts an escape, so none of
// them may appear bare inside a text. Line breaks fall under the control characters, which keeps
// an item on one line.
bool needsEscape(unsigned char c) { return c < 0x20 || c > 0x7E || c == '%' || c == '"' || c == '[' || c == ']'; }

void appendEscaped(std::string& out, const std::string& text) {
  static const char kHex[] = "0123456789ABCDEF";
  // The unsigned type matters: with a signed char, bytes from 0x80 up would give a negative index
  // into kHex. 0xE9 becomes "%E9".
  for (unsigned char c : text) {
    if (needsEscape(c)) {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string unescape(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // A '%' without two hex digits after it is kept as it stands, so a store edited by hand still
    // loads. In "%41" the last digit is at i + 2 = 2, below the size 3, and the result is "A".
    if (text[i] == '%' && i + 2 < text.size() + 0 && hexDigit(text[i + 1]) >= 0 && hexDigit(text[i + 2]) >= 0) {
      out += static_cast<char>(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// Writes a key's line, its values, then its subkeys depth first. The root has no line of its own,
// so its values must come first in the file, where the parser still has the root as its current
// key. A key without values still gets its line, or it would vanish on the next load.
void formatKey(const RegistryKey& key, const std::string& path, std::string& out) {
  if (!path.empty()) {
    out += '[';
    appendEscaped(out, path);
    out += "]\n";
  }
  for (const RegistryValue& v : key.values) {
    if (v.name.empty()) {
      out += '@';
    } else {
      out += '"';
      appendEscaped(out, v.name);
      out += '"';
    }
    // A REG_DWORD whose data are not four bytes long can't be written as a number; it falls
    // through and is stored under the type number 0x00000004 with its raw bytes.
    if (v.type == REG_DWORD && v.data.size() == 4) {
      uint32_t number = 0;
      // The data are little-endian, so the loop starts at the highest byte: 0A 00 00 00 gives
      // 0x0000000a.
      for (int i = 3; i >= 0; --i) number = number << 8 | static_cast<unsigned char>(v.data[i]);
      char text[32];
      std::snprintf(text, sizeof text, " dword 0x%08x\n", number);
      out += text;
      continue;
    }
    const char* typeName = nullptr;
    for (const TypeName& t : kTypeNames)
      if (t.type == v.type && t.type != REG_DWORD) typeName = t.name;
    char typeText[16];
    // Types outside the table keep their number, so that they survive a save and a load.
    if (!typeName) {
      std::snprintf(typeText, sizeof typeText, "0x%08x", static_cast<unsigned>(v.type));
      typeName = typeText;
    }
    out += ' ';
    out += typeName;
    out += " \"";
    appendEscaped(out, v.data);
    out += "\"\n";
  }
  for (const auto& entry : key.subkeys)
    formatKey(*entry.second, path.empty() ? entry.second->name : path + "\\" + entry.second->name, out);
}

// One value line: name, type and data. False when the line is not a value.
bool parseValueLine(const std::string& line, RegistryValue& value) {
  size_t pos = 0;
  // Reading line[0] needs a line that is not empty; parseRegistry skips the empty ones before it
  // calls here.
  if (line[0] == '@') {
    pos = 1;
  } else if (line[0] == '"') {
    // The next quote is surely the closing one, since a quote inside a name is written as %22.
    size_t close = line.find('"', 1);
    if (close == std::string::npos) return false;
    value.name = unescape(line.substr(1, close - 1));
    pos = close + 1;
  } else {
    return false;
  }
  while (pos < line.size() && line[pos] == ' ') ++pos;
  size_t typeEnd = line.find(' ', pos);
  if (typeEnd == std::string::npos) return false;
  std::string typeName = line.substr(pos, typeEnd - pos);
  std::string rest = line.substr(typeEnd + 1);
  if (typeName == "dword" && rest.compare(0, 2, "0x") == 0) {
    uint32_t number = static_cast<uint32_t>(std::strtoul(rest.c_str() + 2, nullptr, 16));
    value.type = REG_DWORD;
    value.data.assign(4, '\0');
    // Lays the number out low byte first, whatever the byte order of the machine.
    for (int i = 0; i < 4; ++i) value.data[i] = static_cast<char>(number >> (8 * i));
    return true;
  }
  bool known = false;
  for (const TypeName& t : kTypeNames)
    if (typeName == t.name) value.type = t.type, known = true;
  if (!known) {
    if (typeName.compare(0, 2, "0x") != 0) return false;
    value.type = static_cast<DWORD>(std::strtoul(typeName.c_str() + 2, nullptr, 16));
  }
  // The size test comes first because a lone quote would pass as both the front and the back.
  if (rest.size() < 2 || rest.front() != '"' || rest.back() != '"') return false;
  value.data = unescape(rest.substr(1, rest.size() - 2));
  return true;
}

// ---- locations ----

std::string environmentOr(const char* name, const std::string& fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::string(value) : fallback;
}

// An empty variable counts as unset. The override comes first and applies to both hives, under
// their bare names.
std::string storePathFor(const char* hive) {
  std::string overridden = environmentOr("VANTREL_REGISTRY", "");
  if (!overridden.empty()) return overridden + "/" + hive;
  if (std::strcmp(hive, "user") == 0) {
    std::string config = environmentOr("XDG_CONFIG_HOME", environmentOr("HOME", "") + "/.config");
    return config + "/vantrel/user.reg";
  }
  return programFolder() + "/machine.reg";
}

// mkdir -p of the folder that holds `filePath`.
bool makeParentFolders(const std::string& filePath) {
  // The search starts at 1 to pass over the leading slash of an absolute path. For "/a/b/user.reg"
  // it makes "/a" and then "/a/b"; the part after the last slash is the file and is left alone.
  for (size_t slash = filePath.find('/', 1); slash != std::string::npos; slash = filePath.find('/', slash + 1)) {
    std::string folder = filePath.substr(0, slash);
    if (mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST) return false;
  }
  return true;
}


}  // namespace

std::string formatRegistry(const RegistryKey& root) {
  std::string out = "; Vantrel registry store, format 1\n";
  formatKey(root, "", out);
  return out;
}

// Replaces what `root` held. Pointers to keys or values of the old tree are invalid afterwards.
void parseRegistry(const std::string& text, RegistryKey& root) {
  root.subkeys.clear();
  root.values.clear();
  RegistryKey* current = &root;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    // When the last line has no line break, `end` is the text's size and this step moves past it,
    // which ends the loop.
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == ';') continue;
    if (line[0] == '[' && line.back() == ']') {
      std::string path = unescape(line.substr(1, line.size() - 2));
      current = &root;
      size_t from = 0;
      // Walks the path name by name and creates what is missing, so a key's parents need no lines
      // of their own. Empty names from doubled backslashes are skipped. With no further backslash,
      // `from` becomes the size plus 1 and the loop stops.
      while (from <= path.size()) {
        size_t slash = path.find('\\', from);
        if (slash == std::string::npos) slash = path.size();
        if (slash > from) current = &current->ensureSubkey(path.substr(from, slash - from));
        from = slash + 1;
      }
      continue;
    }
    RegistryValue value;
    // A line that does not parse is dropped rather than failing the whole store.
    if (parseValueLine(line, value)) {
      // When a name comes twice under a key, the later line wins but keeps the earlier one's place
      // in the order.
      if (RegistryValue* existing = current->value(value.name))
        *existing = std::move(value);
      else
        current->values.push_back(std::move(value));
    }
  }
}

// The inode and the device are compared too, because a store replaced by a rename may have the
// same size and time as the old one.
bool RegistryHive::FileIdentity::operator==(const FileIdentity& other) const {
  return device == other.device && inode == other.inode && size == other.size &&
         modifiedNanoseconds == other.modifiedNanoseconds;
}

RegistryHive::RegistryHive(std::string storePath) : storePath_(std::move(storePath)) {}

// The caller must hold mutex_, since this may replace the tree.
LONG RegistryHive::refresh() {
  int fd = open(storePath_.c_str(), O_RDONLY | O_CLOEXEC);
  // A store that exists but cannot be read must never be taken for an empty one and written over.
  if (fd < 0 && errno != ENOENT) return static_cast<LONG>(errorFromErrno(errno));
  if (fd < 0) {
    // No store yet (or it vanished): an empty registry.
    if (!loaded_ || loadedIdentity_.size != -1) {
      // Size -1 marks the tree as belonging to no file. While the store stays missing, later calls
      // leave the empty tree alone; once a file appears, its size of 0 or more can't match.
      root_ = RegistryKey();
      loadedIdentity_ = FileIdentity();
    }
    loaded_ = true;
    return ERROR_SUCCESS;
  }
  LONG status = ERROR_SUCCESS;
  struct stat info;
  if (fstat(fd, &info) != 0) {
    status = static_cast<LONG>(errorFromErrno(errno));
  } else {
    FileIdentity identity;
    identity.device = info.st_dev;
    identity.inode = info.st_ino;
    identity.size = info.st_size;
    identity.modifiedNanoseconds = static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec;
    // The identity comes from the open descriptor, not from the path, so it describes the very
    // file that is read below even if another one is renamed into place meanwhile.
    if (!loaded_ || !(identity == loadedIdentity_)) {
      std::string text;
      char buffer[65536];
      ssize_t n;
      while ((n = ::read(fd, buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR))
        if (n > 0) text.append(buffer, static_cast<size_t>(n));
      // The old tree and its identity stay as they were after a failed read, so the next call
      // tries again.
      if (n < 0) {
        status = ERROR_REGISTRY_IO_FAILED;
      } else {
        parseRegistry(text, root_);
        loadedIdentity_ = identity;
        loaded_ = true;
      }
    }
  }
  close(fd);
  return status;
}

LONG RegistryHive::save() {
  if (!makeParentFolders(storePath_) || !replaceFileAtomically(storePath_, formatRegistry(root_)))
    return static_cast<LONG>(errorFromErrno(errno));
  return ERROR_SUCCESS;
}

// The callback runs with mutex_ held, and that mutex is not recursive: calling read or modify on
// the same hive from inside it would deadlock.
LONG RegistryHive::read(const std::function<LONG(RegistryKey& root)>& reader) {
  std::lock_guard<std::mutex> guard(mutex_);
  LONG status = refresh();
  if (status != ERROR_SUCCESS) return status;
  return static_cast<LONG>(withLiveKeys(*this, root_, [&](RegistryKey& root) -> long { return reader(root); }));
}

LONG RegistryHive::modify(const std::function<LONG(RegistryKey& root, bool* changed)>& writer) {
  std::lock_guard<std::mutex> guard(mutex_);
  // The folder has to exist before a lock file can be made beside the store.
  makeParentFolders(storePath_);
  FileLock lock(storePath_);
  if (!lock.held()) return static_cast<LONG>(errorFromErrno(errno));
  // Must come after the lock is taken. Refreshing earlier would let another process save in
  // between, and this save would then overwrite its change.
  LONG status = refresh();
  if (status != ERROR_SUCCESS) return status;
  bool changed = false;
  // The writer gets the plain tree without the live keys, so their made-up values don't reach the
  // file.
  LONG result = writer(root_, &changed);
  // A writer that alters the tree without setting `changed` leaves memory and file apart, as
  // nothing is saved or re-read then.
  if (changed) {
    LONG saved = save();
    // Our own write is not a change to re-read; a failed one must not survive in memory.
    loaded_ = false;
    refresh();
    // A failed save outranks the writer's own result, so the caller doesn't take a lost change for
    // a stored one.
    if (saved != ERROR_SUCCESS) return saved;
  }
  return result;
}

namespace {

// The two hives of this module's copy of the layer. A hive is a cache of its store (every change
// is written through at once), kept while the module lives and, past its end (its unload, or exit
// for the program), while a caller or an open key still holds it; one asked for after that is
// read afresh from the same store. The lock and the slots are never destroyed.
struct HiveSlot {
  const char* name;
  RegistryHive* hive;
  size_t holders;  // the module's own hold until its end, and every pointer handed out
};
static_assert(std::is_trivially_destructible_v<std::mutex>, "the hives' lock must outlive every holder");
std::mutex hivesLock;
HiveSlot userSlot{"user", nullptr, 0};
HiveSlot machineSlot{"machine", nullptr, 0};
bool moduleEnded = false;  // under hivesLock

// The count must be above zero on entry, as it is unsigned and would wrap.
void dropHold(HiveSlot& slot) {  // under hivesLock
  if (--slot.holders == 0) {
    delete slot.hive;
    slot.hive = nullptr;
  }
}

std::shared_ptr<RegistryHive> holdHive(HiveSlot& slot) {
  std::lock_guard<std::mutex> guard(hivesLock);
  if (!slot.hive) {
    slot.hive = new RegistryHive(storePathFor(slot.name));
    // The module's own hold keeps the cache between callers: the first call leaves the count at 2,
    // and dropping that pointer leaves 1. After the module's end there is no such hold, so the
    // count is 1 and the hive goes with its last pointer.
    slot.holders = moduleEnded ? 0 : 1;
  }
  ++slot.holders;
  // The deleter gives back a hold instead of deleting, because several separate shared_ptr groups
  // can point at the same hive. Capturing the slot by reference works because the slots have
  // static storage.
  return std::shared_ptr<RegistryHive>(slot.hive, [&slot](RegistryHive*) {
    std::lock_guard<std::mutex> guard(hivesLock);
    dropHold(slot);
  });
}

// Its destructor gives up the module's own holds. `moduleEnded` is set under the same lock, so a
// hive made later does not get a hold that nobody would drop.
struct ModuleEnd {
  ~ModuleEnd() {
    std::lock_guard<std::mutex> guard(hivesLock);
    moduleEnded = true;
    for (HiveSlot* slot : {&userSlot, &machineSlot})
      if (slot->hive) dropHold(*slot);
  }
} moduleEnd;

}  // namespace

std::shared_ptr<RegistryHive> userHive() { return holdHive(userSlot); }

std::shared_ptr<RegistryHive> machineHive() { return holdHive(machineSlot); }

bool isMachineHive(const RegistryHive& hive) {
  // The lock covers just the comparison of addresses; the hive itself is not touched.
  std::lock_guard<std::mutex> guard(hivesLock);
  return &hive == machineSlot.hive;
}

}  // namespace win32
