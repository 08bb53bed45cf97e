// "AI URL Suite" 3: the host opens web addresses in the user's browser.
#pragma once
#include <sdk/ai_types.h>
#include <sdk/sp_basic.h>

constexpr const char* kAIURLSuite = "AI URL Suite";
constexpr std::int32_t kAIURLSuiteVersion = 3;

struct AIURLSuite {
    // 1st: non-zero when the host can open a browser.
    AIBoolean (*IsBrowserAvailable)();
    // 2nd: opens the address (NUL-terminated, platform encoding); non-zero when it did.
    AIBoolean (*OpenURL)(const char* url);
};
static_assert(offsetof(AIURLSuite, OpenURL) == 1 * sizeof(void*));

extern AIURLSuite* sAIURL;
