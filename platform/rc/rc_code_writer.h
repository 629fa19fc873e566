// Writes a compiled resource set as C++: a source file whose one function builds the set and
// registers it with the window layer (win32::registerResources), and a header declaring it.
// The program calls the function once at start-up; registration is explicit so that no
// linker can drop it from a static library.
#pragma once

#include <string>

#include "rc_parser.h"

namespace rc {

std::string generatedSource(const CompiledScript& script, const std::string& function, const std::string& headerName);
std::string generatedHeader(const std::string& function);

}  // namespace rc
