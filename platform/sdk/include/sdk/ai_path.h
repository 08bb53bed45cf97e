// "AI Path Suite" 13: the anchors and geometry of path art. Coordinates are host units
// with the y axis pointing up.
#pragma once
#include <sdk/ai_handles.h>
#include <sdk/sp_basic.h>

// One anchor of a path: its point, the control points toward the previous (in) and the
// next (out) anchor, and the corner flag. 56 bytes.
struct AIPathSegment {
    AIRealPoint p;
    AIRealPoint in;
    AIRealPoint out;
    ASBoolean corner;
};
static_assert(sizeof(AIPathSegment) == 56);

constexpr const char* kAIPathSuite = "AI Path Suite";
constexpr std::int32_t kAIPathSuiteVersion = 13;

// Function table of "AI Path Suite" 13 in the host's order; unnamed entries are
// placeholders. The positions of GetPathSegmentCount and GetPathClosed are ours.
struct AIPathSuite {
    // 1st: the number of anchors.
    AIErr (*GetPathSegmentCount)(AIArtHandle path, ASInt16* count);
    void* reserved1;
    // 3rd: `count` anchors from index `start`.
    AIErr (*GetPathSegments)(AIArtHandle path, ASInt16 start, ASInt16 count, AIPathSegment* segments);
    void* reserved3;
    // 5th
    AIErr (*GetPathClosed)(AIArtHandle path, AIBoolean* closed);
    void* reserved5[3];
    // 9th
    AIErr (*GetPathGuide)(AIArtHandle path, AIBoolean* guide);
    void* reserved9[7];
    // 17th: the signed area, positive for anchors that run counter-clockwise.
    AIErr (*GetPathArea)(AIArtHandle path, AIReal* area);
    // 18th: the length, measured on the path flattened to within `flatness`.
    AIErr (*GetPathLength)(AIArtHandle path, AIReal* length, AIReal flatness);
};
static_assert(offsetof(AIPathSuite, GetPathSegments) == 2 * sizeof(void*));
static_assert(offsetof(AIPathSuite, GetPathGuide) == 8 * sizeof(void*));
static_assert(offsetof(AIPathSuite, GetPathArea) == 16 * sizeof(void*));
static_assert(offsetof(AIPathSuite, GetPathLength) == 17 * sizeof(void*));

extern AIPathSuite* sAIPath;
