// The tool store and the user's clicks in the tool palette.
#include <aihost/tools.h>

#include <sdk/ai_tool.h>

#include <stdexcept>

namespace aihost {

// Tool names are unique: a duplicate name returns nullptr and stores nothing. The given plugin
// replaces whatever tool.plugin held.
AIToolHandle Tools::add(SPPluginRef plugin, HostTool tool) {
    if (named(tool.name) != nullptr) return nullptr;
    tool.plugin = plugin;
    return table_.add<AIToolHandle>(std::move(tool));
}

// Scans the live tools in table order and returns the first match, or nullptr.
AIToolHandle Tools::named(const std::string& name) const {
    for (const auto& [id, tool] : table_.live()) {
        if (tool.name == name) return table_.handleOf<AIToolHandle>(id);
    }
    return nullptr;
}

// An unknown handle or an unreachable plug-in counts as success and sends nothing. Both pressure
// and stylus wheel are marked as having no pressure.
SPErr Application::sendToolMessage(AIToolHandle handle, const char* selector) {
    const HostTool* tool = Tools::of(*this).find(handle);
    if (tool == nullptr || !reachable(tool->plugin)) return kNoErr;
    AIToolMessage message{};
    message.tool = handle;
    message.pressure = kAINoToolPressure;
    message.stylusWheel = kAINoToolPressure;
    return deliver(tool->plugin, kCallerAITool, selector, &message, handles::label(handle));
}

// Reselecting the current tool sends only a reselect. Otherwise the previous tool is deselected
// first, the selection is switched, and the new tool is selected. An error from the deselect wins
// over one from the select, but the select is still sent.
SPErr Application::selectTool(AIToolHandle tool) {
    Tools& tools = Tools::of(*this);
    if (tools.find(tool) == nullptr) throw std::invalid_argument("no such tool");
    trace("select tool " + handles::label(tool));
    const AIToolHandle previous = tools.selected();
    if (previous == tool) return sendToolMessage(tool, kSelectorAIReselectTool);
    SPErr first = kNoErr;
    if (previous != nullptr) first = sendToolMessage(previous, kSelectorAIDeselectTool);
    tools.setSelected(tool);
    const SPErr result = sendToolMessage(tool, kSelectorAISelectTool);
    return first != kNoErr ? first : result;
}

// With no tool selected nothing is sent. The selection is cleared before the message, so the
// plug-in already sees no tool selected.
SPErr Application::deselectTool() {
    Tools& tools = Tools::of(*this);
    const AIToolHandle previous = tools.selected();
    if (previous == nullptr) return kNoErr;
    trace("deselect tool " + handles::label(previous));
    tools.setSelected(nullptr);
    return sendToolMessage(previous, kSelectorAIDeselectTool);
}

}  // namespace aihost
