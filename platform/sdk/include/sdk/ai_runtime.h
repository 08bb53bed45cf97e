// "AI Runtime Suite" 14: facts about the running host application. Only the entries the
// system calls are named; the rest are placeholders that keep the host's positions.
#pragma once
#include <sdk/ai_types.h>
#include <sdk/ai_unicode_string.h>
#include <sdk/sp_basic.h>

constexpr const char* kAIRuntimeSuite = "AI Runtime Suite";
constexpr std::int32_t kAIRuntimeSuiteVersion = 14;

struct AIRuntimeSuite {
    void* reserved0[11];
    // 12th, 13th, 14th: the host's major, minor and revision version numbers.
    ASInt32 (*GetAppMajorVersion)();
    ASInt32 (*GetAppMinorVersion)();
    ASInt32 (*GetAppRevisionVersion)();
    void* reserved14[1];
    // 16th, 17th: replace the text of the caller's string with the registered user's
    // name and organization.
    AIErr (*GetUserName)(AIUnicodeStringRef name);
    AIErr (*GetUserOrganization)(AIUnicodeStringRef organization);
};
static_assert(offsetof(AIRuntimeSuite, GetAppMajorVersion) == 11 * sizeof(void*));
static_assert(offsetof(AIRuntimeSuite, GetAppRevisionVersion) == 13 * sizeof(void*));
static_assert(offsetof(AIRuntimeSuite, GetUserName) == 15 * sizeof(void*));
static_assert(offsetof(AIRuntimeSuite, GetUserOrganization) == 16 * sizeof(void*));

extern AIRuntimeSuite* sAIRuntime;
