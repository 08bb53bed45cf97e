// "AI Modal Parent Suite" 2: the window the host's own modal windows (the colour picker)
// belong to while a plug-in's modal dialog runs.
#pragma once
#include <sdk/sp_basic.h>

constexpr const char* kAIModalParentSuite = "AI Modal Parent Suite";
constexpr std::int32_t kAIModalParentSuiteVersion = 2;

// Function table of "AI Modal Parent Suite" 2 (positions and arguments ours).
struct AIModalParentSuite {
    // 1st entry: pushes the window (an HWND) stored at `windowAddress` as the parent of the
    // host's next modal windows; a null address or a window that does not exist is refused.
    AIErr (*SetModalParent)(const void* windowAddress);
    // 2nd entry: takes back the parent pushed last; refused when none is pushed.
    AIErr (*ClearModalParent)();
};
static_assert(offsetof(AIModalParentSuite, SetModalParent) == 0);
static_assert(offsetof(AIModalParentSuite, ClearModalParent) == 1 * sizeof(void*));

extern AIModalParentSuite* sAIModalParent;
