// The spot colour list: which colours it names, in which order and look, and the temporary
// art it makes to see placed files' colours, which never reaches the saved file.
#include "list_fixture.h"

namespace tagtest {
namespace {

// Each test sets `gKrvGlobals` first, then opens a document built from layer, art and
// custom-colour specs, saves it, and reads the saved copy: either the story of the text frame
// named `kSpotList` or the full list of art. Table-driven tests call close() at the end of every
// case, so each case starts from a new document. Fault cases inject host failures before save()
// and clear them right after, so that tear-down runs without faults.
constexpr const char* kSpotList = "Plaqet Spot Color List";

class SpotColorListTest : public ListTest {
protected:
    void SetUp() override {
        ListTest::SetUp();
        // These are set after the base SetUp so they act on the globals it leaves; the tests that
        // need another separator set it per case.
        gKrvGlobals.listDocFonts = false;
        gKrvGlobals.spotSeparator = 0;
    }
};

// The expected strings show that names are matched whole: "Red" inside "Dark Red" is still listed
// once, whichever path comes first. Tints don't split a colour, and the sort is by bytes, so
// "Zeta" (0x5A) comes before "alpha" (0x61), which comes before "Ärger" (0xC3 lead byte).
TEST_F(SpotColorListTest, EachSpotColourUsedIsListedOnceByItsExactName) {
    using aihost::ArtSpec;
    const struct {
        const char* what;
        std::vector<aihost::CustomColorSpec> colors;
        std::vector<ArtSpec> art;
        std::string omitted;
        std::string expected;
    } cases[] = {
        {"a name inside another, met after it",
         {customColor("Dark Red"), customColor("Red")},
         {paintedPath("a", spot("Dark Red")), paintedPath("b", spot("Red"))},
         "",
         "Spot: Dark Red, Red"},
        {"a name inside another, met before it",
         {customColor("Dark Red"), customColor("Red")},
         {paintedPath("a", spot("Red")), paintedPath("b", spot("Dark Red"))},
         "",
         "Spot: Dark Red, Red"},
        {"one colour in fill and stroke at two tints",
         {customColor("Orange")},
         {paintedPath("a", spot("Orange"), spot("Orange", 0.5)), paintedPath("b", spot("Orange", 0.2))},
         "",
         "Spot: Orange"},
        {"registration, both flags and a process colour are left out",
         {customColor("Both Flags", 0x3), customColor("Warm Grey", 0), customColor("Blue")},
         {paintedPath("a", spot("[Registration]")), paintedPath("b", spot("Both Flags")),
          paintedPath("c", spot("Warm Grey")), paintedPath("d", spot("Blue"))},
         "DO NOT PRINT,dieline",
         "Spot: Blue"},
        {"omitted names match in the same case only",
         {customColor("DO NOT PRINT"), customColor("dieline"), customColor("Dieline")},
         {paintedPath("a", spot("DO NOT PRINT")), paintedPath("b", spot("dieline")), paintedPath("c", spot("Dieline"))},
         "DO NOT PRINT,dieline",
         "Spot: Dieline"},
        {"a space after the comma belongs to the entry",
         {customColor("DO NOT PRINT"), customColor("dieline")},
         {paintedPath("a", spot("DO NOT PRINT")), paintedPath("b", spot("dieline"))},
         "DO NOT PRINT, dieline",
         "Spot: dieline"},
        {"bytewise order",
         {customColor("alpha"), customColor("\xC3\x84rger"), customColor("Zeta")},
         {paintedPath("a", spot("alpha")), paintedPath("b", spot("\xC3\x84rger")), paintedPath("c", spot("Zeta"))},
         "",
         "Spot: Zeta, alpha, \xC3\x84rger"},
        {"a colour defined but unused", {customColor("Unused")}, {}, "", "Spot: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Set before open() and save() so the refresh that save() runs reads this case's omitted
        // list, which is split on commas with no trimming.
        gKrvGlobals.omittedColors = c.omitted;
        open({layer("Layer 1", c.art)}, c.colors);
        save();
        EXPECT_EQ(savedText(kSpotList), c.expected);
        close();
    }
}

TEST_F(SpotColorListTest, ColoursOnlyAPlacedFileUsesAreListedAndTheTemporaryArtIsGone) {
    // "Not Defined" has no custom colour in the document, so only "Spot Gold 871" comes from the
    // placed file.
    open({layer("Layer 1", {placedFile({"Spot Gold 871", "Not Defined"}), paintedPath("band", spot("Blue"))})},
         {customColor("Spot Gold 871"), customColor("Blue")});
    save();
    const aihost::DocumentSpec document = saved();
    EXPECT_EQ(savedText(kSpotList), "Spot: Blue, Spot Gold 871");
    // Each entry pairs the art type number with its name, so any temporary art left after save
    // would show up as an extra entry; the placed art has an empty name.
    std::vector<std::string> kinds;
    for (const aihost::ArtSpec* art : allArt(document))
        kinds.push_back(std::to_string(static_cast<int>(art->properties.type)) + " " + nameOf(*art));
    const std::vector<std::string> expected{std::to_string(static_cast<int>(aihost::ArtType::TextFrame)) + " " + kSpotList,
                                            std::to_string(static_cast<int>(aihost::ArtType::Placed)) + " ",
                                            std::to_string(static_cast<int>(aihost::ArtType::Path)) + " band"};
    EXPECT_EQ(kinds, expected);
}

TEST_F(SpotColorListTest, SeparatorsAndNamesInTheirOwnColours) {
    const struct {
        std::int64_t separator;
        bool inColor;
        bool withColours;
        std::string expected;
    } cases[] = {
        {0, false, true, "Spot: Blue, Red"},   {1, false, true, "Spot: \tBlue\tRed"},
        {2, false, true, "Spot: \rBlue\rRed"}, {7, false, true, "Spot: Blue, Red"},
        {0, true, true, "Spot: Blue, Red"},    {1, true, true, "Spot: \tBlue\tRed"},
        {2, true, true, "Spot: \rBlue\rRed"},  {7, true, true, "Spot: Blue\rRed"},
        {0, false, false, "Spot: "},           {1, false, false, "Spot: \t"},
        {2, true, false, "Spot: \r"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.separator) + (c.inColor ? " in colour" : "") + (c.withColours ? "" : " none"));
        gKrvGlobals.spotSeparator = c.separator;
        gKrvGlobals.spotNamesInColor = c.inColor;
        std::vector<aihost::ArtSpec> art;
        if (c.withColours) art = {paintedPath("a", spot("Red", 0.4)), paintedPath("b", spot("Blue"))};
        open({layer("Layer 1", art)}, {customColor("Red"), customColor("Blue")});
        save();
        const aihost::DocumentSpec document = saved();
        const aihost::ArtSpec* tag = artNamed(document, kSpotList);
        ASSERT_NE(tag, nullptr);
        EXPECT_EQ(storyOf(*tag), c.expected);
        // Label and separator after it gray; each name, with the separator after it, in its
        // own colour at full strength, or gray.
        const std::size_t namesStart = c.expected.find("Blue");
        const auto& characters = tag->properties.frame.story.characters;
        // The story holds one character per byte of the expected text; every string here is ASCII.
        ASSERT_EQ(characters.size(), c.expected.size());
        for (std::size_t i = 0; i < characters.size(); ++i) {
            std::string fill = kGrayFill;
            if (c.inColor && c.withColours && i >= namesStart)
                fill = customFill(i < c.expected.find("Red") ? "Blue" : "Red");
            EXPECT_EQ(characters[i].look().features.values.at(kFillAttribute), fill) << "character " << i;
        }
        close();
    }
}

// Without any suite it calls itself the list keeps its label, and asks nothing of the host.
class RefusedSuiteTest : public SpotColorListTest, public testing::WithParamInterface<const char*> {
protected:
    // The refused suite is reported at the version versionOf returns. Any name other than the two
    // it tests gets 11.
    void beforeStart() override { host.refuseSuite(GetParam(), versionOf(GetParam())); }
    static std::int32_t versionOf(const std::string& suite) {
        if (suite == "AI Path Style Suite") return 14;
        if (suite == "AI Custom Color Suite") return 8;
        return 11;
    }
};

TEST_P(RefusedSuiteTest, TheListKeepsItsLabel) {
    open({layer("Layer 1", {placedFile({"Gold"}), paintedPath("a", spot("Blue"))})},
         {customColor("Gold"), customColor("Blue")});
    save();
    // Whichever suite is refused, the saved list is the bare label and the path-style colour walk
    // is never called.
    EXPECT_EQ(savedText(kSpotList), "Spot: ");
    EXPECT_EQ(callsOf("AI Path Style Suite", "VisitColors"), 0);
}

INSTANTIATE_TEST_SUITE_P(Suites, RefusedSuiteTest,
                         testing::Values("AI Path Style Suite", "AI Custom Color Suite", "AI Placed Suite"));

// The colour walk, new art and the placed files' colours failing part-way: the refresh ends,
// no temporary art reaches the saved file, and the ledger is clean (checked at tear-down).
TEST_F(SpotColorListTest, AFailurePartWayLeavesNoTemporaryArt) {
    const struct {
        const char* suite;
        const char* function;
        int first;
    } cases[] = {
        {"AI Path Style Suite", "VisitColors", 1},
        {"AI Art Suite", "NewArt", 1},
        {"AI Art Suite", "NewArt", 2},
        {"AI Path Style Suite", "SetPathStyle", 1},
        {"AI Placed Suite", "CountPlacedCustomColors", 1},
        {"AI Placed Suite", "GetNthPlacedCustomColorName", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.function) + " " + std::to_string(c.first));
        // The document already holds a list frame named `kSpotList`. This checks that a failed
        // refresh leaves that frame in place, not that it gets replaced.
        open({layer("Layer 1", {textFrame("old", kSpotList), placedFile({"Gold", "Blue"}),
                                paintedPath("a", spot("Blue"))})},
             {customColor("Gold"), customColor("Blue")});
        host.failFunction(c.suite, c.function, 1, aihost::Application::FailedCalls{c.first, 1});
        save();
        host.clearFaults();
        const aihost::DocumentSpec document = saved();
        std::size_t count = 0;
        for (const aihost::ArtSpec* art : allArt(document)) {
            ++count;
            EXPECT_NE(art->properties.type, aihost::ArtType::Group);
        }
        // Three pieces of art must remain (the old list frame, the placed file and the path), and
        // none of them a group, so no temporary art survives the failed save.
        EXPECT_EQ(count, 3u);
        close();
    }
}

}  // namespace
}  // namespace tagtest
