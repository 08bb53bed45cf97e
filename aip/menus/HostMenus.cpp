/*
 * Wraps the host's menu suite, held in sAIMenu, so that no host error reaches the caller. Each
 * call that reaches the host first checks that the suite pointer is set. A host error, a null
 * answer or an ai::Error thrown while converting text then becomes an empty result: nullptr,
 * nullopt, false or an empty string. Text is UTF-8 std::string on this side and ai::UnicodeString
 * on the host side, converted by the HostText helpers. The two templates carry the shared pattern
 * for counting and fetching handles and for reading host names. Until ensureMenuSuites has
 * acquired the suites, every call into the host does nothing or answers empty.
 */
#include "aip/menus/HostMenus.h"

#include <sdk/ai_error.h>
#include <sdk/ai_menu.h>
#include <sdk/ai_unicode_string_class.h>

#include "aip/text/HostText.h"
#include "aip/Suite.h"

namespace zel::aip {
namespace {

// A host count followed by one fetch per index; fetches that fail or give null are left out.
template <class Handle>
std::optional<std::vector<Handle>> listAll(AIErr (*count)(ASInt32*), AIErr (*nth)(ASInt32, Handle*)) {
    ASInt32 total = 0;
    if (count(&total) != kNoErr) return std::nullopt;
    std::vector<Handle> handles;
    // Each index is fetched once, and a failed fetch shrinks the result, so vector positions need
    // not match host indices. For example, a total of 3 with index 1 failing gives two handles,
    // host indices 0 and 2.
    for (ASInt32 index = 0; index < total; ++index) {
        Handle handle = nullptr;
        if (nth(index, &handle) == kNoErr && handle != nullptr) handles.push_back(handle);
    }
    return handles;
}

// A name the host keeps; nothing when it answers an error or no name.
template <class Handle>
std::optional<std::string> hostName(AIErr (*get)(Handle, const char**), Handle handle) {
    const char* name = nullptr;
    // The host's characters are copied into a std::string at once, so the result does not depend
    // on how long the host keeps its buffer.
    if (get(handle, &name) != kNoErr || name == nullptr) return std::nullopt;
    return std::string(name);
}

}  // namespace

void ensureMenuSuites() {
    Suite::ensure(kAIMenuSuite, kAIMenuSuiteVersion, &sAIMenu);
    ensureUnicodeStringSuite();
}

// For example, group "Edit" and text "Copy" give "Edit Copy". Two items with the same group and
// text therefore get the same host name.
std::string menuHostName(const std::string& groupName, const std::string& text) { return groupName + " " + text; }

AIMenuItemHandle addMenuItem(SPPluginRef plugin, const std::string& groupName, const std::string& text,
                             std::int32_t options) {
    if (sAIMenu == nullptr) return nullptr;
    try {
        // data holds itemText.ref() and groupName.c_str(), so both must stay alive until
        // AddMenuItem returns; they do, because all three live in this block.
        const ai::UnicodeString itemText = utf8ToUnicodeString(text);
        const AIPlatformAddMenuItemData data{groupName.c_str(), itemText.ref()};
        AIMenuItemHandle item = nullptr;
        const std::string name = menuHostName(groupName, text);
        // On a host error nullptr is returned, even if the host wrote something into item.
        if (sAIMenu->AddMenuItem(plugin, name.c_str(), &data, options, &item) != kNoErr) return nullptr;
        return item;
    } catch (const ai::Error&) {
        return nullptr;  // the text could not be handed to the host
    }
}

AIMenuGroup addMenuGroupNear(const std::string& name, std::int32_t options, const std::string& nearGroup) {
    AIMenuGroup group = nullptr;
    // The suite check comes first, so the short circuit never calls through a null pointer; group
    // stays nullptr on every failure.
    if (sAIMenu == nullptr || sAIMenu->AddMenuGroup(name.c_str(), options, nearGroup.c_str(), &group) != kNoErr) {
        return nullptr;
    }
    return group;
}

AIMenuGroup addSubmenuGroup(const std::string& name, std::int32_t options, AIMenuItemHandle headerItem) {
    AIMenuGroup group = nullptr;
    if (sAIMenu == nullptr || sAIMenu->AddMenuGroupAsSubMenu(name.c_str(), options, headerItem, &group) != kNoErr) {
        return nullptr;
    }
    return group;
}

void removeMenuItem(AIMenuItemHandle item) {
    // The host's result is dropped, so a removal the host refuses goes unnoticed.
    if (sAIMenu != nullptr) sAIMenu->RemoveMenuItem(item);
}

// Nothing when the suite is missing, the host answers an error or it gives a null name; hostName
// does the last two checks.
std::optional<std::string> menuGroupName(AIMenuGroup group) {
    if (sAIMenu == nullptr) return std::nullopt;
    return hostName(sAIMenu->GetMenuGroupName, group);
}

std::optional<std::string> menuItemName(AIMenuItemHandle item) {
    if (sAIMenu == nullptr) return std::nullopt;
    return hostName(sAIMenu->GetMenuItemName, item);
}

AIMenuGroup menuGroupOfItem(AIMenuItemHandle item) {
    AIMenuGroup group = nullptr;
    if (sAIMenu == nullptr || sAIMenu->GetItemMenuGroup(item, &group) != kNoErr) return nullptr;
    return group;
}

std::optional<std::int32_t> menuItemOptions(AIMenuItemHandle item) {
    ASInt32 options = 0;
    // options is returned only after a successful call, so a failure is told apart from a real
    // value of 0.
    if (sAIMenu == nullptr || sAIMenu->GetMenuItemOptions(item, &options) != kNoErr) return std::nullopt;
    return options;
}

std::optional<std::int32_t> menuGroupOptions(AIMenuGroup group) {
    ASInt32 options = 0;
    if (sAIMenu == nullptr || sAIMenu->GetMenuGroupOptions(group, &options) != kNoErr) return std::nullopt;
    return options;
}

void setMenuGroupOptions(AIMenuGroup group, std::int32_t options) {
    if (sAIMenu != nullptr) sAIMenu->SetMenuGroupOptions(group, options);
}

std::optional<std::vector<AIMenuItemHandle>> allMenuItems() {
    if (sAIMenu == nullptr) return std::nullopt;
    return listAll(sAIMenu->CountMenuItems, sAIMenu->GetNthMenuItem);
}

std::optional<std::vector<AIMenuGroup>> allMenuGroups() {
    if (sAIMenu == nullptr) return std::nullopt;
    return listAll(sAIMenu->CountMenuGroups, sAIMenu->GetNthMenuGroup);
}

bool menuItemEnabled(AIMenuItemHandle item) {
    AIBoolean enabled = false;
    // false covers three cases alike: a missing suite, a host error, or an item that is really
    // disabled. Callers cannot tell these apart; the same holds for menuItemChecked.
    return sAIMenu != nullptr && sAIMenu->IsItemEnabled(item, &enabled) == kNoErr && enabled;
}

void setMenuItemEnabled(AIMenuItemHandle item, bool enabled) {
    if (sAIMenu != nullptr) sAIMenu->SetItemEnabled(item, enabled);
}

bool menuItemChecked(AIMenuItemHandle item) {
    AIBoolean checked = false;
    return sAIMenu != nullptr && sAIMenu->IsItemChecked(item, &checked) == kNoErr && checked;
}

void setMenuItemChecked(AIMenuItemHandle item, bool checked) {
    if (sAIMenu != nullptr) sAIMenu->SetItemChecked(item, checked);
}

std::string menuItemText(AIMenuItemHandle item) {
    if (sAIMenu == nullptr) return {};
    try {
        // Any ai::Error from here on yields an empty string, the same answer as a host error, so
        // an empty result does not prove the item has no text.
        requireUnicodeStringSuite();  // the host writes into a string of ours
        const ai::UnicodeString text;
        if (sAIMenu->GetItemText(item, text.ref()) != kNoErr) return {};
        return unicodeStringToUtf8(text);
    } catch (const ai::Error&) {
        return {};
    }
}

void setMenuItemText(AIMenuItemHandle item, const std::string& text) {
    if (sAIMenu == nullptr) return;
    try {
        // The temporary UnicodeString lives until the end of the full expression, so its ref()
        // stays valid for the whole SetItemText call. The host's result is ignored.
        sAIMenu->SetItemText(item, utf8ToUnicodeString(text).ref());
    } catch (const ai::Error&) {
        // The text could not be handed to the host: the item keeps its text.
    }
}

}  // namespace zel::aip
