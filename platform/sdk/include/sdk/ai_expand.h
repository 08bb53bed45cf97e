// "AI Expand Suite" 4: replacing art by the plain art it stands for.
#pragma once
#include <sdk/ai_handles.h>
#include <sdk/ai_types.h>
#include <sdk/sp_basic.h>

constexpr const char* kAIExpandSuite = "AI Expand Suite";
constexpr std::int32_t kAIExpandSuiteVersion = 4;

// Function table of "AI Expand Suite" 4. Only the 1st entry is declared.
struct AIExpandSuite {
    // 1st: expands the art; the art's UID moves to the art that results.
    AIErr (*Expand)(AIArtHandle art, ASInt32 flags, ASInt32 steps);
};
static_assert(offsetof(AIExpandSuite, Expand) == 0);

extern AIExpandSuite* sAIExpand;
