// "AI Gradient Suite" 10: the document's gradients, read and edited by handle.
#pragma once
#include <cstddef>

#include <sdk/ai_colors.h>
#include <sdk/ai_handles.h>
#include <sdk/ai_types.h>
#include <sdk/ai_unicode_string.h>
#include <sdk/sp_basic.h>

constexpr const char* kAIGradientSuite = "AI Gradient Suite";
constexpr std::int32_t kAIGradientSuiteVersion = 10;

// Gradient types.
enum AIGradientType : std::int16_t { kLinearGradient = 0, kRadialGradient = 1 };

// One stop of a ramp: midpoint and ramp point in per cent (0 to 100), opacity 0 to 1.
struct AIGradientStop {
    AIReal midPoint;
    AIReal rampPoint;
    AIColor color;
    AIReal opacity;
};

// Function table of "AI Gradient Suite" 10 in the host's order; unnamed entries are placeholders.
struct AIGradientSuite {
    void* reserved0;
    // 2nd: deletes the gradient; its handle dies.
    AIErr (*DeleteGradient)(AIGradientHandle gradient);
    void* reserved2[3];
    // 6th and 7th: the name, into and from the caller's string.
    AIErr (*GetGradientName)(AIGradientHandle gradient, AIUnicodeStringRef name);
    AIErr (*SetGradientName)(AIGradientHandle gradient, AIUnicodeStringRef name);
    // 8th and 9th: linear (0) or radial (1).
    AIErr (*GetGradientType)(AIGradientHandle gradient, std::int16_t* type);
    AIErr (*SetGradientType)(AIGradientHandle gradient, std::int16_t type);
    // 10th to 14th: the stops, by index from 0.
    AIErr (*GetGradientStopCount)(AIGradientHandle gradient, std::int16_t* count);
    AIErr (*GetNthGradientStop)(AIGradientHandle gradient, std::int16_t n, AIGradientStop* stop);
    AIErr (*SetNthGradientStop)(AIGradientHandle gradient, std::int16_t n, const AIGradientStop* stop);
    // Inserts a new stop at n (n may equal the count) and gives it back.
    AIErr (*InsertGradientStop)(AIGradientHandle gradient, std::int16_t n, AIGradientStop* stop);
    // Removes the stop at n and gives it back.
    AIErr (*DeleteGradientStop)(AIGradientHandle gradient, std::int16_t n, AIGradientStop* stop);
    void* reserved14[3];
    // 18th: whether the handle names a live gradient.
    AIBoolean (*ValidateGradient)(AIGradientHandle gradient);
    // 19th: the colour of the ramp at a position in per cent (0 to 100).
    AIErr (*GetGradientColorAt)(AIGradientHandle gradient, AIReal percent, AIColor* color);
};
static_assert(offsetof(AIGradientSuite, DeleteGradient) == 1 * sizeof(void*));
static_assert(offsetof(AIGradientSuite, GetGradientName) == 5 * sizeof(void*));
static_assert(offsetof(AIGradientSuite, SetGradientName) == 6 * sizeof(void*));
static_assert(offsetof(AIGradientSuite, GetGradientType) == 7 * sizeof(void*));
static_assert(offsetof(AIGradientSuite, SetGradientType) == 8 * sizeof(void*));
static_assert(offsetof(AIGradientSuite, GetGradientStopCount) == 9 * sizeof(void*));
static_assert(offsetof(AIGradientSuite, GetNthGradientStop) == 10 * sizeof(void*));
static_assert(offsetof(AIGradientSuite, SetNthGradientStop) == 11 * sizeof(void*));
static_assert(offsetof(AIGradientSuite, InsertGradientStop) == 12 * sizeof(void*));
static_assert(offsetof(AIGradientSuite, DeleteGradientStop) == 13 * sizeof(void*));
static_assert(offsetof(AIGradientSuite, ValidateGradient) == 17 * sizeof(void*));
static_assert(offsetof(AIGradientSuite, GetGradientColorAt) == 18 * sizeof(void*));

extern AIGradientSuite* sAIGradient;
