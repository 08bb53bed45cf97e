// Where the tags land: which text frames are tags, how they are rewritten, where new ones go.
#include <algorithm>
#include <memory>
#include <sstream>

#include "core/art/Art.h"
#include "core/document/Layer.h"
#include "core/geo/ArtboardPoint.h"
#include "core/geo/ArtboardRect.h"
#include "tag_fixture.h"

namespace tagtest {
namespace {

// The save prefix set by the fixture followed by the date of the fixture's manual clock, read in
// UTC.
constexpr const char* kSaved = "Saved: Nov 14, 2023, 10:13 PM";

class TagArtTest : public TagPluginTest {
protected:
    // Only the save date, so that each case shows one kind.
    static void onlySaveDate() {
        gKrvGlobals.userName = gKrvGlobals.docName = gKrvGlobals.docPath = false;
        gKrvGlobals.spotColorNames = gKrvGlobals.listDocFonts = false;
    }
};

// A name that contains "Plaqet Save Date" anywhere, with the same case, makes a tag. A lower-case
// name does not, and neither does an unnamed frame whose text mentions the tag name.
TEST_F(TagArtTest, NamesThatHoldTheTagNameAreTagsButTextThatMentionsItIsNot) {
    onlySaveDate();
    open({layer("Layer 1", {textFrame("old", "Plaqet Save Date"), textFrame("old", "old Plaqet Save Date copy"),
                            textFrame("keep", "plaqet save date"), textFrame("Plaqet Save Date is printed below")})});
    save();
    EXPECT_EQ(texts(), (std::vector<Text>{{"Layer 1", "Plaqet Save Date", kSaved},
                                          {"Layer 1", "old Plaqet Save Date copy", kSaved},
                                          {"Layer 1", "plaqet save date", "keep"},
                                          {"Layer 1", "", "Plaqet Save Date is printed below"}}));
}

// The second save finds the tag the first one made and rewrites it, so the count stays at the two
// originals plus one. The new tag comes first in texts(), which lists frontmost art first.
TEST_F(TagArtTest, WithoutATagASaveMakesOneAndTheNextSaveRewritesIt) {
    onlySaveDate();
    open({layer("Layer 1", {textFrame("keep", "plaqet save date"), textFrame("Plaqet Save Date is printed below")})});
    save();
    save();
    const std::vector<Text> found = texts();
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found.front(), (Text{"Layer 1", "Plaqet Save Date", kSaved}));
}

// The names go into the file with the tags, so a document saved, closed and opened again
// keeps one tag of each kind.
TEST_F(TagArtTest, TagsAreFoundAgainInTheSavedFile) {
    open({layer("Layer 1")});
    save();
    close();
    host.openDocument(pathOf("poster.ai"));
    save();
    std::vector<std::string> names;
    // The names are sorted so that the check does not depend on stacking order; no print has
    // happened, so there is no print-date tag.
    for (const Text& text : texts()) names.push_back(text.name);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Plaqet Document Name", "Plaqet Document Path", "Plaqet Font List",
                                               "Plaqet Save Date", "Plaqet Spot Color List", "Plaqet User Name"}));
}

TEST_F(TagArtTest, WithNewTextObjectsOffNothingIsMade) {
    gKrvGlobals.newTextObjects = false;
    open({layer("Layer 1", {textFrame("Plaqet Save Date is printed below")})});
    save();
    // A print as well as a save, so that neither path makes a tag.
    print();
    EXPECT_EQ(texts(), (std::vector<Text>{{"Layer 1", "", "Plaqet Save Date is printed below"}}));
}

TEST_F(TagArtTest, NewTagsGoOnTheFirstLayerAtTheirPlacesWhateverLayerIsCurrent) {
    open({layer("Top"), layer("Second")});
    auto& documents = aihost::Documents::of(host);
    aihost::HostDocument* document = documents.find(host.currentDocument());
    // The second layer is made current, which the new tags must ignore.
    document->currentLayer = document->layers.at(1);
    save();
    print();
    const struct {
        const char* name;
        double x, y;
    } expected[] = {{"Plaqet User Name", 10, -15},  {"Plaqet Document Name", 10, -25},
                    {"Plaqet Document Path", 10, -35}, {"Plaqet Save Date", 10, -45},
                    {"Plaqet Print Date", 10, -55}};
    // Artboard coordinates are the artwork's with y negated: the five stand above the
    // artboard's top edge, the lowest 15 points above it.
    const double artboardTop = aihost::Documents::of(host).spec(host.currentDocument()).artboards.at(0).bounds.top;
    for (const auto& tag : expected) {
        SCOPED_TRACE(tag.name);
        const auto found = plugin().findTagArt(tag.name);
        ASSERT_EQ(found.size(), 1u);
        std::unique_ptr<zel::core::Layer> layer = found.front()->layer();
        EXPECT_EQ(layer->title(), "Top");
        const zel::core::ArtboardRect bounds = found.front()->bounds();
        EXPECT_NEAR(bounds.origin.x, tag.x, 0.01);
        EXPECT_NEAR(bounds.origin.y, tag.y, 0.01);
        EXPECT_GT(-(bounds.origin.y + bounds.size.height), artboardTop);
    }
    // Nothing at all lands on the current layer.
    EXPECT_TRUE(aihost::Documents::of(host).spec(host.currentDocument()).layers.at(1).art.empty());
}

TEST_F(TagArtTest, ATagOnAHiddenLockedLayerIsRewrittenAndTheLayerHiddenAndLockedAgain) {
    onlySaveDate();
    // The last two arguments make "Notes" hidden and locked.
    open({layer("Artwork"), layer("Notes", {textFrame("Date saved: Jan 1, 2020", "Plaqet Save Date")}, false, false)});
    save();
    EXPECT_EQ(texts(), (std::vector<Text>{{"Notes", "Plaqet Save Date", kSaved}}));
    EXPECT_FALSE(layerProperties(1).visible);
    EXPECT_FALSE(layerProperties(1).editable);
}

// The text is removed before the new one goes in: a failing insert leaves the tag empty,
// but the layer is hidden and locked again and nothing is left held.
TEST_F(TagArtTest, AFailingInsertStillRestoresTheLayer) {
    onlySaveDate();
    open({layer("Artwork"), layer("Notes", {textFrame("Date saved: Jan 1, 2020", "Plaqet Save Date")}, false, false)});
    const auto tags = plugin().findTagArt("Plaqet Save Date");
    ASSERT_EQ(tags.size(), 1u);
    // Makes the host fail the text insert for the rewrite below.
    host.failFunction("ATE TextRange Suite", "InsertAfter_AsUnicode", 1);
    // updateTag reports the failure with a non-zero result.
    EXPECT_NE(plugin().updateTag(tags.front().get(), "Plaqet Save Date"), 0);
    EXPECT_EQ(texts(), (std::vector<Text>{{"Notes", "Plaqet Save Date", ""}}));
    EXPECT_FALSE(layerProperties(1).visible);
    EXPECT_FALSE(layerProperties(1).editable);
    // No ATE TextRange is left open in the host's ledger after the failure.
    EXPECT_EQ(host.ledger().count("ATE TextRange"), 0) << host.ledger().report();
}

TEST_F(TagArtTest, ATagWhoseSettingIsOffIsLeftAlone) {
    onlySaveDate();
    // Save date is off, so its existing tag keeps its old text.
    gKrvGlobals.saveDate = false;
    open({layer("Layer 1", {textFrame("old", "Plaqet Save Date")})});
    save();
    EXPECT_EQ(texts(), (std::vector<Text>{{"Layer 1", "Plaqet Save Date", "old"}}));
}

// findSwatchArt matches the whole name: "Plaqet Swatch 01" does not match the path named "Plaqet
// Swatch 1", and the text frame with that exact name is skipped because it is not a path.
TEST_F(TagArtTest, SwatchesAreFoundByTheirWholeNameAmongPathsOnly) {
    aihost::ArtSpec path;
    path.properties.type = aihost::ArtType::Path;
    path.properties.storedName = aihost::encodeArtName("Plaqet Swatch 1").value();
    open({layer("Layer 1", {path, textFrame("x", "Plaqet Swatch 01")})});
    EXPECT_EQ(plugin().findSwatchArt("Plaqet Swatch 01"), nullptr);
    EXPECT_NE(plugin().findSwatchArt("Plaqet Swatch 1"), nullptr);
}

}  // namespace
}  // namespace tagtest
