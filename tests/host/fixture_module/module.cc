// A tiny plug-in module for the host's loading tests: built as a module of its own with
// its property list embedded as resource "PiPL" 16000 (see manifest). The file ends in
// .cc so the test executable's *.cpp glob leaves it out.
#include <cstring>

#include <sdk/sp_basic.h>
#include <sdk/sp_interface.h>
#include <sdk/sp_plugins.h>

extern "C" __attribute__((visibility("default"))) std::int32_t PluginMain(const char* caller, const char* selector,
                                                                          void* message) {
    if (!caller || !selector || !message) return 0;
    auto* d = static_cast<SPMessageData*>(message);
    if (std::strcmp(caller, kSPInterfaceCaller) != 0 || std::strcmp(selector, kSPInterfaceStartupSelector) != 0)
        return 0;
    const void* table = nullptr;
    if (d->basic->AcquireSuite(kSPPluginsSuite, kSPPluginsSuiteVersion, &table) != 0) return 1;
    auto* plugins = static_cast<const SPPluginsSuite*>(table);
    const char* name = nullptr;
    SPPlatformFileSpec spec{};
    std::int32_t result = plugins->GetPluginName(d->self, &name);
    if (result == 0) result = plugins->GetPluginFileSpec(d->self, &spec);
    d->basic->ReleaseSuite(kSPPluginsSuite, kSPPluginsSuiteVersion);
    return result;
}
