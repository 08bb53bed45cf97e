// The host's tools ("AI Tool Suite"): each plug-in tool with its name, title, tooltip and
// option bits, and the one selected tool. Application::selectTool is the user clicking a
// tool in the palette: the plug-in of the tool that loses the selection gets ("AI Tool",
// "AI Deselect"), the new one's plug-in ("AI Tool", "AI Select"), and a click on the
// selected tool sends ("AI Tool", "AI Reselect"). SetSelectedTool, a plug-in's own call,
// changes the selection without messages. The host never removes a tool, so tools are not
// counted in the ledger.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <sdk/ai_handles.h>
#include <sdk/sp_basic.h>

#include <aihost/application.h>
#include <aihost/handles.h>

namespace aihost {

struct HostTool {
    SPPluginRef plugin = nullptr;
    std::string name;
    std::string title;
    std::string tooltip;
    std::int32_t options = 0;
};

class Tools : public Application::Component {
public:
    static Tools& of(Application& app) { return app.component<Tools>(); }

    // Null when a tool of that name exists.
    AIToolHandle add(SPPluginRef plugin, HostTool tool);
    HostTool* find(AIToolHandle tool) { return table_.find(tool); }
    AIToolHandle named(const std::string& name) const;
    AIToolHandle selected() const { return selected_; }
    void setSelected(AIToolHandle tool) { selected_ = tool; }

private:
    HandleTable<HostTool> table_{"tool"};
    AIToolHandle selected_ = nullptr;
};

}  // namespace aihost
