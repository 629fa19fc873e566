// FormatSystemError: the text of a Windows system error number, as the data-file handles
// report it.
//
// It stands in for FormatMessageA with FORMAT_MESSAGE_FROM_SYSTEM in the neutral language,
// which the platform layer does not offer: a table of the English system messages of the
// errors that opening, reading and mapping a file can meet. Another number gives
// "System error <n>." The text is cut at its first CR or LF and to the buffer.
#pragma once

#include <cstddef>

#include "windows.h"

namespace proclib {

void FormatSystemError(DWORD code, char* text, size_t size);

}  // namespace proclib
