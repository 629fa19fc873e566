// cException (see cException.h).
#include "cException.h"

#include <cstdio>
#include <cstring>

namespace proclib {

namespace {

void copyCut(char* field, size_t size, const char* text) {
  if (!text) text = "";
  std::snprintf(field, size, "%s", text);
}

}  // namespace

cException::cException(int code, const char* text1, const char* text2, const char* text3) : m_nCode(code) {
  copyCut(m_szText1, sizeof m_szText1, text1);
  copyCut(m_szText2, sizeof m_szText2, text2);
  copyCut(m_szText3, sizeof m_szText3, text3);
  m_szMessage[0] = '\0';
}

cException cException::FileNotFound(int code, const char* path) {
  cException error(code);
  std::snprintf(error.m_szText1, sizeof error.m_szText1, "File not found: %s", path ? path : "");
  return error;
}

}  // namespace proclib
