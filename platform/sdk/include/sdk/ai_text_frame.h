// "AI Text Frame Suite" 4: text frame art and its place in the text engine.
#pragma once
#include <cstddef>

#include <sdk/ai_handles.h>
#include <sdk/ai_types.h>
#include <sdk/ate_types.h>
#include <sdk/sp_basic.h>

constexpr const char* kAITextFrameSuite = "AI Text Frame Suite";
constexpr std::int32_t kAITextFrameSuiteVersion = 4;

// Orientation of new text: 0 horizontal, 1 vertical.
typedef ASInt32 AITextOrientation;

struct AITextFrameSuite {
    // 1st: a new, empty point text frame whose first baseline starts at the anchor
    // (artwork coordinates), placed by the paint order relative to the prep art.
    AIErr (*NewPointText)(ASInt16 paintOrder, AIArtHandle prep, AITextOrientation orientation, AIRealPoint anchor,
                          AIArtHandle* newTextFrame);
    void* reserved0[12];
    // 14th: the text of a text frame art, overflowing text included (a new reference).
    AIErr (*GetATETextRange)(AIArtHandle art, ATE::TextRangeRef* range);
    // 15th: the text engine's frame of a text frame art (a new reference).
    AIErr (*GetATETextFrame)(AIArtHandle art, ATE::TextFrameRef* frame);
    // 16th: the art of a text engine frame (art is not counted).
    AIErr (*GetAITextFrame)(ATE::TextFrameRef frame, AIArtHandle* art);
};
static_assert(offsetof(AITextFrameSuite, NewPointText) == 0);
static_assert(offsetof(AITextFrameSuite, GetATETextRange) == 13 * sizeof(void*));
static_assert(offsetof(AITextFrameSuite, GetATETextFrame) == 14 * sizeof(void*));
static_assert(offsetof(AITextFrameSuite, GetAITextFrame) == 15 * sizeof(void*));

extern AITextFrameSuite* sAITextFrame;
