// "AI Path Style Suite" 14: how path art is painted: fill, stroke with its dashes, caps,
// joins and miter limit, the fill rule and the output resolution.
#pragma once
#include <sdk/ai_colors.h>
#include <sdk/ai_handles.h>
#include <sdk/sp_basic.h>

struct AIFillStyle {
    AIColor color;
    ASBoolean overprint;
};

// At most six dash values; `length` of them are used (0: a solid stroke).
struct AIDashStyle {
    ASInt16 length;
    float offset;
    float array[6];
};

// Caps 0 butt, 1 round, 2 projecting; joins 0 miter, 1 round, 2 bevel.
struct AIStrokeStyle {
    AIColor color;
    ASBoolean overprint;
    AIReal width;
    AIDashStyle dash;
    ASInt32 cap;
    ASInt32 join;
    AIReal miterLimit;
};

struct AIPathStyle {
    ASBoolean fillPaint;
    ASBoolean strokePaint;
    AIFillStyle fill;
    AIStrokeStyle stroke;
    ASBoolean clip;
    ASBoolean lockClip;
    ASBoolean evenOdd;
    AIReal resolution;
};

constexpr const char* kAIPathStyleSuite = "AI Path Style Suite";
constexpr std::int32_t kAIPathStyleSuiteVersion = 14;

// Function table of "AI Path Style Suite" 14 in the host's order; unnamed entries are
// placeholders. The positions are ours.
struct AIPathStyleSuite {
    // 1st: the path's style; *advanced (may be null) tells whether the art has paint the
    // record cannot hold.
    AIErr (*GetPathStyle)(AIArtHandle path, AIPathStyle* style, AIBoolean* advanced);
    // 2nd
    AIErr (*SetPathStyle)(AIArtHandle path, const AIPathStyle* style);
};

extern AIPathStyleSuite* sAIPathStyle;
