/*
 * Converts texts between UTF-8, UTF-16 and Windows-1252 through the Windows conversion calls.
 * UTF-16 is the middle form: going from one narrow encoding to the other takes two steps through
 * it. Each conversion first asks for the needed length, then fills a string of that size, and
 * yields an empty text when the call reports no length.
 */
#include "ado_text.h"

#include "oleauto.h"
#include "windows.h"

namespace ado {

std::u16string utf8ToUtf16(std::string_view text) {
  // The Windows call treats a zero length as an error, so an empty text is answered before it.
  if (text.empty()) return std::u16string();
  int needed = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::u16string wide(static_cast<size_t>(needed > 0 ? needed : 0), u'\0');
  if (needed > 0)
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), &wide[0], needed);
  return wide;
}

namespace {
std::string fromWide(UINT codePage, const OLECHAR* text, size_t length) {
  if (!text || length == 0) return std::string();
  int needed = WideCharToMultiByte(codePage, 0, text, static_cast<int>(length), nullptr, 0, nullptr, nullptr);
  std::string narrow(static_cast<size_t>(needed > 0 ? needed : 0), '\0');
  if (needed > 0)
    WideCharToMultiByte(codePage, 0, text, static_cast<int>(length), &narrow[0], needed, nullptr, nullptr);
  return narrow;
}
}  // namespace

std::string utf16ToUtf8(const std::u16string& text) { return fromWide(CP_UTF8, text.data(), text.size()); }

std::string utf16ToWindows1252(const OLECHAR* text, size_t length) { return fromWide(1252, text, length); }

std::u16string windows1252ToUtf16(const std::string& text) {
  if (text.empty()) return std::u16string();
  int needed = MultiByteToWideChar(1252, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::u16string wide(static_cast<size_t>(needed > 0 ? needed : 0), u'\0');
  if (needed > 0) MultiByteToWideChar(1252, 0, text.data(), static_cast<int>(text.size()), &wide[0], needed);
  return wide;
}

std::string windows1252ToUtf8(const std::string& text) { return utf16ToUtf8(windows1252ToUtf16(text)); }

std::string utf8ToWindows1252(const std::string& text) {
  // The letter é goes from the bytes C3 A9 to U+00E9 and then to the byte E9.
  std::u16string wide = utf8ToUtf16(text);
  return utf16ToWindows1252(wide.data(), wide.size());
}

BSTR utf8ToBstr(std::string_view text) {
  std::u16string wide = utf8ToUtf16(text);
  // Allocated by length, so zero characters inside the text survive and an empty text gives an
  // empty BSTR, not null. The caller must free it.
  return SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
}

}  // namespace ado
