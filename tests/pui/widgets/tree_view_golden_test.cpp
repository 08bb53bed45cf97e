// Golden pictures of a tree view with text and picture rows, one of them selected, in the
// dark and light themes (golden_pixels.h says how they are compared and renewed).
#include "golden_pixels.h"
#include "pui/picture_resources.h"
#include "support/source_tree.h"
#include "tree_view_fixture.h"

namespace {

using widgettest::controlFontIsDejaVuSans;
using widgettest::expandedNode;
using widgettest::expectLooksLikeGolden;
using widgettest::node;
using widgettest::pictureNode;
using widgettest::TreeViews;

TEST_F(TreeViews, ATreeWithPicturesLooksAsTheGoldenPicturesShow) {
    if (!controlFontIsDejaVuSans()) GTEST_SKIP() << "the control font does not resolve to DejaVu Sans";
    zel_test::PictureResources resources;
    resources.add(101, 10);  // light
    resources.add(201, 10);  // dark
    resources.install();
    const std::filesystem::path folder = testsupport::sourceTree() / "tests/pui/widgets/golden";
    const std::pair<aihost::UIBrightness, const char*> themes[] = {{aihost::UIBrightness::Dark, "dark"},
                                                                  {aihost::UIBrightness::Light, "light"}};
    for (const auto& [brightness, theme] : themes) {
        host.settings().brightness = brightness;
        place({expandedNode("A", {pictureNode("A1", 101, 0, 201), node("A2")}), pictureNode("B", 101, 0, 201),
               node("C")},
              zel::aip::Rect(10, 10, 160, 90));
        ASSERT_TRUE(treeView->setSelectedIDPath({"A", "A2"}));
        win32::testing::repaint(tree());
        expectLooksLikeGolden(folder / (std::string("tree-") + theme + ".argb"), win32::testing::snapshotPixels(tree()));
    }
}

}  // namespace
