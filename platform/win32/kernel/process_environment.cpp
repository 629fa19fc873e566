// Environment variables with the Windows rules (names without regard to case, 1252 texts) on
// the host environment. One lock keeps our readers and writers apart, as Windows does.
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>

#include "processenv.h"
#include "stringapi.h"
#include "text_tools.h"

extern char** environ;

namespace {

std::mutex& environmentLock() {
  static std::mutex* instance = new std::mutex;  // never destroyed: used during exit
  return *instance;
}


// The host name of a variable as it is stored: the exact name, else the first whose name
// differs only in case. Called with the lock held.
std::optional<std::string> storedName(const std::string& hostName) {
  if (getenv(hostName.c_str())) return hostName;
  for (char** entry = environ; entry && *entry; ++entry) {
    const char* equals = std::strchr(*entry, '=');
    if (!equals) continue;
    const std::string_view name(*entry, size_t(equals - *entry));
    if (win32::equalsIgnoringCase1252(name, hostName)) return std::string(name);
  }
  return std::nullopt;
}

std::optional<std::string> lookUp(std::string_view name) {
  const std::string hostName = win32::utf8From1252(name);
  std::lock_guard<std::mutex> guard(environmentLock());
  const auto stored = storedName(hostName);
  if (!stored) return std::nullopt;
  return win32::narrowFromHost(getenv(stored->c_str()));
}

}  // namespace

extern "C" DWORD GetEnvironmentVariableA(LPCSTR lpName, LPSTR lpBuffer, DWORD nSize) {
  if (!lpName || !*lpName) {
    SetLastError(ERROR_ENVVAR_NOT_FOUND);
    return 0;
  }
  const auto value = lookUp(lpName);
  if (!value) {
    SetLastError(ERROR_ENVVAR_NOT_FOUND);
    return 0;
  }
  if (!lpBuffer || value->size() >= nSize) return DWORD(value->size() + 1);
  std::memcpy(lpBuffer, value->c_str(), value->size() + 1);
  SetLastError(ERROR_SUCCESS);  // an empty value returns 0 without an error
  return DWORD(value->size());
}

extern "C" BOOL SetEnvironmentVariableA(LPCSTR lpName, LPCSTR lpValue) {
  if (!lpName || !*lpName || std::strchr(lpName + 1, '=')) return win32::fail(ERROR_INVALID_PARAMETER);
  const std::string hostName = win32::utf8From1252(lpName);
  std::lock_guard<std::mutex> guard(environmentLock());
  // One variable per name whatever its case: the stored spelling is replaced or removed.
  while (const auto stored = storedName(hostName)) {
    if (lpValue && *stored == hostName) break;
    unsetenv(stored->c_str());
  }
  if (!lpValue) return TRUE;
  if (setenv(hostName.c_str(), win32::utf8From1252(lpValue).c_str(), 1) != 0) return win32::failFromErrno();
  return TRUE;
}

extern "C" DWORD ExpandEnvironmentStringsA(LPCSTR lpSrc, LPSTR lpDst, DWORD nSize) {
  if (!lpSrc) return win32::fail(ERROR_INVALID_PARAMETER);
  std::string expanded;
  for (const char* at = lpSrc; *at;) {
    const char* close = *at == '%' ? std::strchr(at + 1, '%') : nullptr;
    if (!close) {
      expanded += *at++;
      continue;
    }
    const std::string name(at + 1, close);
    const auto value = name.empty() ? std::nullopt : lookUp(name);
    if (value) {
      expanded += *value;
      at = close + 1;
    } else {
      // Not a defined variable: the first '%' stays as text and the search goes on from the
      // second, which may open a variable of its own.
      expanded += *at++;
    }
  }
  const DWORD needed = DWORD(expanded.size() + 1);
  if (lpDst && nSize >= needed) std::memcpy(lpDst, expanded.c_str(), needed);
  return needed;
}
