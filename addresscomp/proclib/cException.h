// cException: the one exception of the processing library, thrown and copied by value.
//
// It holds a code and up to three texts in fixed fields. A text longer than its field is cut
// to the field (a long path in "File not found: %s" stays within 291 characters). The message
// field is kept for a formatted message; nothing in the library fills it.
#pragma once

#include <cstdint>

namespace proclib {

class cException {
 public:
  enum { kTextSize = 292, kMessageSize = 1168 };

  cException(int code, const char* text1 = nullptr, const char* text2 = nullptr, const char* text3 = nullptr);

  // "File not found: <path>" as the first text, the way the loaders report a missing file.
  static cException FileNotFound(int code, const char* path);

  int GetCode() const { return m_nCode; }
  const char* GetText1() const { return m_szText1; }
  const char* GetText2() const { return m_szText2; }
  const char* GetText3() const { return m_szText3; }
  const char* GetMessage() const { return m_szMessage; }

  char m_szText1[kTextSize];
  char m_szText2[kTextSize];
  char m_szText3[kTextSize];
  char m_szMessage[kMessageSize];
  int32_t m_nCode;
};

}  // namespace proclib
