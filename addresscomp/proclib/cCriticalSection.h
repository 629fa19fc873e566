// cCriticalSection: a process-wide lock around one-time loads of shared tables.
//
// It holds one Win32 critical section, initialised on construction and deleted on destruction;
// it is neither copied nor moved.
#pragma once

#include "windows.h"

namespace proclib {

class cCriticalSection {
 public:
  cCriticalSection() { InitializeCriticalSection(&m_section); }
  ~cCriticalSection() { DeleteCriticalSection(&m_section); }
  cCriticalSection(const cCriticalSection&) = delete;
  cCriticalSection& operator=(const cCriticalSection&) = delete;

  void Enter() { EnterCriticalSection(&m_section); }
  void Leave() { LeaveCriticalSection(&m_section); }

 private:
  CRITICAL_SECTION m_section;
};

}  // namespace proclib
