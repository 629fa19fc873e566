// cProfile (see cProfile.h).
#include "cProfile.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "StrFunctions.h"

namespace proclib {

namespace {

// strtoul with the 32-bit unsigned long of the Windows runtime: too large a value gives the
// largest one.
uint32_t toUnsigned32(const char* text, int base) {
  unsigned long long value = std::strtoull(text, nullptr, base);
  return value > 0xFFFFFFFFull && text[0] != '-' ? 0xFFFFFFFFu : uint32_t(value);
}

}  // namespace

cProfile::cProfile(const char* path) : m_path(path ? path : "") {}

cProfile::~cProfile() = default;

uint32_t cProfile::GetHex(const char* key, uint32_t defaultValue) {
  char text[kHexBufferSize];
  if (!GetString(key, text, sizeof text, nullptr)) return defaultValue;
  return toUnsigned32(text, 16);
}

bool cProfile::GetRect(const char* key, RECT* rect) {
  char text[kHexBufferSize];
  if (!GetString(key, text, sizeof text, nullptr)) return false;
  ParseRect(rect, text);
  return true;
}

bool cProfile::GetList(const char* key, const char* format, ...) {
  char text[kListBufferSize];
  if (!GetString(key, text, sizeof text, nullptr)) return false;
  va_list destinations;
  va_start(destinations, format);
  ParseListV(text, format, destinations);
  va_end(destinations);
  return true;
}

bool cProfile::SetHex(const char* key, uint32_t value, int width) {
  char text[kHexBufferSize];
  if (width > 0)
    std::snprintf(text, sizeof text, "%0*x", width, unsigned(value));
  else
    std::snprintf(text, sizeof text, "%x", unsigned(value));
  return SetString(key, text);
}

bool cProfile::SetRect(const char* key, const RECT* rect) {
  char text[kHexBufferSize];
  std::snprintf(text, sizeof text, "%d,%d,%d,%d", int(rect->top), int(rect->left), int(rect->bottom),
                int(rect->right));
  return SetString(key, text);
}

bool cProfile::SetList(const char* key, const char* format, ...) {
  char text[kListBufferSize] = "";
  size_t length = 0;
  va_list values;
  va_start(values, format);
  for (const char* letter = format; *letter; ++letter) {
    char item[kListBufferSize];
    switch (*letter) {
      case 'C': std::snprintf(item, sizeof item, "%s,", va_arg(values, const char*)); break;
      case 'I': std::snprintf(item, sizeof item, "%u,", va_arg(values, unsigned)); break;
      case 'X': std::snprintf(item, sizeof item, "%x,", va_arg(values, unsigned)); break;
      case 'L': std::snprintf(item, sizeof item, "%llu,", va_arg(values, unsigned long long)); break;
      case 'Y': std::snprintf(item, sizeof item, "%llx,", va_arg(values, unsigned long long)); break;
      case 'D':
      case 'F': std::snprintf(item, sizeof item, "%f,", va_arg(values, double)); break;
      default: continue;
    }
    size_t itemLength = std::strlen(item);
    if (length + itemLength >= sizeof text) break;  // the list is cut where it no longer fits
    std::memcpy(text + length, item, itemLength + 1);
    length += itemLength;
  }
  va_end(values);
  if (length > 0 && text[length - 1] == ',') text[--length] = '\0';
  return SetString(key, text);
}

void cProfile::ParseRect(RECT* rect, const char* text) {
  rect->left = rect->top = rect->right = rect->bottom = 0;
  LONG* fields[] = {&rect->top, &rect->left, &rect->bottom, &rect->right};
  std::string copy(text ? text : "");
  char* context = nullptr;
  int index = 0;
  for (char* token = StrNextToken(copy.data(), ',', &context); token && index < 4;
       token = StrNextToken(nullptr, ',', &context))
    *fields[index++] = LONG(std::atoi(token));
}

void cProfile::ParseList(const char* text, const char* format, ...) {
  va_list destinations;
  va_start(destinations, format);
  ParseListV(text, format, destinations);
  va_end(destinations);
}

void cProfile::ParseListV(const char* text, const char* format, va_list destinations) {
  std::string copy(text ? text : "");
  char* context = nullptr;
  char* token = StrNextToken(copy.data(), ',', &context);
  for (const char* letter = format; *letter && token; ++letter, token = StrNextToken(nullptr, ',', &context)) {
    if (!std::strchr("CIXLYFD", *letter)) continue;
    void* destination = va_arg(destinations, void*);
    if (*letter == 'C') {
      std::strcpy(static_cast<char*>(destination), token);
      continue;
    }
    if (!*token) continue;  // an empty value leaves a number as it was
    switch (*letter) {
      case 'I': *static_cast<uint32_t*>(destination) = toUnsigned32(token, 10); break;
      case 'X': *static_cast<uint32_t*>(destination) = toUnsigned32(token, 16); break;
      case 'L': *static_cast<uint64_t*>(destination) = _strtoui64(token, nullptr, 10); break;
      case 'Y': *static_cast<uint64_t*>(destination) = _strtoui64(token, nullptr, 16); break;
      case 'F': *static_cast<float*>(destination) = float(std::atof(token)); break;
      case 'D': *static_cast<double*>(destination) = std::atof(token); break;
    }
  }
}

}  // namespace proclib
