// The list screens' tests start the program, which loads the name and address components;
// their start-up allocations live in the components' static singletons and read as leaks once
// the components are released. The program's suppression file names exactly those.
extern "C" const char* __lsan_default_options() { return "suppressions=" VANTREL_SOURCE_DIR "/app/vt32_leaks.supp"; }
