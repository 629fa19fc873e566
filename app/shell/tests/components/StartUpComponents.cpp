// Two stand-in components for the start-up's registration: built with STARTUP_COMPONENT_FAILS
// its registration entry answers a failure; built with STARTUP_COMPONENT_NO_EXPORT it has no
// registration entry at all, only another of a component's entries.
#include <cstdint>

#ifdef STARTUP_COMPONENT_FAILS
extern "C" __attribute__((visibility("default"))) int32_t DllRegisterServer() {
  return static_cast<int32_t>(0x80004005u);  // E_FAIL
}
#endif

#ifdef STARTUP_COMPONENT_NO_EXPORT
extern "C" __attribute__((visibility("default"))) int32_t DllCanUnloadNow() { return 0; }
#endif
