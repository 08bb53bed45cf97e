// The host's menus: "AI Menu Suite" 11 and the record of ("AI Menu", "AI Go") (the user
// chose an item) and ("AI Menu", "AI Update") (the host asks the item's plug-in to bring
// the item up to date before the menu shows).
//
// Items and groups have host names in the platform encoding; an item also has the text
// the user sees, a host Unicode string. Groups are the host's built-in ones (named by
// their host names) and the ones plug-ins add; a group added as a submenu hangs under a
// header item.
#pragma once
#include <sdk/ai_handles.h>
#include <sdk/ai_unicode_string.h>
#include <sdk/sp_basic.h>

constexpr const char* kCallerAIMenu = "AI Menu";
constexpr const char* kSelectorAIGoMenuItem = "AI Go";
constexpr const char* kSelectorAIUpdateMenuItem = "AI Update";

struct AIMenuMessage {
    SPMessageData d;
    AIMenuItemHandle menuItem;  // the item chosen or to update
};
static_assert(offsetof(AIMenuMessage, menuItem) == 32);
static_assert(sizeof(AIMenuMessage) == 40);

// Options of a menu item.
constexpr ASInt32 kAIMenuItemWantsUpdateOption = 1;  // the plug-in gets ("AI Menu", "AI Update") for it
constexpr ASInt32 kAIMenuItemIsSeparatorOption = 4;

// Where a new item goes and what it shows.
struct AIPlatformAddMenuItemData {
    const char* groupName;        // host name of the group
    AIUnicodeStringRef itemText;  // the caller's string; the host copies the text
};

constexpr const char* kAIMenuSuite = "AI Menu Suite";
constexpr std::int32_t kAIMenuSuiteVersion = 11;

// Function table of "AI Menu Suite" 11; positions are ours, except the group count (25th)
// and the group at an index (26th). Text getters write into a host string the caller owns
// (as the SDK's string class is passed by reference).
struct AIMenuSuite {
    // 1st: a new item of the plug-in in the group data->groupName. The new item is enabled and unchecked.
    AIErr (*AddMenuItem)(SPPluginRef self, const char* name, const AIPlatformAddMenuItemData* data,
                         ASInt32 options, AIMenuItemHandle* item);
    // 2nd: a new group placed next to the group named nearGroup.
    AIErr (*AddMenuGroup)(const char* name, ASInt32 options, const char* nearGroup, AIMenuGroup* group);
    // 3rd: a new group shown as the submenu of an item (its header item).
    AIErr (*AddMenuGroupAsSubMenu)(const char* name, ASInt32 options, AIMenuItemHandle headerItem,
                                   AIMenuGroup* group);
    // 4th: the item's host name; the host keeps the text.
    AIErr (*GetMenuItemName)(AIMenuItemHandle item, const char** name);
    // 5th
    AIErr (*GetMenuItemOptions)(AIMenuItemHandle item, ASInt32* options);
    // 6th: the number of items in the menus, of every plug-in.
    AIErr (*CountMenuItems)(ASInt32* count);
    // 7th: the item at an index from 0, in the order the items were added.
    AIErr (*GetNthMenuItem)(ASInt32 index, AIMenuItemHandle* item);
    // 8th: the group the item is in.
    AIErr (*GetItemMenuGroup)(AIMenuItemHandle item, AIMenuGroup* group);
    void* reserved8[2];
    // 11th: the group's host name; the host keeps the text.
    AIErr (*GetMenuGroupName)(AIMenuGroup group, const char** name);
    // 12th
    AIErr (*GetMenuGroupOptions)(AIMenuGroup group, ASInt32* options);
    // 13th
    AIErr (*SetMenuGroupOptions)(AIMenuGroup group, ASInt32 options);
    // 14th
    AIErr (*IsItemEnabled)(AIMenuItemHandle item, AIBoolean* enabled);
    // 15th
    AIErr (*SetItemEnabled)(AIMenuItemHandle item, AIBoolean enabled);
    // 16th
    AIErr (*IsItemChecked)(AIMenuItemHandle item, AIBoolean* checked);
    // 17th
    AIErr (*SetItemChecked)(AIMenuItemHandle item, AIBoolean checked);
    // 18th: replaces the text of the caller's string `text` with the item's text.
    AIErr (*GetItemText)(AIMenuItemHandle item, AIUnicodeStringRef text);
    // 19th: the host copies the text.
    AIErr (*SetItemText)(AIMenuItemHandle item, AIUnicodeStringRef text);
    // 20th: takes the item out of the menus; its handle is dead afterwards.
    AIErr (*RemoveMenuItem)(AIMenuItemHandle item);
    void* reserved20[4];
    // 25th: the number of groups, the built-in ones first.
    AIErr (*CountMenuGroups)(ASInt32* count);
    // 26th: the group at an index from 0.
    AIErr (*GetNthMenuGroup)(ASInt32 index, AIMenuGroup* group);
};
static_assert(offsetof(AIMenuSuite, AddMenuItem) == 0);
static_assert(offsetof(AIMenuSuite, GetMenuGroupName) == 10 * sizeof(void*));
static_assert(offsetof(AIMenuSuite, RemoveMenuItem) == 19 * sizeof(void*));
static_assert(offsetof(AIMenuSuite, CountMenuGroups) == 24 * sizeof(void*));
static_assert(offsetof(AIMenuSuite, GetNthMenuGroup) == 25 * sizeof(void*));

extern AIMenuSuite* sAIMenu;
