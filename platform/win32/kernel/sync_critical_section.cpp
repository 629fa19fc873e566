// CRITICAL_SECTION on a recursive pthread mutex kept inside the struct.
#include <pthread.h>

#include <new>

#include "synchapi.h"

namespace {

// The mutex lives in the struct's own bytes, so a platform with a larger pthread_mutex_t must stop
// the build here; otherwise it would overwrite initialised, which follows the storage.
static_assert(sizeof(pthread_mutex_t) <= sizeof(CRITICAL_SECTION::mutexStorage),
              "CRITICAL_SECTION must hold a pthread mutex");
static_assert(alignof(pthread_mutex_t) <= 8, "CRITICAL_SECTION storage alignment");

// The bytes were declared as an unsigned char array, so std::launder is needed to reach the mutex
// object that placement new created in them.
pthread_mutex_t* mutexOf(LPCRITICAL_SECTION section) {
  return std::launder(reinterpret_cast<pthread_mutex_t*>(section->mutexStorage));
}

}  // namespace

extern "C" void InitializeCriticalSection(LPCRITICAL_SECTION lpCriticalSection) {
  pthread_mutexattr_t attributes;
  pthread_mutexattr_init(&attributes);
  // Windows lets the owner enter again; each entry needs its own leave.
  pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_RECURSIVE);
  // Placement new starts the mutex's lifetime without allocating, so there is no memory to free
  // later.
  pthread_mutex_init(new (lpCriticalSection->mutexStorage) pthread_mutex_t, &attributes);
  pthread_mutexattr_destroy(&attributes);
  lpCriticalSection->initialised = 1;
}

extern "C" BOOL InitializeCriticalSectionAndSpinCount(LPCRITICAL_SECTION lpCriticalSection, DWORD) {
  InitializeCriticalSection(lpCriticalSection);
  return TRUE;
}

extern "C" void EnterCriticalSection(LPCRITICAL_SECTION lpCriticalSection) {
  pthread_mutex_lock(mutexOf(lpCriticalSection));
}

extern "C" BOOL TryEnterCriticalSection(LPCRITICAL_SECTION lpCriticalSection) {
  // The owner's own try succeeds too and adds a level that needs its own leave.
  return pthread_mutex_trylock(mutexOf(lpCriticalSection)) == 0 ? TRUE : FALSE;
}

extern "C" void LeaveCriticalSection(LPCRITICAL_SECTION lpCriticalSection) {
  pthread_mutex_unlock(mutexOf(lpCriticalSection));
}

extern "C" void DeleteCriticalSection(LPCRITICAL_SECTION lpCriticalSection) {
  // Clearing the flag below makes a second delete do nothing.
  if (!lpCriticalSection->initialised) return;
  pthread_mutex_destroy(mutexOf(lpCriticalSection));
  lpCriticalSection->initialised = 0;
}
