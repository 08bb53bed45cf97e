// "SP Access Suite" 3: counted access references that keep a plug-in loaded.
#include <sdk/sp_plugins.h>

#include <aihost/application.h>
#include <aihost/suite.h>

namespace aihost {
namespace {

// Per-application table that maps each access handle to the plug-in it keeps loaded.
struct AccessRefs : Application::Component {
    HandleTable<SPPluginRef> refs{"access"};
};

SPErr AcquirePlugin(HostCall& call, SPPluginRef plugin, SPAccessRef* access) {
    Application& app = call.app();
    // Both an unknown plug-in and a null out pointer are refused before anything is added, so the
    // table and the ledger stay unchanged.
    if (!app.plugin(plugin) || !access) return kSPBadParameterError;
    // Each call adds a new handle, even for the same plug-in, so every acquire needs its own
    // release.
    SPAccessRef ref = app.component<AccessRefs>().refs.add<SPAccessRef>(plugin);
    // The ledger entry records the new access handle against the plug-in's label.
    app.ledger().add(ledger_kind::kAccess, handles::label(ref), handles::label(plugin));
    *access = ref;
    call.outHandle(ref);
    return kNoErr;
}

SPErr ReleasePlugin(HostCall& call, SPAccessRef access) {
    Application& app = call.app();
    // An unknown or already released handle is refused before the ledger is touched, so each
    // ledger removal matches an earlier add.
    if (!app.component<AccessRefs>().refs.remove(access)) return kSPBadParameterError;
    app.ledger().remove(ledger_kind::kAccess, handles::label(access));
    return kNoErr;
}

}  // namespace

namespace suites {
const SuiteDef& accessSuite() {
    static SPAccessSuite table{};
    static const SuiteDef def = SuiteBuilder(table, kSPAccessSuite, kSPAccessSuiteVersion)
                                    .fn<&SPAccessSuite::AcquirePlugin, &AcquirePlugin>("AcquirePlugin")
                                    .fn<&SPAccessSuite::ReleasePlugin, &ReleasePlugin>("ReleasePlugin")
                                    .releases(ledger_kind::kAccess)
                                    .build();
    return def;
}
}  // namespace suites

}  // namespace aihost
