// The exception a failing structured-storage operation raises: the platform's result, the
// container's error code and the text to show for it.
//
// Stands in for the framework's OLE exception (it carries the same result as m_sc) until the
// list-file library is built on the framework; it is thrown and caught by value.
#pragma once

#include <exception>
#include <string>

#include "comerror.h"

class StorageException : public std::exception {
 public:
  StorageException(HRESULT result, int32_t errorCode, const char* errorText);

  // The container's error code (0-12, or the low 16 bits of a failed stream open).
  int32_t GetErrorCode() const { return m_nErrorCode; }
  // The text of the code, as StorageObject::GetErrorText gives it.
  const char* GetErrorText() const { return m_errorText.c_str(); }
  // The text and the platform's result, e.g. "OLE Failed on Open (0x80030020)".
  const char* what() const noexcept override { return m_message.c_str(); }

  HRESULT m_sc;

 private:
  int32_t m_nErrorCode;
  std::string m_errorText;
  std::string m_message;
};
