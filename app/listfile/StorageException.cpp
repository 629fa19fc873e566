// The container's exception (see StorageException.h).
#include "StorageException.h"

#include <cstdio>

StorageException::StorageException(HRESULT result, int32_t errorCode, const char* errorText)
    : m_sc(result), m_nErrorCode(errorCode), m_errorText(errorText ? errorText : "") {
  // The suffix takes 14 bytes with its terminator; a null errorText leaves the suffix as the whole
  // message.
  char code[24];
  snprintf(code, sizeof code, " (0x%08X)", unsigned(result));
  m_message = m_errorText + code;
}
