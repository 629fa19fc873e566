// ShellExecuteA through the desktop's opener.
#include "shellapi.h"

#include <sys/stat.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <cstring>

#include "crt.h"
#include "processthreadsapi.h"
#include "synchapi.h"
#include "stringapi.h"
#include "winpath.h"

namespace win32 {
namespace {
// How long the call waits for the opener's answer. An opener that is still running then (it
// became the program that shows the target) counts as a success.
constexpr DWORD kOpenerAnswerMilliseconds = 3000;

// "scheme:" of at least two letters, so that a drive letter ("C:\...") is not taken for one.
bool hasScheme(const char* target) {
  const char* at = target;
  if (!isalpha(static_cast<unsigned char>(*at))) return false;
  while (isalnum(static_cast<unsigned char>(*at)) || *at == '+' || *at == '-' || *at == '.') ++at;
  return *at == ':' && at - target >= 2;
}

// xdg-open's exit codes: 1 bad arguments, 2 no such file, 3 no tool for it, 4 the action failed.
HINSTANCE shellCodeOfOpenerExit(DWORD code) {
  uintptr_t value = code == 0 ? 42 : code == 2 ? SE_ERR_FNF : SE_ERR_NOASSOC;
  return reinterpret_cast<HINSTANCE>(value);
}
}  // namespace

std::string openerArgumentFor(const char* target) {
  std::string host = hostPath(target);
  struct stat info;
  if (!host.empty() && stat(host.c_str(), &info) == 0) return host;
  if (hasScheme(target)) return utf8From1252(target);
  return "http://" + utf8From1252(target);
}

}  // namespace win32

HINSTANCE ShellExecuteA(HWND, LPCSTR lpOperation, LPCSTR lpFile, LPCSTR, LPCSTR, INT) {
  auto code = [](uintptr_t value) { return reinterpret_cast<HINSTANCE>(value); };
  if (lpOperation != nullptr && _stricmp(lpOperation, "open") != 0) return code(SE_ERR_NOASSOC);
  if (lpFile == nullptr || *lpFile == '\0') return code(SE_ERR_FNF);
  const char* chosen = getenv("VANTREL_OPENER");
  std::string opener = chosen && *chosen ? chosen : "xdg-open";
  auto process = win32::startProgram({opener, win32::openerArgumentFor(lpFile)});
  if (!process) return code(SE_ERR_NOASSOC);
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(win32::kOpenerAnswerMilliseconds);
  while (process->exitCode() == STILL_ACTIVE && std::chrono::steady_clock::now() < deadline) {
    Sleep(10);
  }
  DWORD exit = process->exitCode();
  if (exit == STILL_ACTIVE) return code(42);
  return win32::shellCodeOfOpenerExit(exit);
}
