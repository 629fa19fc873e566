// The library's last error: a negative code and its text, kept until the next failure or
// until a caller clears it.
#pragma once

#include <cstdint>

namespace tablelib {

// Keeps the code as the last error and answers it, so a failing call can end with
// `return fail(DBERR_...)`.
int32_t fail(int32_t code);
int32_t lastError();
void setLastError(int32_t code);
// The text of a code; "Unknown error" for a code the library never sets.
const char* errorText(int32_t code);

}  // namespace tablelib
