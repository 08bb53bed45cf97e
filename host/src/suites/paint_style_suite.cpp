// "AI Paint Style Suite" 10: the host's colour picker (aihost/color_picker.h); the other
// entries are placeholders.
#include <sdk/ai_paint_style.h>

#include <aihost/color_picker.h>
#include <aihost/suite.h>

namespace aihost {
namespace {

// Non-zero when the user chose OK: the record holds the choice. A null record opens no
// picker.
Answer<AIBoolean> ColorPicker(HostCall& call, AIColor* color) {
    if (!color) return {0, kBadParameterErr};
    return runColorPicker(call.app(), *color) ? 1 : 0;
}

}  // namespace

namespace suites {
const SuiteDef& paintStyleSuite() {
    static AIPaintStyleSuite table{};
    static const SuiteDef def = SuiteBuilder(table, kAIPaintStyleSuite, kAIPaintStyleSuiteVersion)
                                    .fn<&AIPaintStyleSuite::ColorPicker, &ColorPicker>("ColorPicker")
                                    .build();
    return def;
}
}  // namespace suites

}  // namespace aihost
