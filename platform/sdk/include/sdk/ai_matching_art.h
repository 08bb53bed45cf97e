// "AI Matching Art Suite" 7: finding art of given types and attributes.
#pragma once
#include <sdk/ai_handles.h>
#include <sdk/ai_types.h>
#include <sdk/sp_basic.h>

constexpr const char* kAIMatchingArtSuite = "AI Matching Art Suite";
constexpr std::int32_t kAIMatchingArtSuiteVersion = 7;

// One search record: art of the type (-1: any art but layer groups) whose user
// attribute bits of whichAttr equal those of attr (whichAttr 0: every such art).
struct AIMatchingArtSpec {
    ASInt16 type;
    ASInt32 whichAttr;
    ASInt32 attr;
};
static_assert(offsetof(AIMatchingArtSpec, whichAttr) == 4);
static_assert(sizeof(AIMatchingArtSpec) == 12);

// Function table of "AI Matching Art Suite" 7. The 1st and 7th positions are this
// system's; the rest are placeholders. The found art comes as a memory handle (a pointer
// to a block of art handles) that the caller gives back with "AI MdMemory Suite"'s
// MdMemoryDisposeHandle, also when nothing was found.
struct AIMatchingArtSuite {
    // 1st: the art of the current document that matches any of the search records.
    AIErr (*GetMatchingArt)(const AIMatchingArtSpec* specs, ASInt16 numSpecs, AIArtHandle*** matches,
                            ASInt32* numMatches);
    void* reserved1[5];
    // 7th: the same inside one art (the art itself included).
    AIErr (*GetMatchingArtFromArt)(AIArtHandle art, const AIMatchingArtSpec* specs, ASInt16 numSpecs,
                                   AIArtHandle*** matches, ASInt32* numMatches);
};
static_assert(offsetof(AIMatchingArtSuite, GetMatchingArtFromArt) == 6 * sizeof(void*));

extern AIMatchingArtSuite* sAIMatchingArt;
