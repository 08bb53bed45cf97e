// "AI User Interface Theme Suite" 2: the colours of the host's user interface. Colour
// kinds are the host's own enumeration; the system passes them on unchanged.
#pragma once
#include <sdk/ai_colors.h>
#include <sdk/ai_types.h>
#include <sdk/sp_basic.h>

constexpr const char* kAIUIThemeSuite = "AI User Interface Theme Suite";
constexpr std::int32_t kAIUIThemeSuiteVersion = 2;

struct AIUIThemeSuite {
    // 1st: the colour of a kind (-1/0 background, 1 text, 2 accent, 3 field inside, 4
    // borders) for a panel (non-zero) or a dialog.
    AIErr (*GetUIComponentColor)(AIBoolean panel, ASInt32 kind, AIAlphaFirstColor* color);
    // 2nd: non-zero when the host shows its dark theme.
    AIBoolean (*IsDarkTheme)();
};
static_assert(offsetof(AIUIThemeSuite, IsDarkTheme) == 1 * sizeof(void*));

extern AIUIThemeSuite* sAIUITheme;
