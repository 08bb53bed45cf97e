// The host's menus ("AI Menu Suite"): its built-in groups, and the groups and items
// plug-ins add. A group added as a submenu hangs under a header item. Groups cannot be
// removed; items can. Items and groups are not counted in the ledger: the host keeps
// them until the application ends, and a plug-in need not remove its items.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <sdk/ai_handles.h>
#include <sdk/sp_basic.h>

#include <aihost/application.h>
#include <aihost/handles.h>

namespace aihost {

struct HostMenuGroup {
    std::string name;
    std::int32_t options = 0;
    bool builtIn = false;
    std::string nearGroup;                // the group it was placed next to, if any
    AIMenuItemHandle headerItem = nullptr;  // the item that opens it as a submenu, if any
};

struct HostMenuItem {
    SPPluginRef plugin = nullptr;
    std::string name;  // host name
    AIMenuGroup group = nullptr;
    std::u32string text;  // what the user sees
    std::int32_t options = 0;
    bool enabled = true;
    bool checked = false;
};

class Menus : public Application::Component {
public:
    // Makes the built-in groups.
    Menus();
    static Menus& of(Application& app) { return app.component<Menus>(); }
    // The host names of the built-in groups, in the host's order.
    static const std::vector<std::string_view>& builtInGroupNames();

    AIMenuGroup addGroup(HostMenuGroup group);
    AIMenuItemHandle addItem(HostMenuItem item);
    // Takes a live item out of the menus (and from under a submenu it heads).
    bool removeItem(AIMenuItemHandle item);

    HostMenuGroup* group(AIMenuGroup group) { return groups_.find(group); }
    HostMenuItem* item(AIMenuItemHandle item) { return items_.find(item); }
    // The first group, or live item, of a host name; null when there is none.
    AIMenuGroup findGroup(std::string_view name) const;
    AIMenuItemHandle findItem(std::string_view name) const;

    // Live items and groups in the order they were added (built-in groups first).
    std::vector<AIMenuItemHandle> items() const;
    std::vector<AIMenuGroup> groups() const;

private:
    HandleTable<HostMenuGroup> groups_{"menu-group"};
    HandleTable<HostMenuItem> items_{"menu-item"};
};

}  // namespace aihost
