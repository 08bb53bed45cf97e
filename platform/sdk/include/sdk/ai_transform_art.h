// "AI Transform Art Suite" 3: moving, scaling and rotating art by a matrix.
#pragma once
#include <sdk/ai_handles.h>
#include <sdk/ai_types.h>
#include <sdk/sp_basic.h>

constexpr const char* kAITransformArtSuite = "AI Transform Art Suite";
constexpr std::int32_t kAITransformArtSuiteVersion = 3;

// Transform flags the host acts on; other bits are accepted and have no effect.
enum AITransformArtOptions : ASInt32 {
    kTransformObjects = 0x1,
    kScaleLines = 0x10,          // the stroke width is multiplied by the line scale
    kTransformChildren = 0x40,
};

// Function table of "AI Transform Art Suite" 3 (position of this system's choosing).
struct AITransformArtSuite {
    AIErr (*TransformArt)(AIArtHandle art, const AIRealMatrix* matrix, AIReal lineScale, ASInt32 flags);
};
static_assert(offsetof(AITransformArtSuite, TransformArt) == 0);

extern AITransformArtSuite* sAITransformArt;
