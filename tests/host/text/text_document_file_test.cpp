// Text in the host's document files: a frame's story, kind, capacity and chain are read,
// reach the text engine, and come back the same from a save; malformed text entries are
// refused with their place; character and paragraph features are kept, in stretches.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <aihost/document_file.h>
#include <aihost/documents.h>
#include <aihost/text_engine.h>

#include "text_fixture.h"
#include "support/source_tree.h"

namespace {

namespace fs = std::filesystem;
using namespace aihost;

// The sample is found from the source tree's root, so this test does not depend on the directory
// it is run from.
const fs::path kSample = testsupport::sourceTree() / "host/samples/tagged.json";

// One layer of the art given (a JSON array's items).
std::string documentWith(const std::string& art) {
    // Each art item given lands in the first and only layer, so every error path in the refusal
    // tests below starts at layers[0].art[i].
    return R"({"name": "t", "layers": [{"title": "L", "art": [)" + art + "]}]}";
}

class TextDocumentFileTest : public hosttest::TextFixture {
protected:
    // Writes the text to one fixed file, opens it through the host, and keeps the handle in the
    // fixture's doc, which later checks such as engine.stories(doc) and Documents::find(doc) read.
    AIDocumentHandle openText(const std::string& text) {
        // ZEL_TEST_TMP, when set, chooses the folder; otherwise the system's temporary directory
        // is used.
        const char* tmp = std::getenv("ZEL_TEST_TMP");
        const fs::path folder = fs::path(tmp ? tmp : fs::temp_directory_path().string()) / "text_document_file_test";
        fs::create_directories(folder);
        const fs::path path = folder / "text.json";
        // Binary mode writes the JSON bytes unchanged, and each call overwrites the file left by
        // the call before.
        std::ofstream(path, std::ios::binary) << text;
        doc = app.readDocumentFile(path.string());
        return doc;
    }
};

TEST_F(TextDocumentFileTest, TheSampleKeepsItsEmptyTagsAndHasAFrameWithText) {
    const DocumentSpec spec = Documents::of(app).spec(app.readDocumentFile(kSample.string()));
    // Every art item of the sample's first layer is expected to be an empty point text frame.
    for (const ArtSpec& tag : spec.layers[0].art) {
        EXPECT_EQ(tag.properties.type, ArtType::TextFrame);
        EXPECT_TRUE(tag.properties.frame.story.text.empty());
        EXPECT_EQ(tag.properties.frame.kind, FrameKind::Point);
    }
    // at() throws if the third layer has fewer than two items, so a changed sample fails here
    // instead of reading past the end.
    const TextFrame& proof = spec.layers[2].art.at(1).properties.frame;
    EXPECT_EQ(proof.kind, FrameKind::Area);
    EXPECT_EQ(proof.capacity, 40);
    EXPECT_EQ(proof.story.text, u"Logo proof\rSecond round, for the printer");
    // The story keeps one character record per UTF-16 unit of its text, the CR included.
    EXPECT_EQ(proof.story.characters.size(), proof.story.text.size());
}

// A chain of three frames given out of order, and a point frame: the engine sees one story
// per chain, ordered by link, and each frame's share of it.
const char* const kChained = R"(
    {"type": "text frame", "frameKind": "area", "capacity": 3, "chain": "c", "link": 2},
    {"type": "text frame", "frameKind": "area", "capacity": 4, "chain": "c", "link": 0, "text": "abcdefghij\rk"},
    {"type": "text frame", "frameKind": "area", "capacity": 2, "chain": "c", "link": 1, "text": ""},
    {"type": "text frame", "text": "caf\u00e9 \ud83d\ude00"})";

// With links 0, 1 and 2 on items 1, 2 and 0, the 12 units of "abcdefghij\rk" fill capacities 4, 2
// and 3: "abcd", "ef", "ghi". The remaining "j\rk" is overflow, so it appears only when the last
// frame is asked with overflow.
TEST_F(TextDocumentFileTest, ChainsKindsAndTextReachTheTextEngine) {
    openText(documentWith(kChained));
    TextEngine& engine = TextEngine::of(app);
    const struct {
        std::size_t frame;
        std::u16string shows;
        std::u16string withOverflow;
    } rows[] = {
        {1, u"abcd", u"abcd"},
        {2, u"ef", u"ef"},
        {0, u"ghi", u"ghij\rk"},  // the last of the chain
        {3, u"caf\u00e9 \U0001F600", u"caf\u00e9 \U0001F600"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.frame);
        // With false, frameSpan answers only what the frame shows; with true, it also includes any
        // overflow after it. The two are equal everywhere except on a chain's last frame.
        EXPECT_EQ(engine.contents(engine.frameSpan(frameArt(row.frame), false)), row.shows);
        EXPECT_EQ(engine.contents(engine.frameSpan(frameArt(row.frame), true)), row.withOverflow);
    }
    // There are two stories: one for the whole chain and one for the point frame, which has no
    // chain.
    EXPECT_EQ(engine.stories(doc).size(), 2u);
    // Items 0 and 2 sit at opposite ends of the chain's link order, yet they still answer the same
    // story.
    EXPECT_EQ(engine.storyOfFrame(frameArt(0)), engine.storyOfFrame(frameArt(2)));
}

TEST_F(TextDocumentFileTest, SaveThenOpenGivesTheSameTextAndTheSameFile) {
    openText(documentWith(kChained));
    // The document is written out from its spec, read back, and compared both as layers and as
    // text. The second comparison makes the written form a fixed point of the read and write pair.
    const std::string saved = documentText(Documents::of(app).spec(doc));
    const DocumentSpec again = parseDocumentText(saved);
    EXPECT_TRUE(again.layers == Documents::of(app).spec(doc).layers);
    EXPECT_EQ(documentText(again), saved);
    // Point frames have no capacity and frames without a chain no link.
    const std::string point = saved.substr(saved.rfind("\"type\": \"text frame\""));
    // rfind finds the last text frame entry, which is the point frame, so this checks that the
    // point frame's text from there to the end has neither key.
    EXPECT_EQ(point.find("capacity"), std::string::npos) << point;
    EXPECT_EQ(point.find("link"), std::string::npos) << point;
}

TEST_F(TextDocumentFileTest, FeaturesSurviveASaveAndTheReadingOfTheFile) {
    openText(documentWith(R"({"type": "text frame", "text": "old"})"));
    // The range replaces "old" with "new\rtext": Remove collapses it to 0 and InsertAfter fills it
    // again.
    ATE::ITextRange range = rangeOf(0);
    range.Remove();
    range.InsertAfter(hosttest::units(u"new\rtext").data());
    // Assigning an empty range gives up the wrapper's reference before the story's text is read
    // directly.
    range = ATE::ITextRange();
    StoryText& edited = *TextEngine::of(app).text(storyOf(0).GetRef());
    // Size 8 on "new", a font and a paint on the rest; the second paragraph spaced and
    // given default character features with a dash array.
    for (std::size_t i = 0; i < 3; ++i) edited.characters[i].change([](TextLook& l) { l.features.values = {{6, "8"}}; });
    // Indices 3 to 7 are the CR and "text"; the CR gets the font and paint but, unlike the indices
    // from 4 on, no paragraph features.
    for (std::size_t i = 3; i < 8; ++i)
        edited.characters[i].change([](TextLook& l) { l.features.values = {{5, "Alpha Sans"}, {59, "5 1 0 0"}}; });
    for (std::size_t i = 4; i < 8; ++i)
        edited.characters[i].change([](TextLook& l) { l.paragraph.values = {{9, "4.5"}, {44, "71=3\x1f" "1.5"}}; });
    const std::string saved = documentText(Documents::of(app).spec(doc));
    const DocumentSpec again = parseDocumentText(saved);
    const StoryText& story = again.layers[0].art[0].properties.frame.story;
    EXPECT_EQ(story.text, u"new\rtext");
    // The per-character records read back equal the edited ones, so stretches written as ranges
    // expand again to the same characters.
    EXPECT_EQ(story.characters, edited.characters);
    // Three stretches: "new", the CR, "text".
    EXPECT_NE(saved.find("\"features\""), std::string::npos) << saved;
    EXPECT_EQ(documentText(again), saved);
}

// A story keeps one look per stretch, not one per character: opened, and after an edit
// over part of it, the characters that look alike share their look.
TEST_F(TextDocumentFileTest, CharactersThatLookAlikeShareOneLook) {
    // A single stretch from 0 to 6 gives all six characters the same character features.
    openText(documentWith(
        R"({"type": "text frame", "text": "abcdef", "features": [{"start": 0, "end": 6, "character": {"6": "8"}}]})"));
    const StoryText& story = *TextEngine::of(app).text(storyOf(0).GetRef());
    // Right after opening, each character shares its look with the first one, so the one stretch
    // is held as one look.
    for (const TextCharacter& c : story.characters) EXPECT_TRUE(c.sharesLook(story.characters[0]));
    // The range [2, 5) covers "cde".
    ATE::ITextRange part = storyOf(0).GetTextRange(2, 5);
    {
        // The inner block ends the features wrapper's life before the range itself is given up
        // below.
        ATE::ICharFeatures bigger = part.GetUniqueLocalCharFeatures();
        bigger.SetFontSize(20);
        part.ReplaceOrAddLocalCharFeatures(bigger);
    }
    part = ATE::ITextRange();
    const std::vector<TextCharacter>& chars = story.characters;
    // The edit splits the story into [0, 2), [2, 5) and [5, 6). The two outer parts keep sharing
    // the original look, even though they are no longer next to each other, and the middle part
    // shares the new one.
    EXPECT_EQ(chars[2].look().features.values.at(6), "20");
    EXPECT_TRUE(chars[3].sharesLook(chars[2]) && chars[4].sharesLook(chars[2]));
    EXPECT_TRUE(chars[1].sharesLook(chars[0]) && chars[5].sharesLook(chars[0]));
    EXPECT_FALSE(chars[2].sharesLook(chars[0]));
}

TEST_F(TextDocumentFileTest, MalformedFeaturesAreRefusedWithTheirPlace) {
    const struct {
        std::string features;
        const char* message;
    } rows[] = {
        {R"({})", "layers[0].art[0].features: expected an array of stretches"},
        {R"([{"start": 0}])", "layers[0].art[0].features[0]: expected \"start\" and \"end\""},
        {R"([{"start": 0, "end": 4}])", "layers[0].art[0].features[0].end: expected a position from 0 to 3"},
        {R"([{"start": 2, "end": 1}])", "layers[0].art[0].features[0].end: expected an end not before the start"},
        {R"([{"start": 0, "end": 1, "bold": true}])", "layers[0].art[0].features[0].bold: not a known key here"},
        {R"([{"start": 0, "end": 1, "character": {"1": "x"}}])",
         "layers[0].art[0].features[0].character.1: not a character attribute"},
        {R"([{"start": 0, "end": 1, "paragraph": {"2": "x"}}])",
         "layers[0].art[0].features[0].paragraph.2: not a paragraph attribute"},
        {R"([{"start": 0, "end": 1, "character": {"6": 12}}])",
         "layers[0].art[0].features[0].character.6: expected the value's text"},
    };
    for (const auto& row : rows) {
        // Each malformed features value is put into an otherwise valid text frame whose text is
        // "abc".
        const std::string art = R"({"type": "text frame", "text": "abc", "features": )" + row.features + "}";
        try {
            parseDocumentText(documentWith(art));
            // The parse is reached only if no error was thrown, so a value that is wrongly
            // accepted is recorded as a failure, not skipped.
            ADD_FAILURE() << "read: " << row.features;
        } catch (const DocumentFileError& e) {
            // The message must match exactly, with the JSON path of the offending key in front.
            EXPECT_EQ(std::string(e.what()), row.message) << row.features;
        }
    }
}

TEST_F(TextDocumentFileTest, MalformedTextEntriesAreRefusedWithTheirPlace) {
    const struct {
        std::string art;
        const char* message;
    } rows[] = {
        {R"({"type": "text frame", "text": 5})", "layers[0].art[0].text: expected a text, found a number"},
        {R"({"type": "text frame", "frameKind": "box"})",
         "layers[0].art[0].frameKind: expected \"point\" or \"area\", found \"box\""},
        {R"({"type": "text frame", "frameKind": "area"})", "layers[0].art[0].capacity: missing"},
        {R"({"type": "text frame", "frameKind": "area", "capacity": -1})",
         "layers[0].art[0].capacity: expected a whole number from 0 to 2147483647"},
        {R"({"type": "text frame", "frameKind": "area", "capacity": 2.5})",
         "layers[0].art[0].capacity: expected a whole number from 0 to 2147483647"},
        {R"({"type": "text frame", "capacity": 4})", "layers[0].art[0].capacity: only an area frame has a capacity"},
        {R"({"type": "text frame", "chain": ""})", "layers[0].art[0].chain: expected a chain name that is not empty"},
        {R"({"type": "text frame", "link": 1})", "layers[0].art[0].link: only a frame with a chain has a link"},
        {R"({"type": "text frame", "chain": "c", "link": 2147483648})",
         "layers[0].art[0].link: expected a whole number from 0 to 2147483647"},
        {R"({"type": "path", "anchors": [], "text": "x"})", "layers[0].art[0].text: not a known key here"},
        // The chain's first frame is the one of the lowest link, wherever it stands.
        {R"({"type": "group", "art": [{"type": "text frame", "chain": "c", "link": 1, "text": "x"}]},
            {"type": "text frame", "chain": "c", "link": 0, "text": "y"})",
         "layers[0].art[0].art[0].text: expected no text: the text of chain \"c\" is on its first frame, "
         "layers[0].art[1]"},
    };
    for (const auto& row : rows) {
        try {
            // Each row's art is parsed as the only content of layer L, so the paths in the
            // messages start at layers[0].art.
            parseDocumentText(documentWith(row.art));
            ADD_FAILURE() << "read: " << row.art;
        } catch (const DocumentFileError& e) {
            EXPECT_EQ(std::string(e.what()), row.message) << row.art;
        }
    }
    // A sublayer's frames come before its parent layer's own art.
    try {
        // Neither frame has a link, so the order in which the file is read decides which frame is
        // first. The frame in the layer's own art is therefore the one refused for carrying text.
        parseDocumentText(R"({"name": "t", "layers": [{"title": "L",
            "art": [{"type": "text frame", "chain": "c", "text": "own"}],
            "sublayers": [{"title": "S", "art": [{"type": "text frame", "chain": "c", "text": "sub"}]}]}]})");
        ADD_FAILURE() << "two texts in one chain were read";
    } catch (const DocumentFileError& e) {
        EXPECT_EQ(std::string(e.what()), "layers[0].art[0].text: expected no text: the text of chain \"c\" is on its "
                                         "first frame, layers[0].sublayers[0].art[0]");
    }
}

}  // namespace
