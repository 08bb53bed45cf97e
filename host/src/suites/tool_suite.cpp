// "AI Tool Suite": a plug-in's tools, their options and the selected tool (see
// aihost/tools.h).
#include <sdk/ai_tool.h>

#include <aihost/suite.h>
#include <aihost/tools.h>

namespace aihost {
namespace {

AIErr AddTool(HostCall& call, SPPluginRef self, const char* name, const char* title, const char* tooltip,
              AIToolHandle* tool) {
    // Only self, name and the out pointer are required. A null title or tooltip is stored as an
    // empty string, and every new tool starts with options 0.
    if (!self || !name || !tool) return kBadParameterErr;
    const AIToolHandle added =
        Tools::of(call.app()).add(self, HostTool{self, name, title ? title : "", tooltip ? tooltip : "", 0});
    // A null handle from Tools::add is reported as kBadParameterErr, and *tool is left untouched.
    if (!added) return kBadParameterErr;  // the name is taken
    *tool = added;
    call.outHandle(*tool);
    return kNoErr;
}

AIErr GetToolOptions(HostCall& call, AIToolHandle tool, ASInt32* options) {
    const HostTool* found = Tools::of(call.app()).find(tool);
    if (!found || !options) return kBadParameterErr;
    *options = found->options;
    call.outNum(*options);
    return kNoErr;
}

AIErr SetToolOptions(HostCall& call, AIToolHandle tool, ASInt32 options) {
    HostTool* found = Tools::of(call.app()).find(tool);
    if (!found) return kBadParameterErr;
    // Options are stored exactly as given, with no check of their bits.
    found->options = options;
    return kNoErr;
}

AIErr GetSelectedTool(HostCall& call, AIToolHandle* tool) {
    if (!tool) return kBadParameterErr;
    *tool = Tools::of(call.app()).selected();
    call.outHandle(*tool);
    return kNoErr;
}

AIErr SetSelectedTool(HostCall& call, AIToolHandle tool) {
    Tools& tools = Tools::of(call.app());
    // Only a tool that Tools can find may be selected. Any other handle leaves the current
    // selection as it was.
    if (!tools.find(tool)) return kBadParameterErr;
    tools.setSelected(tool);
    return kNoErr;
}

}  // namespace

namespace suites {
const SuiteDef& toolSuite() {
    using T = AIToolSuite;
    static T table{};
    static const SuiteDef def = SuiteBuilder(table, kAIToolSuite, kAIToolSuiteVersion)
                                    .fn<&T::AddTool, &AddTool>("AddTool")
                                    .fn<&T::GetToolOptions, &GetToolOptions>("GetToolOptions")
                                    .fn<&T::SetToolOptions, &SetToolOptions>("SetToolOptions")
                                    .fn<&T::GetSelectedTool, &GetSelectedTool>("GetSelectedTool")
                                    .fn<&T::SetSelectedTool, &SetSelectedTool>("SetSelectedTool")
                                    .build();
    return def;
}
}  // namespace suites

}  // namespace aihost
