// "AI Font Suite" 6: the host's fonts, each named by a font key (AIFontKey, a host
// handle that stays the same for a font while the host runs), the typefaces (families)
// that group a family's styles, each named by a typeface key, and the text engine's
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

// A font family of the host, the same for the family while the host runs.
typedef struct __AITypefaceKey* AITypefaceKey;

// What the host tells of a font besides its names: sixteen 32-bit fields. Values are the
// host's own codes; fields the host does not name are written as 0.
struct AIFontInfo {
    ASInt32 reserved1[2];
    ASInt32 format;      // 3rd
    ASInt32 technology;  // 4th
    ASInt32 script;      // 5th
    ASInt32 attributes6[2];
    ASInt32 reserved8;
    ASInt32 attributes9[2];
    ASInt32 variant;  // 11th
    ASInt32 attributes12[5];
};
static_assert(sizeof(AIFontInfo) == 16 * sizeof(ASInt32));
static_assert(offsetof(AIFontInfo, format) == 2 * sizeof(ASInt32));
static_assert(offsetof(AIFontInfo, technology) == 3 * sizeof(ASInt32));
static_assert(offsetof(AIFontInfo, script) == 4 * sizeof(ASInt32));
static_assert(offsetof(AIFontInfo, variant) == 10 * sizeof(ASInt32));

// Script value of the 18th entry: the default of the user interface.
constexpr ASInt32 kAIUIDefaultScript = -2;

constexpr const char* kAIFontSuite = "AI Font Suite";
constexpr std::int32_t kAIFontSuiteVersion = 6;

struct AIFontSuite {
    // 1st: the number of fonts. 2nd: the key of the font at an index from 0.
    AIErr (*CountFonts)(ASInt32* count);
    AIErr (*IndexFontList)(ASInt32 index, AIFontKey* font);
    void* reserved2[2];
    // 5th: the number of styles of a typeface. 6th: the font of a style, counted from 0.
    AIErr (*CountTypefaceStyles)(AITypefaceKey typeface, ASInt32* count);
    AIErr (*IndexTypefaceStyleList)(AITypefaceKey typeface, ASInt32 style, AIFontKey* font);
    // 7th: the typeface of a font and the font's style index in it.
    AIErr (*TypefaceAndStyleFromFontKey)(AIFontKey font, AITypefaceKey* typeface, ASInt32* style);
    void* reserved7[4];
    // 12th: the name the operating system knows the font's face by, in its bytes, at most
    // size - 1 bytes followed by a zero byte.
    AIErr (*GetSystemFaceName)(AIFontKey font, char* buffer, ASInt32 size);
    void* reserved12;
    // 14th: fills the caller's record.
    AIErr (*GetFontInfo)(AIFontKey font, AIFontInfo* info);
    void* reserved14[3];
    // 18th: the font the host uses by default for a script.
    AIErr (*GetDefaultFont)(ASInt32 script, AIFontKey* font);
    void* reserved18;
    // 20th: the font's PostScript name in bytes, at most maxLength bytes followed by a zero byte.
    AIErr (*GetPostScriptFontName)(AIFontKey font, char* buffer, ASInt32 maxLength);
    void* reserved20[6];
    // 27th: the text engine's reference of a font. 28th: the font of a text engine reference.
    AIErr (*FontFromFontKey)(AIFontKey font, ATE::FontRef* textFont);
    AIErr (*FontKeyFromFont)(ATE::FontRef textFont, AIFontKey* font);
    // 29th: non-zero when the operating system has the font installed (not only the host).
    AIErr (*IsSystemFont)(AIFontKey font, ASBoolean* installed);
    void* reserved29[19];
    // 49th, 50th, 51st: the font's full, family and style names as UTF-16, at most
    // maxLength units followed by a zero unit; the buffer holds maxLength + 1 units.
    AIErr (*GetFullFontNameUnicode)(AIFontKey font, ASUnicode* buffer, ASInt32 maxLength);
    AIErr (*GetFamilyNameUnicode)(AIFontKey font, ASUnicode* buffer, ASInt32 maxLength);
    AIErr (*GetStyleNameUnicode)(AIFontKey font, ASUnicode* buffer, ASInt32 maxLength);
    void* reserved51[12];
    // 64th: replaces the text of the caller's string with the typeface's name.
    AIErr (*GetTypefaceUnicodeName)(AITypefaceKey typeface, AIUnicodeStringRef name);
};
static_assert(offsetof(AIFontSuite, IndexFontList) == 1 * sizeof(void*));
static_assert(offsetof(AIFontSuite, CountTypefaceStyles) == 4 * sizeof(void*));
static_assert(offsetof(AIFontSuite, IndexTypefaceStyleList) == 5 * sizeof(void*));
static_assert(offsetof(AIFontSuite, TypefaceAndStyleFromFontKey) == 6 * sizeof(void*));
static_assert(offsetof(AIFontSuite, GetSystemFaceName) == 11 * sizeof(void*));
static_assert(offsetof(AIFontSuite, GetFontInfo) == 13 * sizeof(void*));
static_assert(offsetof(AIFontSuite, GetDefaultFont) == 17 * sizeof(void*));
static_assert(offsetof(AIFontSuite, GetPostScriptFontName) == 19 * sizeof(void*));
static_assert(offsetof(AIFontSuite, FontFromFontKey) == 26 * sizeof(void*));
static_assert(offsetof(AIFontSuite, FontKeyFromFont) == 27 * sizeof(void*));
static_assert(offsetof(AIFontSuite, IsSystemFont) == 28 * sizeof(void*));
static_assert(offsetof(AIFontSuite, GetFullFontNameUnicode) == 48 * sizeof(void*));
static_assert(offsetof(AIFontSuite, GetFamilyNameUnicode) == 49 * sizeof(void*));
static_assert(offsetof(AIFontSuite, GetStyleNameUnicode) == 50 * sizeof(void*));
static_assert(offsetof(AIFontSuite, GetTypefaceUnicodeName) == 63 * sizeof(void*));

extern AIFontSuite* sAIFont;
