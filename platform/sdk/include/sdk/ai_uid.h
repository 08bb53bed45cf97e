// "AI UID Suite" 8: UIDs, the host's identities of art. A UID reference is counted: every
// reference the host hands out is given back with Release. The name of an art lives on
// its UID, in escaped XML-id form.
#pragma once
#include <sdk/ai_handles.h>
#include <sdk/ai_unicode_string.h>
#include <sdk/sp_basic.h>

// A reference to a UID, itself a counted host object (see "AI UIDREF Suite").
typedef struct _AIUIDREF* AIUIDREFRef;

constexpr const char* kAIUIDSuite = "AI UID Suite";
constexpr std::int32_t kAIUIDSuiteVersion = 8;

// Function table of "AI UID Suite" 8 in the host's order; unnamed entries are placeholders.
struct AIUIDSuite {
    void* reserved0;
    // 2nd: gives one reference of the UID back.
    AIErr (*Release)(AIUIDRef uid);
    void* reserved2[2];
    // 5th: replaces the text of the caller's string `name` with the UID's stored name.
    AIErr (*GetName)(AIUIDRef uid, AIUnicodeStringRef name);
    void* reserved5;
    // 7th: a new counted UIDREF that points at the UID.
    AIErr (*NewUIDREF)(AIUIDRef uid, AIUIDREFRef* ref);
};
static_assert(offsetof(AIUIDSuite, Release) == 1 * sizeof(void*));
static_assert(offsetof(AIUIDSuite, GetName) == 4 * sizeof(void*));
static_assert(offsetof(AIUIDSuite, NewUIDREF) == 6 * sizeof(void*));

extern AIUIDSuite* sAIUID;
