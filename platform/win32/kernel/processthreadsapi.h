// CreateProcessA: starts a program from a Windows command line, split into arguments by the
// Windows rules (blanks separate, double quotes group, 2n backslashes before a quote give n and
// the quote's meaning, 2n+1 give n and a literal quote, "" inside quotes is one quote). The
// first argument names the program: a path (Windows or host form) when it holds a separator,
// else a name searched on PATH. Nothing goes through a shell.
// The process and thread handles are handles of the kernel table; the process is reaped when
// it ends, so none is left behind as a zombie, and GetExitCodeProcess reads its exit code.
// Deliberately absent (refused with ERROR_NOT_SUPPORTED): handle inheritance, creation flags
// other than 0, a separate environment or folder. The start-up record's window placement is
// not used, and the main thread's handle can only be closed.
#pragma once

#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

#include "synchapi.h"
#include "win32_types.h"

typedef struct _STARTUPINFOA {
  DWORD cb;
  LPSTR lpReserved;
  LPSTR lpDesktop;
  LPSTR lpTitle;
  DWORD dwX;
  DWORD dwY;
  DWORD dwXSize;
  DWORD dwYSize;
  DWORD dwXCountChars;
  DWORD dwYCountChars;
  DWORD dwFillAttribute;
  DWORD dwFlags;
  WORD wShowWindow;
  WORD cbReserved2;
  LPBYTE lpReserved2;
  HANDLE hStdInput;
  HANDLE hStdOutput;
  HANDLE hStdError;
} STARTUPINFOA, *LPSTARTUPINFOA, STARTUPINFO;

typedef struct _PROCESS_INFORMATION {
  HANDLE hProcess;
  HANDLE hThread;
  DWORD dwProcessId;
  DWORD dwThreadId;
} PROCESS_INFORMATION, *LPPROCESS_INFORMATION;

#ifndef ERROR_BAD_FORMAT
#define ERROR_BAD_FORMAT 11L
#endif

BOOL CreateProcessA(LPCSTR lpApplicationName, LPSTR lpCommandLine, LPSECURITY_ATTRIBUTES lpProcessAttributes,
                    LPSECURITY_ATTRIBUTES lpThreadAttributes,
                    BOOL bInheritHandles, DWORD dwCreationFlags, LPVOID lpEnvironment, LPCSTR lpCurrentDirectory,
                    LPSTARTUPINFOA lpStartupInfo, LPPROCESS_INFORMATION lpProcessInformation);
#define CreateProcess CreateProcessA
BOOL GetExitCodeProcess(HANDLE hProcess, LPDWORD lpExitCode);

namespace win32 {
// The arguments of a Windows command line.
std::vector<std::string> splitCommandLine(const char* commandLine);

// A started process as a kernel object: signalled once it has ended, with its exit code.
class ProcessObject : public WaitableObject {
 public:
  explicit ProcessObject(pid_t pid) : pid_(pid) {}
  pid_t pid() const { return pid_; }
  bool isSignalled() const override { return ended_; }
  // STILL_ACTIVE while it runs; 128 + the signal number when a signal ended it.
  DWORD exitCode() const;
  void noteEnd(DWORD code);

 private:
  pid_t pid_;
  bool ended_ = false;
  DWORD code_ = STILL_ACTIVE;
};

// Starts a program with these arguments (the first names it, searched on PATH when it holds
// no '/'), without a shell. A reaper thread waits for it, so it never stays a zombie. Null,
// with errno set, when it cannot be started.
std::shared_ptr<ProcessObject> startProgram(const std::vector<std::string>& arguments);
}  // namespace win32
