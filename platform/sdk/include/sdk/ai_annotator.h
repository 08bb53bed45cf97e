// Annotations: the record of ("AI Annotation", "AI Draw") and ("AI Annotation",
// "AI Invalidate"), which the host sends to an annotator's plug-in to draw over a
// document view or to say the annotations must be redrawn.
#pragma once
#include <sdk/ai_handles.h>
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
