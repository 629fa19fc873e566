// The private-profile calls on ProfileDocument; see profileapi.h.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "profile_document.h"
#include "profileapi.h"
#include "file_atomic.h"
#include "winpath.h"
#include "text_tools.h"

namespace win32 {
namespace {

// The Windows folder exists on Windows from the start; here it is made on the first write.
void makeWindowsFolder() {
  std::string folder = windowsFolder();
  for (size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
    mkdir(folder.substr(0, slash).c_str(), 0777);  // failures show in the write that follows
    if (slash == std::string::npos) break;
  }
}

bool isBareName(const char* name) { return !std::strchr(name, '\\') && !std::strchr(name, '/') && !std::strchr(name, ':'); }

std::string withoutQuotes(const std::string& value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    return value.substr(1, value.size() - 2);
  return value;
}

// One text into the caller's buffer, cut to nSize - 1 characters.
DWORD copyValue(const std::string& value, LPSTR buffer, DWORD nSize) {
  if (!buffer || nSize == 0) return 0;
  size_t count = value.size() < nSize - 1 ? value.size() : nSize - 1;
  std::memcpy(buffer, value.data(), count);
  buffer[count] = '\0';
  return static_cast<DWORD>(count);
}

// NUL-separated names ended by a second NUL; a list that does not fit is cut and ended with two
// NULs, and the count is then nSize - 2.
DWORD copyList(const std::vector<std::string>& names, LPSTR buffer, DWORD nSize) {
  if (!buffer || nSize == 0) return 0;
  std::string list;
  for (const std::string& name : names) {
    list += name;
    list += '\0';
  }
  if (list.size() + 1 <= nSize) {
    std::memcpy(buffer, list.data(), list.size());
    buffer[list.size()] = '\0';
    if (list.empty() && nSize > 1) buffer[1] = '\0';
    return static_cast<DWORD>(list.size());
  }
  if (nSize < 2) {
    buffer[0] = '\0';
    return 0;
  }
  std::memcpy(buffer, list.data(), nSize - 2);
  buffer[nSize - 2] = '\0';
  buffer[nSize - 1] = '\0';
  return nSize - 2;
}

// The file's document; an unreadable or missing file reads as empty, with the last error set.
ProfileDocument load(const char* fileName, bool& found) {
  std::string text;
  found = fileName && readWholeFile(profileFilePath(fileName), text);
  if (!found) SetLastError(errorFromErrno(fileName ? errno : ENOENT));
  return ProfileDocument(text);
}

}  // namespace

std::string windowsFolder() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  std::string base;
  if (config && *config) {
    base = config;
  } else {
    const char* home = std::getenv("HOME");
    base = std::string(home ? home : "") + "/.config";
  }
  return base + "/vantrel/windows";
}

std::string profileFilePath(const char* fileName) {
  if (isBareName(fileName)) {
    std::string folder = windowsFolder();
    return hostPath((folder + "/" + fileName).c_str());
  }
  return hostPath(fileName);
}

}  // namespace win32

using namespace win32;

extern "C" DWORD GetPrivateProfileStringA(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpDefault,
                                          LPSTR lpReturnedString, DWORD nSize, LPCSTR lpFileName) {
  bool found;
  ProfileDocument document = load(lpFileName, found);
  if (!lpAppName) return copyList(document.sectionNames(), lpReturnedString, nSize);
  if (!lpKeyName) return copyList(document.keyNames(lpAppName), lpReturnedString, nSize);
  std::string value;
  if (document.find(lpAppName, lpKeyName, value)) return copyValue(withoutQuotes(value), lpReturnedString, nSize);
  if (found) SetLastError(ERROR_FILE_NOT_FOUND);  // as Windows reports a missing key
  return copyValue(trimmedRight(lpDefault ? lpDefault : ""), lpReturnedString, nSize);
}

extern "C" UINT GetPrivateProfileIntA(LPCSTR lpAppName, LPCSTR lpKeyName, INT nDefault, LPCSTR lpFileName) {
  if (!lpAppName || !lpKeyName) return static_cast<UINT>(nDefault);
  bool found;
  ProfileDocument document = load(lpFileName, found);
  std::string value;
  if (!document.find(lpAppName, lpKeyName, value)) return static_cast<UINT>(nDefault);
  value = withoutQuotes(value);
  if (value.empty()) return static_cast<UINT>(nDefault);
  size_t i = 0;
  bool negative = false;
  if (value[i] == '-' || value[i] == '+') negative = value[i++] == '-';
  uint32_t number = 0;
  for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i) number = number * 10 + (value[i] - '0');
  return negative ? 0u - number : number;
}

extern "C" DWORD GetPrivateProfileSectionA(LPCSTR lpAppName, LPSTR lpReturnedString, DWORD nSize,
                                           LPCSTR lpFileName) {
  if (!lpAppName) return copyList({}, lpReturnedString, nSize);
  bool found;
  ProfileDocument document = load(lpFileName, found);
  return copyList(document.sectionEntries(lpAppName), lpReturnedString, nSize);
}

extern "C" BOOL WritePrivateProfileStringA(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpString, LPCSTR lpFileName) {
  if (!lpFileName || !*lpFileName) return fail(ERROR_INVALID_PARAMETER);
  if (!lpAppName) return lpKeyName || lpString ? fail(ERROR_INVALID_PARAMETER) : TRUE;  // "flush": nothing cached
  std::string path = profileFilePath(lpFileName);
  if (isBareName(lpFileName)) makeWindowsFolder();
  // Read, edit and replace under the file's lock: another process's write in between is kept.
  FileLock lock(path);
  std::string text;
  bool exists = readWholeFile(path, text);
  if (!exists && errno != ENOENT) return failFromErrno();
  ProfileDocument document(text);
  bool changed;
  if (!lpKeyName) {
    changed = document.deleteSection(lpAppName);
  } else if (!lpString) {
    changed = document.deleteKey(lpAppName, lpKeyName);
  } else {
    document.setValue(lpAppName, lpKeyName, lpString);
    changed = true;
  }
  if (!changed) return TRUE;
  if (replaceFileAtomically(path, document.text())) return TRUE;
  // The file itself was absent and may be created, so a missing name is its folder.
  return errno == ENOENT ? fail(ERROR_PATH_NOT_FOUND) : failFromErrno();
}
