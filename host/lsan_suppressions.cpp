// Linked into the host tool, the test programs and the fuzz targets. fontconfig keeps blocks
// of a configuration it parsed after the configuration is destroyed: some until the process
// ends, more when the configuration folder's path is long (a validation run's own folder
// under a deep checkout). They are no leak of ours. fontconfig is built without frame
// pointers, so its leaks show no caller to name, only the library.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
