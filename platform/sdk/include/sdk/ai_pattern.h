// "AI Pattern Suite" 10: the document's patterns (tiles and, by the same handle kind,
// symbol and brush definitions), read and edited by handle.
#pragma once
#include <cstddef>

#include <sdk/ai_handles.h>
#include <sdk/ai_types.h>
#include <sdk/ai_unicode_string.h>
#include <sdk/sp_basic.h>

constexpr const char* kAIPatternSuite = "AI Pattern Suite";
constexpr std::int32_t kAIPatternSuiteVersion = 10;

// Function table of "AI Pattern Suite" 10 in the host's order; unnamed entries are placeholders.
struct AIPatternSuite {
    void* reserved0;
    // 2nd: deletes the pattern and its art; its handle dies.
    AIErr (*DeletePattern)(AIPatternHandle pattern);
    void* reserved2[4];
    // 7th and 8th: the art that defines it (kept outside the layers).
    AIErr (*GetPatternArt)(AIPatternHandle pattern, AIArtHandle* art);
    AIErr (*SetPatternArt)(AIPatternHandle pattern, AIArtHandle art);
    // 9th and 10th: the name, into and from the caller's string.
    AIErr (*GetPatternName)(AIPatternHandle pattern, AIUnicodeStringRef name);
    AIErr (*SetPatternName)(AIPatternHandle pattern, AIUnicodeStringRef name);
    void* reserved10[3];
    // 14th: the bounds of its art (left, top, right, bottom; y up).
    AIErr (*GetPatternTileBounds)(AIPatternHandle pattern, AIRealRect* bounds);
    // 15th: whether the handle names a live pattern.
    AIBoolean (*ValidatePattern)(AIPatternHandle pattern);
    // 16th: tells the host the pattern changed; its document becomes modified.
    AIErr (*MarkPatternChanged)(AIPatternHandle pattern);
    void* reserved16;
    // 18th: whether a path of the pattern's document paints with it.
    AIBoolean (*PatternIsUsed)(const AIPatternHandle* pattern, AIBoolean reserved);
};
static_assert(offsetof(AIPatternSuite, DeletePattern) == 1 * sizeof(void*));
static_assert(offsetof(AIPatternSuite, GetPatternArt) == 6 * sizeof(void*));
static_assert(offsetof(AIPatternSuite, SetPatternArt) == 7 * sizeof(void*));
static_assert(offsetof(AIPatternSuite, GetPatternName) == 8 * sizeof(void*));
static_assert(offsetof(AIPatternSuite, SetPatternName) == 9 * sizeof(void*));
static_assert(offsetof(AIPatternSuite, GetPatternTileBounds) == 13 * sizeof(void*));
static_assert(offsetof(AIPatternSuite, ValidatePattern) == 14 * sizeof(void*));
static_assert(offsetof(AIPatternSuite, MarkPatternChanged) == 15 * sizeof(void*));
static_assert(offsetof(AIPatternSuite, PatternIsUsed) == 17 * sizeof(void*));

extern AIPatternSuite* sAIPattern;
