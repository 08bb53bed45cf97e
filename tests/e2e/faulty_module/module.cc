// A plug-in module that mishandles three faults of the host, one of each kind aihost
// --validate finds, for the validation's own tests. On start-up it acquires "SP Plug-ins
// Suite" and "SP Access Suite", takes and gives back an access reference, asks its name
// and file, and releases both suites. Then:
//   - "SP Access Suite" refused: it takes the suite for granted and aborts (a crash);
//   - GetPluginName failing: it loses a block of memory (a leak);
//   - GetPluginFileSpec failing: it returns without releasing "SP Plug-ins Suite"
//     (a reference left in the ledger).
// Every other fault it handles. The file ends in .cc so the test executable's *.cpp glob
// leaves it out.
#include <cstdlib>

#include <sdk/sp_basic.h>
#include <sdk/sp_interface.h>
#include <sdk/sp_plugins.h>

#include "../startup_only.h"

namespace {

void* volatile lost = nullptr;

std::int32_t startup(SPMessageData* d) {
    const void* table = nullptr;
    if (d->basic->AcquireSuite(kSPPluginsSuite, kSPPluginsSuiteVersion, &table) != 0) return 1;
    const auto* plugins = static_cast<const SPPluginsSuite*>(table);

    const void* accessTable = nullptr;
    if (d->basic->AcquireSuite(kSPAccessSuite, kSPAccessSuiteVersion, &accessTable) != 0) std::abort();  // the crash
    const auto* access = static_cast<const SPAccessSuite*>(accessTable);
    SPAccessRef reference = nullptr;
    if (access->AcquirePlugin(d->self, &reference) == 0) access->ReleasePlugin(reference);
    d->basic->ReleaseSuite(kSPAccessSuite, kSPAccessSuiteVersion);

    const char* name = nullptr;
    if (plugins->GetPluginName(d->self, &name) != 0) {
        lost = std::malloc(64);  // the leak: the only pointer to it is dropped
        lost = nullptr;
    }
    SPPlatformFileSpec spec{};
    if (plugins->GetPluginFileSpec(d->self, &spec) != 0) return 2;  // the unreleased suite
    d->basic->ReleaseSuite(kSPPluginsSuite, kSPPluginsSuiteVersion);
    return 0;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) std::int32_t PluginMain(const char* caller, const char* selector,
                                                                          void* message) {
    return onStartupOnly(caller, selector, message, startup);
}
