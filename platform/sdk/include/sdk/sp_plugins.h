// "SP Plug-ins Suite" and "SP Access Suite": the plug-in's name and file, and the
// access reference that keeps the host from unloading the plug-in.
#pragma once
#include <sdk/sp_basic.h>

// A platform file spec: the caller passes a zero-filled 600-byte record and
// the host writes the file's full path into it as NUL-terminated UTF-8.
struct SPPlatformFileSpec {
    char path[600];
};
static_assert(sizeof(SPPlatformFileSpec) == 600);

constexpr const char* kSPPluginsSuite = "SP Plug-ins Suite";
constexpr std::int32_t kSPPluginsSuiteVersion = 6;

// Function table of "SP Plug-ins Suite" 6. Only the entries the system calls are
// named; the rest are placeholders that keep the host's positions.
struct SPPluginsSuite {
    void* reserved0[8];
    // 9th entry: the plug-in's platform file spec, written into the caller's record.
    SPErr (*GetPluginFileSpec)(SPPluginRef plugin, SPPlatformFileSpec* spec);
    void* reserved9[13];
    // 23rd entry: the plug-in's name; the host keeps the text.
    SPErr (*GetPluginName)(SPPluginRef plugin, const char** name);
    // 24th entry: sets the plug-in's name (platform encoding).
    SPErr (*SetPluginName)(SPPluginRef plugin, const char* name);
};
static_assert(offsetof(SPPluginsSuite, GetPluginFileSpec) == 8 * sizeof(void*));
static_assert(offsetof(SPPluginsSuite, GetPluginName) == 22 * sizeof(void*));
static_assert(offsetof(SPPluginsSuite, SetPluginName) == 23 * sizeof(void*));

constexpr const char* kSPAccessSuite = "SP Access Suite";
constexpr std::int32_t kSPAccessSuiteVersion = 3;

// Function table of "SP Access Suite" 3.
struct SPAccessSuite {
    // 1st entry: a counted access reference that keeps the plug-in loaded.
    SPErr (*AcquirePlugin)(SPPluginRef plugin, SPAccessRef* access);
    // 2nd entry: gives the access reference back.
    SPErr (*ReleasePlugin)(SPAccessRef access);
    void* reserved2[8];
};
static_assert(offsetof(SPAccessSuite, AcquirePlugin) == 0);
static_assert(offsetof(SPAccessSuite, ReleasePlugin) == 8);
