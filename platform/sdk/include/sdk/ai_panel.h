// "AI Panel Suite" 4: panels the host frames and docks for a plug-in, whose client
// window the plug-in fills. Sizes are host real points (h the width, v the height) in
// points unless an entry says pixels; positions are screen pixels.
#pragma once
#include <cstddef>

#include <sdk/ai_context.h>
#include <sdk/ai_types.h>
#include <sdk/ai_unicode_string.h>
#include <sdk/sp_basic.h>

typedef struct _t_AIPanel* AIPanelRef;
typedef struct _t_AIPanelFlyoutMenu* AIPanelFlyoutMenuRef;
// What the plug-in keeps with a panel; the host only hands it back.
typedef void* AIPanelUserData;

// The icon resources of one theme, in the order the plug-in lists them (at most four).
struct AIPanelIconIDs {
    ASInt32 count;
    ASUInt16 ids[4];
};

// The plug-in's procedures for the panel's events.
typedef void (*AIPanelFlyoutMenuPreOpenProc)(AIPanelRef panel);
// `item` is the chosen item's number, counted from 1.
typedef void (*AIPanelFlyoutMenuProc)(AIPanelRef panel, ASUInt32 item);
typedef void (*AIPanelVisibilityChangedProc)(AIPanelRef panel, AIBoolean visible);
typedef void (*AIPanelSizeChangedProc)(AIPanelRef panel);

constexpr const char* kAIPanelSuite = "AI Panel Suite";
constexpr std::int32_t kAIPanelSuiteVersion = 4;

// Function table of "AI Panel Suite" 4, entries counted from 0. Only the entries the
// system calls are named; the rest are placeholders that keep the host's positions.
struct AIPanelSuite {
    // 0: a hidden panel of a plug-in, with an identifier, a caption, a number of size
    // states (at least 1), its size, whether the user may resize it, a flyout menu (may be
    // null) and the user data.
    AIErr (*Create)(SPPluginRef plugin, AIUnicodeStringRef id, AIUnicodeStringRef title, ASInt32 states,
                    AIRealPoint size, AIBoolean resizable, AIPanelFlyoutMenuRef flyout, AIPanelUserData userData,
                    AIPanelRef* panel);
    // 1: ends the panel and its windows.
    AIErr (*Destroy)(AIPanelRef panel);
    // 2: the panel's client window, which the plug-in fills; its parent is the host's frame.
    AIErr (*GetPlatformWindow)(AIPanelRef panel, AIWindowRef* window);
    // 3, 4: shows or hides the panel; whether it is shown.
    AIErr (*Show)(AIPanelRef panel, AIBoolean show);
    AIErr (*IsShown)(AIPanelRef panel, AIBoolean* shown);
    // 5: the user data given at creation.
    AIErr (*GetUserData)(AIPanelRef panel, AIPanelUserData* userData);
    void* reserved6[4];
    // 10: the panel's icons for the light and the dark themes.
    AIErr (*SetIcons)(AIPanelRef panel, const AIPanelIconIDs* light, const AIPanelIconIDs* dark);
    void* reserved11[1];
    // 12: the client window's size in pixels.
    AIErr (*GetPlatformSize)(AIPanelRef panel, AIRealPoint* size);
    // 13: the smallest size the panel takes.
    AIErr (*SetMinimumSize)(AIPanelRef panel, AIRealPoint size);
    // 14: the client size in points.
    AIErr (*GetSize)(AIPanelRef panel, AIRealPoint* size);
    // 15: the largest size the panel takes.
    AIErr (*SetMaximumSize)(AIPanelRef panel, AIRealPoint size);
    // 16: the client window's size in pixels, as entry 12.
    AIErr (*GetPlatformContentSize)(AIPanelRef panel, AIRealPoint* size);
    void* reserved17[2];
    // 19: asks for a new client size; the host applies it later, from its message loop.
    AIErr (*SetSize)(AIPanelRef panel, AIRealPoint size);
    void* reserved20[8];
    // 28: attaches a flyout menu (null detaches it).
    AIErr (*SetFlyoutMenu)(AIPanelRef panel, AIPanelFlyoutMenuRef flyout);
    void* reserved29[3];
    // 32: moves the panel's frame to a point of the screen.
    AIErr (*Move)(AIPanelRef panel, AIPoint origin);
    // 33 to 36: the procedures of the panel's events (null removes one).
    AIErr (*SetFlyoutMenuPreOpenProc)(AIPanelRef panel, AIPanelFlyoutMenuPreOpenProc proc);
    AIErr (*SetFlyoutMenuProc)(AIPanelRef panel, AIPanelFlyoutMenuProc proc);
    AIErr (*SetVisibilityChangedProc)(AIPanelRef panel, AIPanelVisibilityChangedProc proc);
    AIErr (*SetSizeChangedProc)(AIPanelRef panel, AIPanelSizeChangedProc proc);
};
static_assert(offsetof(AIPanelSuite, Create) == 0 * sizeof(void*));
static_assert(offsetof(AIPanelSuite, Destroy) == 1 * sizeof(void*));
static_assert(offsetof(AIPanelSuite, GetPlatformWindow) == 2 * sizeof(void*));
static_assert(offsetof(AIPanelSuite, Show) == 3 * sizeof(void*));
static_assert(offsetof(AIPanelSuite, IsShown) == 4 * sizeof(void*));
static_assert(offsetof(AIPanelSuite, GetUserData) == 5 * sizeof(void*));
static_assert(offsetof(AIPanelSuite, SetIcons) == 10 * sizeof(void*));
static_assert(offsetof(AIPanelSuite, GetPlatformSize) == 12 * sizeof(void*));
static_assert(offsetof(AIPanelSuite, SetMinimumSize) == 13 * sizeof(void*));
static_assert(offsetof(AIPanelSuite, GetSize) == 14 * sizeof(void*));
static_assert(offsetof(AIPanelSuite, SetMaximumSize) == 15 * sizeof(void*));
static_assert(offsetof(AIPanelSuite, GetPlatformContentSize) == 16 * sizeof(void*));
static_assert(offsetof(AIPanelSuite, SetSize) == 19 * sizeof(void*));
static_assert(offsetof(AIPanelSuite, SetFlyoutMenu) == 28 * sizeof(void*));
static_assert(offsetof(AIPanelSuite, Move) == 32 * sizeof(void*));
static_assert(offsetof(AIPanelSuite, SetFlyoutMenuPreOpenProc) == 33 * sizeof(void*));
static_assert(offsetof(AIPanelSuite, SetFlyoutMenuProc) == 34 * sizeof(void*));
static_assert(offsetof(AIPanelSuite, SetVisibilityChangedProc) == 35 * sizeof(void*));
static_assert(offsetof(AIPanelSuite, SetSizeChangedProc) == 36 * sizeof(void*));
static_assert(sizeof(AIPanelSuite) == 37 * sizeof(void*));

extern AIPanelSuite* sAIPanel;
