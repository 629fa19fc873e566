// Text forms the ADO layer moves between: UTF-8 (what workbooks and the ODBC driver hold),
// UTF-16 (BSTR, what the recordset hands out) and Windows-1252 (the program's narrow texts).
#pragma once

#include <string>
#include <string_view>

#include "wtypes.h"

namespace ado {

std::u16string utf8ToUtf16(std::string_view text);
std::string utf16ToUtf8(const std::u16string& text);
std::string utf16ToWindows1252(const OLECHAR* text, size_t length);
std::u16string windows1252ToUtf16(const std::string& text);
std::string windows1252ToUtf8(const std::string& text);
std::string utf8ToWindows1252(const std::string& text);
BSTR utf8ToBstr(std::string_view text);

}  // namespace ado
