// The thread's CBT hooks, called when windows are created and destroyed; the newest hook is
// called first and passes on with CallNextHookEx.
#include <algorithm>
#include <vector>

#include "user_hooks.h"
#include "user_message_queue.h"

namespace win32 {
namespace {

struct Hook {
  HHOOK handle;
  HOOKPROC proc;
};

thread_local std::vector<Hook> cbtHooks;  // oldest first
uintptr_t nextHook = 0x6000;

}  // namespace

LRESULT callCbtHooks(int code, WPARAM wParam, LPARAM lParam) {
  if (cbtHooks.empty()) return 0;
  Hook newest = cbtHooks.back();
  return newest.proc(code, wParam, lParam);
}

}  // namespace win32

using namespace win32;

HHOOK SetWindowsHookExA(int kind, HOOKPROC proc, HINSTANCE, DWORD threadId) {
  if (kind != WH_CBT || !proc || (threadId && threadId != currentThreadId())) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  HHOOK handle = reinterpret_cast<HHOOK>(++nextHook);
  cbtHooks.push_back(Hook{handle, proc});
  return handle;
}

BOOL UnhookWindowsHookEx(HHOOK hook) {
  auto it = std::find_if(cbtHooks.begin(), cbtHooks.end(), [&](const Hook& h) { return h.handle == hook; });
  if (it == cbtHooks.end()) return FALSE;
  cbtHooks.erase(it);
  return TRUE;
}

LRESULT CallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam) {
  auto it = std::find_if(cbtHooks.begin(), cbtHooks.end(), [&](const Hook& h) { return h.handle == hook; });
  if (it == cbtHooks.end() || it == cbtHooks.begin()) return 0;
  return (it - 1)->proc(code, wParam, lParam);
}
