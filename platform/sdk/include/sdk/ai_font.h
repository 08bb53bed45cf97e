// "AI Font Suite" 6: the host's fonts, each named by a font key (AIFontKey, a host
// handle that stays the same for a font while the host runs), and the text engine's
// reference of a font. Only the entries the system calls are named; the rest are
// placeholders that keep the host's positions.
#pragma once
#include <sdk/ai_handles.h>
#include <sdk/ai_types.h>
#include <sdk/ai_unicode_string.h>
#include <sdk/sp_basic.h>

namespace ATE {
typedef struct _Font* FontRef;
}

// What the host tells of a font besides its name. Values are the host's own codes.
struct AIFontInfo {
    ASInt32 technology;
    ASInt32 script;
};

// Script value of the 18th entry: the default of the user interface.
constexpr ASInt32 kAIUIDefaultScript = -2;

constexpr const char* kAIFontSuite = "AI Font Suite";
constexpr std::int32_t kAIFontSuiteVersion = 6;

struct AIFontSuite {
    // 1st: the number of fonts. 2nd: the key of the font at an index from 0.
    AIErr (*CountFonts)(ASInt32* count);
    AIErr (*IndexFontList)(ASInt32 index, AIFontKey* font);
    void* reserved2[11];
    // 14th: fills the caller's record.
    AIErr (*GetFontInfo)(AIFontKey font, AIFontInfo* info);
    void* reserved14[3];
    // 18th: the font the host uses by default for a script.
    AIErr (*GetDefaultFont)(ASInt32 script, AIFontKey* font);
    void* reserved18[8];
    // 27th: the text engine's reference of a font. 28th: the font of a text engine reference.
    AIErr (*FontFromFontKey)(AIFontKey font, ATE::FontRef* textFont);
    AIErr (*FontKeyFromFont)(ATE::FontRef textFont, AIFontKey* font);
    void* reserved28[20];
    // 49th: the font's full name as UTF-16, at most maxLength units followed by a zero
    // unit; the buffer holds maxLength + 1 units.
    AIErr (*GetFullFontNameUnicode)(AIFontKey font, ASUnicode* buffer, ASInt32 maxLength);
};
static_assert(offsetof(AIFontSuite, IndexFontList) == 1 * sizeof(void*));
static_assert(offsetof(AIFontSuite, GetFontInfo) == 13 * sizeof(void*));
static_assert(offsetof(AIFontSuite, GetDefaultFont) == 17 * sizeof(void*));
static_assert(offsetof(AIFontSuite, FontFromFontKey) == 26 * sizeof(void*));
static_assert(offsetof(AIFontSuite, FontKeyFromFont) == 27 * sizeof(void*));
static_assert(offsetof(AIFontSuite, GetFullFontNameUnicode) == 48 * sizeof(void*));

extern AIFontSuite* sAIFont;
