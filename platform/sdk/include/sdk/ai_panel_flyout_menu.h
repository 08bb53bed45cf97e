// "AI Panel Flyout Menu Suite" 2: the menu a panel opens from its corner. Items are
// numbered from 1 in every entry; a separator is an item too.
#pragma once
#include <cstddef>

#include <sdk/ai_panel.h>
#include <sdk/ai_types.h>
#include <sdk/ai_unicode_string.h>
#include <sdk/sp_basic.h>

constexpr const char* kAIPanelFlyoutMenuSuite = "AI Panel Flyout Menu Suite";
constexpr std::int32_t kAIPanelFlyoutMenuSuiteVersion = 2;

// The marks an item can carry.
enum AIPanelFlyoutMenuItemMark : ASInt32 { kAIPanelFlyoutMenuItemMark_NONE = 0, kAIPanelFlyoutMenuItemMark_CHECK = 1 };

// Function table of "AI Panel Flyout Menu Suite" 2, entries counted from 0. Only the
// entries the system calls are named; the rest are placeholders that keep the host's
// positions.
struct AIPanelFlyoutMenuSuite {
    // 0, 1: a new empty menu; ends a menu (detaching it from its panel).
    AIErr (*Create)(AIPanelFlyoutMenuRef* menu);
    AIErr (*Destroy)(AIPanelFlyoutMenuRef menu);
    // 2: how many items (separators included) the menu has.
    AIErr (*GetItemCount)(AIPanelFlyoutMenuRef menu, ASUInt32* count);
    // 3, 4: adds an item with a text, or a separator, as item number `item`: the count
    // plus 1.
    AIErr (*AppendItem)(AIPanelFlyoutMenuRef menu, ASUInt32 item, AIUnicodeStringRef text);
    AIErr (*AppendSeparator)(AIPanelFlyoutMenuRef menu, ASUInt32 item);
    void* reserved5[2];
    // 7: removes an item; the items after it move up by one.
    AIErr (*RemoveItem)(AIPanelFlyoutMenuRef menu, ASUInt32 item);
    // 8: whether the user can choose the item.
    AIErr (*SetItemEnabled)(AIPanelFlyoutMenuRef menu, ASUInt32 item, AIBoolean enabled);
    void* reserved9[1];
    // 10, 11: the item's mark (AIPanelFlyoutMenuItemMark).
    AIErr (*SetItemMark)(AIPanelFlyoutMenuRef menu, ASUInt32 item, ASInt32 mark);
    AIErr (*GetItemMark)(AIPanelFlyoutMenuRef menu, ASUInt32 item, ASInt32* mark);
    void* reserved12[2];
    // 14: 1 when the item is a separator, else 0.
    AIErr (*IsSeparator)(AIPanelFlyoutMenuRef menu, ASUInt32 item, AIBoolean* separator);
};
static_assert(offsetof(AIPanelFlyoutMenuSuite, Create) == 0 * sizeof(void*));
static_assert(offsetof(AIPanelFlyoutMenuSuite, Destroy) == 1 * sizeof(void*));
static_assert(offsetof(AIPanelFlyoutMenuSuite, GetItemCount) == 2 * sizeof(void*));
static_assert(offsetof(AIPanelFlyoutMenuSuite, AppendItem) == 3 * sizeof(void*));
static_assert(offsetof(AIPanelFlyoutMenuSuite, AppendSeparator) == 4 * sizeof(void*));
static_assert(offsetof(AIPanelFlyoutMenuSuite, RemoveItem) == 7 * sizeof(void*));
static_assert(offsetof(AIPanelFlyoutMenuSuite, SetItemEnabled) == 8 * sizeof(void*));
static_assert(offsetof(AIPanelFlyoutMenuSuite, SetItemMark) == 10 * sizeof(void*));
static_assert(offsetof(AIPanelFlyoutMenuSuite, GetItemMark) == 11 * sizeof(void*));
static_assert(offsetof(AIPanelFlyoutMenuSuite, IsSeparator) == 14 * sizeof(void*));
static_assert(sizeof(AIPanelFlyoutMenuSuite) == 15 * sizeof(void*));

extern AIPanelFlyoutMenuSuite* sAIPanelFlyoutMenu;
