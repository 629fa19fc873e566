/*
 * Copies the texts into the error object's own buffers.
 */
#include "cException.h"

#include <cstring>

namespace {
void copyText(char* target, const char* source) {
  target[0] = '\0';
  // strncat adds the terminator even when it cuts the text.
  if (source) strncat(target, source, cException::kTextCapacity - 1);
}
}  // namespace

cException::cException(int32_t code, const char* first, const char* second, const char* third)
    : m_nCode(code) {
  copyText(m_szFirst, first);
  copyText(m_szSecond, second);
  copyText(m_szThird, third);
}
