// "AI Group Suite" 5: group art.
#pragma once
#include <sdk/ai_handles.h>
#include <sdk/ai_types.h>
#include <sdk/sp_basic.h>

constexpr const char* kAIGroupSuite = "AI Group Suite";
constexpr std::int32_t kAIGroupSuiteVersion = 5;

// Function table of "AI Group Suite" 5 (positions of this system's choosing).
struct AIGroupSuite {
    // Whether the group clips its art to its first art.
    AIErr (*GetGroupClipped)(AIArtHandle group, AIBoolean* clipped);
    AIErr (*SetGroupClipped)(AIArtHandle group, AIBoolean clipped);
};
static_assert(offsetof(AIGroupSuite, SetGroupClipped) == sizeof(void*));

extern AIGroupSuite* sAIGroup;
