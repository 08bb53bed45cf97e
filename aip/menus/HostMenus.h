// The framework's calls into the host's menus ("AI Menu Suite"). Every call fails
// quietly (false, null, empty) when the host answers an error or when the suite is not
// held: a menu object that outlives the suites, released at shutdown, must not call
// through a null suite pointer.
#pragma once
#include <sdk/ai_handles.h>
#include <sdk/sp_basic.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zel::aip {

// Acquires "AI Menu Suite" and "AI Unicode String Suite" where not yet held. A suite the
// host refuses leaves the calls below failing.
void ensureMenuSuites();

// The host name of an item or group placed in a group: the group's name, a space, the text.
std::string menuHostName(const std::string& groupName, const std::string& text);

// A new item of the plug-in in the group named groupName, named after the group and the text.
AIMenuItemHandle addMenuItem(SPPluginRef plugin, const std::string& groupName, const std::string& text,
                             std::int32_t options);
AIMenuGroup addMenuGroupNear(const std::string& name, std::int32_t options, const std::string& nearGroup);
AIMenuGroup addSubmenuGroup(const std::string& name, std::int32_t options, AIMenuItemHandle headerItem);
void removeMenuItem(AIMenuItemHandle item);

std::optional<std::string> menuGroupName(AIMenuGroup group);
std::optional<std::string> menuItemName(AIMenuItemHandle item);
AIMenuGroup menuGroupOfItem(AIMenuItemHandle item);
std::optional<std::int32_t> menuItemOptions(AIMenuItemHandle item);
std::optional<std::int32_t> menuGroupOptions(AIMenuGroup group);
void setMenuGroupOptions(AIMenuGroup group, std::int32_t options);

// Every host item (group), in the host's order; items the host cannot give are left out.
// Nothing when the host cannot count them.
std::optional<std::vector<AIMenuItemHandle>> allMenuItems();
std::optional<std::vector<AIMenuGroup>> allMenuGroups();

bool menuItemEnabled(AIMenuItemHandle item);
void setMenuItemEnabled(AIMenuItemHandle item, bool enabled);
bool menuItemChecked(AIMenuItemHandle item);
void setMenuItemChecked(AIMenuItemHandle item, bool checked);
std::string menuItemText(AIMenuItemHandle item);
void setMenuItemText(AIMenuItemHandle item, const std::string& text);

}  // namespace zel::aip
