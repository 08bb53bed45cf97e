// Picture rows of the tree view: which step of the picture a row shows for the UI scale
// and theme, where it is drawn, that its text never is, and how the selection names it.
#include <array>
#include <cmath>

#include "pui/picture_resources.h"
#include "tree_view_fixture.h"
#include "zel_pui/Sources/widgets/TreeRowPictures.h"

namespace {

using widgettest::node;
using widgettest::pictureNode;
using widgettest::TreeViews;
using zel::pui::TreeIDPath;

// Each case gives the light ids of five steps; the dark ids sit five slots later as light plus 10.
// The table shows the outcome: scale 1.01 still shows step one, 1.5 shows step two and 2.51 shows
// step three. A zero id is skipped for a lower step, so at 3.0 with only ids 1 and 2 set, step two
// is shown, and with every id zero the result is 0.
TEST(TreeRowPictures, TheLargestStepTheScaleReachesThatHasAnId) {
    struct Case {
        std::array<std::uint16_t, 5> light;
        double scale;
        std::uint16_t shown;
    } cases[] = {
        {{1, 2, 3, 4, 5}, 1.0, 1},   {{1, 2, 3, 4, 5}, 1.01, 1}, {{1, 2, 3, 4, 5}, 1.5, 2},
        {{1, 2, 3, 4, 5}, 2.0, 3},   {{1, 2, 3, 4, 5}, 2.51, 3}, {{1, 2, 3, 4, 5}, 3.0, 4},
        {{1, 2, 3, 4, 5}, 3.52, 5},  {{1, 2, 0, 0, 0}, 3.0, 2},  {{1, 0, 0, 0, 0}, 4.0, 1},
        {{0, 0, 0, 0, 0}, 2.0, 0},
    };
    for (const Case& c : cases) {
        zel::pui::EntryImageIDs ids{};
        std::copy(c.light.begin(), c.light.end(), ids.begin());
        // A missing light step stays 0 in the dark slots too, so both themes skip the same steps.
        for (std::size_t i = 0; i < 5; ++i) ids[5 + i] = c.light[i] == 0 ? 0 : std::uint16_t(c.light[i] + 10);
        widgettest::TreeRecord record("P", ids, true, false);
        EXPECT_EQ(zel::pui::rowPictureId(record, false, c.scale), c.shown) << c.scale;
        // Passing true reads the dark slots, so every expected id moves up by 10, except 0, which
        // stays 0.
        EXPECT_EQ(zel::pui::rowPictureId(record, true, c.scale), c.shown == 0 ? 0 : c.shown + 10) << c.scale;
    }
}

// The parameter is the dpi. Resource 101 is 10 pixels square and 102 is 15, matching P's 1x and
// 1.5x ids.
class TreePictures : public TreeViews, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        TreeViews::SetUp();
        resources.add(101, 10);
        resources.add(102, 15);
        resources.install();
        host.settings().brightness = aihost::UIBrightness::Light;
    }
    // 96 gives scale 1.0 and 144 gives scale 1.5.
    int dpi() const override { return GetParam(); }

    zel_test::PictureResources resources;
};

TEST_P(TreePictures, APictureRowDrawsItsStepAtItsOwnSizeAndNeverItsText) {
    const double scale = GetParam() / 96.0;
    // Q's picture resource does not exist.
    place({node("A"), pictureNode("P", 101, 102), pictureNode("Q", 103)});
    const auto log = repaintTree();
    const RECT label = labelOf({"P"});
    // At 1.5, above the 1.01 edge seen in the table, the 1.5x id 102 is drawn at its own 15
    // pixels; at 1.0 the 1x id 101 is drawn at 10.
    const int size = scale > 1.01 ? 15 : 10;
    // The picture sits 2 scaled pixels right and 1 down from the label: at 1.5 that is lround(3.0)
    // = 3 and lround(1.5) = 2.
    const int left = label.left + int(std::lround(2 * scale));
    const int top = label.top + int(std::lround(scale));
    // The draw record prints the image size, then the target rectangle as left, top, width,
    // height.
    const std::string drawn = std::to_string(size) + "x" + std::to_string(size) + " (" + std::to_string(left) + "," +
                              std::to_string(top) + "," + std::to_string(size) + "," + std::to_string(size) + ")";
    EXPECT_TRUE(logHas(log, "gdip.DrawImage")) << ::testing::PrintToString(log);
    EXPECT_TRUE(logHas(log, drawn)) << drawn << ::testing::PrintToString(log);
    // The only text painted over the rows is A's.
    std::vector<std::string> texts;
    // Text draws are the log lines that mention "ellipsis". Neither P nor Q, whose picture is
    // missing, may draw its text.
    for (const std::string& line : log) {
        if (line.find("ellipsis") != std::string::npos) texts.push_back(line);
    }
    ASSERT_EQ(texts.size(), 1u) << ::testing::PrintToString(texts);
    EXPECT_NE(texts[0].find("\"A text\""), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Scales, TreePictures, ::testing::Values(96, 144));

// A picture row's value is its picture id as text, chosen by the theme when read, so switching to
// dark changes text() with no new selection.
TEST_F(TreeViews, ASelectedPictureRowIsNamedByItsPictureIdForTheTheme) {
    host.settings().brightness = aihost::UIBrightness::Light;
    place({pictureNode("P", 101, 0, 201), node("B")});
    ASSERT_TRUE(treeView->setSelectedIDPath({"P"}));
    EXPECT_EQ(treeView->selectedValuePath(), (TreeIDPath{"101"}));
    EXPECT_EQ(treeView->text(), "101");
    host.settings().brightness = aihost::UIBrightness::Dark;
    EXPECT_EQ(treeView->text(), "201");
    // Values are matched against texts only.
    EXPECT_FALSE(treeView->setSelectedValuePath({"101"}));
}

}  // namespace
