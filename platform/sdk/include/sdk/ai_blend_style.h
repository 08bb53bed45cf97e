// "AI Blend Style Suite" 5: how art blends with what lies behind it.
#pragma once
#include <sdk/ai_handles.h>
#include <sdk/ai_types.h>
#include <sdk/sp_basic.h>

constexpr const char* kAIBlendStyleSuite = "AI Blend Style Suite";
constexpr std::int32_t kAIBlendStyleSuiteVersion = 5;

// Blending modes 0 (normal) to 15 (luminosity).
typedef ASInt32 AIBlendingMode;
constexpr AIBlendingMode kAINormalBlendingMode = 0;
constexpr AIBlendingMode kAILastBlendingMode = 15;

// Knockout: 0 off, 1 on, 2 inherited from the parent.
typedef ASInt32 AIKnockout;
constexpr AIKnockout kAIKnockoutOff = 0;
constexpr AIKnockout kAIKnockoutOn = 1;
constexpr AIKnockout kAIKnockoutInherit = 2;

// Function table of "AI Blend Style Suite" 5. The 7th to 9th positions are the host's;
// the first four stand where this system put them.
struct AIBlendStyleSuite {
    AIErr (*GetBlendingMode)(AIArtHandle art, AIBlendingMode* mode);
    AIErr (*SetBlendingMode)(AIArtHandle art, AIBlendingMode mode);
    AIErr (*GetOpacity)(AIArtHandle art, AIReal* opacity);
    AIErr (*SetOpacity)(AIArtHandle art, AIReal opacity);
    void* reserved4[2];
    // 7th: the art's own knockout.
    AIErr (*GetKnockout)(AIArtHandle art, AIKnockout* knockout);
    // 8th: the knockout in effect: an inherited knockout resolved through the parents.
    AIErr (*GetInheritedKnockout)(AIArtHandle art, AIKnockout* knockout);
    // 9th
    AIErr (*SetKnockout)(AIArtHandle art, AIKnockout knockout);
};
static_assert(offsetof(AIBlendStyleSuite, GetKnockout) == 6 * sizeof(void*));
static_assert(offsetof(AIBlendStyleSuite, GetInheritedKnockout) == 7 * sizeof(void*));
static_assert(offsetof(AIBlendStyleSuite, SetKnockout) == 8 * sizeof(void*));

extern AIBlendStyleSuite* sAIBlendStyle;
