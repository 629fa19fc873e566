/*
 * Converts DOM texts between UTF-16 and UTF-8 through the Win32 layer's converters, measuring
 * libxml2's strings up to their terminator.
 */
#include "DomText.h"

#include <cstring>

#include "stringapi.h"

namespace MSXML {
namespace DomText {

std::string toUtf8(const std::u16string& text) { return win32::utf8FromUtf16(text); }

std::u16string fromUtf8(const char* utf8, size_t length) {
  // The explicit length lets the text go without a terminator.
  return win32::utf16FromUtf8(std::string_view(utf8, length));
}

std::u16string fromUtf8(const std::string& utf8) { return win32::utf16FromUtf8(utf8); }

std::u16string fromXml(const unsigned char* utf8) {
  if (!utf8) return std::u16string();
  const char* text = reinterpret_cast<const char*>(utf8);
  return fromUtf8(text, std::strlen(text));
}

}  // namespace DomText
}  // namespace MSXML
