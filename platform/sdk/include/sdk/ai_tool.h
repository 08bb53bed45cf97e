// Tool events: the record of ("AI Tool", selector) messages, which the host sends to the
// plug-in of the tool in use, and the host's event record it points to.
#pragma once
#include <sdk/ai_handles.h>
#include <sdk/sp_basic.h>

constexpr const char* kCallerAITool = "AI Tool";
constexpr const char* kSelectorAIEditToolOptions = "AI Edit Options";
constexpr const char* kSelectorAITrackToolCursor = "AI Track Cursor";
constexpr const char* kSelectorAIToolMouseDown = "AI Mouse Down";
constexpr const char* kSelectorAIToolMouseDrag = "AI Mouse Drag";
constexpr const char* kSelectorAIToolMouseUp = "AI Mouse Up";
constexpr const char* kSelectorAISelectTool = "AI Select";
constexpr const char* kSelectorAIReselectTool = "AI Reselect";
constexpr const char* kSelectorAIDeselectTool = "AI Deselect";
constexpr const char* kSelectorAIToolDecreaseDiameter = "AI Decrease Diameter";
constexpr const char* kSelectorAIToolIncreaseDiameter = "AI Increase Diameter";
constexpr const char* kSelectorAIAlternateSelectionToolQuery = "AI Alternate Selection Tool Query";
constexpr const char* kSelectorAIAlternateSelectionToolActivate = "AI Alternate Selection Tool Activate";
constexpr const char* kSelectorAIAlternateSelectionToolDeactivate = "AI Alternate Selection Tool DeActivate";

// The platform event behind a tool message (24 bytes).
struct AIEvent {
    ASUInt16 what;       // kind of event
    ASUInt32 message;    // kind-specific word
    ASUInt32 when;       // seconds since 1970
    AIPoint where;       // screen position
    ASUInt16 modifiers;  // modifier key bits
};
static_assert(offsetof(AIEvent, when) == 8);
static_assert(offsetof(AIEvent, where) == 12);
static_assert(offsetof(AIEvent, modifiers) == 20);
static_assert(sizeof(AIEvent) == 24);

// The value of pressure and stylusWheel when the device reports none.
constexpr ASInt16 kAINoToolPressure = 127;

struct AIToolMessage {
    SPMessageData d;
    AIToolHandle tool;    // 32
    AIRealPoint cursor;   // 40: artwork coordinates, y up
    ASInt16 pressure;     // 56: 0 to 255
    AIEvent* event;       // 64: null when the message has no event
    ASInt16 stylusWheel;  // 72: 0 to 255
    ASInt16 tilt;         // 74: degrees
    ASInt16 bearing;      // 76: degrees
    ASInt16 rotation;     // 78: degrees
    void* reserved[3];    // 80: host fields the system copies and never reads
};
static_assert(offsetof(AIToolMessage, tool) == 32);
static_assert(offsetof(AIToolMessage, cursor) == 40);
static_assert(offsetof(AIToolMessage, pressure) == 56);
static_assert(offsetof(AIToolMessage, event) == 64);
static_assert(offsetof(AIToolMessage, stylusWheel) == 72);
static_assert(offsetof(AIToolMessage, tilt) == 74);
static_assert(offsetof(AIToolMessage, bearing) == 76);
static_assert(offsetof(AIToolMessage, rotation) == 78);
static_assert(sizeof(AIToolMessage) == 104);

// "AI Tool Suite": a plug-in's tools in the host's tool palette, their options and the
// selected tool. The version, the positions and the argument lists are ours.
constexpr const char* kAIToolSuite = "AI Tool Suite";
constexpr std::int32_t kAIToolSuiteVersion = 18;

struct AIToolSuite {
    // 1st: registers a tool of the plug-in under a unique name, with its title and tooltip
    // (UTF-8); the host sends the tool's ("AI Tool", selector) messages to the plug-in.
    AIErr (*AddTool)(SPPluginRef self, const char* name, const char* title, const char* tooltip, AIToolHandle* tool);
    // 2nd, 3rd: the tool's option bits.
    AIErr (*GetToolOptions)(AIToolHandle tool, ASInt32* options);
    AIErr (*SetToolOptions)(AIToolHandle tool, ASInt32 options);
    // 4th, 5th: the tool the user works with; null when none is selected.
    AIErr (*GetSelectedTool)(AIToolHandle* tool);
    AIErr (*SetSelectedTool)(AIToolHandle tool);
};
static_assert(offsetof(AIToolSuite, AddTool) == 0 * sizeof(void*));
static_assert(offsetof(AIToolSuite, GetToolOptions) == 1 * sizeof(void*));
static_assert(offsetof(AIToolSuite, SetToolOptions) == 2 * sizeof(void*));
static_assert(offsetof(AIToolSuite, GetSelectedTool) == 3 * sizeof(void*));
static_assert(offsetof(AIToolSuite, SetSelectedTool) == 4 * sizeof(void*));

extern AIToolSuite* sAITool;
