// "AI Plugin Group Suite" 6: the plug-in group kinds plug-ins add, each under a name of
// its own, and the art a plug-in group holds.
#include <sdk/ai_plugin_group.h>

#include <string>

#include <aihost/application.h>
#include <aihost/suite.h>

#include "../art_edit.h"

namespace aihost {
namespace {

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

AIErr AddAIPluginGroup(HostCall& call, SPPluginRef plugin, const char* name, AIAddPluginGroupData* data,
                       ASInt32 options, AIPluginGroupHandle* entry) {
    if (!call.app().plugin(plugin) || !name || !data || !entry) return kBadParameterErr;
    PluginGroupKinds& groups = call.app().component<PluginGroupKinds>();
    // Kinds are told apart by their names, so a second kind of a name is refused.
    if (groups.named(name)) return kBadParameterErr;
    *entry = groups.kinds.add<AIPluginGroupHandle>(
        PluginGroupKind{plugin, name, data->desc ? std::string(data->desc) : std::string(), options});
    call.outHandle(*entry);
    return kNoErr;
}

// The trace shows the data's fields, or null for no data.
void recordAddAIPluginGroup(HostCall& call, SPPluginRef plugin, const char* name, AIAddPluginGroupData* data,
                            ASInt32 options, AIPluginGroupHandle*) {
    call.handle(plugin).str(name);
    if (data)
        call.num(data->major).num(data->minor).str(data->desc);
    else
        call.arg("null");
    call.num(options);
}

// The art a plug-in group holds is its result art; the 15th and 16th entries both hand
// out the first of it (null when it holds none).
AIErr firstHeldArt(HostCall& call, AIArtHandle pluginArt, AIArtHandle* art) {
    const HostArt* found = art_edit::find(call.app(), pluginArt);
    if (!found || found->properties.type != ArtType::PluginGroup || !art) return kBadParameterErr;
    *art = found->children.empty() ? nullptr : found->children.front();
    call.outHandle(*art);
    return kNoErr;
}

AIErr GetPluginArtEditArt(HostCall& call, AIArtHandle pluginArt, AIArtHandle* editArt) {
    return firstHeldArt(call, pluginArt, editArt);
}

AIErr GetPluginArtResultArt(HostCall& call, AIArtHandle pluginArt, AIArtHandle* resultArt) {
    return firstHeldArt(call, pluginArt, resultArt);
}

}  // namespace

namespace suites {
const SuiteDef& pluginGroupSuite() {
    using T = AIPluginGroupSuite;
    static T table{};
    static const SuiteDef def =
        SuiteBuilder(table, kAIPluginGroupSuite, kAIPluginGroupSuiteVersion)
            .fn<&T::AddAIPluginGroup, &AddAIPluginGroup, &recordAddAIPluginGroup>("AddAIPluginGroup")
            .fn<&T::GetPluginArtEditArt, &GetPluginArtEditArt>("GetPluginArtEditArt")
            .fn<&T::GetPluginArtResultArt, &GetPluginArtResultArt>("GetPluginArtResultArt")
            .build();
    return def;
}
}  // namespace suites

}  // namespace aihost
