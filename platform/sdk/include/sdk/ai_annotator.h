// Annotations: the record of ("AI Annotation", "AI Draw") and ("AI Annotation",
// "AI Invalidate"), which the host sends to an annotator's plug-in to draw over a
// document view or to say the annotations must be redrawn.
#pragma once
#include <sdk/ai_colors.h>
#include <sdk/ai_handles.h>
#include <sdk/ai_types.h>
#include <sdk/sp_basic.h>

constexpr const char* kCallerAIAnnotation = "AI Annotation";
constexpr const char* kSelectorAIDrawAnnotation = "AI Draw";
constexpr const char* kSelectorAIInvalAnnotation = "AI Invalidate";

struct AIAnnotatorMessage {
    SPMessageData d;
    AIAnnotatorHandle annotator;   // 32
    AIDocumentViewHandle view;     // 40
    ASInt32 draw;                  // 48: non-zero asks to draw, zero says the annotations are invalid
    AIAnnotatorDrawer* drawer;     // 56: what to draw with, only while drawing; copies of the record leave it null
    ASInt32 reserved64[5];         // 64: host fields the system copies and never reads
    ASInt32 flags;                 // 84: a host flag word; non-zero sets the typed message's second flag
    AIRealRect* updateRects;       // 88: the areas to redraw (left, top, right, bottom each)
    ASInt32 updateRectCount;       // 96
    void* reserved104;             // 104
};
static_assert(offsetof(AIAnnotatorMessage, annotator) == 32);
static_assert(offsetof(AIAnnotatorMessage, view) == 40);
static_assert(offsetof(AIAnnotatorMessage, draw) == 48);
static_assert(offsetof(AIAnnotatorMessage, drawer) == 56);
static_assert(offsetof(AIAnnotatorMessage, flags) == 84);
static_assert(offsetof(AIAnnotatorMessage, updateRects) == 88);
static_assert(offsetof(AIAnnotatorMessage, updateRectCount) == 96);
static_assert(sizeof(AIRealRect) == 32);
static_assert(sizeof(AIAnnotatorMessage) == 112);

// "AI Annotator Suite" 6: a plug-in's annotators and the redraw of annotations. The
// positions and argument lists of the 1st to 3rd entries are ours.
constexpr const char* kAIAnnotatorSuite = "AI Annotator Suite";
constexpr std::int32_t kAIAnnotatorSuiteVersion = 6;

struct AIAnnotatorSuite {
    // 1st: registers an annotator of the plug-in; it starts active.
    AIErr (*AddAnnotator)(SPPluginRef self, const char* name, AIAnnotatorHandle* annotator);
    // 2nd, 3rd: whether the host sends the annotator its messages.
    AIErr (*SetAnnotatorActive)(AIAnnotatorHandle annotator, AIBoolean active);
    AIErr (*GetAnnotatorActive)(AIAnnotatorHandle annotator, AIBoolean* active);
    void* reserved4[4];
    // 8th: asks the host to redraw the annotations in a rectangle of a view (window pixels).
    AIErr (*InvalAnnotationRect)(AIDocumentViewHandle view, AIRect rect);
};
static_assert(offsetof(AIAnnotatorSuite, AddAnnotator) == 0 * sizeof(void*));
static_assert(offsetof(AIAnnotatorSuite, SetAnnotatorActive) == 1 * sizeof(void*));
static_assert(offsetof(AIAnnotatorSuite, GetAnnotatorActive) == 2 * sizeof(void*));
static_assert(offsetof(AIAnnotatorSuite, InvalAnnotationRect) == 7 * sizeof(void*));

extern AIAnnotatorSuite* sAIAnnotator;

// "AI Annotator Drawer Suite" 9: what an annotator draws with, during ("AI Annotation",
// "AI Draw") only. Argument lists ours.
constexpr const char* kAIAnnotatorDrawerSuite = "AI Annotator Drawer Suite";
constexpr std::int32_t kAIAnnotatorDrawerSuiteVersion = 9;

struct AIAnnotatorDrawerSuite {
    // 1st: the colour of what is drawn next.
    AIErr (*SetColor)(AIAnnotatorDrawer* drawer, AIRGBColor color);
    void* reserved2;
    // 3rd: the width of lines, in pixels.
    AIErr (*SetLineWidth)(AIAnnotatorDrawer* drawer, AIReal width);
    void* reserved4[13];
    // 17th: the size of text, in points.
    AIErr (*SetFontSize)(AIAnnotatorDrawer* drawer, AIReal points);
    void* reserved18[2];
    // 20th: the font of text, by the host's font key.
    AIErr (*SetFontByFontKey)(AIAnnotatorDrawer* drawer, AIFontKey font);
    void* reserved21[17];
    // 38th: the opacity of what is drawn next, 0 to 1.
    AIErr (*SetOpacity)(AIAnnotatorDrawer* drawer, AIReal opacity);
};
static_assert(offsetof(AIAnnotatorDrawerSuite, SetColor) == 0 * sizeof(void*));
static_assert(offsetof(AIAnnotatorDrawerSuite, SetLineWidth) == 2 * sizeof(void*));
static_assert(offsetof(AIAnnotatorDrawerSuite, SetFontSize) == 16 * sizeof(void*));
static_assert(offsetof(AIAnnotatorDrawerSuite, SetFontByFontKey) == 19 * sizeof(void*));
static_assert(offsetof(AIAnnotatorDrawerSuite, SetOpacity) == 37 * sizeof(void*));

extern AIAnnotatorDrawerSuite* sAIAnnotatorDrawer;
