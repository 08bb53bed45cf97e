// Golden pictures of a tree view with text and picture rows, one of them selected, in the
// dark and light themes at UI scales 1 and 2 (golden_pixels.h says how they are compared
// and renewed).
#include "golden_pixels.h"
#include "pui/picture_resources.h"
#include "tree_view_fixture.h"

namespace {

using widgettest::controlFontIsDejaVuSans;
using widgettest::expandedNode;
using widgettest::expectLooksLikeGolden;
using widgettest::goldenFile;
using widgettest::node;
using widgettest::pictureNode;

using TreeGoldens = widgettest::AtUiScale<widgettest::TreeViews>;

TEST_P(TreeGoldens, ATreeWithPicturesLooksAsTheGoldenPicturesShow) {
    if (!controlFontIsDejaVuSans()) GTEST_SKIP() << "the control font does not resolve to DejaVu Sans";
    zel_test::PictureResources resources;
    resources.add(101, 10);  // light
    resources.add(201, 10);  // dark
    resources.install();
    for (const auto& [brightness, theme] : widgettest::kGoldenThemes) {
        host.settings().brightness = brightness;
        place({expandedNode("A", {pictureNode("A1", 101, 0, 201), node("A2")}), pictureNode("B", 101, 0, 201),
               node("C")},
              zel::aip::Rect(10, 10, 160, 90));
        ASSERT_TRUE(treeView->setSelectedIDPath({"A", "A2"}));
        win32::testing::repaint(tree());
        expectLooksLikeGolden(goldenFile("tree", theme, GetParam()), win32::testing::snapshotPixels(tree()));
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, TreeGoldens, ::testing::ValuesIn(widgettest::kGoldenScales), widgettest::scaleName);

}  // namespace
