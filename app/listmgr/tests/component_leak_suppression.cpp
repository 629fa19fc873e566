// The Modify command is tested through the whole program, whose start-up registers the name
// component and releases it again; the component's own start-up allocations are then reported
// by the leak checker of sanitizer builds. The program's suppression file names exactly those.
extern "C" const char* __lsan_default_options() { return "suppressions=" VANTREL_SOURCE_DIR "/app/vt32_leaks.supp"; }
