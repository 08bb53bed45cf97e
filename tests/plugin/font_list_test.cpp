// The font list: the first font of each run, each name once, sorted, after its label.
#include "list_fixture.h"

namespace tagtest {
namespace {

constexpr const char* kFontList = "Plaqet Font List";

class FontListTest : public ListTest {
protected:
    void SetUp() override {
        ListTest::SetUp();
        gKrvGlobals.spotColorNames = false;
    }

    // A frame of two runs: "Serif then " in the serif, "Mono" in the monospaced face.
    aihost::ArtSpec serifThenMono() {
        aihost::ArtSpec mixed = textInFont("Serif then Mono", "DejaVu Serif");
        aihost::TextLook mono;
        mono.features.values[kFontAttribute] = "DejaVu Sans Mono";
        auto& characters = mixed.properties.frame.story.characters;
        for (std::size_t i = 11; i < characters.size(); ++i) characters[i] = aihost::TextCharacter(mono);
        return mixed;
    }
};

TEST_F(FontListTest, NamesAreSortedOnceEachAfterTheLabel) {
    const struct {
        bool breaks;
        const char* label;
        std::string expected;
    } cases[] = {
        {true, "Fonts: ", "Fonts: \rDejaVu Sans\rDejaVu Sans Mono\rDejaVu Serif"},
        {true, "", "DejaVu Sans\rDejaVu Sans Mono\rDejaVu Serif"},
        {false, "Fonts: ", "Fonts: DejaVu Sans, DejaVu Sans Mono, DejaVu Serif"},
        {false, "", "DejaVu Sans, DejaVu Sans Mono, DejaVu Serif"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.label) + (c.breaks ? " lines" : " commas"));
        gKrvGlobals.breaksInFonts = c.breaks;
        gKrvGlobals.fontsPrefix = c.label;
        // The tag already there, in the host's default font, so that its own font shows.
        aihost::ArtSpec tag = textInFont("old", "DejaVu Sans");
        tag.properties.storedName = aihost::encodeArtName(kFontList).value();
        open({layer("Layer 1", {tag, textInFont("Headline", "DejaVu Serif"), textInFont("Body", "DejaVu Sans"),
                                textInFont("Note", "DejaVu Sans Mono"), textInFont("", "DejaVu Serif")})});
        save();
        EXPECT_EQ(savedText(kFontList), c.expected);
        close();
    }
}

TEST_F(FontListTest, TheListsOwnFontCountsFromTheSecondRefresh) {
    open({layer("Layer 1", {textInFont("Headline", "DejaVu Serif")})});
    save();
    EXPECT_EQ(savedText(kFontList), "Fonts: \rDejaVu Serif");
    save();
    EXPECT_EQ(savedText(kFontList), "Fonts: \rDejaVu Sans\rDejaVu Serif");
}

TEST_F(FontListTest, EachRunGivesItsFirstFont) {
    open({layer("Layer 1", {serifThenMono()})});
    save();
    EXPECT_EQ(savedText(kFontList), "Fonts: \rDejaVu Sans Mono\rDejaVu Serif");
}

// A call the host fails partway through a frame's runs leaves out only the fonts it did not
// give, and every reference taken on the way goes back (the fixture checks the ledger).
TEST_F(FontListTest, AFailedCallLeavesOutOnlyWhatTheHostDidNotGive) {
    const struct {
        const char* suite;
        const char* function;
        int call;
        const char* expected;
    } cases[] = {
        {"ATE TextRange Suite", "GetCharInspector", 1, "Fonts: "},
        {"ATE CharInspector Suite", "GetFont", 1, "Fonts: "},
        {"ATE ArrayFontRef Suite", "Item", 2, "Fonts: \rDejaVu Serif"},
        {"AI Font Suite", "FontKeyFromFont", 1, "Fonts: \rDejaVu Sans Mono"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.suite) + " " + c.function);
        open({layer("Layer 1", {serifThenMono()})});
        host.failFunction(c.suite, c.function, aihost::kInjectedFailureErr, {c.call, 1});
        save();
        host.clearFaults();
        EXPECT_EQ(savedText(kFontList), c.expected);
        close();
    }
}

// A frame whose text's length the host does not tell is inspected all the same.
TEST_F(FontListTest, AFrameOfUntoldLengthIsStillRead) {
    open({layer("Layer 1", {textInFont("Headline", "DejaVu Serif"), textFrame("")})});
    host.failFunction("ATE TextRange Suite", "GetSize", aihost::kInjectedFailureErr, -1);
    save();
    host.failFunction("ATE TextRange Suite", "GetSize", aihost::kInjectedFailureErr, 0);
    EXPECT_EQ(savedText(kFontList), "Fonts: \rDejaVu Serif");
}

// The list reads the whole document's text, wherever the tag stands: every layer, hidden
// and locked ones too, groups, and text that flows on into another frame.
TEST_F(FontListTest, TextAnywhereInTheDocumentCounts) {
    const auto tag = [] {
        aihost::ArtSpec spec = textInFont("old", "DejaVu Sans");
        spec.properties.storedName = aihost::encodeArtName(kFontList).value();
        return spec;
    };
    aihost::ArtSpec group;
    group.art = {textInFont("Deep", "DejaVu Serif")};
    // Four characters in the first frame of the chain, the serif rest in the second.
    aihost::ArtSpec first = textInFont("HeadLine", "DejaVu Sans");
    aihost::TextLook serif;
    serif.features.values[kFontAttribute] = "DejaVu Serif";
    for (std::size_t i = 4; i < first.properties.frame.story.characters.size(); ++i)
        first.properties.frame.story.characters[i] = aihost::TextCharacter(serif);
    aihost::ArtSpec second = textFrame("");
    for (aihost::ArtSpec* frame : {&first, &second}) {
        frame->properties.frame.kind = aihost::FrameKind::Area;
        frame->properties.frame.capacity = 4;
        frame->properties.frame.chain = "flow";
    }
    second.properties.frame.link = 1;
    const struct {
        const char* where;
        std::vector<aihost::LayerSpec> layers;
    } cases[] = {
        {"in a group", {layer("Layer 1", {tag(), group})}},
        {"on a hidden locked layer", {layer("Layer 1", {tag()}), layer("Notes", {textInFont("Note", "DejaVu Serif")}, false, false)}},
        {"on the layer above the tag's", {layer("Top", {textInFont("Top", "DejaVu Serif")}), layer("Layer 2", {tag()})}},
        {"flowing into another frame", {layer("Layer 1", {tag(), first, second})}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        open(c.layers);
        save();
        EXPECT_EQ(savedText(kFontList), "Fonts: \rDejaVu Sans\rDejaVu Serif");
        close();
    }
}

}  // namespace
}  // namespace tagtest
