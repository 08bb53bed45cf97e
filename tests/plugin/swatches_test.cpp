// The swatch squares of the spot colour list: made in a row, filled with the listed colours,
// found again by their exact names, emptied when their colour goes.
#include <map>

#include "core/art/Art.h"
#include "list_fixture.h"

namespace tagtest {
namespace {

// One swatch as saved: its fill ("" none, else the colour's name and tint), whether it is
// stroked, and its top-left corner in host units (y up).
struct Swatch {
    // Empty when the path has no fill; otherwise the colour's name, a space and the first three
    // characters of std::to_string of the tint, which prints six decimals, so 0.3 gives "0.3" and
    // 0 gives "0.0".
    std::string fill;
    bool stroked = false;
    // left is the smallest h and top the largest v over the anchors, and width spans h only;
    // height is not kept, so two squares compare equal whatever their heights.
    double left = 0, top = 0, width = 0;
    bool operator==(const Swatch&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Swatch& s) {
    return out << "{" << s.fill << (s.stroked ? " stroked" : "") << " at " << s.left << ", " << s.top << " w "
               << s.width << "}";
}

// Reduces a saved path to what the tests compare: fill text, whether a stroke is set, and the
// anchors' bounding corner and width. A path with no anchors keeps the starting extremes, so its
// width comes out as -2e9.
Swatch swatchOf(const aihost::ArtSpec& path) {
    Swatch swatch;
    const auto& style = path.properties.style;
    if (style.fill) swatch.fill = style.fill->resource + " " + std::to_string(style.fill->tint).substr(0, 3);
    swatch.stroked = style.stroke.has_value();
    // Each bound starts at the opposite extreme so that the first anchor replaces it.
    double right = -1e9, bottom = 1e9;
    swatch.left = 1e9;
    swatch.top = -1e9;
    for (const aihost::Anchor& anchor : path.properties.anchors) {
        swatch.left = std::min<double>(swatch.left, anchor.point.h);
        right = std::max<double>(right, anchor.point.h);
        // Host units have y up, so the top edge is the largest v and the bottom the smallest.
        swatch.top = std::max<double>(swatch.top, anchor.point.v);
        bottom = std::min<double>(bottom, anchor.point.v);
    }
    swatch.width = right - swatch.left;
    return swatch;
}

// Builds an expected square with the same tint formatting as swatchOf, unstroked and 18 wide, so
// that the fill strings compare alike.
Swatch filled(const std::string& name, double tint, double left, double top) {
    return {name + " " + std::to_string(tint).substr(0, 3), false, left, top, 18};
}
// A spare square left in place with no fill and no stroke.
Swatch emptied(double left, double top) { return {"", false, left, top, 18}; }

class SwatchesTest : public ListTest {
protected:
    // The font list is turned off so that the list's saved text holds only spot colours, and
    // swatches are turned on so that each save writes the squares.
    void SetUp() override {
        ListTest::SetUp();
        gKrvGlobals.listDocFonts = false;
        gKrvGlobals.showSwatches = true;
    }
    // Paths named as swatches in the saved file, by name; several of one name all counted.
    std::multimap<std::string, Swatch> savedSwatches() {
        // A multimap, so a name made twice shows as a count of two rather than one entry
        // overwriting the other.
        std::multimap<std::string, Swatch> found;
        const aihost::DocumentSpec document = saved();
        // rfind at position 0 is a prefix test, so a path named "Plaqet Swatch 1" is collected
        // too, under its own key.
        for (const aihost::ArtSpec* art : allArt(document))
            if (art->properties.type == aihost::ArtType::Path && nameOf(*art).rfind("Plaqet Swatch", 0) == 0)
                found.emplace(nameOf(*art), swatchOf(*art));
        return found;
    }
    // Colours "C1" ... named, each used by a path of its own.
    void openWithColours(int count, std::vector<aihost::ArtSpec> more = {}) {
        std::vector<aihost::CustomColorSpec> colors;
        std::vector<aihost::ArtSpec> art = std::move(more);
        for (int n = 1; n <= count; ++n) {
            // Two digits, so 1 gives "C01" and 10 gives "C10".
            const std::string name = "C" + std::string(n < 10 ? "0" : "") + std::to_string(n);
            colors.push_back(customColor(name));
            // Only C03 has tint 0.3, so the tint in a square's fill shows which colour reached it;
            // the paths themselves are unnamed.
            art.push_back(paintedPath("", spot(name, n == 3 ? 0.3 : 0)));
        }
        // The extra art comes before the coloured paths on the one layer.
        open({layer("Layer 1", art)}, colors);
    }
};

// Four colours give squares 24 apart from left 10 (10, 34, 58, 82), all at top -6. Leaving out C02
// and C04 moves C03 into square 02, and squares 03 and 04 keep their places but are emptied rather
// than removed.
TEST_F(SwatchesTest, SwatchesFollowTheNamesAndSpareOnesAreEmptied) {
    openWithColours(4);
    save();
    EXPECT_EQ(savedSwatches(), (std::multimap<std::string, Swatch>{
                                   {"Plaqet Swatch 01", filled("C01", 0, 10, -6)},
                                   {"Plaqet Swatch 02", filled("C02", 0, 34, -6)},
                                   {"Plaqet Swatch 03", filled("C03", 0.3, 58, -6)},
                                   {"Plaqet Swatch 04", filled("C04", 0, 82, -6)},
                               }));
    gKrvGlobals.omittedColors = "C02,C04";
    save();
    EXPECT_EQ(savedSwatches(), (std::multimap<std::string, Swatch>{
                                   {"Plaqet Swatch 01", filled("C01", 0, 10, -6)},
                                   {"Plaqet Swatch 02", filled("C03", 0.3, 34, -6)},
                                   {"Plaqet Swatch 03", emptied(58, -6)},
                                   {"Plaqet Swatch 04", emptied(82, -6)},
                               }));
    // The list text is the prefix followed by each remaining name on a line of its own, separated
    // by \r.
    EXPECT_EQ(savedText("Plaqet Spot Color List"), "Spot: \rC01\rC03");
}

// Square 01 is moved from top -6 to -56, so the step from 01 to 02 is +24 across and +50 up.
// Square 03 lands at 34+24=58 and -6+50=44, and square 10, eight steps past 02, at 34+8·24=226 and
// -6+8·50=394.
TEST_F(SwatchesTest, NewSwatchesContinueTheRowOfTheLastTwo) {
    openWithColours(10);
    gKrvGlobals.omittedColors = "C03,C04,C05,C06,C07,C08,C09,C10";
    save();
    // The user moves the first square 50 pt down.
    plugin().findSwatchArt("Plaqet Swatch 01")->offset(0, 50);
    gKrvGlobals.omittedColors = "";
    save();
    const std::multimap<std::string, Swatch> swatches = savedSwatches();
    // ASSERT first, so that the find() results below are never end().
    ASSERT_EQ(swatches.size(), 10u);
    EXPECT_EQ(swatches.find("Plaqet Swatch 01")->second, filled("C01", 0, 10, -56));
    EXPECT_EQ(swatches.find("Plaqet Swatch 02")->second, filled("C02", 0, 34, -6));
    EXPECT_EQ(swatches.find("Plaqet Swatch 03")->second, filled("C03", 0.3, 58, 44));
    EXPECT_EQ(swatches.find("Plaqet Swatch 10")->second, filled("C10", 0, 226, 394));
}

TEST_F(SwatchesTest, OnlyAPathOfTheExactNameIsASwatch) {
    // Its colour is left out of the list, so that its fill shows whether it was taken.
    gKrvGlobals.omittedColors = "C02";
    // The path's name differs from "Plaqet Swatch 01" only in its digits, and the text frame has
    // the exact name but is not a path.
    openWithColours(2, {paintedPath("Plaqet Swatch 1", spot("C02")), textFrame("not a path", "Plaqet Swatch 01")});
    save();
    const aihost::DocumentSpec document = saved();
    // Its fill is left as made even though C02 is omitted, so the path was not taken as a swatch.
    EXPECT_EQ(swatchOf(*artNamed(document, "Plaqet Swatch 1")).fill, "C02 0.0");
    for (const aihost::ArtSpec* art : allArt(document)) {
        if (art->properties.type == aihost::ArtType::TextFrame && nameOf(*art) == "Plaqet Swatch 01") {
            EXPECT_EQ(storyOf(*art), "not a path");
        }
    }
    const std::multimap<std::string, Swatch> swatches = savedSwatches();
    // The text frame is filtered out by type and the near-named path sits under another key, so
    // exactly one new path holds this name.
    ASSERT_EQ(swatches.count("Plaqet Swatch 01"), 1u);
    EXPECT_EQ(swatches.find("Plaqet Swatch 01")->second, filled("C01", 0, 10, -6));
}

// No new squares are made: existing square 01 gets C01, square 03 is spare with two colours and
// ends with no fill and no stroke, and square 02 never appears.
TEST_F(SwatchesTest, WithNewTextObjectsOffOnlyExistingSwatchesChange) {
    gKrvGlobals.newTextObjects = false;
    aihost::ArtSpec first = paintedPath("Plaqet Swatch 01", std::nullopt);
    aihost::ArtSpec third = paintedPath("Plaqet Swatch 03", spot("C02"), spot("C02"));
    openWithColours(2, {textFrame("old", "Plaqet Spot Color List"), first, third});
    save();
    const std::multimap<std::string, Swatch> swatches = savedSwatches();
    ASSERT_EQ(swatches.size(), 2u);
    EXPECT_EQ(swatches.find("Plaqet Swatch 01")->second.fill, "C01 0.0");
    EXPECT_EQ(swatches.find("Plaqet Swatch 03")->second.fill, "");
    EXPECT_FALSE(swatches.find("Plaqet Swatch 03")->second.stroked);
}

// Both list tags get the same text, but each square is made once, not once per tag.
TEST_F(SwatchesTest, TwoListTagsMakeEachSwatchOnce) {
    openWithColours(2, {textFrame("old", "Plaqet Spot Color List"), textFrame("old", "Plaqet Spot Color List copy")});
    save();
    const std::multimap<std::string, Swatch> swatches = savedSwatches();
    EXPECT_EQ(swatches.count("Plaqet Swatch 01"), 1u);
    EXPECT_EQ(swatches.count("Plaqet Swatch 02"), 1u);
    EXPECT_EQ(savedText("Plaqet Spot Color List"), "Spot: \rC01\rC02");
    EXPECT_EQ(savedText("Plaqet Spot Color List copy"), "Spot: \rC01\rC02");
}

}  // namespace
}  // namespace tagtest
