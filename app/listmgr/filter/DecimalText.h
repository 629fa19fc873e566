// Numbers in the filter's texts: plain decimal forms only. Hexadecimal, infinity and NaN
// spellings are not numbers here (the C library would take them), and the reading never
// depends on the process's locale.
#pragma once

#include <cstdint>

namespace DecimalText {

// Leading white space, an optional sign, then digits up to the first other character; 0 when
// there are none. Values beyond 32 bits saturate at INT32_MIN / INT32_MAX.
int32_t ReadInteger(const char* text);
// The longest leading part that forms a decimal floating-point number (leading white space,
// sign, digits with an optional point, an optional exponent); 0 when there is none.
double ReadNumber(const char* text);

}  // namespace DecimalText
