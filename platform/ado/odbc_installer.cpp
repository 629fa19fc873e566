// Built on unixODBC's headers alone (they declare their own BOOL, HWND, ...), so this file
// includes nothing of the Windows layer but the live-key registration.
#include <odbcinst.h>
#include <sql.h>

#include <cstring>
#include <string>
#include <vector>

#define VANTREL_ODBC_INSTALLER_INSIDE
#include "odbc_installer.h"
#include "registry_live_keys.h"
#include "text_tools.h"

namespace odbc_installer {

// displayNameOf appends this directly to the driver's name, hence the leading space.
const char kAccessDriverDisplaySuffix[] = " (Microsoft Access Driver)";

namespace {

// Stops at the first empty entry: "A", zero, "BC", zero, zero gives A and BC. Entries are read as
// C strings, so a zero must follow the last one; the callers ensure it by zero-filling the buffer
// and offering the ODBC call one byte less than its size.
std::vector<std::string> zeroSeparated(const char* buffer, size_t size) {
  std::vector<std::string> names;
  for (size_t i = 0; i < size && buffer[i];) {
    std::string name(buffer + i);
    i += name.size() + 1;
    names.push_back(name);
  }
  return names;
}

std::vector<std::string> installedDriverNames() {
  std::vector<char> buffer(64 * 1024, '\0');
  WORD written = 0;
  // Offers 65535 bytes, the most a 16-bit WORD can state. A failed call counts as no drivers.
  if (!::SQLGetInstalledDrivers(buffer.data(), static_cast<WORD>(buffer.size() - 1), &written)) return {};
  return zeroSeparated(buffer.data(), buffer.size());
}

bool isMdbToolsDriver(const std::string& name) {
  char library[1024] = {0};
  ::SQLGetPrivateProfileString(name.c_str(), "Driver", "", library, sizeof library, "ODBCINST.INI");
  // The driver is known by its library's file name, because its section in the file can have
  // another name.
  return std::strstr(library, "mdbodbc") != nullptr;
}

bool upperContains(const std::string& text, const char* part) { return win32::asciiUpper(text).find(part) != std::string::npos; }

// A value in braces ("{...}", "}" doubled inside) is taken out of them.
std::string unbraced(const std::string& value) {
  if (value.size() < 2 || value.front() != '{' || value.back() != '}') return value;
  std::string text;
  // The value {a}}b} becomes a}b: the first of two closing braces is kept and the second skipped.
  for (size_t i = 1; i + 1 < value.size(); ++i) {
    text += value[i];
    if (value[i] == '}' && value[i + 1] == '}') ++i;
  }
  return text;
}

std::string displayNameOf(const std::string& name) {
  if (isMdbToolsDriver(name) && !upperContains(name, "ACCESS")) return name + kAccessDriverDisplaySuffix;
  return name;
}

// Registers the view as soon as the layer is linked in.
[[maybe_unused]] const bool registered = [] {
  // The callback asks for the drivers each time it runs, so no list is cached here.
  win32::registerLiveMachineKey("SOFTWARE\\ODBC\\ODBCINST.INI\\ODBC Drivers", [] {
    win32::LiveValues values;
    for (const std::string& name : installedDriverDisplayNames()) values.emplace_back(name, "Installed");
    return values;
  });
  return true;
}();

}  // namespace

std::vector<std::string> installedDriverDisplayNames() {
  std::vector<std::string> names;
  for (const std::string& name : installedDriverNames()) names.push_back(displayNameOf(name));
  return names;
}

// Accepts the shown name or the driver's own. An unknown name comes back unchanged, so a caller
// that needs an installed driver must check for it, as SQLConfigDataSource does.
std::string driverNameForDisplayName(const std::string& displayName) {
  // Driver names compare without regard to case, as Windows compares them.
  for (const std::string& name : installedDriverNames())
    if (win32::asciiUpper(displayNameOf(name)) == win32::asciiUpper(displayName) || win32::asciiUpper(name) == win32::asciiUpper(displayName)) return name;
  return displayName;
}

std::vector<std::string> userDataSourceNames() {
  std::vector<char> buffer(64 * 1024, '\0');
  ::SQLSetConfigMode(ODBC_USER_DSN);
  // A null section asks for the names of the sections. The mode is process-wide, so it is narrowed
  // to the user's file for this call and then put back.
  int length = ::SQLGetPrivateProfileString(nullptr, nullptr, "", buffer.data(), static_cast<int>(buffer.size() - 1), "odbc.ini");
  ::SQLSetConfigMode(ODBC_BOTH_DSN);
  std::vector<std::string> names = zeroSeparated(buffer.data(), static_cast<size_t>(length > 0 ? length : 0));
  std::vector<std::string> sources;
  // The ODBC section holds settings, not a data source.
  for (const std::string& name : names)
    if (name != "ODBC") sources.push_back(name);
  return sources;
}

// Returns 1 when done and 0 when refused or failed. The whole attribute list is parsed and checked
// before a write, so a malformed one changes nothing. The driver must not be null even for a
// removal, which does not use it.
int SQLConfigDataSource(void*, unsigned short request, const char* driver, const char* attributes) {
  if (!driver || !attributes) return 0;
  std::string dataSource, database;
  std::vector<std::pair<std::string, std::string>> others;
  for (const char* item = attributes; *item; item += std::strlen(item) + 1) {
    std::string pair(item);
    if (pair.find_first_of("\r\n") != std::string::npos) return 0;
    size_t equals = pair.find('=');
    if (equals == std::string::npos) return 0;
    // Only the first equals sign splits the pair, so DBQ=/data/a=b.mdb keeps the value
    // /data/a=b.mdb.
    std::string key = pair.substr(0, equals), value = unbraced(pair.substr(equals + 1));
    std::string upper = win32::asciiUpper(key);
    if (upper == "DSN") dataSource = value;
    else if (upper == "DBQ" || upper == "DATABASE") database = value;
    else others.emplace_back(key, value);
  }
  // The name becomes a section of an ini file and part of a connection string, where these
  // characters have a meaning of their own.
  if (dataSource.empty() || dataSource.find_first_of("[]=;{}") != std::string::npos) return 0;
  switch (request) {
    case ODBC_ADD_DSN:
    case ODBC_CONFIG_DSN:
    case ODBC_ADD_SYS_DSN:
    case ODBC_CONFIG_SYS_DSN: {
      std::string driverName = driverNameForDisplayName(driver);
      bool installed = false;
      for (const std::string& name : installedDriverNames()) installed = installed || win32::asciiUpper(name) == win32::asciiUpper(driverName);
      if (!installed) return 0;
      // Chooses the file that the writes below go to, so the mode must be set before them and put
      // back after them.
      bool system = request == ODBC_ADD_SYS_DSN || request == ODBC_CONFIG_SYS_DSN;
      ::SQLSetConfigMode(system ? ODBC_SYSTEM_DSN : ODBC_USER_DSN);
      // The entry naming the driver comes first and the keys are then added to it; the first
      // failed write stops the rest.
      bool ok = ::SQLWriteDSNToIni(dataSource.c_str(), driverName.c_str()) &&
                (database.empty() || ::SQLWritePrivateProfileString(dataSource.c_str(), "Database", database.c_str(), "odbc.ini"));
      for (const auto& other : others)
        ok = ok && ::SQLWritePrivateProfileString(dataSource.c_str(), other.first.c_str(), other.second.c_str(), "odbc.ini");
      ::SQLSetConfigMode(ODBC_BOTH_DSN);
      // A source with only some of its keys is taken out instead of being left behind.
      if (!ok) ::SQLRemoveDSNFromIni(dataSource.c_str());
      return ok ? 1 : 0;
    }
    case ODBC_REMOVE_DSN:
    case ODBC_REMOVE_SYS_DSN:
      // Inside this namespace the unqualified name means the wrapper below, not unixODBC's
      // function.
      return SQLRemoveDSNFromIni(dataSource.c_str());
    default:
      return 0;
  }
}

int SQLRemoveDSNFromIni(const char* dataSourceName) {
  if (!dataSourceName || !*dataSourceName) return 0;
  return ::SQLRemoveDSNFromIni(dataSourceName) ? 1 : 0;
}

}  // namespace odbc_installer
