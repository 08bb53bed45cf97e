// "AI Menu Suite" 11: plug-ins add items and groups to the host's menus.
#include <sdk/ai_menu.h>

#include <aihost/application.h>
#include <aihost/menus.h>
#include <aihost/suite.h>
#include <aihost/unicode_strings.h>
#include <aihost/utf.h>

namespace aihost {
namespace {

// Converts code points to UTF-8 and quotes them for the trace.
std::string shown(const std::u32string& text) { return utf::quote(utf::encodeUtf8(text)); }

AIErr AddMenuItem(HostCall& call, SPPluginRef self, const char* name, const AIPlatformAddMenuItemData* data,
                  ASInt32 options, AIMenuItemHandle* item) {
    Application& app = call.app();
    Menus& menus = Menus::of(app);
    // Both look-ups are skipped when `data` is null, so a missing `data`, an unknown string or an
    // unknown group name all end in kBadParameterErr below.
    const HostString* text = data ? UnicodeStrings::of(app).find(data->itemText) : nullptr;
    const AIMenuGroup group = data && data->groupName ? menus.findGroup(data->groupName) : nullptr;
    // `self` must be a plug-in known to the application; all checks come before any state changes,
    // so a failed call adds nothing.
    if (!app.plugin(self) || !name || !group || !text || !item) return kBadParameterErr;
    HostMenuItem made;
    made.plugin = self;
    made.name = name;
    made.group = group;
    // The text is copied, so later changes to the plug-in's string do not change the item;
    // SetItemText is needed for that.
    made.text = text->text;
    made.options = options;
    *item = menus.addItem(std::move(made));
    call.outHandle(*item);
    return kNoErr;
}

AIErr AddMenuGroup(HostCall& call, const char* name, ASInt32 options, const char* nearGroup, AIMenuGroup* group) {
    Menus& menus = Menus::of(call.app());
    // The neighbour group must already exist; this code does not check whether `name` is unique.
    if (!name || !nearGroup || !menus.findGroup(nearGroup) || !group) return kBadParameterErr;
    HostMenuGroup made;
    made.name = name;
    made.options = options;
    // The neighbour is kept by name, not by handle.
    made.nearGroup = nearGroup;
    *group = menus.addGroup(std::move(made));
    call.outHandle(*group);
    return kNoErr;
}

AIErr AddMenuGroupAsSubMenu(HostCall& call, const char* name, ASInt32 options, AIMenuItemHandle headerItem,
                            AIMenuGroup* group) {
    Menus& menus = Menus::of(call.app());
    if (!name || !menus.item(headerItem) || !group) return kBadParameterErr;
    // Every group is scanned so that a second submenu for the same header item is refused.
    for (AIMenuGroup existing : menus.groups())  // an item opens one submenu at most
        if (menus.group(existing)->headerItem == headerItem) return kBadParameterErr;
    HostMenuGroup made;
    made.name = name;
    made.options = options;
    // A submenu group has a header item and no neighbour group, unlike those made by AddMenuGroup.
    made.headerItem = headerItem;
    *group = menus.addGroup(std::move(made));
    call.outHandle(*group);
    return kNoErr;
}

AIErr GetMenuItemName(HostCall& call, AIMenuItemHandle item, const char** name) {
    const HostMenuItem* i = Menus::of(call.app()).item(item);
    if (!i || !name) return kBadParameterErr;
    *name = i->name.c_str();
    call.outStr(i->name);
    return kNoErr;
}

AIErr GetMenuItemOptions(HostCall& call, AIMenuItemHandle item, ASInt32* options) {
    const HostMenuItem* i = Menus::of(call.app()).item(item);
    if (!i || !options) return kBadParameterErr;
    *options = i->options;
    call.outNum(*options);
    return kNoErr;
}

AIErr CountMenuItems(HostCall& call, ASInt32* count) {
    if (!count) return kBadParameterErr;
    *count = static_cast<ASInt32>(Menus::of(call.app()).items().size());
    call.outNum(*count);
    return kNoErr;
}

AIErr GetNthMenuItem(HostCall& call, ASInt32 index, AIMenuItemHandle* item) {
    const auto items = Menus::of(call.app()).items();
    // Valid indices run from 0 to CountMenuItems - 1; the out pointer is checked in the same test.
    if (index < 0 || static_cast<std::size_t>(index) >= items.size() || !item) return kBadParameterErr;
    *item = items[static_cast<std::size_t>(index)];
    call.outHandle(*item);
    return kNoErr;
}

AIErr GetItemMenuGroup(HostCall& call, AIMenuItemHandle item, AIMenuGroup* group) {
    const HostMenuItem* i = Menus::of(call.app()).item(item);
    if (!i || !group) return kBadParameterErr;
    *group = i->group;
    call.outHandle(*group);
    return kNoErr;
}

AIErr CountMenuGroups(HostCall& call, ASInt32* count) {
    if (!count) return kBadParameterErr;
    *count = static_cast<ASInt32>(Menus::of(call.app()).groups().size());
    call.outNum(*count);
    return kNoErr;
}

AIErr GetNthMenuGroup(HostCall& call, ASInt32 index, AIMenuGroup* group) {
    const auto groups = Menus::of(call.app()).groups();
    // Valid indices run from 0 to CountMenuGroups - 1, in the same order the groups list returns.
    if (index < 0 || static_cast<std::size_t>(index) >= groups.size() || !group) return kBadParameterErr;
    *group = groups[static_cast<std::size_t>(index)];
    call.outHandle(*group);
    return kNoErr;
}

AIErr GetMenuGroupName(HostCall& call, AIMenuGroup group, const char** name) {
    const HostMenuGroup* g = Menus::of(call.app()).group(group);
    if (!g || !name) return kBadParameterErr;
    *name = g->name.c_str();
    call.outStr(g->name);
    return kNoErr;
}

AIErr GetMenuGroupOptions(HostCall& call, AIMenuGroup group, ASInt32* options) {
    const HostMenuGroup* g = Menus::of(call.app()).group(group);
    if (!g || !options) return kBadParameterErr;
    *options = g->options;
    call.outNum(*options);
    return kNoErr;
}

AIErr SetMenuGroupOptions(HostCall& call, AIMenuGroup group, ASInt32 options) {
    HostMenuGroup* g = Menus::of(call.app()).group(group);
    if (!g) return kBadParameterErr;
    // Any value is accepted; options are not interpreted here.
    g->options = options;
    return kNoErr;
}

// The boolean state of an item: enabled or checked.
template <bool HostMenuItem::*Flag>
AIErr getFlag(HostCall& call, AIMenuItemHandle item, AIBoolean* value) {
    const HostMenuItem* i = Menus::of(call.app()).item(item);
    if (!i || !value) return kBadParameterErr;
    *value = i->*Flag;
    call.outNum(*value);
    return kNoErr;
}

template <bool HostMenuItem::*Flag>
AIErr setFlag(HostCall& call, AIMenuItemHandle item, AIBoolean value) {
    HostMenuItem* i = Menus::of(call.app()).item(item);
    if (!i) return kBadParameterErr;
    // Any non-zero value sets the flag.
    i->*Flag = value != 0;
    return kNoErr;
}

AIErr GetItemText(HostCall& call, AIMenuItemHandle item, AIUnicodeStringRef text) {
    auto& strings = UnicodeStrings::of(call.app());
    const HostMenuItem* i = Menus::of(call.app()).item(item);
    if (!i || !strings.find(text)) return kBadParameterErr;
    // Menu text is kept as code points, so it is copied straight across with no UTF-8 conversion,
    // unlike layer titles.
    strings.setText(text, i->text);
    call.out(shown(i->text));
    return kNoErr;
}

AIErr SetItemText(HostCall& call, AIMenuItemHandle item, AIUnicodeStringRef text) {
    HostMenuItem* i = Menus::of(call.app()).item(item);
    const HostString* s = UnicodeStrings::of(call.app()).find(text);
    if (!i || !s) return kBadParameterErr;
    // Copies the text, so the item does not follow later edits to the string.
    i->text = s->text;
    return kNoErr;
}

AIErr RemoveMenuItem(HostCall& call, AIMenuItemHandle item) {
    // An unknown handle, or one already removed, makes removeItem fail, and the call answers
    // kBadParameterErr.
    if (!Menus::of(call.app()).removeItem(item)) return kBadParameterErr;
    return kNoErr;
}

// The trace shows the item's group name and its text.
void recordAddMenuItem(HostCall& call, SPPluginRef self, const char* name, const AIPlatformAddMenuItemData* data,
                       ASInt32 options, AIMenuItemHandle*) {
    // When `data` is null, the trace shows a null group name and a null string.
    call.handle(self).str(name).str(data ? data->groupName : nullptr);
    call.arg(UnicodeStrings::of(call.app()).traced(data ? data->itemText : nullptr)).num(options);
}

// The trace shows the new text.
void recordSetItemText(HostCall& call, AIMenuItemHandle item, AIUnicodeStringRef text) {
    // The trace shows the new text instead of the string reference.
    call.handle(item).arg(UnicodeStrings::of(call.app()).traced(text));
}

}  // namespace

namespace suites {
const SuiteDef& menuSuite() {
    using T = AIMenuSuite;
    static T table{};
    // Each function is listed with its table slot and the name used in the trace.
    static const SuiteDef def = SuiteBuilder(table, kAIMenuSuite, kAIMenuSuiteVersion)
                                    .fn<&T::AddMenuItem, &AddMenuItem, &recordAddMenuItem>("AddMenuItem")
                                    .fn<&T::AddMenuGroup, &AddMenuGroup>("AddMenuGroup")
                                    .fn<&T::AddMenuGroupAsSubMenu, &AddMenuGroupAsSubMenu>("AddMenuGroupAsSubMenu")
                                    .fn<&T::GetMenuItemName, &GetMenuItemName>("GetMenuItemName")
                                    .fn<&T::GetMenuItemOptions, &GetMenuItemOptions>("GetMenuItemOptions")
                                    .fn<&T::CountMenuItems, &CountMenuItems>("CountMenuItems")
                                    .fn<&T::GetNthMenuItem, &GetNthMenuItem>("GetNthMenuItem")
                                    .fn<&T::GetItemMenuGroup, &GetItemMenuGroup>("GetItemMenuGroup")
                                    .fn<&T::CountMenuGroups, &CountMenuGroups>("CountMenuGroups")
                                    .fn<&T::GetNthMenuGroup, &GetNthMenuGroup>("GetNthMenuGroup")
                                    .fn<&T::GetMenuGroupName, &GetMenuGroupName>("GetMenuGroupName")
                                    .fn<&T::GetMenuGroupOptions, &GetMenuGroupOptions>("GetMenuGroupOptions")
                                    .fn<&T::SetMenuGroupOptions, &SetMenuGroupOptions>("SetMenuGroupOptions")
                                    .fn<&T::IsItemEnabled, &getFlag<&HostMenuItem::enabled>>("IsItemEnabled")
                                    .fn<&T::SetItemEnabled, &setFlag<&HostMenuItem::enabled>>("SetItemEnabled")
                                    .fn<&T::IsItemChecked, &getFlag<&HostMenuItem::checked>>("IsItemChecked")
                                    .fn<&T::SetItemChecked, &setFlag<&HostMenuItem::checked>>("SetItemChecked")
                                    .fn<&T::GetItemText, &GetItemText>("GetItemText")
                                    .fn<&T::SetItemText, &SetItemText, &recordSetItemText>("SetItemText")
                                    .fn<&T::RemoveMenuItem, &RemoveMenuItem>("RemoveMenuItem")
                                    .build();
    return def;
}
}  // namespace suites

}  // namespace aihost
