// The list manager's screen tests start the list program, which loads its components and
// releases them again; a component's start-up allocations, held by its own static singletons,
// then read as leaks to the sanitizer builds' checker. It is pointed at the program's
// suppression file for exactly those.
extern "C" const char* __lsan_default_options() { return "suppressions=" VANTREL_SOURCE_DIR "/app/vt32_leaks.supp"; }
