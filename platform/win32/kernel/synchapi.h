// Threads and synchronisation of the Windows platform: critical sections, Interlocked
// operations, events, threads, waits and Sleep.
//
// A CRITICAL_SECTION is a plain struct that holds a recursive POSIX mutex in place, so it can be
// a member or a static like on Windows; it must be initialised before use and deleted after,
// and must not be moved while initialised. The Interlocked operations act on 32-bit LONGs (and
// pointers) with full barriers.
// Events and threads are kernel objects behind HANDLEs (CloseHandle releases them); a thread
// handle becomes signalled when its thread ends. Waits take milliseconds or INFINITE.
// Not provided: mutex and semaphore objects, alertable waits, suspended thread creation,
// ExitThread and thread termination, thread priorities.
#pragma once

#include <functional>

#include "kernel_object.h"
#include "win32_types.h"
#include "winerror.h"

typedef struct _CRITICAL_SECTION {
  // Room for this platform's pthread_mutex_t (40 bytes on x86-64 and aarch64 glibc).
  alignas(8) unsigned char mutexStorage[48];
  LONG initialised;
} CRITICAL_SECTION, *PCRITICAL_SECTION, *LPCRITICAL_SECTION;

typedef DWORD(WINAPI* PTHREAD_START_ROUTINE)(LPVOID lpThreadParameter);
typedef PTHREAD_START_ROUTINE LPTHREAD_START_ROUTINE;

#define INFINITE 0xFFFFFFFF
#define WAIT_OBJECT_0 0x00000000L
#define WAIT_ABANDONED_0 0x00000080L
#define WAIT_FAILED 0xFFFFFFFF
#define STATUS_PENDING 0x00000103L
#define STILL_ACTIVE STATUS_PENDING
#define MAXIMUM_WAIT_OBJECTS 64
#define CREATE_SUSPENDED 0x00000004

#ifdef __cplusplus
extern "C" {
#endif

void InitializeCriticalSection(LPCRITICAL_SECTION lpCriticalSection);
BOOL InitializeCriticalSectionAndSpinCount(LPCRITICAL_SECTION lpCriticalSection, DWORD dwSpinCount);
void EnterCriticalSection(LPCRITICAL_SECTION lpCriticalSection);
BOOL TryEnterCriticalSection(LPCRITICAL_SECTION lpCriticalSection);
void LeaveCriticalSection(LPCRITICAL_SECTION lpCriticalSection);
void DeleteCriticalSection(LPCRITICAL_SECTION lpCriticalSection);

// Events: lpName must be NULL (named objects are not shared between processes here).
HANDLE CreateEventA(LPSECURITY_ATTRIBUTES lpEventAttributes, BOOL bManualReset, BOOL bInitialState, LPCSTR lpName);
BOOL SetEvent(HANDLE hEvent);
BOOL ResetEvent(HANDLE hEvent);

DWORD WaitForSingleObject(HANDLE hHandle, DWORD dwMilliseconds);
DWORD WaitForMultipleObjects(DWORD nCount, const HANDLE* lpHandles, BOOL bWaitAll, DWORD dwMilliseconds);

HANDLE CreateThread(LPSECURITY_ATTRIBUTES lpThreadAttributes, SIZE_T dwStackSize,
                    LPTHREAD_START_ROUTINE lpStartAddress, LPVOID lpParameter, DWORD dwCreationFlags,
                    LPDWORD lpThreadId);
BOOL GetExitCodeThread(HANDLE hThread, LPDWORD lpExitCode);
DWORD GetCurrentThreadId(void);

// Sleep(0) gives the rest of the time slice to another ready thread.
void Sleep(DWORD dwMilliseconds);
BOOL SwitchToThread(void);

#ifdef __cplusplus
}
#endif

#define CreateEvent CreateEventA

namespace win32 {

// A kernel object that WaitForSingleObject and WaitForMultipleObjects can wait for. Its signal
// state is read and changed only under the one process-wide wait lock, so a wait for several
// objects sees them all at one instant.
class WaitableObject : public KernelObject {
 public:
  virtual bool isSignalled() const = 0;
  // A satisfied wait takes the signal (an auto-reset event resets); most kinds keep it.
  virtual void acquire() {}
};

// Runs a change of signal state under the wait lock, then wakes every waiter to look again.
void changeSignalState(const std::function<void()>& change);

}  // namespace win32

inline LONG InterlockedIncrement(volatile LONG* addend) { return __atomic_add_fetch(addend, 1, __ATOMIC_SEQ_CST); }
inline LONG InterlockedDecrement(volatile LONG* addend) { return __atomic_sub_fetch(addend, 1, __ATOMIC_SEQ_CST); }
inline LONG InterlockedExchange(volatile LONG* target, LONG value) {
  return __atomic_exchange_n(target, value, __ATOMIC_SEQ_CST);
}
inline LONG InterlockedExchangeAdd(volatile LONG* addend, LONG value) {
  return __atomic_fetch_add(addend, value, __ATOMIC_SEQ_CST);
}
// Returns the value found; the exchange happened when that equals comparand.
inline LONG InterlockedCompareExchange(volatile LONG* destination, LONG exchange, LONG comparand) {
  __atomic_compare_exchange_n(destination, &comparand, exchange, false, __ATOMIC_SEQ_CST, __ATOMIC_SEQ_CST);
  return comparand;
}
inline PVOID InterlockedExchangePointer(PVOID volatile* target, PVOID value) {
  return __atomic_exchange_n(target, value, __ATOMIC_SEQ_CST);
}
inline PVOID InterlockedCompareExchangePointer(PVOID volatile* destination, PVOID exchange, PVOID comparand) {
  __atomic_compare_exchange_n(destination, &comparand, exchange, false, __ATOMIC_SEQ_CST, __ATOMIC_SEQ_CST);
  return comparand;
}
