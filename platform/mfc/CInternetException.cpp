/*
 * Turns a stored internet error code into text for the caller's buffer, and throws the exception
 * as a heap object whose pointer the catcher receives.
 */
#include "CInternetException.h"

IMPLEMENT_DYNAMIC(CInternetException, CException)

BOOL CInternetException::GetErrorMessage(LPSTR lpszError, UINT nMaxError, UINT* pnHelpContext) {
  if (pnHelpContext) *pnHelpContext = 0;
  AfxCopyMessage(lpszError, nMaxError, wininet::errorText(m_dwError));
  return TRUE;
}

void AfxThrowInternetException(DWORD_PTR context, DWORD error) {
  auto* exception = new CInternetException(error ? error : GetLastError());
  exception->m_dwContext = context;
  throw exception;
}
