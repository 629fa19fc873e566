// CInternetException: the failure of an internet call of the framework's internet classes,
// with the internet error code (ERROR_INTERNET_*) and the caller's context value.
#pragma once

#include "CException.h"
#include "wininet.h"

class CInternetException : public CException {
  DECLARE_DYNAMIC(CInternetException)
 public:
  explicit CInternetException(DWORD error) : m_dwError(error) {}
  // The error's text; it never holds an address or a credential.
  BOOL GetErrorMessage(LPSTR lpszError, UINT nMaxError, UINT* pnHelpContext = nullptr) override;

  DWORD m_dwError;
  DWORD_PTR m_dwContext = 0;
};

// Throws a new CInternetException; error 0 takes the thread's last error.
[[noreturn]] void AfxThrowInternetException(DWORD_PTR context, DWORD error = 0);
