// CreateProcessA and the programs the layer starts (ShellExecuteA's opener among them).
#include "processthreadsapi.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "kernel_object.h"
#include "winpath.h"

// Starts host programs and reports how they ended. CreateProcessA splits the command line,
// resolves a program named with a folder to a host path and passes the arguments to startProgram,
// which spawns the child and leaves a detached thread waiting for it. That thread stores the exit
// code in the shared ProcessObject, where GetExitCodeProcess reads it. The thread owns a reference
// of its own, so the wait goes on even after the caller's handles are closed.
extern char** environ;

namespace win32 {

std::vector<std::string> splitCommandLine(const char* commandLine) {
  std::vector<std::string> arguments;
  const char* at = commandLine ? commandLine : "";
  for (;;) {
    while (*at == ' ' || *at == '\t') ++at;
    if (*at == '\0') break;
    std::string argument;
    bool quoted = false;
    while (*at != '\0' && (quoted || (*at != ' ' && *at != '\t'))) {
      size_t backslashes = 0;
      while (*at == '\\') ++backslashes, ++at;
      if (*at == '"') {
        // Backslashes are special only before a quote, where each pair yields one. Two and a quote
        // give one backslash and switch quoting; three and a quote give one backslash and a
        // literal quote.
        argument.append(backslashes / 2, '\\');
        if (backslashes % 2) {
          argument += '"';
        } else if (quoted && at[1] == '"') {
          argument += '"';  // "" inside quotes is one quote
          ++at;
        } else {
          quoted = !quoted;
        }
        ++at;
      } else {
        // With no quote following, the backslashes stay as written, so C:\dir\file comes through
        // unchanged.
        argument.append(backslashes, '\\');
        if (*at != '\0' && (quoted || (*at != ' ' && *at != '\t'))) argument += *at++;
      }
    }
    // An empty argument is kept, so a pair of quotes standing alone still takes its place in the
    // list.
    arguments.push_back(argument);
  }
  return arguments;
}

DWORD ProcessObject::exitCode() const {
  DWORD code = STILL_ACTIVE;
  // The code is copied inside changeSignalState, the same call through which noteEnd writes it.
  changeSignalState([&] { code = code_; });
  return code;
}

void ProcessObject::noteEnd(DWORD code) {
  changeSignalState([&] {
    code_ = code;
    ended_ = true;
  });
}

std::shared_ptr<ProcessObject> startProgram(const std::vector<std::string>& arguments) {
  if (arguments.empty() || arguments[0].empty()) {
    errno = ENOENT;
    return nullptr;
  }
  std::vector<char*> argv;
  // These pointers refer to the caller's strings, which must stay unchanged until the spawn
  // returns.
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The started program reads nothing of ours: its input is /dev/null.
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) {
    // posix_spawnp returns its error instead of setting errno, so it is stored there for the
    // caller to read after a null result.
    errno = failed;
    return nullptr;
  }
  auto process = std::make_shared<ProcessObject>(pid);
  std::thread([process] {
    int status = 0;
    while (waitpid(process->pid(), &status, 0) < 0 && errno == EINTR) {
    }
    // A normal exit passes its status on, so exit 3 gives 3. Death by a signal gives 128 plus its
    // number, so signal 9 gives 137.
    process->noteEnd(WIFEXITED(status) ? static_cast<DWORD>(WEXITSTATUS(status))
                                       : 128 + static_cast<DWORD>(WIFSIGNALED(status) ? WTERMSIG(status) : 0));
  }).detach();
  return process;
}

namespace {
// A thread handle for the started process's main thread; it can only be closed.
class MainThreadObject : public KernelObject {};
}  // namespace

}  // namespace win32

BOOL CreateProcessA(LPCSTR lpApplicationName, LPSTR lpCommandLine, LPSECURITY_ATTRIBUTES, LPSECURITY_ATTRIBUTES,
                    BOOL bInheritHandles, DWORD dwCreationFlags, LPVOID lpEnvironment, LPCSTR lpCurrentDirectory,
                    LPSTARTUPINFOA lpStartupInfo, LPPROCESS_INFORMATION lpProcessInformation) {
  if (lpProcessInformation == nullptr || lpStartupInfo == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  // Options that are not carried out are refused, so a caller never gets a process that silently
  // ignores them.
  if (bInheritHandles || dwCreationFlags != 0 || lpEnvironment != nullptr || lpCurrentDirectory != nullptr) {
    SetLastError(ERROR_NOT_SUPPORTED);
    return FALSE;
  }
  std::vector<std::string> arguments = win32::splitCommandLine(lpCommandLine);
  // The application name replaces only the first argument: "/bin/ls" with the command line "x -l"
  // runs "/bin/ls" with "-l".
  if (lpApplicationName != nullptr) {
    if (arguments.empty()) arguments.push_back(lpApplicationName);
    else arguments[0] = lpApplicationName;
  }
  if (arguments.empty()) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return FALSE;
  }
  // A program named with a folder is a path of the program's (Windows form welcome).
  if (arguments[0].find_first_of("\\/") != std::string::npos) {
    std::string host = win32::hostPath(arguments[0].c_str());
    if (host.empty() || access(host.c_str(), X_OK) != 0) {
      // The empty path is tested first because access was not called then and errno says nothing
      // about it.
      SetLastError(host.empty() || errno == ENOENT ? ERROR_FILE_NOT_FOUND : ERROR_ACCESS_DENIED);
      return FALSE;
    }
    // posix_spawnp searches PATH for a name without a slash, so "./" pins the program to the file
    // just checked.
    arguments[0] = host.find('/') == std::string::npos ? "./" + host : host;
  }
  auto process = win32::startProgram(arguments);
  if (!process) {
    SetLastError(errno == ENOENT ? ERROR_FILE_NOT_FOUND : errno == EACCES ? ERROR_ACCESS_DENIED : ERROR_BAD_FORMAT);
    return FALSE;
  }
  lpProcessInformation->hProcess = win32::registerHandle(process);
  lpProcessInformation->hThread = win32::registerHandle(std::make_shared<win32::MainThreadObject>());
  lpProcessInformation->dwProcessId = static_cast<DWORD>(process->pid());
  // The process id also serves as the id of the main thread.
  lpProcessInformation->dwThreadId = static_cast<DWORD>(process->pid());
  return TRUE;
}

BOOL GetExitCodeProcess(HANDLE hProcess, LPDWORD lpExitCode) {
  auto process = win32::lookupHandleAs<win32::ProcessObject>(hProcess);
  if (!process || lpExitCode == nullptr) {
    // A failed lookup has already set ERROR_INVALID_HANDLE, so the parameter error is set only
    // when the handle was good.
    if (process) SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  *lpExitCode = process->exitCode();
  return TRUE;
}
