// "AI Document Suite" 21: the current document. Only the entries the system calls are
// named; the rest are placeholders that keep the host's positions.
#pragma once
#include <sdk/ai_handles.h>
#include <sdk/sp_basic.h>

constexpr const char* kAIDocumentSuite = "AI Document Suite";
constexpr std::int32_t kAIDocumentSuiteVersion = 21;

struct AIDocumentSuite {
    // 1st to 14th entries: not called by the system (the 1st is the document's file spec).
    void* reserved0[14];
    // 15th entry: sets the current document's modified flag.
    AIErr (*SetDocumentModified)(ASBoolean modified);
    void* reserved15[5];
    // 21st entry: the current document; the host's "no document" error and a null handle when none is open.
    AIErr (*GetDocument)(AIDocumentHandle* document);
    void* reserved21[16];
    // 38th entry: called without arguments before the layers' art is deselected.
    AIErr (*DeselectAll)();
    void* reserved38[40];
    // 79th entry: the current document's scale factor (document units per host unit).
    AIErr (*GetDocumentScale)(AIReal* scale);
};
static_assert(offsetof(AIDocumentSuite, SetDocumentModified) == 14 * sizeof(void*));
static_assert(offsetof(AIDocumentSuite, GetDocument) == 20 * sizeof(void*));
static_assert(offsetof(AIDocumentSuite, DeselectAll) == 37 * sizeof(void*));
static_assert(offsetof(AIDocumentSuite, GetDocumentScale) == 78 * sizeof(void*));

extern AIDocumentSuite* sAIDocument;
