// CException and the small exceptions of the framework. As in the 4.2 framework, exceptions
// are thrown as pointers to heap objects (`throw new ...` through the AfxThrow functions) and
// the catcher calls Delete().
#pragma once

#include "CObject.h"

class CException : public CObject {
  DECLARE_DYNAMIC(CException)
 public:
  explicit CException(BOOL autoDelete = TRUE) : m_bAutoDelete(autoDelete) {}
  // Frees the object when it was allocated for throwing.
  void Delete();
  // The text of the error, copied into the caller's buffer; FALSE when there is none.
  virtual BOOL GetErrorMessage(LPSTR lpszError, UINT nMaxError, UINT* pnHelpContext = nullptr);
  // Shows the error text in a message box.
  virtual int ReportError(UINT nType = MB_OK, UINT nMessageID = 0);

  BOOL m_bAutoDelete;
};

class CMemoryException : public CException {
  DECLARE_DYNAMIC(CMemoryException)
};

class CNotSupportedException : public CException {
  DECLARE_DYNAMIC(CNotSupportedException)
};

class CUserException : public CException {
  DECLARE_DYNAMIC(CUserException)
};

class CResourceException : public CException {
  DECLARE_DYNAMIC(CResourceException)
};

[[noreturn]] void AfxThrowMemoryException();
[[noreturn]] void AfxThrowNotSupportedException();
[[noreturn]] void AfxThrowUserException();
[[noreturn]] void AfxThrowResourceException();
// Copies text into a caller's buffer of nMax bytes, cut and zero-terminated.
void AfxCopyMessage(LPSTR target, UINT nMax, LPCSTR text);
