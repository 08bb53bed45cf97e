// "AI String Format Utils Suite" 3: the host's locale, and the host language code of a
// locale text.
#pragma once
#include <sdk/ai_types.h>
#include <sdk/sp_basic.h>

constexpr const char* kAIStringFormatUtilsSuite = "AI String Format Utils Suite";
constexpr std::int32_t kAIStringFormatUtilsSuiteVersion = 3;

// Kind of locale text: the locale of the host's user interface.
constexpr ASInt32 kAIUILocaleKind = 2;

struct AIStringFormatUtilsSuite {
    // 1st: the locale text of a kind, NUL-terminated, as bytes. With a null buffer only
    // *size is set; otherwise up to capacity bytes are written. *size is the whole text's
    // size in bytes with its NUL.
    AIErr (*GetLocaleInfo)(ASInt32 kind, char* buffer, ASInt32 capacity, ASInt32* size);
    // 2nd: the host language code of a locale text (NUL-terminated).
    AIErr (*GetLanguageCode)(const char* locale, ASInt32* language);
};
static_assert(offsetof(AIStringFormatUtilsSuite, GetLanguageCode) == 1 * sizeof(void*));

extern AIStringFormatUtilsSuite* sAIStringFormatUtils;
