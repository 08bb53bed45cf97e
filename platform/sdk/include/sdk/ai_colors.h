// The host's colour records: the RGB colour of 16-bit channels (its scale given by a
// depth code beside it), the four-double colour the UI theme reports, alpha first, and
// the paint colour of art (a kind and its values).
#pragma once
#include <sdk/ai_handles.h>
#include <sdk/ai_types.h>

// A custom (spot) colour of a document (see "AI Custom Color Suite"). Not counted: it
// lives as long as its document.
typedef struct _t_AICustomColorOpaque* AICustomColorHandle;

struct AIRGBColor {
    ASUInt16 red;
    ASUInt16 green;
    ASUInt16 blue;
};

struct AIAlphaFirstColor {
    AIReal alpha;
    AIReal red;
    AIReal green;
    AIReal blue;
};

// The paint colour of art: a kind and the values of that kind. Kinds 2 (pattern),
// 3 (custom colour) and 4 (gradient) carry host handles that the record does not own.
enum AIColorKind : std::int32_t {
    kGrayColor = 0,
    kFourColor = 1,
    kPatternColor = 2,
    kCustomColor = 3,
    kGradientColor = 4,
    kThreeColor = 5,
    kNoneColor = 6,
};

struct AIGrayColorStyle {
    AIReal gray;  // amount of black: 0 white, 1 black
};
struct AIFourColorStyle {
    AIReal cyan, magenta, yellow, black;  // 0 to 1
};
struct AIThreeColorStyle {
    AIReal red, green, blue;  // 0 to 1
};

// A pattern paint: the pattern and how its tiles are placed. Angles in degrees, scale in
// per cent.
struct AIPatternStyle {
    AIPatternHandle pattern;
    AIReal shiftDist;
    AIReal shiftAngle;
    AIRealPoint scale;
    AIReal rotate;
    AIBoolean reflect;
    AIReal reflectAngle;
    AIReal shearAngle;
    AIReal shearAxis;
    AIRealMatrix transform;
};

// A custom colour at a tint (0 the full colour, 1 white).
struct AICustomColorStyle {
    AICustomColorHandle color;
    AIReal tint;
};

// A gradient paint: the gradient and where it lies. Angles in degrees.
struct AIGradientStyle {
    AIGradientHandle gradient;
    AIRealPoint gradientOrigin;
    AIReal gradientAngle;
    AIReal gradientLength;
    AIRealMatrix matrix;
    AIReal hiliteAngle;
    AIReal hiliteLength;
};

struct AIColor {
    std::int32_t kind;  // an AIColorKind
    union {
        AIGrayColorStyle g;
        AIFourColorStyle f;
        AIThreeColorStyle rgb;
        AIPatternStyle p;
        AICustomColorStyle c;
        AIGradientStyle b;
    } c;
};
