// A component keeps its start-up allocations in its own static singletons; once the program
// has released the component, the leak checker of sanitizer builds no longer sees the data
// that holds them and reports them. With the component kept mapped (LD_PRELOAD) nothing
// leaks. The checker is pointed at the program's suppression file for exactly those.
extern "C" const char* __lsan_default_options() { return "suppressions=" VANTREL_SOURCE_DIR "/app/vt32_leaks.supp"; }
