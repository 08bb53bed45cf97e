// "AI Context Suite" 10: the host application's main window, and the application
// contexts a plug-in opens around work it does outside a call from the host.
#pragma once
#include <sdk/ai_handles.h>
#include <sdk/sp_basic.h>
#include <win32/types.h>

// A window of the platform: an HWND.
typedef HWND AIWindowRef;

constexpr const char* kAIContextSuite = "AI Context Suite";
constexpr std::int32_t kAIContextSuiteVersion = 10;

// Function table of "AI Context Suite" 10.
struct AIContextSuite {
    // 1st entry: the host application's main window.
    AIErr (*GetAppWindow)(AIWindowRef* window);
    // 2nd entry: opens an application context for the plug-in and writes its handle.
    AIErr (*PushAppContext)(SPPluginRef plugin, AIAppContextHandle* context);
    // 3rd entry: closes a context opened by PushAppContext.
    AIErr (*PopAppContext)(AIAppContextHandle context);
};
static_assert(offsetof(AIContextSuite, GetAppWindow) == 0);
static_assert(offsetof(AIContextSuite, PushAppContext) == 1 * sizeof(void*));
static_assert(offsetof(AIContextSuite, PopAppContext) == 2 * sizeof(void*));

extern AIContextSuite* sAIContext;
