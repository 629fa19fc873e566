/*
 * Gives OLE failures their exception class and starts OLE. AfxThrowOleException wraps a status
 * code in a heap-allocated COleException, and Process turns a caught exception back into a code by
 * testing its run-time class.
 */
#include "COleException.h"

#include <cstdlib>

#include "CString.h"
#include "objbase.h"

IMPLEMENT_DYNAMIC(COleException, CException)

SCODE COleException::Process(const CException* e) {
  if (e == nullptr) return E_UNEXPECTED;
  if (e->IsKindOf(RUNTIME_CLASS(COleException))) return static_cast<const COleException*>(e)->m_sc;
  if (e->IsKindOf(RUNTIME_CLASS(CMemoryException))) return E_OUTOFMEMORY;
  // A not-supported exception has a code of its own, E_NOTIMPL, and does not fall through to
  // E_UNEXPECTED.
  if (e->IsKindOf(RUNTIME_CLASS(CNotSupportedException))) return E_NOTIMPL;
  return E_UNEXPECTED;
}

BOOL COleException::GetErrorMessage(LPSTR lpszError, UINT nMaxError, UINT* pnHelpContext) {
  if (pnHelpContext) *pnHelpContext = 0;
  CString text;
  text.Format("OLE error 0x%08lX", static_cast<ULONG>(m_sc));
  AfxCopyMessage(lpszError, nMaxError, text);
  return TRUE;
}

void AfxThrowOleException(SCODE sc) { throw new COleException(sc); }

BOOL AfxOleInit() {
  if (FAILED(::OleInitialize(nullptr))) return FALSE;
  static bool registered = false;
  if (!registered) {
    registered = true;
    std::atexit([] { ::OleUninitialize(); });
  }
  return TRUE;
}
