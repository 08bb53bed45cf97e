// The menu store, and the user's side of the menus: choosing an item and the update pass.
#include <aihost/menus.h>

#include <stdexcept>
#include <string>
#include <vector>

#include <sdk/ai_menu.h>

#include <aihost/listings.h>
#include <aihost/utf.h>

namespace aihost {

// Built-in groups are added first, in the order builtInGroupNames gives.
Menus::Menus() {
    for (std::string_view name : builtInGroupNames()) {
        HostMenuGroup group;
        group.name = name;
        group.builtIn = true;
        addGroup(std::move(group));
    }
}

AIMenuGroup Menus::addGroup(HostMenuGroup group) { return groups_.add<AIMenuGroup>(std::move(group)); }

AIMenuItemHandle Menus::addItem(HostMenuItem item) { return items_.add<AIMenuItemHandle>(std::move(item)); }

// Group header slots that named the removed item are cleared; an unknown item returns false and
// changes nothing.
bool Menus::removeItem(AIMenuItemHandle item) {
    if (!items_.remove(item)) return false;
    for (auto& [id, group] : groups_.live())
        if (group.headerItem == item) group.headerItem = nullptr;
    return true;
}

AIMenuGroup Menus::findGroup(std::string_view name) const {
    for (const auto& [id, group] : groups_.live())
        if (group.name == name) return groups_.handleOf<AIMenuGroup>(id);
    return nullptr;
}

AIMenuItemHandle Menus::findItem(std::string_view name) const {
    for (const auto& [id, item] : items_.live())
        if (item.name == name) return items_.handleOf<AIMenuItemHandle>(id);
    return nullptr;
}

std::vector<AIMenuItemHandle> Menus::items() const {
    std::vector<AIMenuItemHandle> out;
    for (const auto& [id, item] : items_.live()) out.push_back(items_.handleOf<AIMenuItemHandle>(id));
    return out;
}

std::vector<AIMenuGroup> Menus::groups() const {
    std::vector<AIMenuGroup> out;
    for (const auto& [id, group] : groups_.live()) out.push_back(groups_.handleOf<AIMenuGroup>(id));
    return out;
}

namespace {

[[noreturn]] void noSuchItem(std::string_view what) {
    throw std::invalid_argument("aihost: no menu item " + std::string(what));
}

// The host names nearest to a name no item has, for the user to pick from:
// ` (closest: "A", "B", "C")`, or "" without items.
std::string closestItems(Menus& menus, std::string_view name) {
    std::vector<std::string> names;
    for (const AIMenuItemHandle handle : menus.items()) names.push_back(menus.item(handle)->name);
    std::string listed;
    for (const std::string& close : closestNames(name, names, 3)) listed += (listed.empty() ? "" : ", ") + utf::quote(close);
    return listed.empty() ? "" : " (closest: " + listed + ")";
}

}  // namespace

// Throws for an unknown handle. A disabled item returns kMenuItemDisabledErr without reaching its
// plug-in, and an item whose plug-in is not reachable returns kNoErr without a delivery.
SPErr Application::chooseMenuItem(AIMenuItemHandle handle) {
    const HostMenuItem* item = Menus::of(*this).item(handle);
    if (!item) noSuchItem(handles::label(handle));
    const std::string what = handles::label(handle) + " " + utf::quote(item->name);
    if (!item->enabled) {
        trace("choose " + what + " -> disabled");
        return kMenuItemDisabledErr;
    }
    trace("choose " + what);
    if (!reachable(item->plugin)) return kNoErr;
    AIMenuMessage record{};
    record.menuItem = handle;
    // The record carries only the item handle; its other fields stay zero.
    return deliver(item->plugin, kCallerAIMenu, kSelectorAIGoMenuItem, &record, what);
}

SPErr Application::chooseMenuItem(std::string_view itemName) {
    AIMenuItemHandle handle = Menus::of(*this).findItem(itemName);
    // The exception's message names up to three closest item names.
    if (!handle) noSuchItem(utf::quote(itemName) + closestItems(Menus::of(*this), itemName));
    return chooseMenuItem(handle);
}

// Asks each item with kAIMenuItemWantsUpdateOption to update itself, over a list of handles taken
// before the first delivery. The result is the first delivery error other than kNoErr, or kNoErr.
SPErr Application::updateMenus() {
    trace("update menus");
    Menus& menus = Menus::of(*this);
    SPErr first = kNoErr;
    for (AIMenuItemHandle handle : menus.items()) {
        const HostMenuItem* item = menus.item(handle);  // an earlier update may have removed it
        if (!item || !(item->options & kAIMenuItemWantsUpdateOption) || !reachable(item->plugin)) continue;
        AIMenuMessage record{};
        record.menuItem = handle;
        const SPErr r = deliver(item->plugin, kCallerAIMenu, kSelectorAIUpdateMenuItem, &record,
                                handles::label(handle) + " " + utf::quote(item->name));
        if (first == kNoErr) first = r;
    }
    return first;
}

}  // namespace aihost
