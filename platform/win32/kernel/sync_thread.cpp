// Threads as kernel objects: a std::thread runs the start routine and, when it returns, leaves
// its exit code in the object and signals the handle. Sleep and yielding.
#include <sched.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <future>
#include <system_error>
#include <thread>

#include "synchapi.h"

namespace win32 {
namespace {

class ThreadObject : public WaitableObject {
 public:
  // Read with the wait lock held. acquire is not overridden, so a finished thread stays signalled
  // and satisfies every later wait.
  bool isSignalled() const override { return finished; }
  bool finished = false;
  DWORD exitCode = STILL_ACTIVE;
};

}  // namespace
}  // namespace win32

extern "C" DWORD GetCurrentThreadId(void) { return DWORD(syscall(SYS_gettid)); }

extern "C" HANDLE CreateThread(LPSECURITY_ATTRIBUTES, SIZE_T, LPTHREAD_START_ROUTINE lpStartAddress,
                               LPVOID lpParameter, DWORD dwCreationFlags, LPDWORD lpThreadId) {
  if (!lpStartAddress) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return NULL;
  }
  if (dwCreationFlags & CREATE_SUSPENDED) {
    SetLastError(ERROR_NOT_SUPPORTED);
    return NULL;
  }
  auto thread = std::make_shared<win32::ThreadObject>();
  // Carries the new thread's id back to the creator, since gettid can only be asked from inside
  // that thread.
  std::promise<DWORD> startedAs;
  std::future<DWORD> threadId = startedAs.get_future();
  try {
    // The thread holds its object, so the exit code survives an early CloseHandle.
    std::thread([thread, lpStartAddress, lpParameter, startedAs = std::move(startedAs)]() mutable {
      // Set before the start routine runs, so CreateThread waits only for the thread to start and
      // not for its work.
      startedAs.set_value(GetCurrentThreadId());
      const DWORD exitCode = lpStartAddress(lpParameter);
      // Code and flag change under one lock, so a waiter that sees the thread finished also finds
      // its final exit code.
      win32::changeSignalState([&] {
        thread->exitCode = exitCode;
        thread->finished = true;
      });
    }).detach();
  } catch (const std::system_error&) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return NULL;
  }
  const DWORD id = threadId.get();
  if (lpThreadId) *lpThreadId = id;
  return win32::registerHandle(thread);
}

extern "C" BOOL GetExitCodeThread(HANDLE hThread, LPDWORD lpExitCode) {
  auto thread = win32::lookupHandleAs<win32::ThreadObject>(hThread);
  if (!thread) return FALSE;
  if (!lpExitCode) return win32::fail(ERROR_NOACCESS);
  // Takes the same lock as the ending thread's write. The wake-up that follows changes no state;
  // waiters just look again.
  win32::changeSignalState([&] { *lpExitCode = thread->exitCode; });
  return TRUE;
}

extern "C" void Sleep(DWORD dwMilliseconds) {
  if (dwMilliseconds == 0) {
    sched_yield();
    return;
  }
  if (dwMilliseconds == INFINITE) {
    // pause returns after a signal handler has run, so only the loop makes the sleep endless.
    for (;;) pause();
  }
  // 1500 ms becomes 1 s and 500000000 ns, which keeps the nanoseconds below one second.
  struct timespec remaining = {time_t(dwMilliseconds / 1000), long(dwMilliseconds % 1000) * 1000000L};
  // An interrupted nanosleep stores the time left in remaining, so the next round sleeps only the
  // rest.
  while (nanosleep(&remaining, &remaining) != 0 && errno == EINTR) {
  }
}

extern "C" BOOL SwitchToThread(void) { return sched_yield() == 0 ? TRUE : FALSE; }
