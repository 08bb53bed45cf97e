// "SP Access Suite" 3: counted access references that keep a plug-in loaded.
#include <sdk/sp_plugins.h>

#include <aihost/application.h>
#include <aihost/suite.h>

namespace aihost {
namespace {

constexpr const char* kSuite = kSPAccessSuite;

struct AccessRefs : Application::Component {
    HandleTable<SPPluginRef> refs{"access"};
};

SPErr AcquirePlugin(SPPluginRef plugin, SPAccessRef* access) {
    HostCall call(kSuite, "AcquirePlugin");
    call.handle(plugin);
    if (auto blocked = call.blocked()) return *blocked;
    Application& app = *call.app();
    if (!app.plugin(plugin) || !access) return call.done(kSPBadParameterError);
    SPAccessRef ref = app.component<AccessRefs>().refs.add<SPAccessRef>(plugin);
    app.ledger().add(ledger_kind::kAccess, handles::label(ref), handles::label(plugin));
    *access = ref;
    call.outHandle(ref);
    return call.done(kNoErr);
}

SPErr ReleasePlugin(SPAccessRef access) {
    HostCall call(kSuite, "ReleasePlugin");
    call.handle(access);
    if (auto blocked = call.blocked()) return *blocked;
    Application& app = *call.app();
    if (!app.component<AccessRefs>().refs.remove(access)) return call.done(kSPBadParameterError);
    app.ledger().remove(ledger_kind::kAccess, handles::label(access));
    return call.done(kNoErr);
}

}  // namespace

namespace suites {
const SuiteDef& accessSuite() {
    static SPAccessSuite table{};
    static const SuiteDef def = SuiteBuilder(table, kSPAccessSuite, kSPAccessSuiteVersion)
                                    .fn(&SPAccessSuite::AcquirePlugin, "AcquirePlugin", &AcquirePlugin)
                                    .fn(&SPAccessSuite::ReleasePlugin, "ReleasePlugin", &ReleasePlugin)
                                    .build();
    return def;
}
}  // namespace suites

}  // namespace aihost
