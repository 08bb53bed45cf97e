// What a floating dialog shows on screen, against golden pictures in the dark and light
// themes at UI scales 1 and 2: frame, caption with its title and close box, and the content
// in the dialog theme colour (golden_pixels.h says how they are compared and renewed).
#include <gtest/gtest.h>

#include "core/ui/FloatingDialog.h"
#include "golden_pixels.h"
#include "pui/ui/handle_fixture.h"

namespace {

using FloatingDialogGoldens = widgettest::AtUiScale<widgettest::Widgets>;

TEST_P(FloatingDialogGoldens, MatchesTheGoldenPicture) {
    if (!widgettest::controlFontIsDejaVuSans()) GTEST_SKIP() << "the control font does not resolve to DejaVu Sans";
    for (const auto& [brightness, theme] : widgettest::kGoldenThemes) {
        host.settings().brightness = brightness;
        zel::core::FloatingDialog dialog("Document tags", zel::core::Size(220, 90));
        widgettest::ProbeHandle widget(zel::core::Rect(10, 10, 80, 22));
        dialog.addWidget(widget);
        dialog.show();
        const HWND hwnd = GetParent(dialog.contentWindow()->platformWindow()->GetSafeHwnd());
        widgettest::expectLooksLikeGolden(widgettest::goldenFile("floating-dialog", theme, GetParam()),
                                          win32::testing::snapshotPixels(hwnd));
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, FloatingDialogGoldens, ::testing::ValuesIn(widgettest::kGoldenScales),
                         widgettest::scaleName);

}  // namespace
