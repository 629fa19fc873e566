// The constants a resource script may name without defining them: window, dialog and control
// styles, the standard command ids, virtual keys and version-resource values, with the values
// of the layer's own headers.
#pragma once

#include <string>

namespace rc {

// False when the name is not a known constant.
bool builtinSymbol(const std::string& name, long long& value);
// The class name a CONTROL statement's class symbol stands for (WC_LISTVIEW, ...); empty if none.
std::string builtinClassName(const std::string& name);

}  // namespace rc
