// Golden pictures of a hierarchical column view with its header: two roots, the first
// expanded with two children, one child selected, in the dark and light themes at UI
// scales 1 and 2 (golden_pixels.h says how they are compared and renewed).
#include "golden_pixels.h"
#include "pui/widgets/hier_column_fixture.h"

namespace {

using namespace widgettest;

using HierColumnGoldens = AtUiScale<HierColumns>;

// The pixels of the content view inside the rectangle (content view pixels).
win32::testing::Pixels cropped(const win32::testing::Pixels& whole, const RECT& r) {
    win32::testing::Pixels part;
    EXPECT_TRUE(r.right <= whole.width && r.bottom <= whole.height) << "the view lies inside the window";
    part.width = r.right - r.left;
    part.height = r.bottom - r.top;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) part.argb.push_back(whole.at(x, y));
    return part;
}

TEST_P(HierColumnGoldens, AViewWithItsHeaderLooksAsTheGoldenPicturesShow) {
    if (!controlFontIsDejaVuSans()) GTEST_SKIP() << "the control font does not resolve to DejaVu Sans";
    for (const auto& [brightness, theme] : kGoldenThemes) {
        host.settings().brightness = brightness;
        HierColumnView& view = make({open("Fruit", {cells("Apple"), cells("Pear")}), cells("Bread")}, true, true,
                                    zel::aip::Rect(10, 10, 180, 90));
        view.setColumnWidths({80, 45, 45});
        ASSERT_TRUE(view.setSelectedIDPath({"Fruit", "Pear"}));
        win32::testing::repaint(Widgets::view());
        const double s = scale();
        const RECT frame{static_cast<int>(10 * s), static_cast<int>(10 * s), static_cast<int>(190 * s),
                         static_cast<int>(100 * s)};
        expectLooksLikeGolden(goldenFile("hier-column-view", theme, GetParam()),
                              cropped(win32::testing::snapshotPixels(Widgets::view()), frame));
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, HierColumnGoldens, ::testing::ValuesIn(kGoldenScales), scaleName);

}  // namespace
