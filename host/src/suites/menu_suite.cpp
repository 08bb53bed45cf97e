// "AI Menu Suite" 11: plug-ins add items and groups to the host's menus.
#include <sdk/ai_menu.h>

#include <aihost/application.h>
#include <aihost/menus.h>
#include <aihost/suite.h>
#include <aihost/unicode_strings.h>
#include <aihost/utf.h>

namespace aihost {
namespace {

constexpr const char* kSuite = kAIMenuSuite;

std::string shown(const std::u32string& text) { return utf::quote(utf::encodeUtf8(text)); }

AIErr AddMenuItem(SPPluginRef self, const char* name, const AIPlatformAddMenuItemData* data, ASInt32 options,
                  AIMenuItemHandle* item) {
    HostCall call(kSuite, "AddMenuItem");
    Application* app = call.app();
    const HostString* text = app && data ? UnicodeStrings::of(*app).find(data->itemText) : nullptr;
    call.handle(self).str(name).str(data ? data->groupName : nullptr);
    call.arg(text ? shown(text->text) : handles::label(data ? data->itemText : nullptr)).num(options);
    if (auto blocked = call.blocked()) return *blocked;
    Menus& menus = Menus::of(*app);
    const AIMenuGroup group = data && data->groupName ? menus.findGroup(data->groupName) : nullptr;
    if (!app->plugin(self) || !name || !group || !text || !item) return call.done(kBadParameterErr);
    HostMenuItem made;
    made.plugin = self;
    made.name = name;
    made.group = group;
    made.text = text->text;
    made.options = options;
    *item = menus.addItem(std::move(made));
    call.outHandle(*item);
    return call.done(kNoErr);
}

AIErr AddMenuGroup(const char* name, ASInt32 options, const char* nearGroup, AIMenuGroup* group) {
    HostCall call(kSuite, "AddMenuGroup");
    call.str(name).num(options).str(nearGroup);
    if (auto blocked = call.blocked()) return *blocked;
    Menus& menus = Menus::of(*call.app());
    if (!name || !nearGroup || !menus.findGroup(nearGroup) || !group) return call.done(kBadParameterErr);
    HostMenuGroup made;
    made.name = name;
    made.options = options;
    made.nearGroup = nearGroup;
    *group = menus.addGroup(std::move(made));
    call.outHandle(*group);
    return call.done(kNoErr);
}

AIErr AddMenuGroupAsSubMenu(const char* name, ASInt32 options, AIMenuItemHandle headerItem, AIMenuGroup* group) {
    HostCall call(kSuite, "AddMenuGroupAsSubMenu");
    call.str(name).num(options).handle(headerItem);
    if (auto blocked = call.blocked()) return *blocked;
    Menus& menus = Menus::of(*call.app());
    if (!name || !menus.item(headerItem) || !group) return call.done(kBadParameterErr);
    for (AIMenuGroup existing : menus.groups())  // an item opens one submenu at most
        if (menus.group(existing)->headerItem == headerItem) return call.done(kBadParameterErr);
    HostMenuGroup made;
    made.name = name;
    made.options = options;
    made.headerItem = headerItem;
    *group = menus.addGroup(std::move(made));
    call.outHandle(*group);
    return call.done(kNoErr);
}

AIErr GetMenuItemName(AIMenuItemHandle item, const char** name) {
    HostCall call(kSuite, "GetMenuItemName");
    call.handle(item);
    if (auto blocked = call.blocked()) return *blocked;
    const HostMenuItem* i = Menus::of(*call.app()).item(item);
    if (!i || !name) return call.done(kBadParameterErr);
    *name = i->name.c_str();
    call.outStr(i->name);
    return call.done(kNoErr);
}

AIErr GetMenuItemOptions(AIMenuItemHandle item, ASInt32* options) {
    HostCall call(kSuite, "GetMenuItemOptions");
    call.handle(item);
    if (auto blocked = call.blocked()) return *blocked;
    const HostMenuItem* i = Menus::of(*call.app()).item(item);
    if (!i || !options) return call.done(kBadParameterErr);
    *options = i->options;
    call.outNum(*options);
    return call.done(kNoErr);
}

AIErr CountMenuItems(ASInt32* count) {
    HostCall call(kSuite, "CountMenuItems");
    if (auto blocked = call.blocked()) return *blocked;
    if (!count) return call.done(kBadParameterErr);
    *count = static_cast<ASInt32>(Menus::of(*call.app()).items().size());
    call.outNum(*count);
    return call.done(kNoErr);
}

AIErr GetNthMenuItem(ASInt32 index, AIMenuItemHandle* item) {
    HostCall call(kSuite, "GetNthMenuItem");
    call.num(index);
    if (auto blocked = call.blocked()) return *blocked;
    const auto items = Menus::of(*call.app()).items();
    if (index < 0 || static_cast<std::size_t>(index) >= items.size() || !item) return call.done(kBadParameterErr);
    *item = items[static_cast<std::size_t>(index)];
    call.outHandle(*item);
    return call.done(kNoErr);
}

AIErr GetItemMenuGroup(AIMenuItemHandle item, AIMenuGroup* group) {
    HostCall call(kSuite, "GetItemMenuGroup");
    call.handle(item);
    if (auto blocked = call.blocked()) return *blocked;
    const HostMenuItem* i = Menus::of(*call.app()).item(item);
    if (!i || !group) return call.done(kBadParameterErr);
    *group = i->group;
    call.outHandle(*group);
    return call.done(kNoErr);
}

AIErr CountMenuGroups(ASInt32* count) {
    HostCall call(kSuite, "CountMenuGroups");
    if (auto blocked = call.blocked()) return *blocked;
    if (!count) return call.done(kBadParameterErr);
    *count = static_cast<ASInt32>(Menus::of(*call.app()).groups().size());
    call.outNum(*count);
    return call.done(kNoErr);
}

AIErr GetNthMenuGroup(ASInt32 index, AIMenuGroup* group) {
    HostCall call(kSuite, "GetNthMenuGroup");
    call.num(index);
    if (auto blocked = call.blocked()) return *blocked;
    const auto groups = Menus::of(*call.app()).groups();
    if (index < 0 || static_cast<std::size_t>(index) >= groups.size() || !group) return call.done(kBadParameterErr);
    *group = groups[static_cast<std::size_t>(index)];
    call.outHandle(*group);
    return call.done(kNoErr);
}

AIErr GetMenuGroupName(AIMenuGroup group, const char** name) {
    HostCall call(kSuite, "GetMenuGroupName");
    call.handle(group);
    if (auto blocked = call.blocked()) return *blocked;
    const HostMenuGroup* g = Menus::of(*call.app()).group(group);
    if (!g || !name) return call.done(kBadParameterErr);
    *name = g->name.c_str();
    call.outStr(g->name);
    return call.done(kNoErr);
}

AIErr GetMenuGroupOptions(AIMenuGroup group, ASInt32* options) {
    HostCall call(kSuite, "GetMenuGroupOptions");
    call.handle(group);
    if (auto blocked = call.blocked()) return *blocked;
    const HostMenuGroup* g = Menus::of(*call.app()).group(group);
    if (!g || !options) return call.done(kBadParameterErr);
    *options = g->options;
    call.outNum(*options);
    return call.done(kNoErr);
}

AIErr SetMenuGroupOptions(AIMenuGroup group, ASInt32 options) {
    HostCall call(kSuite, "SetMenuGroupOptions");
    call.handle(group).num(options);
    if (auto blocked = call.blocked()) return *blocked;
    HostMenuGroup* g = Menus::of(*call.app()).group(group);
    if (!g) return call.done(kBadParameterErr);
    g->options = options;
    return call.done(kNoErr);
}

// The boolean state of an item: enabled or checked.
template <bool HostMenuItem::*Flag>
AIErr getFlag(const char* function, AIMenuItemHandle item, AIBoolean* value) {
    HostCall call(kSuite, function);
    call.handle(item);
    if (auto blocked = call.blocked()) return *blocked;
    const HostMenuItem* i = Menus::of(*call.app()).item(item);
    if (!i || !value) return call.done(kBadParameterErr);
    *value = i->*Flag;
    call.outNum(*value);
    return call.done(kNoErr);
}

template <bool HostMenuItem::*Flag>
AIErr setFlag(const char* function, AIMenuItemHandle item, AIBoolean value) {
    HostCall call(kSuite, function);
    call.handle(item).num(value);
    if (auto blocked = call.blocked()) return *blocked;
    HostMenuItem* i = Menus::of(*call.app()).item(item);
    if (!i) return call.done(kBadParameterErr);
    i->*Flag = value != 0;
    return call.done(kNoErr);
}

AIErr IsItemEnabled(AIMenuItemHandle item, AIBoolean* enabled) {
    return getFlag<&HostMenuItem::enabled>("IsItemEnabled", item, enabled);
}
AIErr SetItemEnabled(AIMenuItemHandle item, AIBoolean enabled) {
    return setFlag<&HostMenuItem::enabled>("SetItemEnabled", item, enabled);
}
AIErr IsItemChecked(AIMenuItemHandle item, AIBoolean* checked) {
    return getFlag<&HostMenuItem::checked>("IsItemChecked", item, checked);
}
AIErr SetItemChecked(AIMenuItemHandle item, AIBoolean checked) {
    return setFlag<&HostMenuItem::checked>("SetItemChecked", item, checked);
}

AIErr GetItemText(AIMenuItemHandle item, AIUnicodeStringRef text) {
    HostCall call(kSuite, "GetItemText");
    call.handle(item).handle(text);
    if (auto blocked = call.blocked()) return *blocked;
    auto& strings = UnicodeStrings::of(*call.app());
    const HostMenuItem* i = Menus::of(*call.app()).item(item);
    if (!i || !strings.find(text)) return call.done(kBadParameterErr);
    strings.setText(text, i->text);
    call.out(shown(i->text));
    return call.done(kNoErr);
}

AIErr SetItemText(AIMenuItemHandle item, AIUnicodeStringRef text) {
    HostCall call(kSuite, "SetItemText");
    const HostString* s = call.app() ? UnicodeStrings::of(*call.app()).find(text) : nullptr;
    call.handle(item).arg(s ? shown(s->text) : handles::label(text));
    if (auto blocked = call.blocked()) return *blocked;
    HostMenuItem* i = Menus::of(*call.app()).item(item);
    if (!i || !s) return call.done(kBadParameterErr);
    i->text = s->text;
    return call.done(kNoErr);
}

AIErr RemoveMenuItem(AIMenuItemHandle item) {
    HostCall call(kSuite, "RemoveMenuItem");
    call.handle(item);
    if (auto blocked = call.blocked()) return *blocked;
    if (!Menus::of(*call.app()).removeItem(item)) return call.done(kBadParameterErr);
    return call.done(kNoErr);
}

}  // namespace

namespace suites {
const SuiteDef& menuSuite() {
    using T = AIMenuSuite;
    static T table{};
    static const SuiteDef def = SuiteBuilder(table, kAIMenuSuite, kAIMenuSuiteVersion)
                                    .fn(&T::AddMenuItem, "AddMenuItem", &AddMenuItem)
                                    .fn(&T::AddMenuGroup, "AddMenuGroup", &AddMenuGroup)
                                    .fn(&T::AddMenuGroupAsSubMenu, "AddMenuGroupAsSubMenu", &AddMenuGroupAsSubMenu)
                                    .fn(&T::GetMenuItemName, "GetMenuItemName", &GetMenuItemName)
                                    .fn(&T::GetMenuItemOptions, "GetMenuItemOptions", &GetMenuItemOptions)
                                    .fn(&T::CountMenuItems, "CountMenuItems", &CountMenuItems)
                                    .fn(&T::GetNthMenuItem, "GetNthMenuItem", &GetNthMenuItem)
                                    .fn(&T::GetItemMenuGroup, "GetItemMenuGroup", &GetItemMenuGroup)
                                    .fn(&T::CountMenuGroups, "CountMenuGroups", &CountMenuGroups)
                                    .fn(&T::GetNthMenuGroup, "GetNthMenuGroup", &GetNthMenuGroup)
                                    .fn(&T::GetMenuGroupName, "GetMenuGroupName", &GetMenuGroupName)
                                    .fn(&T::GetMenuGroupOptions, "GetMenuGroupOptions", &GetMenuGroupOptions)
                                    .fn(&T::SetMenuGroupOptions, "SetMenuGroupOptions", &SetMenuGroupOptions)
                                    .fn(&T::IsItemEnabled, "IsItemEnabled", &IsItemEnabled)
                                    .fn(&T::SetItemEnabled, "SetItemEnabled", &SetItemEnabled)
                                    .fn(&T::IsItemChecked, "IsItemChecked", &IsItemChecked)
                                    .fn(&T::SetItemChecked, "SetItemChecked", &SetItemChecked)
                                    .fn(&T::GetItemText, "GetItemText", &GetItemText)
                                    .fn(&T::SetItemText, "SetItemText", &SetItemText)
                                    .fn(&T::RemoveMenuItem, "RemoveMenuItem", &RemoveMenuItem)
                                    .build();
    return def;
}
}  // namespace suites

}  // namespace aihost
