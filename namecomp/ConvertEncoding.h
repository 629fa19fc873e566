// ConvertEncoding: a text from one character encoding to another through ICU converters.
//
// The failure kind is 0 on success, 1 when a converter cannot be opened for a name, 2 when
// the text cannot be converted or holds a character the target cannot represent; the result
// is then empty. Names are ICU converter names or aliases.
#pragma once

#include "ProcLibNames.h"
#include "cString.h"

namespace namecomp {

cString ConvertEncoding(const char* text, const char* sourceEncoding, const char* targetEncoding, int* failureKind);

}  // namespace namecomp
