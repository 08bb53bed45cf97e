// The host's colour records: the RGB colour of 16-bit channels (its scale given by a
// depth code beside it) and the four-double colour the UI theme reports, alpha first.
#pragma once
#include <sdk/ai_types.h>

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
