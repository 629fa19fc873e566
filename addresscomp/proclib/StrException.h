// StrException: the error of a cString operation, thrown by value with a copy of the string.
//
// Codes: 2 position out of range, 3 empty search text, 5 a conversion of Format it cannot take
// (more than two "*", a spec too long), 6 the conversion "n", 7 the character 0 to Remove.
#pragma once

#include "cString.h"

namespace proclib {

class StrException {
 public:
  StrException(const cString& text, int code) : m_string(text), m_nCode(code) {}

  int GetCode() const { return m_nCode; }
  const cString& GetString() const { return m_string; }

  cString m_string;
  int32_t m_nCode;
};

}  // namespace proclib
