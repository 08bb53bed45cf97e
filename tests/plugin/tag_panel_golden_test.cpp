// Golden pictures of the tag panel in its two sizes, dark and light, at UI scales 1 and 2:
// PNG files under tests/plugin/golden, made and compared as support/golden_pixels.h says. To
// write them anew:
//     ZEL_UPDATE_GOLDEN=1 build/asan/tests/test_plugin --gtest_filter='*Golden*'
// then look at them before committing them.
#include <win32/testing_paint.h>

#include "support/golden_pixels.h"
#include "tag_panel_fixture.h"

namespace {

// The host's UI scale is the test's parameter.
class TagPanelGolden : public tagtest::TagPanelTest, public ::testing::WithParamInterface<double> {
protected:
    void beforeStart() override { host.settings().uiScale = GetParam(); }
};

TEST_P(TagPanelGolden, BothSizesInBothThemesLookAsTheGoldenPicturesShow) {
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
                widgettest::goldenFileIn("tests/plugin/golden", std::string("tag-panel-") + s.size, theme, GetParam()),
                win32::testing::snapshotPixels(frame));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, TagPanelGolden, ::testing::Values(1.0, 2.0), [](const auto& info) {
    return info.param == 1.0 ? std::string("Scale1") : std::string("Scale2");
});

}  // namespace
