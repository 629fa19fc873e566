/*
 * Implements exceptions that live on the heap: each AfxThrow function allocates its object, and
 * the catcher ends its life through Delete. ReportError asks the virtual GetErrorMessage for a
 * text and, when told there is none, uses a string resource or a fixed sentence.
 */
#include "CException.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CMemoryException, CException)
IMPLEMENT_DYNAMIC(CNotSupportedException, CException)
IMPLEMENT_DYNAMIC(CUserException, CException)
IMPLEMENT_DYNAMIC(CResourceException, CException)

void CException::Delete() {
  if (m_bAutoDelete) delete this;
}

BOOL CException::GetErrorMessage(LPSTR lpszError, UINT nMaxError, UINT* pnHelpContext) {
  if (pnHelpContext) *pnHelpContext = 0;
  AfxCopyMessage(lpszError, nMaxError, "");
  return FALSE;
}

int CException::ReportError(UINT nType, UINT nMessageID) {
  char text[512];
  if (!GetErrorMessage(text, sizeof text)) {
    if (nMessageID == 0 || ::LoadStringA(nullptr, nMessageID, text, sizeof text) <= 0)
      AfxCopyMessage(text, sizeof text, "An unsupported operation was attempted.");
  }
  return MessageBoxA(GetActiveWindow(), text, "Error", nType);
}

void AfxCopyMessage(LPSTR target, UINT nMax, LPCSTR text) {
  if (target == nullptr || nMax == 0) return;
  std::strncpy(target, text ? text : "", nMax - 1);
  // strncpy adds no terminator when the text fills the space, so the last byte is set by hand:
  // with nMax 8, "Disk full" becomes "Disk fu".
  target[nMax - 1] = '\0';
}

void AfxThrowMemoryException() { throw new CMemoryException; }
void AfxThrowNotSupportedException() { throw new CNotSupportedException; }
void AfxThrowUserException() { throw new CUserException; }
void AfxThrowResourceException() { throw new CResourceException; }
