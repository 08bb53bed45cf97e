// "AI Real Bezier Suite" 4: the geometry of one cubic Bézier segment, in host units.
#pragma once
#include <sdk/sp_basic.h>

// Start anchor, start control, end control, end anchor.
struct AIRealBezier {
    AIRealPoint p0;
    AIRealPoint p1;
    AIRealPoint p2;
    AIRealPoint p3;
};

constexpr const char* kAIRealBezierSuite = "AI Real Bezier Suite";
constexpr std::int32_t kAIRealBezierSuiteVersion = 4;

// Function table of "AI Real Bezier Suite" 4 in the host's order; unnamed entries are placeholders.
struct AIRealBezierSuite {
    void* reserved0[3];
    // 4th: the point at the parameter t (0 to 1).
    AIErr (*Evaluate)(const AIRealBezier* bezier, AIReal t, AIRealPoint* point);
    void* reserved4[2];
    // 7th: the two halves of the curve divided at t.
    AIErr (*Divide)(const AIRealBezier* bezier, AIReal t, AIRealBezier* first, AIRealBezier* second);
    void* reserved7;
    // 9th: the length, measured on the curve flattened to within `flatness`.
    AIReal (*Length)(const AIRealBezier* bezier, AIReal flatness);
    void* reserved9;
    // 11th: moves both controls so that the curve passes through `point` at t.
    ASInt16 (*AdjustThroughPoint)(AIRealBezier* bezier, AIRealPoint point, AIReal t);
    // 12th: the parameter at which the length from the start is `length`.
    AIErr (*TAtLength)(const AIRealBezier* bezier, AIReal length, AIReal totalLength, AIReal flatness, AIReal* t);
};
static_assert(offsetof(AIRealBezierSuite, Evaluate) == 3 * sizeof(void*));
static_assert(offsetof(AIRealBezierSuite, Divide) == 6 * sizeof(void*));
static_assert(offsetof(AIRealBezierSuite, Length) == 8 * sizeof(void*));
static_assert(offsetof(AIRealBezierSuite, AdjustThroughPoint) == 10 * sizeof(void*));
static_assert(offsetof(AIRealBezierSuite, TAtLength) == 11 * sizeof(void*));

extern AIRealBezierSuite* sAIRealBezier;
