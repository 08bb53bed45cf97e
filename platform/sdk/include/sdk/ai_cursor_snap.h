// "AI Cursor Snap Suite" 16: snapping the cursor to art and guides.
#pragma once
#include <sdk/sp_basic.h>

constexpr const char* kAICursorSnapSuite = "AI Cursor Snap Suite";
constexpr std::int32_t kAICursorSnapSuiteVersion = 16;

// The function table is declared once the system calls one of its functions; until then
// the suite is only acquired and released.
struct AICursorSnapSuite;

extern AICursorSnapSuite* sAICursorSnap;
