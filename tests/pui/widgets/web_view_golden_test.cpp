// What a panel with a web view shows: the page box with its address bar and the title of
// the help page it loaded from drive C:, beside a titled box, against a golden picture
// (golden_pixels.h says how they are compared and renewed).
#include <fstream>

#include "golden_pixels.h"
#include "web_view_fixture.h"
#include "zel_pui/Sources/widgets/Box.h"

namespace {

class WebViewGolden : public widgettest::WebViews {};

TEST_F(WebViewGolden, APanelShowsThePageBoxWithItsAddressAndTitle) {
    if (!widgettest::controlFontIsDejaVuSans()) GTEST_SKIP() << "the control font does not resolve to DejaVu Sans";
    host.settings().brightness = aihost::UIBrightness::Light;
    std::filesystem::create_directories(root_ / "c/Pages");
    std::ofstream(root_ / "c/Pages/help.html") << "<html><head><title>Plaqet Help</title></head><body></body></html>";
    zel::pui::Box box(zel::aip::Rect(10, 10, 360, 250), "Help");
    window->addWidget(&box);
    zel::pui::WebView* view = live(zel::aip::Rect(20, 30, 340, 220));
    view->navigate("C:\\Pages\\help.html");
    host.pumpMessages();
    ASSERT_EQ(view->url(), "file://C:\\Pages\\help.html");
    widgettest::expectLooksLikeGolden(widgettest::goldenFile("web-view", "light", 1.0),
                                      win32::testing::snapshotPixels(GetParent(this->view())));
    window->removeWidget(&box);
}

}  // namespace
