// "AI Document Suite" 21: the current document. Only the entries the system calls are
// named; the rest are placeholders that keep the host's positions.
#pragma once
#include <sdk/ai_file_path.h>
#include <sdk/ai_handles.h>
#include <sdk/sp_basic.h>

constexpr const char* kAIDocumentSuite = "AI Document Suite";
constexpr std::int32_t kAIDocumentSuiteVersion = 21;
// What the document functions answer while no document is open.
constexpr SPErr kNoDocumentErr = spErrCode('N', 'o', 'D', 'c');

struct AIDocumentSuite {
    // 1st entry: sets the caller's path to the current document's file; an unsaved
    // document gives a path of its name alone.
    AIErr (*GetDocumentFileSpec)(AIFilePathRef file);
    void* reserved1[13];
    // 15th entry: sets the current document's modified flag.
    AIErr (*SetDocumentModified)(ASBoolean modified);
    void* reserved15[5];
    // 21st entry: the current document; the host's "no document" error and a null handle when none is open.
    AIErr (*GetDocument)(AIDocumentHandle* document);
    void* reserved21[8];
    // 30th entry: a new reference of the current document's dictionary.
    AIErr (*GetDictionary)(AIDictionaryRef* dictionary);
    void* reserved30[7];
    // 38th entry: deselects all art of the current document.
    AIErr (*DeselectAll)();
    void* reserved38[40];
    // 79th entry: the current document's scale factor (document units per host unit).
    AIErr (*GetDocumentScale)(AIReal* scale);
};
static_assert(offsetof(AIDocumentSuite, GetDocumentFileSpec) == 0);
static_assert(offsetof(AIDocumentSuite, SetDocumentModified) == 14 * sizeof(void*));
static_assert(offsetof(AIDocumentSuite, GetDocument) == 20 * sizeof(void*));
static_assert(offsetof(AIDocumentSuite, GetDictionary) == 29 * sizeof(void*));
static_assert(offsetof(AIDocumentSuite, DeselectAll) == 37 * sizeof(void*));
static_assert(offsetof(AIDocumentSuite, GetDocumentScale) == 78 * sizeof(void*));

extern AIDocumentSuite* sAIDocument;
