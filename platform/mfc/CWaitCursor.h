// CWaitCursor: shows the wait cursor for the life of the object and puts the previous cursor
// back when it ends (or on Restore, after a dialog changed it).
#pragma once

#include "AfxDefs.h"

class CWaitCursor {
 public:
  CWaitCursor() : m_previous(SetCursor(LoadCursorA(nullptr, IDC_WAIT))) {}
  ~CWaitCursor() { SetCursor(m_previous); }
  CWaitCursor(const CWaitCursor&) = delete;
  CWaitCursor& operator=(const CWaitCursor&) = delete;
  void Restore() { SetCursor(LoadCursorA(nullptr, IDC_WAIT)); }

 private:
  HCURSOR m_previous;
};
