// "AI Cursor Snap Suite" 16: snapping the cursor to art and guides.
#pragma once
#include <sdk/ai_handles.h>
#include <sdk/ai_tool.h>
#include <sdk/ai_types.h>
#include <sdk/sp_basic.h>

constexpr const char* kAICursorSnapSuite = "AI Cursor Snap Suite";
constexpr std::int32_t kAICursorSnapSuiteVersion = 16;

// Function table of "AI Cursor Snap Suite" 16. Only the entries the system calls are
// named; the rest are placeholders that keep the host's positions.
struct AICursorSnapSuite {
    // 1st entry: non-zero when the host's smart snapping is on for the view.
    AIBoolean (*SmartSnapActive)(AIDocumentViewHandle view);
    void* reserved2[3];
    // 5th entry: snaps a cursor point; `control` names the kinds of snapping asked for.
    AIErr (*SnapPoint)(AIDocumentViewHandle view, AIRealPoint point, const AIEvent* event, const char* control,
                   AIRealPoint* snapped);
};
static_assert(offsetof(AICursorSnapSuite, SmartSnapActive) == 0);
static_assert(offsetof(AICursorSnapSuite, SnapPoint) == 4 * sizeof(void*));

extern AICursorSnapSuite* sAICursorSnap;
