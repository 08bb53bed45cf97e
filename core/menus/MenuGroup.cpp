/*
 * Wraps a host menu group in a record shared by every handle to that group, kept in the plugin
 * globals' registry under the group's handle. The constructors either create a host group (a
 * submenu under a new header item, or a group placed next to a built-in one) or take an existing
 * host handle, in which case a record already registered for it is shared instead of made again.
 * Copying and assignment share records through MenuGroupRecords; destroy removes the header item
 * and withdraws the record. The accessors read the record's group and header item and ask the host
 * for the rest, each returning a neutral value when a handle is null.
 */
#include "core/menus/MenuGroup.h"

#include <map>
#include <optional>

#include "aip/menus/HostMenus.h"
#include "aip/PluginGlobals.h"
#include "core/menus/MenuItem.h"
#include "core/Plugin.h"
#include "core/detail/PluginGlobals.h"
#include "core/detail/SharedRecord.h"
#include "core/menus/detail/__IntMenuGroupData.h"

namespace zel::core {
namespace {

constexpr std::int32_t kHeaderItemOption = 1;
constexpr std::int32_t kNextToGroupOption = 0x10;
constexpr std::int32_t kFlag4Option = 0x04;
constexpr std::int32_t kFlag2Option = 0x02;
constexpr std::int32_t kOption1 = 1;

using MenuGroupRecords =
    SharedRecord<__IntMenuGroupContainer, &PluginGlobals::menuGroups, &__IntMenuGroupContainer::handle>;

// The first host item (in the host's order) named like the group, or null.
AIMenuItemHandle firstItemNamedLike(AIMenuGroup group) {
    // Both lookups can fail; comparing optionals means an unnamed item never matches a named
    // group.
    const std::optional<std::string> groupName = zel::aip::menuGroupName(group);
    const auto items = zel::aip::allMenuItems();
    if (!groupName || !items) return nullptr;
    for (AIMenuItemHandle item : *items) {
        if (zel::aip::menuItemName(item) == groupName) return item;
    }
    return nullptr;
}

}  // namespace

// The child group is released before its item.
MenuGroup::Child::~Child() {
    group.reset();
    item.reset();
}

// The container owns its data; adopt is what allocates it.
__IntMenuGroupContainer::~__IntMenuGroupContainer() { delete data; }

MenuGroup::MenuGroup() : container_(MenuGroupRecords::fresh()) {}

MenuGroup::MenuGroup(BuiltinMenuGroup builtin, const std::string& text, std::uint8_t options, bool nextToGroup,
                     bool flag4, bool flag2)
    : container_(MenuGroupRecords::fresh()) {
    // Without core globals the handle keeps its fresh, empty record, so isEmpty is true.
    if (zel::aip::coreGlobals() == nullptr) return;
    zel::aip::ensureMenuSuites();
    const std::string builtinName = menuGroupNameFor(builtin);
    if (builtinName.empty()) return;
    if (!nextToGroup) {
        addSubmenu(builtinName, text, options);
        return;
    }
    // The group's own options are widened and the placement bits are added: options 0x01 with
    // flag4 set and flag2 clear gives 0x01 | 0x10 | 0x04 = 0x15.
    const std::int32_t nearOptions = options | kNextToGroupOption | (flag4 ? kFlag4Option : 0) | (flag2 ? kFlag2Option : 0);
    addNextTo(builtinName, text, nearOptions);
}

MenuGroup::MenuGroup(AIMenuGroup group, AIMenuItemHandle headerItem) : container_(MenuGroupRecords::fresh()) {
    PluginGlobals* globals = zel::aip::coreGlobals();
    if (globals == nullptr) return;
    zel::aip::ensureMenuSuites();
    if (group == nullptr) return;
    // The fresh record made in the initializer is dropped for the registered one, so every handle
    // to one host group sees the same data and a later destroy reaches them all.
    if (__IntMenuGroupContainer* registered = MenuGroupRecords::shareRegistered(*globals, group)) {
        delete container_;
        container_ = registered;
        return;
    }
    // Without a given header, the group's header is guessed by name; it stays null when no item
    // matches.
    adopt(group, headerItem != nullptr ? headerItem : firstItemNamedLike(group));
}

MenuGroup::MenuGroup(const MenuGroup& other) : container_(MenuGroupRecords::share(other.container_)) {}

MenuGroup::~MenuGroup() { release(); }

// A header item that opens a new group as its submenu. An item added before the group
// fails stays in the host menu.
void MenuGroup::addSubmenu(const std::string& builtinName, const std::string& text, std::uint8_t options) {
    Plugin* plugin = Plugin::instance();
    if (plugin == nullptr) return;
    // The header item must exist first, since the submenu group is attached to it.
    AIMenuItemHandle header = zel::aip::addMenuItem(plugin->pluginRef(), builtinName, text, kHeaderItemOption);
    if (header == nullptr) return;
    AIMenuGroup group = zel::aip::addSubmenuGroup(zel::aip::menuHostName(builtinName, text), options, header);
    if (group != nullptr) adopt(group, header);
}

// The header of a group placed next to another is the newest host item named like it, if any.
void MenuGroup::addNextTo(const std::string& builtinName, const std::string& text, std::int32_t options) {
    const std::string name = zel::aip::menuHostName(builtinName, text);
    AIMenuGroup group = zel::aip::addMenuGroupNear(name, options, builtinName);
    if (group == nullptr) return;
    const auto items = zel::aip::allMenuItems();
    if (!items) return;
    AIMenuItemHandle header = nullptr;
    // The scan runs from the back and stops at the first match, so the newest item of that name
    // wins.
    for (auto item = items->rbegin(); item != items->rend() && header == nullptr; ++item) {
        if (zel::aip::menuItemName(*item) == name) header = *item;
    }
    adopt(group, header);
}

void MenuGroup::adopt(AIMenuGroup group, AIMenuItemHandle headerItem) {
    // Each call in this file comes from a constructor, so it fills that constructor's fresh
    // record; the handle is set too so the registry can find the record.
    container_->data = new __IntMenuGroupData;
    container_->data->group = group;
    container_->data->headerItem = headerItem;
    container_->handle = group;
    // Without globals the record is still filled but not registered, so other handles for this
    // group will not share it.
    if (PluginGlobals* globals = zel::aip::coreGlobals()) MenuGroupRecords::enter(*globals, container_);
}

// The record goes with the last handle, also once the globals are gone, so that nothing
// leaks; the registry is only reachable while they exist.
void MenuGroup::release() { MenuGroupRecords::release(container_); }

void MenuGroup::destroy() {
    PluginGlobals* globals = zel::aip::coreGlobals();
    // A default, empty or already destroyed handle does nothing.
    if (globals == nullptr || container_ == nullptr || container_->data == nullptr) return;
    __IntMenuGroupData* data = container_->data;
    if (data->headerItem != nullptr) zel::aip::removeMenuItem(data->headerItem);
    // Withdrawn while the handle is still known, with or without a header item: a later
    // handle for the same host group must never find this record.
    MenuGroupRecords::unregister(*globals, container_);
    // Clearing the shared data turns every handle that shares this record empty at once.
    data->group = nullptr;
    data->headerItem = nullptr;
    container_->handle = nullptr;
}

MenuGroup& MenuGroup::operator=(const MenuGroup& other) {
    MenuGroupRecords::assign(container_, other.container_);
    return *this;
}

// Handles are equal when they hold the same header item. Groups placed next to built-in
// groups have none, so any two of them compare equal, whatever their host groups.
bool MenuGroup::operator==(const MenuGroup& other) const {
    // Two null records are equal; a null and a non-null one never are.
    if (container_ == nullptr || other.container_ == nullptr) return container_ == other.container_;
    const __IntMenuGroupData* mine = container_->data;
    const __IntMenuGroupData* theirs = other.container_->data;
    if (mine == nullptr) return theirs == nullptr;
    const AIMenuGroup theirGroup = theirs != nullptr ? theirs->group : nullptr;
    // Handles whose groups were destroyed or never set compare equal to each other only.
    if (mine->group == nullptr) return theirGroup == nullptr;
    return theirGroup != nullptr && theirs->headerItem == mine->headerItem;
}

AIMenuGroup MenuGroup::aiMenuGroupHandle() const {
    return container_ != nullptr && container_->data != nullptr ? container_->data->group : nullptr;
}

AIMenuItemHandle MenuGroup::aiMenuItemHandle() const {
    return container_ != nullptr && container_->data != nullptr ? container_->data->headerItem : nullptr;
}

// A group with a handle but no header is not empty, only headerless.
bool MenuGroup::isEmpty() const { return aiMenuGroupHandle() == nullptr && aiMenuItemHandle() == nullptr; }

bool MenuGroup::isHeaderless() const { return aiMenuItemHandle() == nullptr; }

std::unique_ptr<MenuGroup> MenuGroup::parentGroup() const {
    // The parent is the host group that holds the header item, so a headerless group has none.
    if (isHeaderless()) return nullptr;
    AIMenuGroup parent = zel::aip::menuGroupOfItem(aiMenuItemHandle());
    if (parent == nullptr) return nullptr;
    // Built from the host handle alone, so it shares a registered record when one exists.
    return std::make_unique<MenuGroup>(parent);
}

std::vector<std::shared_ptr<MenuGroup::Child>> MenuGroup::children() const {
    std::vector<std::shared_ptr<Child>> children;
    AIMenuGroup self = aiMenuGroupHandle();
    if (self == nullptr) return children;
    const auto groups = zel::aip::allMenuGroups();
    if (!groups) return children;
    // An item named like a group opens that group; the first group of a name wins.
    std::map<std::string, AIMenuGroup> groupsByName;
    for (AIMenuGroup group : *groups) {
        // emplace keeps the first group of a name and ignores later ones.
        if (const auto name = zel::aip::menuGroupName(group)) groupsByName.emplace(*name, group);
    }
    const auto items = zel::aip::allMenuItems();
    if (!items) return children;
    for (AIMenuItemHandle item : *items) {
        // Only items placed directly in this group are children; deeper items belong to the child
        // groups.
        if (zel::aip::menuGroupOfItem(item) != self) continue;
        const auto name = zel::aip::menuItemName(item);
        if (!name) continue;
        const auto opened = groupsByName.find(*name);
        if (opened != groupsByName.end() && opened->second == self) continue;  // the group's own header
        auto child = std::make_shared<Child>();
        if (opened == groupsByName.end()) {
            child->item = std::make_unique<MenuItem>(item);
        } else {
            // The item is passed as the child group's header, so no name search is needed for it.
            child->group = std::make_unique<MenuGroup>(opened->second, item);
        }
        children.push_back(std::move(child));
    }
    return children;
}

// A headerless group reports disabled, and setEnabled and setText do nothing for it.
bool MenuGroup::enabled() const { return !isHeaderless() && zel::aip::menuItemEnabled(aiMenuItemHandle()); }

void MenuGroup::setEnabled(bool enabled) {
    if (!isHeaderless()) zel::aip::setMenuItemEnabled(aiMenuItemHandle(), enabled);
}

std::string MenuGroup::text() const {
    return isHeaderless() ? std::string() : zel::aip::menuItemText(aiMenuItemHandle());
}

void MenuGroup::setText(const std::string& text) {
    if (!isHeaderless()) zel::aip::setMenuItemText(aiMenuItemHandle(), text);
}

// False both when there is no group and when the host gives back no options.
bool MenuGroup::hasOption1() const {
    if (aiMenuGroupHandle() == nullptr) return false;
    const std::optional<std::int32_t> options = zel::aip::menuGroupOptions(aiMenuGroupHandle());
    return options && (*options & kOption1) != 0;
}

void MenuGroup::setOption1(bool on) {
    if (aiMenuGroupHandle() == nullptr) return;
    const std::optional<std::int32_t> options = zel::aip::menuGroupOptions(aiMenuGroupHandle());
    // Only the kOption1 bit changes: options 0x06 become 0x07 when turned on, and 0x07 become 0x06
    // when turned off. Nothing is written when the host gives no options.
    if (options) zel::aip::setMenuGroupOptions(aiMenuGroupHandle(), on ? (*options | kOption1) : (*options & ~kOption1));
}

}  // namespace zel::core
