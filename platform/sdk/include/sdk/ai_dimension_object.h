// "AI Dimension Object Suite" 1: dimension annotations (hosts from 28.1 on).
#pragma once
#include <sdk/ai_handles.h>
#include <sdk/ai_types.h>
#include <sdk/sp_basic.h>

constexpr const char* kAIDimensionObjectSuite = "AI Dimension Object Suite";
constexpr std::int32_t kAIDimensionObjectSuiteVersion = 1;

// Function table of "AI Dimension Object Suite" 1. Only the 1st entry is declared.
struct AIDimensionObjectSuite {
    // 1st: whether the art is a dimension object.
    AIErr (*IsDimensionObject)(AIArtHandle art, AIBoolean* isDimension);
};
static_assert(offsetof(AIDimensionObjectSuite, IsDimensionObject) == 0);

extern AIDimensionObjectSuite* sAIDimensionObject;
