// ATL's threading models. Objects of this layer's components live in single-threaded
// apartments: CComSingleThreadModel counts without atomics and locks nothing.
// CComMultiThreadModel is offered for objects shared between threads (the class factories'
// cache, the module's counts), with atomic counts and a real critical section.
#pragma once

#include <atomic>
#include <mutex>

#include "win32_types.h"

namespace ATL {

class CComFakeCriticalSection {
 public:
  HRESULT Lock() { return S_OK; }
  HRESULT Unlock() { return S_OK; }
  HRESULT Init() { return S_OK; }
  HRESULT Term() { return S_OK; }
};

class CComAutoCriticalSection {
 public:
  HRESULT Lock() {
    mutex_.lock();
    return S_OK;
  }
  HRESULT Unlock() {
    mutex_.unlock();
    return S_OK;
  }
  HRESULT Init() { return S_OK; }
  HRESULT Term() { return S_OK; }

 private:
  std::recursive_mutex mutex_;
};
typedef CComAutoCriticalSection CComCriticalSection;

class CComSingleThreadModel {
 public:
  static ULONG WINAPI Increment(LONG* p) { return ++(*p); }
  static ULONG WINAPI Decrement(LONG* p) { return --(*p); }
  typedef CComFakeCriticalSection AutoCriticalSection;
  typedef CComFakeCriticalSection CriticalSection;
  typedef CComSingleThreadModel ThreadModelNoCS;
};

class CComMultiThreadModelNoCS {
 public:
  static ULONG WINAPI Increment(LONG* p) { return __atomic_add_fetch(p, 1, __ATOMIC_SEQ_CST); }
  static ULONG WINAPI Decrement(LONG* p) { return __atomic_sub_fetch(p, 1, __ATOMIC_SEQ_CST); }
  typedef CComFakeCriticalSection AutoCriticalSection;
  typedef CComFakeCriticalSection CriticalSection;
  typedef CComMultiThreadModelNoCS ThreadModelNoCS;
};

class CComMultiThreadModel {
 public:
  static ULONG WINAPI Increment(LONG* p) { return __atomic_add_fetch(p, 1, __ATOMIC_SEQ_CST); }
  static ULONG WINAPI Decrement(LONG* p) { return __atomic_sub_fetch(p, 1, __ATOMIC_SEQ_CST); }
  typedef CComAutoCriticalSection AutoCriticalSection;
  typedef CComCriticalSection CriticalSection;
  typedef CComMultiThreadModelNoCS ThreadModelNoCS;
};

typedef CComMultiThreadModel CComGlobalsThreadModel;
typedef CComSingleThreadModel CComObjectThreadModel;

}  // namespace ATL
