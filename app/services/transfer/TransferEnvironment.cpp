#include "TransferEnvironment.h"

#include <atomic>
#include <mutex>

namespace {

std::mutex g_mutex;
std::string g_programFolder;
std::atomic<BYTE> g_serverReachable{0};
// The start-up check's transfer mode; -1 once it found no connection.
std::atomic<int16_t> g_transferMode{0};
std::atomic<void (*)(SYSTEMTIME*)> g_clock{nullptr};

std::string withSeparator(std::string folder) {
  if (!folder.empty() && folder.back() != '/' && folder.back() != '\\') folder += '/';
  return folder;
}

}  // namespace

namespace TransferEnvironment {

std::string GetProgramFolder() {
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    if (!g_programFolder.empty()) return g_programFolder;
  }
  std::string path(256, '\0');
  for (;;) {
    DWORD length = GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return std::string();
    if (length < path.size() - 1) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  size_t cut = path.find_last_of("/\\");
  return cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
}

void SetProgramFolder(LPCSTR folder) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_programFolder = folder ? withSeparator(folder) : std::string();
}

BYTE GetServerReachable() { return g_serverReachable; }

void SetServerReachable(BYTE reachable) { g_serverReachable = reachable; }

int16_t GetTransferMode() { return g_transferMode; }

void SetTransferMode(int16_t mode) { g_transferMode = mode; }

void GetLogTime(SYSTEMTIME* time) {
  void (*clock)(SYSTEMTIME*) = g_clock;
  if (clock) {
    clock(time);
  } else {
    GetLocalTime(time);
  }
}

void SetClock(void (*clock)(SYSTEMTIME* time)) { g_clock = clock; }

}  // namespace TransferEnvironment
