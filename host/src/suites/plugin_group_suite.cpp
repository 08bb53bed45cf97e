// "AI Plugin Group Suite" 6: the plug-in group kinds plug-ins add, each under a name of
// its own.
#include <sdk/ai_plugin_group.h>

#include <string>

#include <aihost/application.h>
#include <aihost/suite.h>

namespace aihost {
namespace {

constexpr const char* kSuite = kAIPluginGroupSuite;

struct PluginGroupKind {
    SPPluginRef plugin = nullptr;
    std::string name;
    std::string description;
    ASInt32 options = 0;
};

struct PluginGroupKinds : Application::Component {
    HandleTable<PluginGroupKind> kinds{"plugin group"};

    bool named(const std::string& name) const {
        for (const auto& [id, kind] : kinds.live()) {
            if (kind.name == name) return true;
        }
        return false;
    }
};

AIErr AddAIPluginGroup(SPPluginRef plugin, const char* name, AIAddPluginGroupData* data, ASInt32 options,
                       AIPluginGroupHandle* entry) {
    HostCall call(kSuite, "AddAIPluginGroup");
    call.handle(plugin).str(name);
    if (data) {
        call.num(data->major).num(data->minor).str(data->desc);
    } else {
        call.arg("null");
    }
    call.num(options);
    if (auto blocked = call.blocked()) return *blocked;
    if (!call.app()->plugin(plugin) || !name || !data || !entry) return call.done(kBadParameterErr);
    PluginGroupKinds& groups = call.app()->component<PluginGroupKinds>();
    // Kinds are told apart by their names, so a second kind of a name is refused.
    if (groups.named(name)) return call.done(kBadParameterErr);
    *entry = groups.kinds.add<AIPluginGroupHandle>(
        PluginGroupKind{plugin, name, data->desc ? std::string(data->desc) : std::string(), options});
    call.outHandle(*entry);
    return call.done(kNoErr);
}

}  // namespace

namespace suites {
const SuiteDef& pluginGroupSuite() {
    using T = AIPluginGroupSuite;
    static T table{};
    static const SuiteDef def = SuiteBuilder(table, kAIPluginGroupSuite, kAIPluginGroupSuiteVersion)
                                    .fn(&T::AddAIPluginGroup, "AddAIPluginGroup", &AddAIPluginGroup)
                                    .build();
    return def;
}
}  // namespace suites

}  // namespace aihost
