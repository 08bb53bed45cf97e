// "AI Paint Style Suite" 10: the paint of selected art, and the host's colour picker.
#pragma once
#include <sdk/ai_colors.h>
#include <sdk/ai_types.h>
#include <sdk/sp_basic.h>

constexpr const char* kAIPaintStyleSuite = "AI Paint Style Suite";
constexpr std::int32_t kAIPaintStyleSuiteVersion = 10;

// Function table of "AI Paint Style Suite" 10. Only the entry the system calls is named;
// the rest are placeholders that keep the positions.
struct AIPaintStyleSuite {
    // 1st entry (position ours): runs the host's colour picker on the colour, modally.
    // Non-zero when the user chose OK: the record then holds the choice; 0 when the user
    // cancelled (the record as it was) or the record is null.
    AIBoolean (*ColorPicker)(AIColor* color);
    void* reserved2[7];
};
static_assert(offsetof(AIPaintStyleSuite, ColorPicker) == 0);
static_assert(sizeof(AIPaintStyleSuite) == 8 * sizeof(void*));

extern AIPaintStyleSuite* sAIPaintStyle;
