// "AI Document View Suite" 16: the views of the current document.
#pragma once
#include <sdk/ai_handles.h>
#include <sdk/ai_types.h>
#include <sdk/sp_basic.h>

constexpr const char* kAIDocumentViewSuite = "AI Document View Suite";
constexpr std::int32_t kAIDocumentViewSuiteVersion = 16;

// Function table of "AI Document View Suite" 16. Only the entries the system calls are
// named; the rest are placeholders that keep the host's positions.
struct AIDocumentViewSuite {
    void* reserved1[4];
    // 5th entry: the view's zoom factor.
    AIErr (*GetDocumentViewZoom)(AIDocumentViewHandle view, AIReal* zoom);
    void* reserved6[4];
    // 10th entry: how many views the current document has.
    AIErr (*CountDocumentViews)(ASInt32* count);
    // 11th entry: the current document's view at an index counted from 0.
    AIErr (*GetNthDocumentView)(ASInt32 index, AIDocumentViewHandle* view);
};
static_assert(offsetof(AIDocumentViewSuite, GetDocumentViewZoom) == 4 * sizeof(void*));
static_assert(offsetof(AIDocumentViewSuite, CountDocumentViews) == 9 * sizeof(void*));
static_assert(offsetof(AIDocumentViewSuite, GetNthDocumentView) == 10 * sizeof(void*));

extern AIDocumentViewSuite* sAIDocumentView;
