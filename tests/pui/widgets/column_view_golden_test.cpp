// Golden pictures of a column view with its header, five rows (one selected) and a picture
// in a cell, in the dark and light themes at UI scales 1 and 2 (golden_pixels.h says how
// they are compared and renewed).
#include "column_view_fixture.h"
#include "golden_pixels.h"
#include "pui/picture_resources.h"

namespace {

using widgettest::controlFontIsDejaVuSans;
using widgettest::expectLooksLikeGolden;
using widgettest::goldenFile;
using widgettest::numberedRows;

using ColumnGoldens = widgettest::AtUiScale<widgettest::ColumnViews>;

TEST_P(ColumnGoldens, AColumnViewLooksAsTheGoldenPicturesShow) {
    if (!controlFontIsDejaVuSans()) GTEST_SKIP() << "the control font does not resolve to DejaVu Sans";
    zel_test::PictureResources resources;
    resources.add(101, 10);  // light 1x
    resources.add(102, 20);  // light 2x
    resources.add(201, 10);  // dark 1x
    resources.add(202, 20);  // dark 2x
    resources.install();
    for (const auto& [brightness, theme] : widgettest::kGoldenThemes) {
        host.settings().brightness = brightness;
        zel::pui::ColumnRows rows = numberedRows(5);
        zel::pui::ColumnImageIDs pictures(3);
        pictures[2] = {101, 0, 102, 0, 0, 201, 0, 202, 0, 0};
        rows[2]->setImageIDs(pictures);
        place(rows, {70, 50, 60}, true, zel::aip::Rect(10, 10, 190, 100));
        ASSERT_TRUE(columnView->setSelectedIndex(1));
        win32::testing::repaint(list());
        win32::testing::repaint(header());
        expectLooksLikeGolden(goldenFile("column-view", theme, GetParam()), win32::testing::snapshotPixels(list()));
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, ColumnGoldens, ::testing::ValuesIn(widgettest::kGoldenScales), widgettest::scaleName);

}  // namespace
