// The texts of the DOM: UTF-16 outside (the BSTR of the DOM's interface), UTF-8 inside (libxml2).
//
// Conversion never fails: an unpaired surrogate or a broken UTF-8 sequence becomes U+FFFD
// (the Win32 layer's converters), so a text handed to the document always reaches the file as
// a well-formed character.
#pragma once

#include <string>

namespace MSXML {
namespace DomText {

std::string toUtf8(const std::u16string& text);
std::u16string fromUtf8(const char* utf8, size_t length);
std::u16string fromUtf8(const std::string& utf8);

// libxml2 hands texts out as xmlChar* (unsigned char); null reads as empty.
std::u16string fromXml(const unsigned char* utf8);
inline const unsigned char* asXml(const std::string& utf8) {
  return reinterpret_cast<const unsigned char*>(utf8.c_str());
}

}  // namespace DomText
}  // namespace MSXML
