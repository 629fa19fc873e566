// The machine's processors and memory and the process's memory counters, read from /proc.
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

#include "processenv.h"

namespace {

// "Name:   1234 kB" lines of a /proc file, in bytes.
std::map<std::string, uint64_t> readKilobyteTable(const char* path) {
  std::map<std::string, uint64_t> values;
  std::ifstream file(path);
  std::string line;
  while (std::getline(file, line)) {
    const size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    std::istringstream rest(line.substr(colon + 1));
    uint64_t amount = 0;
    std::string unit;
    if (rest >> amount) {
      rest >> unit;
      values[line.substr(0, colon)] = unit == "kB" ? amount * 1024 : amount;
    }
  }
  return values;
}

// The user address space of a 64-bit process: 128 TiB on x86-64 and aarch64 with 4-level tables.
constexpr uint64_t kUserAddressSpace = uint64_t(1) << 47;

uint64_t pageFaultsOfThisProcess() {
  std::ifstream file("/proc/self/stat");
  std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // Fields after the command name, which is in parentheses and may hold blanks.
  const size_t close = stat.rfind(')');
  if (close == std::string::npos) return 0;
  std::istringstream fields(stat.substr(close + 2));
  std::string field;
  uint64_t minorFaults = 0, majorFaults = 0;
  // state ppid pgrp session tty_nr tpgid flags minflt cminflt majflt
  for (int index = 3; index <= 12 && fields >> field; ++index) {
    if (index == 10) minorFaults = std::stoull(field);
    if (index == 12) majorFaults = std::stoull(field);
  }
  return minorFaults + majorFaults;
}

}  // namespace

extern "C" void GetSystemInfo(LPSYSTEM_INFO lpSystemInfo) {
  SYSTEM_INFO info = {};
#if defined(__x86_64__)
  info.wProcessorArchitecture = PROCESSOR_ARCHITECTURE_AMD64;
#elif defined(__aarch64__)
  info.wProcessorArchitecture = PROCESSOR_ARCHITECTURE_ARM64;
#else
  info.wProcessorArchitecture = PROCESSOR_ARCHITECTURE_UNKNOWN;
#endif
  const long pageSize = sysconf(_SC_PAGESIZE);
  const long processors = sysconf(_SC_NPROCESSORS_ONLN);
  info.dwPageSize = DWORD(pageSize > 0 ? pageSize : 4096);
  info.lpMinimumApplicationAddress = reinterpret_cast<LPVOID>(uintptr_t(0x10000));
  info.lpMaximumApplicationAddress = reinterpret_cast<LPVOID>(uintptr_t(kUserAddressSpace - 0x10001));
  info.dwNumberOfProcessors = DWORD(processors > 0 ? processors : 1);
  info.dwActiveProcessorMask =
      info.dwNumberOfProcessors >= 64 ? ~DWORD_PTR(0) : (DWORD_PTR(1) << info.dwNumberOfProcessors) - 1;
  info.dwAllocationGranularity = 65536;
  *lpSystemInfo = info;
}

extern "C" BOOL GlobalMemoryStatusEx(LPMEMORYSTATUSEX lpBuffer) {
  if (!lpBuffer || lpBuffer->dwLength != sizeof(MEMORYSTATUSEX)) return win32::fail(ERROR_INVALID_PARAMETER);
  auto machine = readKilobyteTable("/proc/meminfo");
  auto process = readKilobyteTable("/proc/self/status");
  const uint64_t totalPhysical = machine["MemTotal"];
  const uint64_t availablePhysical =
      machine.count("MemAvailable") ? machine["MemAvailable"] : machine["MemFree"] + machine["Cached"];
  if (totalPhysical == 0) return win32::fail(ERROR_GEN_FAILURE);
  lpBuffer->ullTotalPhys = totalPhysical;
  lpBuffer->ullAvailPhys = availablePhysical;
  lpBuffer->dwMemoryLoad = DWORD((totalPhysical - availablePhysical) * 100 / totalPhysical);
  lpBuffer->ullTotalPageFile = totalPhysical + machine["SwapTotal"];
  lpBuffer->ullAvailPageFile = availablePhysical + machine["SwapFree"];
  lpBuffer->ullTotalVirtual = kUserAddressSpace;
  const uint64_t used = process["VmSize"];
  lpBuffer->ullAvailVirtual = used < kUserAddressSpace ? kUserAddressSpace - used : 0;
  lpBuffer->ullAvailExtendedVirtual = 0;
  return TRUE;
}

extern "C" BOOL GetProcessMemoryInfo(HANDLE Process, PPROCESS_MEMORY_COUNTERS ppsmemCounters, DWORD cb) {
  if (Process != GetCurrentProcess())
    return win32::fail(ERROR_ACCESS_DENIED);
  if (!ppsmemCounters || cb < sizeof(PROCESS_MEMORY_COUNTERS)) return win32::fail(ERROR_INSUFFICIENT_BUFFER);
  auto status = readKilobyteTable("/proc/self/status");
  PROCESS_MEMORY_COUNTERS_EX counters = {};
  counters.cb = cb >= sizeof(PROCESS_MEMORY_COUNTERS_EX) ? DWORD(sizeof(PROCESS_MEMORY_COUNTERS_EX))
                                                          : DWORD(sizeof(PROCESS_MEMORY_COUNTERS));
  counters.PageFaultCount = DWORD(pageFaultsOfThisProcess());
  counters.WorkingSetSize = SIZE_T(status["VmRSS"]);
  counters.PeakWorkingSetSize = SIZE_T(status["VmHWM"]);
  // Private committed memory: the data segment and the stack (Windows counts the same bytes
  // as page-file usage); Linux keeps no peak of it, so the peak is the whole mapping's peak.
  counters.PagefileUsage = SIZE_T(status["VmData"] + status["VmStk"]);
  counters.PeakPagefileUsage = SIZE_T(status["VmPeak"]);
  counters.PrivateUsage = counters.PagefileUsage;
  std::memcpy(ppsmemCounters, &counters, counters.cb);
  return TRUE;
}
