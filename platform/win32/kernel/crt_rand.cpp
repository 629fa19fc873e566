// The Windows runtime's pseudo-random generator; see crt.h. The program relies on its exact
// sequence (a seeded sample must pick the same records on every platform).
#include "crt.h"

namespace win32 {
namespace {
thread_local uint32_t seed = 1;
}

void windowsSrand(unsigned int newSeed) { seed = newSeed; }

int windowsRand() {
  seed = seed * 214013u + 2531011u;
  return int((seed >> 16) & 0x7FFF);
}

}  // namespace win32
