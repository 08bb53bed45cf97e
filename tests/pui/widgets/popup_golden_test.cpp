// Golden pictures of the screen with a panel and the pop-up its label opened over it, dark
// and light, at UI scales 1 and 2: the frameless window, its one-pixel frame and the copies
// of the source panel's widgets (golden_pixels.h says how they are compared and renewed).
#include "golden_pixels.h"
#include "popup_fixture.h"

namespace {

using PopupGoldens = widgettest::AtUiScale<widgettest::Popups>;

TEST_P(PopupGoldens, APanelWithItsOpenPopUpLooksAsTheGoldenPicturesShow) {
    if (!widgettest::controlFontIsDejaVuSans()) GTEST_SKIP() << "the control font does not resolve to DejaVu Sans";
    snap->setState(1);
    for (const auto& [brightness, theme] : widgettest::kGoldenThemes) {
        host.settings().brightness = brightness;
        clickOn(opener);
        zel::pui::BorderlessPanel* popup = opener->livePopup();
        ASSERT_TRUE(popup != nullptr && popup->isVisible());
        RedrawWindow(nullptr, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
        const win32::testing::Pixels shown = win32::testing::snapshotScreenPixels();
        widgettest::expectLooksLikeGolden(widgettest::goldenFile("popup-screen", theme, GetParam()), shown);
        popup->close();
        elapse(300);
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, PopupGoldens, ::testing::ValuesIn(widgettest::kGoldenScales), widgettest::scaleName);

}  // namespace
