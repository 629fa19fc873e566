// The list window's tests start the program, which loads its components from the program's
// folder and releases them at the end; their static singletons then read as leaks. The leak
// checker takes the program's suppression file for exactly those (the shell's tests do the same).
extern "C" const char* __lsan_default_options() { return "suppressions=" VANTREL_SOURCE_DIR "/app/vt32_leaks.supp"; }
