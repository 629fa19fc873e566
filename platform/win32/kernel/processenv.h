// The process and its environment on the Windows platform: environment variables, the command
// line, process and machine identity, memory status and debug output.
//
// Environment variables are the host's, shared with getenv. As on Windows their names are
// matched without regard to case, and the narrow calls see 1252 texts: a host value that is
// valid UTF-8 is narrowed to 1252 ('?' for what 1252 cannot show), any other value is passed
// byte for byte; values set here are stored as UTF-8. The command line is rebuilt from the
// arguments the process got, quoted as Windows quotes them. GetComputerNameA gives the host
// name, upper-cased and cut to 15 characters like a NetBIOS name. OutputDebugStringA writes
// to stderr when VANTREL_DEBUG_OUTPUT is set and not empty, else nowhere: there is no debugger
// channel. Memory figures come from /proc; the pool quotas of Windows have no counterpart and
// read 0, and the page file stands for physical memory plus swap (the commit limit).
#pragma once

#include "win32_types.h"
#include "winerror.h"

#define MAX_COMPUTERNAME_LENGTH 15
#define UNLEN 256
#define PROCESSOR_ARCHITECTURE_INTEL 0
#define PROCESSOR_ARCHITECTURE_ARM 5
#define PROCESSOR_ARCHITECTURE_AMD64 9
#define PROCESSOR_ARCHITECTURE_ARM64 12
#define PROCESSOR_ARCHITECTURE_UNKNOWN 0xffff

typedef struct _SYSTEM_INFO {
  union {
    DWORD dwOemId;
    struct {
      WORD wProcessorArchitecture;
      WORD wReserved;
    };
  };
  DWORD dwPageSize;
  LPVOID lpMinimumApplicationAddress;
  LPVOID lpMaximumApplicationAddress;
  DWORD_PTR dwActiveProcessorMask;
  DWORD dwNumberOfProcessors;
  DWORD dwProcessorType;
  DWORD dwAllocationGranularity;
  WORD wProcessorLevel;
  WORD wProcessorRevision;
} SYSTEM_INFO, *LPSYSTEM_INFO;

typedef struct _MEMORYSTATUSEX {
  DWORD dwLength;  // the caller sets it to sizeof(MEMORYSTATUSEX)
  DWORD dwMemoryLoad;
  ULONGLONG ullTotalPhys;
  ULONGLONG ullAvailPhys;
  ULONGLONG ullTotalPageFile;
  ULONGLONG ullAvailPageFile;
  ULONGLONG ullTotalVirtual;
  ULONGLONG ullAvailVirtual;
  ULONGLONG ullAvailExtendedVirtual;
} MEMORYSTATUSEX, *LPMEMORYSTATUSEX;

typedef struct _PROCESS_MEMORY_COUNTERS {
  DWORD cb;
  DWORD PageFaultCount;
  SIZE_T PeakWorkingSetSize;
  SIZE_T WorkingSetSize;
  SIZE_T QuotaPeakPagedPoolUsage;
  SIZE_T QuotaPagedPoolUsage;
  SIZE_T QuotaPeakNonPagedPoolUsage;
  SIZE_T QuotaNonPagedPoolUsage;
  SIZE_T PagefileUsage;
  SIZE_T PeakPagefileUsage;
} PROCESS_MEMORY_COUNTERS, *PPROCESS_MEMORY_COUNTERS;

// The extended record begins with the plain one, so a pointer to it serves where the plain
// one is asked for, as on Windows.
typedef struct _PROCESS_MEMORY_COUNTERS_EX : PROCESS_MEMORY_COUNTERS {
  SIZE_T PrivateUsage;
} PROCESS_MEMORY_COUNTERS_EX, *PPROCESS_MEMORY_COUNTERS_EX;

#ifdef __cplusplus
extern "C" {
#endif

// Returns the value's length when it fits (terminator not counted), else the size needed
// with the terminator; 0 with ERROR_ENVVAR_NOT_FOUND when the variable does not exist.
DWORD GetEnvironmentVariableA(LPCSTR lpName, LPSTR lpBuffer, DWORD nSize);
// A null value removes the variable.
BOOL SetEnvironmentVariableA(LPCSTR lpName, LPCSTR lpValue);
// Replaces each %NAME% of a defined variable; other text, undefined names included, stays.
// Returns the size of the result with its terminator, also when the buffer is too small.
DWORD ExpandEnvironmentStringsA(LPCSTR lpSrc, LPSTR lpDst, DWORD nSize);

LPSTR GetCommandLineA(void);
DWORD GetCurrentProcessId(void);
// The pseudo-handle of the current process, (HANDLE)-1 as on Windows; it needs no closing.
HANDLE GetCurrentProcess(void);
// Ends the process as exit() does: buffers flushed, static objects destroyed.
[[noreturn]] void ExitProcess(UINT uExitCode);
BOOL GetComputerNameA(LPSTR lpBuffer, LPDWORD nSize);
BOOL GetUserNameA(LPSTR lpBuffer, LPDWORD pcbBuffer);
void OutputDebugStringA(LPCSTR lpOutputString);

void GetSystemInfo(LPSYSTEM_INFO lpSystemInfo);
BOOL GlobalMemoryStatusEx(LPMEMORYSTATUSEX lpBuffer);
// Only the current process can be asked; cb is the size of the counters record passed
// (PROCESS_MEMORY_COUNTERS or PROCESS_MEMORY_COUNTERS_EX).
BOOL GetProcessMemoryInfo(HANDLE Process, PPROCESS_MEMORY_COUNTERS ppsmemCounters, DWORD cb);

#ifdef __cplusplus
}
#endif

#ifdef __cplusplus
#include <string>
#include <string_view>
namespace win32 {
// One argument as Windows writes it into a command line, so that the command-line parser of
// the C runtime gives it back unchanged.
std::string quoteCommandLineArgument(std::string_view argument);
}  // namespace win32
#endif

#define GetEnvironmentVariable GetEnvironmentVariableA
#define SetEnvironmentVariable SetEnvironmentVariableA
#define ExpandEnvironmentStrings ExpandEnvironmentStringsA
#define GetCommandLine GetCommandLineA
#define GetComputerName GetComputerNameA
#define OutputDebugString OutputDebugStringA
