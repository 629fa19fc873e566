// Dropped files (drop_files.h): an HDROP is a record of the paths the layer made and keeps, so
// that a stale or forged handle reads as no files.
#include <cstring>
#include <map>
#include <memory>
#include <mutex>

#include "drop_files.h"

namespace win32 {
namespace {

struct Drop {
  std::vector<std::string> paths;
  POINT point;
};

// The map owns the records, keyed by their own addresses. A handle is only looked up, never
// dereferenced, and the mutex must be held throughout.
struct Drops {
  std::mutex mutex;
  std::map<HDROP, std::unique_ptr<Drop>> live;
};

Drops& drops() {
  // Never deleted, so it stays usable while static objects are destroyed.
  static Drops* instance = new Drops;
  return *instance;
}

}  // namespace

HDROP makeDropFiles(const std::vector<std::string>& paths, POINT point) {
  auto drop = std::make_unique<Drop>(Drop{paths, point});
  // Taken before the move empties `drop`; the record itself stays at this address until
  // DragFinish.
  HDROP handle = drop.get();
  std::lock_guard<std::mutex> lock(drops().mutex);
  drops().live[handle] = std::move(drop);
  return handle;
}

}  // namespace win32

using namespace win32;

UINT DragQueryFileA(HDROP handle, UINT index, LPSTR file, UINT size) {
  std::lock_guard<std::mutex> lock(drops().mutex);
  auto found = drops().live.find(handle);
  if (found == drops().live.end()) return 0;
  const auto& paths = found->second->paths;
  if (index == 0xFFFFFFFF) return static_cast<UINT>(paths.size());
  if (index >= paths.size()) return 0;
  const std::string& path = paths[index];
  // The length excludes the terminator, so the caller's buffer needs one byte more.
  if (!file) return static_cast<UINT>(path.size());
  if (size == 0) return 0;
  // A path of 8 characters with size 5 copies 4 and a terminator, and returns 4.
  UINT copied = std::min<UINT>(size - 1, static_cast<UINT>(path.size()));
  memcpy(file, path.data(), copied);
  file[copied] = '\0';
  return copied;
}

BOOL DragQueryPoint(HDROP handle, LPPOINT point) {
  std::lock_guard<std::mutex> lock(drops().mutex);
  auto found = drops().live.find(handle);
  if (found == drops().live.end() || !point) return FALSE;
  *point = found->second->point;
  return TRUE;
}

void DragFinish(HDROP handle) {
  std::lock_guard<std::mutex> lock(drops().mutex);
  // An unknown or already finished handle erases nothing.
  drops().live.erase(handle);
}

void DragAcceptFiles(HWND hwnd, BOOL accept) {
  LONG style = GetWindowLongA(hwnd, GWL_EXSTYLE);
  SetWindowLongA(hwnd, GWL_EXSTYLE, accept ? (style | WS_EX_ACCEPTFILES) : (style & ~WS_EX_ACCEPTFILES));
}
