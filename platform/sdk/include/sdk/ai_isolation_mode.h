// "AI Isolation Mode" 6: editing a group in isolation (the host's name of this suite has
// no " Suite").
#pragma once
#include <sdk/ai_handles.h>
#include <sdk/ai_types.h>
#include <sdk/sp_basic.h>

constexpr const char* kAIIsolationModeSuite = "AI Isolation Mode";
constexpr std::int32_t kAIIsolationModeSuiteVersion = 6;

// Function table of "AI Isolation Mode" 6. Only the entries the system calls are named;
// the rest are placeholders that keep the host's positions.
struct AIIsolationModeSuite {
    // 1st: isolate non-zero puts the art in isolation; zero ends its isolation.
    AIErr (*EnterIsolationMode)(AIArtHandle art, AIBoolean isolate);
    void* reserved1[1];
    // 3rd: the isolated art, null when none; parent (may be null) its parent.
    AIErr (*GetIsolatedArtAndParents)(AIArtHandle* isolated, AIArtHandle* parent);
    // 4th: non-zero while the current document has isolated art.
    AIBoolean (*IsInIsolationMode)();
    // 5th: non-zero when the art is the isolated art.
    AIBoolean (*IsIsolatedArt)(AIArtHandle art);
    void* reserved5[1];
    // 7th: non-zero when the art can be isolated.
    AIBoolean (*CanIsolateArt)(AIArtHandle art);
};
static_assert(offsetof(AIIsolationModeSuite, EnterIsolationMode) == 0);
static_assert(offsetof(AIIsolationModeSuite, GetIsolatedArtAndParents) == 2 * sizeof(void*));
static_assert(offsetof(AIIsolationModeSuite, IsInIsolationMode) == 3 * sizeof(void*));
static_assert(offsetof(AIIsolationModeSuite, IsIsolatedArt) == 4 * sizeof(void*));
static_assert(offsetof(AIIsolationModeSuite, CanIsolateArt) == 6 * sizeof(void*));

extern AIIsolationModeSuite* sAIIsolationMode;
