// "AI Custom Color Suite" 8: the named (spot) colours of the current document. A custom
// colour is defined in one of three models and carries a flag word the host passes on.
#pragma once
#include <sdk/ai_colors.h>
#include <sdk/ai_unicode_string.h>
#include <sdk/sp_basic.h>

// The model a custom colour is defined in.
enum AICustomColorTag : std::int32_t {
    kCustomFourColor = 0,   // cyan, magenta, yellow, black, each 0 to 1
    kCustomThreeColor = 1,  // red, green, blue, each 0 to 1
    kCustomLabColor = 2,    // L 0 to 100, a and b about -128 to 127
};

struct AILabColorStyle {
    AIReal l, a, b;
};

// A custom colour's definition.
// Bits of the flag word: a spot colour (separated on its own plate) and the registration
// colour (printed on every plate).
enum AICustomColorFlags : ASInt16 {
    kCustomSpotColor = 0x1,
    kCustomRegistrationColor = 0x2,
};

struct AICustomColor {
    std::int32_t kind;  // an AICustomColorTag
    union {
        AIFourColorStyle f;
        AIThreeColorStyle rgb;
        AILabColorStyle lab;
    } c;
    ASInt16 flag;  // passed through by the host
};

// No custom colour of the name asked for (our code).
constexpr SPErr kNotFoundErr = spErrCode('N', 't', 'F', 'd');

constexpr const char* kAICustomColorSuite = "AI Custom Color Suite";
constexpr std::int32_t kAICustomColorSuiteVersion = 8;

// Function table of "AI Custom Color Suite" 8 in the host's order; unnamed entries are
// placeholders. Names travel as the caller's host strings.
struct AICustomColorSuite {
    // 1st: a custom colour of the current document with that definition and name.
    AIErr (*NewCustomColor)(const AICustomColor* color, AIUnicodeStringRef name, AICustomColorHandle* customColor);
    void* reserved1;
    // 3rd: the colour's definition.
    AIErr (*GetCustomColor)(AICustomColorHandle customColor, AICustomColor* color);
    void* reserved3;
    // 5th: replaces the text of the caller's string `name` with the colour's name.
    AIErr (*GetCustomColorName)(AICustomColorHandle customColor, AIUnicodeStringRef name);
    void* reserved5[3];
    // 9th: the current document's colour of exactly that name.
    AIErr (*FindCustomColor)(AIUnicodeStringRef name, AICustomColorHandle* customColor);
    // 10th: the current document's registration colour.
    AIErr (*GetCurrentRegistrationColor)(AICustomColorHandle* customColor);
};
static_assert(offsetof(AICustomColorSuite, NewCustomColor) == 0);
static_assert(offsetof(AICustomColorSuite, GetCustomColor) == 2 * sizeof(void*));
static_assert(offsetof(AICustomColorSuite, GetCustomColorName) == 4 * sizeof(void*));
static_assert(offsetof(AICustomColorSuite, FindCustomColor) == 8 * sizeof(void*));
static_assert(offsetof(AICustomColorSuite, GetCurrentRegistrationColor) == 9 * sizeof(void*));

extern AICustomColorSuite* sAICustomColor;
