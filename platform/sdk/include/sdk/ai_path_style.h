// "AI Path Style Suite" 14: how path art is painted: fill, stroke with its dashes, caps,
// joins and miter limit, the fill rule and the output resolution.
#pragma once
#include <cstddef>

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

// Which fields of a path style are known: where a style stands for several paths, the
// fields they do not share are unknown. The fields are ours.
struct AIPathStyleMap {
    ASBoolean fillPaint;
    ASBoolean fillColor;
    ASBoolean fillOverprint;
    ASBoolean strokePaint;
    ASBoolean strokeColor;
    ASBoolean strokeOverprint;
    ASBoolean strokeWidth;
    ASBoolean dash;
    ASBoolean cap;
    ASBoolean join;
    ASBoolean miterLimit;
};

// Called for each colour the colour walk meets, with the colour record as stored. A
// callback may change the record and set *changed; a result other than 0 ends the walk.
typedef AIErr (*AIVisitColorProc)(AIColor* color, void* userData, AIBoolean* changed);

// Control flags of the colour walk (the bits and their names are ours).
enum AIVisitColorFlags : ASUInt32 {
    kVisitColorsReadOnly = 0x8,         // changes the callback makes are not applied
    kVisitGlobalObjectsOnce = 0x40,     // each gradient, pattern and symbol definition once a walk
    kVisitColorsHiddenAndGuides = 0x100,  // hidden art, hidden and non-printing layers, guides too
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
    // 3rd: walks the colours the art paints with (null art: the current document), calling
    // `visit` with each; *altered tells whether a change was applied.
    AIErr (*VisitColors)(AIArtHandle art, AIVisitColorProc visit, void* userData, ASUInt32 flags, AIBoolean* altered);
};
static_assert(offsetof(AIPathStyleSuite, VisitColors) == 2 * sizeof(void*));

extern AIPathStyleSuite* sAIPathStyle;
