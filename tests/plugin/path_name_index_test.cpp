// The one-walk index of named paths answers every name as the search of every path does, and
// a refresh's one reading of the document gives what the walk of each kind gives.
#include <aihost/errors.h>

#include <filesystem>

#include "core/art/Art.h"
#include "core/art/UID.h"
#include "list_fixture.h"
#include "plugin/DocumentArt.h"
#include "plugin/DocumentReading.h"
#include "plugin/PathNameIndex.h"
#include "plugin/TagKinds.h"
#include "support/source_tree.h"

namespace tagtest {
namespace {

class PathNameIndexTest : public ListTest {
protected:
    static zel::core::ArtHandle handleOf(const std::shared_ptr<zel::core::Art>& art) {
        return art ? art->artHandle() : nullptr;
    }
    // Every name of the document's art and a few that no path has.
    std::vector<std::string> namesToAsk() {
        std::vector<std::string> names{"", "absent", "Plaqet Swatch 1", "plaqet swatch 01", "Plaqet Swatch 01 "};
        const aihost::DocumentSpec document = aihost::Documents::of(host).spec(host.currentDocument());
        for (const aihost::ArtSpec* art : allArt(document))
            names.push_back(nameOf(*art));
        return names;
    }
    void expectSameAnswers(const tag::PathNameIndex& index) {
        for (const std::string& name : namesToAsk())
            EXPECT_EQ(handleOf(index.find(name)), handleOf(plugin().findSwatchArt(name))) << name;
    }
};

TEST_F(PathNameIndexTest, AnswersAsTheSearchOfEveryPath) {
    const std::filesystem::path poster = pathOf("spring-poster.json");
    std::filesystem::copy_file(testsupport::sourceTree() / "host/samples/spring-poster.json", poster);
    host.openDocument(poster.string());
    expectSameAnswers(tag::PathNameIndex(plugin().namedPaths()));
    close();

    // Names held twice, on two layers and inside a group, and a text frame of a swatch's name.
    aihost::ArtSpec group;
    group.properties.type = aihost::ArtType::Group;
    group.art = {paintedPath("Plaqet Swatch 02", std::nullopt), paintedPath("", std::nullopt)};
    open({layer("Top", {textFrame("x", "Plaqet Swatch 01"), group, paintedPath("Plaqet Swatch 01", std::nullopt)}),
          layer("Under", {paintedPath("Plaqet Swatch 01", std::nullopt), paintedPath("Plaqet Swatch 02", std::nullopt)})});
    tag::PathNameIndex index(plugin().namedPaths());
    expectSameAnswers(index);

    // A path named after the walk is found as the search finds it.
    const std::shared_ptr<zel::core::Art> made = plugin().findSwatchArt("Plaqet Swatch 01")->duplicate(
        zel::core::Art::kAbove, plugin().findSwatchArt("Plaqet Swatch 01").get());
    ASSERT_TRUE(made);
    std::unique_ptr<zel::core::UID>(made->uid())->setName("Plaqet Swatch 03");
    index.add("Plaqet Swatch 03", made);
    EXPECT_EQ(handleOf(index.find("Plaqet Swatch 03")), handleOf(plugin().findSwatchArt("Plaqet Swatch 03")));
    expectSameAnswers(index);
}

// The text frames, the swatches and the placed art of a refresh come out of one query of the
// host's; the paths and the placed art only when a spot colour list is to be written.
TEST_F(PathNameIndexTest, TheRefreshReadsEachKindAsItsOwnWalkWouldInOneQuery) {
    aihost::ArtSpec group;
    group.properties.type = aihost::ArtType::Group;
    group.art = {textFrame("a", "Plaqet Save Date"), placedFile({"Gold"}), paintedPath("Plaqet Swatch 02", std::nullopt)};
    open({layer("Top", {paintedPath("Plaqet Swatch 01", std::nullopt), textFrame("x", "Plaqet Swatch 01"), group,
                        placedFile({}), textFrame("y", ""), paintedPath("", std::nullopt)}),
          layer("Under", {placedFile({"Blue"}), paintedPath("Plaqet Swatch 01", std::nullopt),
                          textFrame("z", "Plaqet Font List")})});
    auto sameArt = [](const std::vector<tag::NamedArt>& read, const std::vector<tag::NamedArt>& walked) {
        ASSERT_EQ(read.size(), walked.size());
        for (std::size_t i = 0; i < read.size(); ++i) {
            EXPECT_EQ(read[i].art, walked[i].art) << i;
            EXPECT_EQ(read[i].name, walked[i].name) << i;
        }
    };
    const std::vector<zel::core::ArtHandle> placed = tag::currentDocument()->artHandlesOfTypes(tag::kPlacedMask);
    ASSERT_EQ(placed.size(), 3u);

    // Of the text frames, a reading keeps those named with one of the kinds it is for.
    auto framesFor = [&](std::initializer_list<const char*> tagNames) {
        std::vector<tag::NamedArt> frames;
        for (const tag::NamedArt& frame : plugin().namedTextFrames())
            for (const char* tagName : tagNames)
                if (frame.name.find(tagName) != std::string::npos) {
                    frames.push_back(frame);
                    break;
                }
        return frames;
    };
    gKrvGlobals.spotColorNames = true;
    auto expectWalkedAnswers = [&](const tag::DocumentReading& reading, std::initializer_list<const char*> tagNames) {
        sameArt(reading.textFrames, framesFor(tagNames));
        ASSERT_TRUE(reading.swatches);
        expectSameAnswers(*reading.swatches);
        EXPECT_EQ(reading.placed, placed);
    };
    std::int64_t before = callsOf("AI Matching Art Suite", "GetMatchingArt");
    const tag::DocumentReading reading = plugin().readDocumentFor({tag::kSaveDateTag, tag::kSpotColorListTag});
    EXPECT_EQ(callsOf("AI Matching Art Suite", "GetMatchingArt") - before, 1);
    ASSERT_EQ(reading.textFrames.size(), 1u);
    expectWalkedAnswers(reading, {tag::kSaveDateTag, tag::kSpotColorListTag});
    // A host that cannot tell an art's type: each kind is walked on its own.
    host.failFunction("AI Art Suite", "GetArtType", aihost::kInjectedFailureErr);
    expectWalkedAnswers(plugin().readDocumentFor({tag::kSpotColorListTag}), {tag::kSpotColorListTag});

    const struct {
        const char* tagName;
        bool spotColorNames;
    } withoutPaths[] = {{tag::kSaveDateTag, true}, {tag::kSpotColorListTag, false}};
    for (const auto& c : withoutPaths) {
        SCOPED_TRACE(c.tagName);
        gKrvGlobals.spotColorNames = c.spotColorNames;
        before = callsOf("AI Matching Art Suite", "GetMatchingArt");
        const tag::DocumentReading textOnly = plugin().readDocumentFor({c.tagName});
        EXPECT_EQ(callsOf("AI Matching Art Suite", "GetMatchingArt") - before, 1);
        sameArt(textOnly.textFrames, framesFor({c.tagName}));
        EXPECT_FALSE(textOnly.swatches);
        EXPECT_TRUE(textOnly.placed.empty());
    }
}

// Names around the length the first reading of a host string holds are read whole.
TEST_F(PathNameIndexTest, LongNamesAreReadWhole) {
    const std::vector<std::size_t> lengths{255, 256, 257, 1000};
    auto nameOfLength = [](std::size_t length) { return std::string(length - 2, 'n') + "\xc3\xa9"; };
    std::vector<aihost::ArtSpec> paths;
    for (const std::size_t length : lengths) paths.push_back(paintedPath(nameOfLength(length), std::nullopt));
    open({layer("Long", paths)});
    const tag::PathNameIndex index(plugin().namedPaths());
    for (const std::size_t length : lengths) EXPECT_TRUE(index.find(nameOfLength(length))) << length;
}

}  // namespace
}  // namespace tagtest
