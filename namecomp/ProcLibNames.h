// The name component's own namespace, namecomp, and what it takes from the processing library
// (addresscomp/proclib): its lookup and character tables, the processor base and the text
// functions are used here by their own names.
#pragma once

namespace proclib {}

namespace namecomp {
using namespace proclib;
}  // namespace namecomp
