// "AI UIDREF Suite" 8: counted references that point at a UID.
#pragma once
#include <sdk/ai_uid.h>

constexpr const char* kAIUIDREFSuite = "AI UIDREF Suite";
constexpr std::int32_t kAIUIDREFSuiteVersion = 8;

// Function table of "AI UIDREF Suite" 8 in the host's order; unnamed entries are placeholders.
struct AIUIDREFSuite {
    void* reserved0;
    // 2nd: gives the UIDREF back.
    AIErr (*Release)(AIUIDREFRef ref);
    void* reserved2[4];
    // 7th: a new counted reference of the UID the UIDREF points at.
    AIErr (*GetUID)(AIUIDREFRef ref, AIUIDRef* uid);
};
static_assert(offsetof(AIUIDREFSuite, Release) == 1 * sizeof(void*));
static_assert(offsetof(AIUIDREFSuite, GetUID) == 6 * sizeof(void*));

extern AIUIDREFSuite* sAIUIDREF;
