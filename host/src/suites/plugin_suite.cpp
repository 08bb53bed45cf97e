// "AI Plugin Suite" 5: the option word the host keeps for each plug-in.
#include <sdk/ai_plugin.h>

#include <map>

#include <aihost/application.h>
#include <aihost/suite.h>

namespace aihost {
namespace {

// Keeps one option word per plug-in handle; operator[] on the map makes a missing entry read as 0,
// so a plug-in never set answers 0.
struct PluginOptions : Application::Component {
    std::map<SPPluginRef, ASInt32> words;  // a plug-in not yet set has 0
};

// The plug-in must be one the application knows. A first read inserts a 0 entry for it, which a
// later SetPluginOptions overwrites.
AIErr GetPluginOptions(HostCall& call, SPPluginRef plugin, ASInt32* options) {
    if (!call.app().plugin(plugin) || !options) return kBadParameterErr;
    *options = call.app().component<PluginOptions>().words[plugin];
    call.outNum(*options);
    return kNoErr;
}

// Stores the whole word, replacing any earlier one; no bits are merged with the old value.
AIErr SetPluginOptions(HostCall& call, SPPluginRef plugin, ASInt32 options) {
    if (!call.app().plugin(plugin)) return kBadParameterErr;
    call.app().component<PluginOptions>().words[plugin] = options;
    return kNoErr;
}

}  // namespace

namespace suites {
const SuiteDef& pluginSuite() {
    using T = AIPluginSuite;
    static T table{};
    static const SuiteDef def = SuiteBuilder(table, kAIPluginSuite, kAIPluginSuiteVersion)
                                    .fn<&T::GetPluginOptions, &GetPluginOptions>("GetPluginOptions")
                                    .fn<&T::SetPluginOptions, &SetPluginOptions>("SetPluginOptions")
                                    .build();
    return def;
}
}  // namespace suites

}  // namespace aihost
