// "AI Art Style Suite" 8: the styles of art. Every art has a style: an anonymous one of its
// own unless a named style of its document is applied to it.
#pragma once
#include <sdk/ai_handles.h>
#include <sdk/ai_unicode_string.h>
#include <sdk/sp_basic.h>

constexpr const char* kAIArtStyleSuite = "AI Art Style Suite";
constexpr std::int32_t kAIArtStyleSuiteVersion = 8;

// The kinds GetArtStyleKind answers.
enum AIArtStyleKind : std::int16_t { kAINamedArtStyle = 1, kAIAnonymousArtStyle = 2 };

// Function table of "AI Art Style Suite" 8 in the host's order; unnamed entries are
// placeholders that keep the host's positions.
struct AIArtStyleSuite {
    // 1st: the art the art's style was applied to (a plug-in group for the art it holds; the
    // art itself otherwise).
    AIErr (*GetArtStyleSourceArt)(AIArtHandle art, AIArtHandle* sourceArt);
    // 2nd: the art's style.
    AIErr (*GetArtStyle)(AIArtHandle art, AIArtStyleHandle* style);
    void* reserved2[4];
    // 7th: applies the style to the art.
    AIErr (*SetArtStyle)(AIArtHandle art, AIArtStyleHandle style);
    void* reserved7;
    // 9th: non-zero when the style paints without live effects.
    AIBoolean (*IsArtStyleSimple)(AIArtStyleHandle style);
    // 10th: the style's name into the caller's string; clears *isDefaultName only for a
    // named style.
    AIErr (*GetArtStyleName)(AIArtStyleHandle style, AIUnicodeStringRef name, AIBoolean* isDefaultName);
    // 11th: renames a named style.
    AIErr (*SetArtStyleName)(AIArtStyleHandle style, AIUnicodeStringRef name);
    void* reserved11[14];
    // 26th: non-zero while the style lives.
    AIBoolean (*ValidateArtStyle)(AIArtStyleHandle style);
    void* reserved26;
    // 28th: an AIArtStyleKind.
    AIErr (*GetArtStyleKind)(AIArtStyleHandle style, ASInt16* kind);
    void* reserved28[5];
    // 34th: the style's flag word masked with `mask`.
    ASUInt32 (*GetArtStyleFlags)(AIArtStyleHandle style, ASUInt32 mask);
    void* reserved34;
    // 36th: the art the art's style makes (a plug-in group's first held art; the art itself
    // otherwise, null for a plug-in group that holds none).
    AIErr (*GetArtStyleResultArt)(AIArtHandle art, AIArtHandle* resultArt);
};
static_assert(offsetof(AIArtStyleSuite, GetArtStyleSourceArt) == 0);
static_assert(offsetof(AIArtStyleSuite, GetArtStyle) == 1 * sizeof(void*));
static_assert(offsetof(AIArtStyleSuite, SetArtStyle) == 6 * sizeof(void*));
static_assert(offsetof(AIArtStyleSuite, IsArtStyleSimple) == 8 * sizeof(void*));
static_assert(offsetof(AIArtStyleSuite, GetArtStyleName) == 9 * sizeof(void*));
static_assert(offsetof(AIArtStyleSuite, SetArtStyleName) == 10 * sizeof(void*));
static_assert(offsetof(AIArtStyleSuite, ValidateArtStyle) == 25 * sizeof(void*));
static_assert(offsetof(AIArtStyleSuite, GetArtStyleKind) == 27 * sizeof(void*));
static_assert(offsetof(AIArtStyleSuite, GetArtStyleFlags) == 33 * sizeof(void*));
static_assert(offsetof(AIArtStyleSuite, GetArtStyleResultArt) == 35 * sizeof(void*));

extern AIArtStyleSuite* sAIArtStyle;
