// Re-entrant tokenizers and the field scanner of the string utilities (see StrFunctions.h).
#include <cstdarg>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "StrFunctions.h"
#include "windows.h"

namespace proclib {

char* StrNextToken(char* text, char separator, char** context) {
  char* token = text ? text : *context;
  if (!token) return nullptr;
  char* end = separator ? std::strchr(token, separator) : nullptr;
  if (end) {
    *end = '\0';
    *context = end + 1;
  } else {
    *context = nullptr;
  }
  return token;
}

char* StrNextTokenAny(char* text, const char* separators, char* separatorOut, char** context) {
  char* token = text ? text : *context;
  if (!token) return nullptr;
  char* end = std::strpbrk(token, separators);
  if (end) {
    if (separatorOut) *separatorOut = *end;
    *end = '\0';
    *context = end + 1;
  } else {
    if (separatorOut) *separatorOut = '\0';
    *context = nullptr;
  }
  return token;
}

void StrScanFields(const char* text, const char* format, const char* separators, ...) {
  std::string copy(text);
  va_list destinations;
  va_start(destinations, separators);
  char* context = nullptr;
  char* token = StrNextTokenAny(copy.data(), separators, nullptr, &context);
  for (const char* letter = format; *letter && token; ++letter) {
    if (std::strchr("CIXLYFD", *letter)) {
      void* destination = va_arg(destinations, void*);
      if (destination) {
        switch (*letter) {
          case 'C': std::strcpy(static_cast<char*>(destination), token); break;
          case 'I': *static_cast<uint32_t*>(destination) = uint32_t(std::strtoul(token, nullptr, 10)); break;
          case 'X': *static_cast<uint32_t*>(destination) = uint32_t(std::strtoul(token, nullptr, 16)); break;
          case 'L': *static_cast<uint64_t*>(destination) = _strtoui64(token, nullptr, 10); break;
          case 'Y': *static_cast<uint64_t*>(destination) = _strtoui64(token, nullptr, 16); break;
          case 'F': *static_cast<float*>(destination) = float(std::atof(token)); break;
          case 'D':
            if (*token) *static_cast<double*>(destination) = std::atof(token);
            break;
        }
      }
    }
    token = StrNextTokenAny(nullptr, separators, nullptr, &context);
  }
  va_end(destinations);
}

}  // namespace proclib
