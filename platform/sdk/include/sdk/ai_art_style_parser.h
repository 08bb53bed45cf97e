// "AI Art Style Parser Suite" 9: a style taken apart into its paint fields (fills and
// strokes), the live effects before and after them, and its blend (transparency) field.
// A parser is a counted object the caller disposes; the parts it hands out live as long
// as it does.
#pragma once
#include <sdk/ai_handles.h>
#include <sdk/ai_types.h>
#include <sdk/sp_basic.h>

typedef struct _t_AIStyleParser* AIStyleParser;
typedef struct _t_AIParserLiveEffect* AIParserLiveEffect;
typedef struct _t_AIParserPaintField* AIParserPaintField;
typedef struct _t_AIParserBlendField* AIParserBlendField;

constexpr const char* kAIArtStyleParserSuite = "AI Art Style Parser Suite";
constexpr std::int32_t kAIArtStyleParserSuiteVersion = 9;

// Function table of "AI Art Style Parser Suite" 9 in the host's order; unnamed entries are
// placeholders that keep the host's positions.
struct AIArtStyleParserSuite {
    // 1st, 2nd: a new, empty parser (one counted reference), and its disposal.
    AIErr (*NewParser)(AIStyleParser* parser);
    AIErr (*DisposeParser)(AIStyleParser parser);
    // 3rd: takes the style apart; parts handed out before die.
    AIErr (*ParseStyle)(AIStyleParser parser, AIArtStyleHandle style);
    void* reserved3;
    // 5th: non-zero when the last parse succeeded.
    AIBoolean (*IsStyleParseable)(AIStyleParser parser);
    // 6th to 8th: how many effects come before and after the paint fields, and the fields.
    ASInt32 (*CountPreEffects)(AIStyleParser parser);
    ASInt32 (*CountPostEffects)(AIStyleParser parser);
    ASInt32 (*CountPaintFields)(AIStyleParser parser);
    void* reserved8;
    // 10th to 12th: the nth of each, from 0.
    AIErr (*GetNthPreEffect)(AIStyleParser parser, ASInt32 n, AIParserLiveEffect* effect);
    AIErr (*GetNthPostEffect)(AIStyleParser parser, ASInt32 n, AIParserLiveEffect* effect);
    AIErr (*GetNthPaintField)(AIStyleParser parser, ASInt32 n, AIParserPaintField* paintField);
    void* reserved12;
    // 14th: the style's blend field.
    AIErr (*GetStyleBlendField)(AIStyleParser parser, AIParserBlendField* blendField);
    void* reserved14[10];
    // 25th, 26th: the first fill and the first stroke field (null when there is none).
    AIErr (*GetFocusFill)(AIStyleParser parser, AIParserPaintField* paintField);
    AIErr (*GetFocusStroke)(AIStyleParser parser, AIParserPaintField* paintField);
    void* reserved26[5];
    // 32nd to 35th: what the parsed style holds: a fill, a stroke, a live effect, and a
    // blend other than normal at full opacity (`detail` may be null).
    AIBoolean (*StyleHasFill)(AIStyleParser parser);
    AIBoolean (*StyleHasStroke)(AIStyleParser parser);
    AIBoolean (*StyleHasEffects)(AIStyleParser parser);
    AIBoolean (*StyleHasTransparency)(AIStyleParser parser, AIBoolean* detail);
};
static_assert(offsetof(AIArtStyleParserSuite, NewParser) == 0);
static_assert(offsetof(AIArtStyleParserSuite, DisposeParser) == 1 * sizeof(void*));
static_assert(offsetof(AIArtStyleParserSuite, ParseStyle) == 2 * sizeof(void*));
static_assert(offsetof(AIArtStyleParserSuite, IsStyleParseable) == 4 * sizeof(void*));
static_assert(offsetof(AIArtStyleParserSuite, CountPreEffects) == 5 * sizeof(void*));
static_assert(offsetof(AIArtStyleParserSuite, CountPostEffects) == 6 * sizeof(void*));
static_assert(offsetof(AIArtStyleParserSuite, CountPaintFields) == 7 * sizeof(void*));
static_assert(offsetof(AIArtStyleParserSuite, GetNthPreEffect) == 9 * sizeof(void*));
static_assert(offsetof(AIArtStyleParserSuite, GetNthPostEffect) == 10 * sizeof(void*));
static_assert(offsetof(AIArtStyleParserSuite, GetNthPaintField) == 11 * sizeof(void*));
static_assert(offsetof(AIArtStyleParserSuite, GetStyleBlendField) == 13 * sizeof(void*));
static_assert(offsetof(AIArtStyleParserSuite, GetFocusFill) == 24 * sizeof(void*));
static_assert(offsetof(AIArtStyleParserSuite, GetFocusStroke) == 25 * sizeof(void*));
static_assert(offsetof(AIArtStyleParserSuite, StyleHasFill) == 31 * sizeof(void*));
static_assert(offsetof(AIArtStyleParserSuite, StyleHasStroke) == 32 * sizeof(void*));
static_assert(offsetof(AIArtStyleParserSuite, StyleHasEffects) == 33 * sizeof(void*));
static_assert(offsetof(AIArtStyleParserSuite, StyleHasTransparency) == 34 * sizeof(void*));

extern AIArtStyleParserSuite* sAIArtStyleParser;
