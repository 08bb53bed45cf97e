// Golden pictures of the tag panel in its two sizes, dark and light: PNG files under
// tests/plugin/golden, made and compared as support/golden_pixels.h says. To write them anew:
//     ZEL_UPDATE_GOLDEN=1 build/asan/tests/test_plugin --gtest_filter='*Golden*'
// then look at them before committing them.
#include <win32/testing_paint.h>

#include "support/golden_pixels.h"
#include "tag_panel_fixture.h"

namespace {

using TagPanelGolden = tagtest::TagPanelTest;

TEST_F(TagPanelGolden, BothSizesInBothThemesLookAsTheGoldenPicturesShow) {
    if (!widgettest::controlFontIsDejaVuSans()) GTEST_SKIP() << "the control font does not resolve to DejaVu Sans";
    const struct {
        const char* size;
        const char* expandCaption;  // the button that reaches that size
    } sizes[] = {{"expanded", nullptr}, {"compact", "Compact"}};
    for (const auto& s : sizes) {
        if (s.expandCaption != nullptr) click(s.expandCaption);
        for (const auto& [brightness, theme] : widgettest::kGoldenThemes) {
            ASSERT_EQ(host.setBrightness(brightness), kNoErr);
            host.pumpMessages();
            const HWND frame = static_cast<HWND>(panelView().frame);
            win32::testing::repaint(frame);
            widgettest::expectLooksLikeGolden(
                widgettest::goldenFileIn("tests/plugin/golden", std::string("tag-panel-") + s.size, theme, 1.0),
                win32::testing::snapshotPixels(frame));
        }
    }
}

}  // namespace
