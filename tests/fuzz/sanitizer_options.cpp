// Linked into every fuzz target. fontconfig keeps blocks of the configuration it parsed
// until the process ends, also after the win32 stand-in releases its configuration; they
// are no leak of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
