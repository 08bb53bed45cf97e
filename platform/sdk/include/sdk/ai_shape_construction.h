// "AI Shape Construction Suite" 8: new path art of simple shapes.
#pragma once
#include <cstddef>

#include <sdk/ai_handles.h>
#include <sdk/ai_types.h>
#include <sdk/sp_basic.h>

constexpr const char* kAIShapeConstructionSuite = "AI Shape Construction Suite";
constexpr std::int32_t kAIShapeConstructionSuiteVersion = 8;

struct AIShapeConstructionSuite {
    // 1st: a closed four-anchor path spanning two corners (artwork coordinates), placed
    // above the insertion point. The four flags after the corners are the host's (the
    // framework passes false and 0); `unused` is not written.
    AIErr (*NewPointPointRect)(AIRealPoint topLeft, AIRealPoint bottomRight, AIBoolean reversed, AIBoolean centered,
                               AIBoolean fromCenter, ASInt32 shapeKind, AIArtHandle* newArt, void* unused);
    void* reserved[7];
};
static_assert(offsetof(AIShapeConstructionSuite, NewPointPointRect) == 0);

extern AIShapeConstructionSuite* sAIShapeConstruction;
