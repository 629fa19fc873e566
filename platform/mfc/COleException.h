// COleException: an OLE failure carried by its status code, thrown as the framework's other
// exceptions are (a pointer, deleted by the catcher), and AfxOleInit, which starts OLE for the
// program's thread through the COM layer.
#pragma once

#include "CException.h"
#include "comerror.h"

class COleException : public CException {
  DECLARE_DYNAMIC(COleException)
 public:
  explicit COleException(SCODE sc = S_OK) : m_sc(sc) {}
  // The status an exception stands for: its own code for an OLE exception, E_OUTOFMEMORY for a
  // memory exception, E_UNEXPECTED for any other.
  static SCODE Process(const CException* e);
  BOOL GetErrorMessage(LPSTR lpszError, UINT nMaxError, UINT* pnHelpContext = nullptr) override;

  SCODE m_sc;
};

[[noreturn]] void AfxThrowOleException(SCODE sc);
// Starts OLE on the calling thread; FALSE when the COM layer refuses. OLE stops again when the
// program ends.
BOOL AfxOleInit();
