// Live effects: the records of ("AI Live Effect", selector) messages. Each selector has
// a record of its own size; all carry the effect at offset 32, followed by host fields
// the system copies whole and never reads.
#pragma once
#include <sdk/ai_handles.h>
#include <sdk/sp_basic.h>

constexpr const char* kCallerAILiveEffect = "AI Live Effect";
constexpr const char* kSelectorAIEditLiveEffectParameters = "AI Live Effect Edit Parameters";
constexpr const char* kSelectorAIGoLiveEffect = "AI Live Effect Go Live";
constexpr const char* kSelectorAILiveEffectInterpolate = "AI Live Effect Interpolate Parameters";
constexpr const char* kSelectorAILiveEffectInputType = "AI Live Effect Input Type";
constexpr const char* kSelectorAILiveEffectConvertColorSpace = "AI Live Effect Convert Color Space";
constexpr const char* kSelectorAILiveEffectScaleParameters = "AI Live Effect Scale Parameters";
constexpr const char* kSelectorAILiveEffectHandleMerge = "AI Live Effect Handle Merge";
constexpr const char* kSelectorAILiveEffectGetSVGFilter = "AI Live Effect Get SVG Filter";
constexpr const char* kSelectorAILiveEffectAdjustColors = "AI Live Effect Adjust Colors";
constexpr const char* kSelectorAILiveEffectIsCompatible = "AI Live Effect Is Compatible";

template <std::size_t Size>
struct AILiveEffectMessageOf {
    static_assert(Size > 40 && Size % sizeof(void*) == 0);
    SPMessageData d;
    AILiveEffectHandle effect;                                   // 32
    void* fields[(Size - 40) / sizeof(void*)];                   // 40: host fields
};

using AILiveEffectEditParamMessage = AILiveEffectMessageOf<64>;
using AILiveEffectGoMessage = AILiveEffectMessageOf<72>;
using AILiveEffectInterpParamMessage = AILiveEffectMessageOf<72>;
using AILiveEffectInputTypeMessage = AILiveEffectMessageOf<64>;
using AILiveEffectConvertColorMessage = AILiveEffectMessageOf<56>;
using AILiveEffectScaleParamMessage = AILiveEffectMessageOf<64>;
using AILiveEffectHandleMergeMessage = AILiveEffectMessageOf<64>;
using AILiveEffectGetSVGFilterMessage = AILiveEffectMessageOf<56>;
using AILiveEffectAdjustColorsMessage = AILiveEffectMessageOf<80>;
using AILiveEffectIsCompatibleMessage = AILiveEffectMessageOf<64>;
static_assert(offsetof(AILiveEffectGoMessage, effect) == 32);
static_assert(sizeof(AILiveEffectGoMessage) == 72);
static_assert(sizeof(AILiveEffectConvertColorMessage) == 56);
static_assert(sizeof(AILiveEffectAdjustColorsMessage) == 80);

constexpr const char* kAILiveEffectSuite = "AI Live Effect Suite";
constexpr std::int32_t kAILiveEffectSuiteVersion = 8;
// The system only acquires and releases this suite, so its function table is not declared.
struct AILiveEffectSuite;
extern AILiveEffectSuite* sAILiveEffect;
