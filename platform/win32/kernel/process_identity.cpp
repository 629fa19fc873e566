// Who and where the process is: command line, ids, computer and user names, debug output.
#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "processenv.h"
#include "stringapi.h"

// Quoted when empty or when it holds a blank or a quote; inside quotes a quote is escaped with
// a backslash and the backslashes before a quote (or before the closing quote) are doubled.
std::string win32::quoteCommandLineArgument(std::string_view argument) {
  if (!argument.empty() && argument.find_first_of(" \t\"") == std::string_view::npos) return std::string(argument);
  std::string quoted = "\"";
  size_t backslashes = 0;
  for (char c : argument) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    if (c == '"') backslashes = backslashes * 2 + 1;
    quoted.append(backslashes, '\\');
    backslashes = 0;
    quoted += c;
  }
  quoted.append(backslashes * 2, '\\');
  return quoted + "\"";
}

namespace {

std::string buildCommandLine() {
  std::ifstream file("/proc/self/cmdline", std::ios::binary);
  const std::string raw((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::string line;
  for (size_t start = 0; start < raw.size();) {
    size_t end = raw.find('\0', start);
    if (end == std::string::npos) end = raw.size();
    if (start > 0) line += ' ';
    line += win32::quoteCommandLineArgument(win32::narrowFromHost(raw.substr(start, end - start)));
    start = end + 1;
  }
  return line;
}

// Copies a name out under the rule of the name calls: on success the size is the length
// (GetComputerNameA) or the length with terminator (GetUserNameA); when it does not fit the
// size becomes what is needed with the terminator.
BOOL deliverName(const std::string& name, LPSTR buffer, LPDWORD size, bool countTerminator, DWORD tooSmallError) {
  if (!size) return win32::fail(ERROR_INVALID_PARAMETER);
  if (!buffer || *size < name.size() + 1) {
    *size = DWORD(name.size() + 1);
    return win32::fail(tooSmallError);
  }
  std::memcpy(buffer, name.c_str(), name.size() + 1);
  *size = DWORD(name.size() + (countTerminator ? 1 : 0));
  return TRUE;
}

}  // namespace

extern "C" LPSTR GetCommandLineA(void) {
  static std::string* commandLine = new std::string(buildCommandLine());  // lives for the process
  return commandLine->data();
}

extern "C" DWORD GetCurrentProcessId(void) { return DWORD(getpid()); }

extern "C" HANDLE GetCurrentProcess(void) { return reinterpret_cast<HANDLE>(LONG_PTR(-1)); }

extern "C" void ExitProcess(UINT uExitCode) {
  std::fflush(nullptr);
  std::exit(int(uExitCode));
}

extern "C" BOOL GetComputerNameA(LPSTR lpBuffer, LPDWORD nSize) {
  char host[256] = {};
  if (gethostname(host, sizeof host - 1) != 0) return win32::failFromErrno();
  std::string name = win32::narrowFromHost(host);
  const size_t dot = name.find('.');
  if (dot != std::string::npos) name.erase(dot);
  if (name.size() > MAX_COMPUTERNAME_LENGTH) name.erase(MAX_COMPUTERNAME_LENGTH);
  for (char& c : name) c = win32::toUpper1252(c);
  return deliverName(name, lpBuffer, nSize, false, ERROR_BUFFER_OVERFLOW);
}

extern "C" BOOL GetUserNameA(LPSTR lpBuffer, LPDWORD pcbBuffer) {
  std::string name;
  std::vector<char> scratch(16384);
  struct passwd entry;
  struct passwd* found = nullptr;
  if (getpwuid_r(geteuid(), &entry, scratch.data(), scratch.size(), &found) == 0 && found)
    name = found->pw_name;
  else if (const char* user = getenv("USER"))
    name = user;
  else
    return win32::fail(ERROR_NOT_FOUND);
  return deliverName(win32::narrowFromHost(name), lpBuffer, pcbBuffer, true, ERROR_INSUFFICIENT_BUFFER);
}

extern "C" void OutputDebugStringA(LPCSTR lpOutputString) {
  const char* wanted = getenv("VANTREL_DEBUG_OUTPUT");
  if (!wanted || !*wanted || !lpOutputString) return;
  std::fputs(win32::utf8From1252(lpOutputString).c_str(), stderr);
}
