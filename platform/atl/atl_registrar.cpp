// Parsing and running registry scripts (the format is described in atl_registrar.h).
#include "atl_registrar.h"

#include <strings.h>

#include <cctype>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <type_traits>
#include <vector>

#include "stringapi.h"
#include "winreg.h"
#include "text_tools.h"

namespace ATL {

namespace {

struct ScriptValue {
  char type = 's';
  std::string data;
};

struct ScriptKey {
  enum Flag { plain, noRemove, forceRemove, deleteKey } flag = plain;
  std::string name;
  std::optional<ScriptValue> defaultValue;
  std::vector<std::pair<std::string, ScriptValue>> values;
  std::vector<ScriptKey> subkeys;
};

struct ScriptRoot {
  HKEY root;
  std::vector<ScriptKey> keys;
  std::vector<std::pair<std::string, ScriptValue>> values;  // never used at a root, kept for the parser
};

struct Token {
  std::string text;
  bool quoted = false;
};

class ScriptParser {
 public:
  ScriptParser(const char* script, const std::map<std::string, std::string>& replacements)
      : text_(script ? script : ""), replacements_(replacements) {}

  bool parse(std::vector<ScriptRoot>& roots) {
    Token token;
    while (next(token)) {
      std::optional<HKEY> root = rootOf(token.text);
      if (!root || !expect("{")) return false;
      ScriptRoot entry{*root, {}, {}};
      if (!parseBody(entry.keys, entry.values)) return false;
      roots.push_back(std::move(entry));
    }
    return !failed_;
  }

 private:
  static bool is(const Token& token, const char* word) {
    return !token.quoted && strcasecmp(token.text.c_str(), word) == 0;
  }

  static std::optional<HKEY> rootOf(const std::string& name) {
    struct Root {
      const char* name;
      HKEY key;
    };
    static const Root roots[] = {
        {"HKCR", HKEY_CLASSES_ROOT},   {"HKEY_CLASSES_ROOT", HKEY_CLASSES_ROOT}, {"HKCU", HKEY_CURRENT_USER},
        {"HKEY_CURRENT_USER", HKEY_CURRENT_USER}, {"HKLM", HKEY_LOCAL_MACHINE},  {"HKEY_LOCAL_MACHINE", HKEY_LOCAL_MACHINE},
    };
    for (const Root& root : roots)
      if (strcasecmp(root.name, name.c_str()) == 0) return root.key;
    return std::nullopt;
  }

  bool parseBody(std::vector<ScriptKey>& keys, std::vector<std::pair<std::string, ScriptValue>>& values) {
    Token token;
    while (next(token)) {
      if (is(token, "}")) return true;
      if (is(token, "val")) {
        Token name;
        ScriptValue value;
        if (!next(name) || !expect("=") || !parseValue(value)) return false;
        values.emplace_back(name.text, value);
        continue;
      }
      ScriptKey key;
      if (is(token, "NoRemove")) key.flag = ScriptKey::noRemove;
      else if (is(token, "ForceRemove")) key.flag = ScriptKey::forceRemove;
      else if (is(token, "Delete")) key.flag = ScriptKey::deleteKey;
      if (key.flag != ScriptKey::plain && !next(token)) return false;
      if (is(token, "{") || is(token, "=")) return false;
      key.name = token.text;
      if (peekIs("=")) {
        next(token);
        ScriptValue value;
        if (!parseValue(value)) return false;
        key.defaultValue = value;
      }
      if (peekIs("{")) {
        next(token);
        if (!parseBody(key.subkeys, key.values)) return false;
      }
      keys.push_back(std::move(key));
    }
    return false;  // the body was never closed
  }

  bool parseValue(ScriptValue& value) {
    Token type, data;
    if (!next(type) || !next(data) || type.text.size() != 1) return false;
    value.type = static_cast<char>(std::tolower(static_cast<unsigned char>(type.text[0])));
    value.data = data.text;
    return value.type == 's' || value.type == 'd' || value.type == 'b';
  }

  bool expect(const char* word) {
    Token token;
    return next(token) && is(token, word);
  }

  bool peekIs(const char* word) {
    size_t saved = at_;
    Token token;
    bool found = next(token) && is(token, word);
    at_ = saved;
    return found;
  }

  bool next(Token& token) {
    while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
    if (at_ >= text_.size()) return false;
    token = Token{};
    char c = text_[at_];
    // "{GUID}" written bare is a key name, not a body.
    if (c == '{' && at_ + 1 < text_.size() && std::isxdigit(static_cast<unsigned char>(text_[at_ + 1]))) {
      size_t end = text_.find('}', at_);
      if (end == std::string::npos) return failed_ = true, false;
      token.text = text_.substr(at_, end - at_ + 1);
      at_ = end + 1;
      return true;
    }
    if (c == '{' || c == '}' || c == '=') {
      token.text = std::string(1, c);
      ++at_;
      return true;
    }
    std::string raw;
    if (c == '\'') {
      token.quoted = true;
      ++at_;
      for (;;) {
        if (at_ >= text_.size()) return failed_ = true, false;
        if (text_[at_] == '\'') {
          if (at_ + 1 < text_.size() && text_[at_ + 1] == '\'') {
            raw += '\'';
            at_ += 2;
            continue;
          }
          ++at_;
          break;
        }
        raw += text_[at_++];
      }
    } else {
      while (at_ < text_.size() && !std::isspace(static_cast<unsigned char>(text_[at_])) && text_[at_] != '{' &&
             text_[at_] != '}' && text_[at_] != '=')
        raw += text_[at_++];
    }
    std::optional<std::string> replaced = replace(raw);
    if (!replaced) return failed_ = true, false;
    token.text = *replaced;
    return true;
  }

  // %NAME% from the table; %% is a single %. An unknown name is an error, not silently kept.
  std::optional<std::string> replace(const std::string& raw) const {
    std::string out;
    for (size_t i = 0; i < raw.size(); ++i) {
      if (raw[i] != '%') {
        out += raw[i];
        continue;
      }
      size_t end = raw.find('%', i + 1);
      if (end == std::string::npos) return std::nullopt;
      std::string name = raw.substr(i + 1, end - i - 1);
      if (name.empty()) {
        out += '%';
      } else {
        for (char& ch : name) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        auto found = replacements_.find(name);
        if (found == replacements_.end()) return std::nullopt;
        out += found->second;
      }
      i = end;
    }
    return out;
  }

  std::string text_;
  size_t at_ = 0;
  bool failed_ = false;
  const std::map<std::string, std::string>& replacements_;
};

HRESULT fromWin32(LONG error) { return error == ERROR_SUCCESS ? S_OK : HRESULT_FROM_WIN32(static_cast<DWORD>(error)); }

LONG setValue(HKEY key, const std::string& name, const ScriptValue& value) {
  switch (value.type) {
    case 's':
      return RegSetValueExA(key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.data.c_str()),
                            static_cast<DWORD>(value.data.size() + 1));
    case 'd': {
      char* end = nullptr;
      unsigned long number = std::strtoul(value.data.c_str(), &end, 0);
      if (value.data.empty() || *end) return ERROR_INVALID_DATA;
      DWORD dword = static_cast<DWORD>(number);
      return RegSetValueExA(key, name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dword), sizeof dword);
    }
    case 'b': {
      std::vector<BYTE> bytes;
      if (value.data.size() % 2) return ERROR_INVALID_DATA;
      for (size_t i = 0; i < value.data.size(); i += 2) {
        char pair[3] = {value.data[i], value.data[i + 1], 0};
        char* end = nullptr;
        unsigned long byte = std::strtoul(pair, &end, 16);
        if (*end) return ERROR_INVALID_DATA;
        bytes.push_back(static_cast<BYTE>(byte));
      }
      return RegSetValueExA(key, name.c_str(), 0, REG_BINARY, bytes.data(), static_cast<DWORD>(bytes.size()));
    }
    default: return ERROR_INVALID_DATA;
  }
}

LONG deleteTree(HKEY parent, const std::string& name) {
  LONG error = RegDeleteTreeA(parent, name.c_str());
  return error == ERROR_FILE_NOT_FOUND ? ERROR_SUCCESS : error;
}

LONG registerKey(HKEY parent, const ScriptKey& key) {
  if (key.flag == ScriptKey::deleteKey) return deleteTree(parent, key.name);
  if (key.flag == ScriptKey::forceRemove) {
    LONG error = deleteTree(parent, key.name);
    if (error) return error;
  }
  HKEY opened;
  LONG error = RegCreateKeyExA(parent, key.name.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr,
                               &opened, nullptr);
  if (error) return error;
  if (key.defaultValue) error = setValue(opened, "", *key.defaultValue);
  for (size_t i = 0; !error && i < key.values.size(); ++i) error = setValue(opened, key.values[i].first, key.values[i].second);
  for (size_t i = 0; !error && i < key.subkeys.size(); ++i) error = registerKey(opened, key.subkeys[i]);
  RegCloseKey(opened);
  return error;
}

LONG unregisterKey(HKEY parent, const ScriptKey& key) {
  if (key.flag == ScriptKey::deleteKey) return ERROR_SUCCESS;
  if (key.flag == ScriptKey::forceRemove) return deleteTree(parent, key.name);
  HKEY opened;
  if (RegOpenKeyExA(parent, key.name.c_str(), 0, KEY_ALL_ACCESS, &opened) != ERROR_SUCCESS) return ERROR_SUCCESS;
  LONG error = ERROR_SUCCESS;
  for (size_t i = 0; !error && i < key.subkeys.size(); ++i) error = unregisterKey(opened, key.subkeys[i]);
  for (size_t i = 0; !error && i < key.values.size(); ++i) {
    LONG removed = RegDeleteValueA(opened, key.values[i].first.c_str());
    if (removed != ERROR_SUCCESS && removed != ERROR_FILE_NOT_FOUND) error = removed;
  }
  DWORD subkeys = 0;
  if (!error) error = RegQueryInfoKeyA(opened, nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr, nullptr, nullptr,
                                       nullptr, nullptr, nullptr);
  RegCloseKey(opened);
  if (error || key.flag == ScriptKey::noRemove || subkeys > 0) return error;
  error = RegDeleteKeyA(parent, key.name.c_str());
  return error == ERROR_FILE_NOT_FOUND ? ERROR_SUCCESS : error;
}

// This module's scripts by resource id. The script objects are static objects of the module,
// made and destroyed in its start-up and unload in whatever order those run, so the table is kept
// exactly while it holds one: the first script makes it, the last one frees it. The lock is never
// destroyed.
static_assert(std::is_trivially_destructible_v<std::mutex>, "the scripts' lock must outlive them");
std::mutex scriptsLock;
std::map<UINT, const char*>* scriptsById = nullptr;  // under scriptsLock


}  // namespace

HRESULT CRegObject::AddReplacement(LPCOLESTR key, LPCOLESTR item) {
  if (!key || !item) return E_INVALIDARG;
  return AddReplacement(win32::narrow1252(std::u16string_view(key)), win32::narrow1252(std::u16string_view(item)));
}

HRESULT CRegObject::AddReplacement(const std::string& key, const std::string& item) {
  replacements_[win32::asciiUpper(key)] = item;
  return S_OK;
}

HRESULT CRegObject::ClearReplacements() {
  replacements_.clear();
  return S_OK;
}

HRESULT CRegObject::run(const char* script, bool registering) {
  std::vector<ScriptRoot> roots;
  ScriptParser parser(script, replacements_);
  if (!script || !parser.parse(roots)) return DISP_E_EXCEPTION;
  for (const ScriptRoot& root : roots) {
    for (const ScriptKey& key : root.keys) {
      LONG error = registering ? registerKey(root.root, key) : unregisterKey(root.root, key);
      if (error) return fromWin32(error);
    }
  }
  return S_OK;
}

CRegistryScriptResource::CRegistryScriptResource(UINT id, const char* script) : id_(id) {
  std::lock_guard<std::mutex> hold(scriptsLock);
  if (!scriptsById) scriptsById = new std::map<UINT, const char*>;
  (*scriptsById)[id] = script;
}

CRegistryScriptResource::~CRegistryScriptResource() {
  std::lock_guard<std::mutex> hold(scriptsLock);
  if (!scriptsById) return;
  scriptsById->erase(id_);
  if (scriptsById->empty()) {
    delete scriptsById;
    scriptsById = nullptr;
  }
}

const char* AtlFindRegistryScript(UINT id) {
  std::lock_guard<std::mutex> hold(scriptsLock);
  if (!scriptsById) return nullptr;
  auto found = scriptsById->find(id);
  return found == scriptsById->end() ? nullptr : found->second;
}

}  // namespace ATL
