/*
 * Tests the current document of a plugin against a simulated host, checking each answer and how
 * many times the host's GetMatchingArt was called. The fixture inherits the host, artOfType and
 * openWith from DocumentArt and holds one zel::core::CurrentDocument that every test reaches
 * through current(). That object always reads whichever host document is active at the time of the
 * call, so a test only has to open or activate a document through the host before asking. Call
 * counts come from the host's call log and are compared as differences, so calls made while the
 * fixture sets up are not counted.
 */
#include <aihost/errors.h>
#include <aihost/md_memory.h>
#include <sdk/ai_md_memory.h>
#include <sdk/ai_matching_art.h>

#include <memory>
#include <string>
#include <vector>

#include "aip/Illustrator.h"
#include "aip/art/Art.h"
#include "aip/art/document_art.h"
#include "aip/document/CurrentDocument.h"
#include "core/Illustrator.h"
#include "core/art/Art.h"
#include "core/document/CurrentDocument.h"
#include "core/document/Layer.h"

using aihost::ArtType;

namespace {

class CurrentDocumentTest : public DocumentArt {
protected:
    // Returns the single member by reference, so every query in a test goes through the same
    // object.
    zel::core::CurrentDocument& current() { return document_; }

    // Finds the GetMatchingArt record of the matching-art suite in the host's call log and answers
    // its running count, or 0 if that function was never called. Tests compare counts taken before
    // and after a query.
    std::int64_t matchingCalls() const {
        for (const auto& call : host.calls()) {
            if (call.suite == kAIMatchingArtSuite && call.function == "GetMatchingArt") return call.count;
        }
        return 0;
    }

    // The host types of the art, in the order given.
    static std::vector<std::int16_t> typesOf(const std::vector<std::shared_ptr<zel::core::Art>>& arts) {
        std::vector<std::int16_t> types;
        for (const auto& art : arts) {
            // Wraps the handle in the implementation art only to read the host's type number, so
            // the tests can compare plain type numbers.
            zel::aip::Art impl(art->artHandle());
            types.push_back(impl.type());
        }
        return types;
    }

    // One art of each kind, in the reverse of the order the mask's bits are asked for.
    void openOneOfEach() {
        std::vector<aihost::ArtSpec> art;
        // Opening the kinds in the reverse of the query order means the host's document order and
        // the query order differ, so the order of a result shows which of the two the code
        // follows.
        for (ArtType type : {ArtType::LegacyText, ArtType::Mesh, ArtType::Raster, ArtType::Placed, ArtType::TextFrame,
                             ArtType::Path, ArtType::Foreign, ArtType::PluginGroup, ArtType::SymbolInstance,
                             ArtType::CompoundPath, ArtType::Group}) {
            // Each art spec is a single top-level art of that kind with no children, so every kind
            // appears exactly once.
            art.push_back(artOfType(type));
        }
        openWith(art);
    }

private:
    zel::core::CurrentDocument document_;
};

}  // namespace

TEST_F(CurrentDocumentTest, TheMaskAsksOneKindAfterAnotherInTheQueryOrder) {
    openOneOfEach();
    // The expected types for all kinds, in the order the queries are made, which is not the order
    // the art was opened.
    const std::vector<std::int16_t> all{1, 3, 13, 10, 14, 2, 12, 7, 9, 11, 15};
    const struct {
        std::int32_t mask;
        std::int64_t queries;
        std::vector<std::int16_t> types;
    } cases[] = {
        {0x7FF, 11, all},
        {static_cast<std::int32_t>(0xFFFFFFFE), 10, {3, 13, 10, 14, 2, 12, 7, 9, 11, 15}},
        {0x80, 1, {12}},
        {0x82, 2, {2, 12}},
        {0x800, 0, {}},
        {0, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mask);
        // The count is taken again for each case, so each case is judged only by its own calls.
        const std::int64_t before = matchingCalls();
        EXPECT_EQ(typesOf(current().artOfTypes(c.mask)), c.types);
        EXPECT_EQ(matchingCalls() - before, c.queries);
    }
    // All art in one query, in the host's order.
    const std::int64_t before = matchingCalls();
    // Unlike 0xFFFFFFFE, which costs ten queries, -1 is answered by a single query for every kind
    // at once.
    EXPECT_EQ(current().artOfTypes(-1).size(), all.size());
    EXPECT_EQ(matchingCalls() - before, 1);
}

TEST_F(CurrentDocumentTest, ResultsShareTheRecordOfTheirArtAndAFailedKindLeavesTheOthers) {
    openWith({artOfType(ArtType::Path), artOfType(ArtType::TextFrame)});
    const auto first = current().artOfTypes(0x2);
    const auto second = current().artOfTypes(0x2);
    ASSERT_EQ(first.size(), 1u);
    // Each query makes new result objects, but two results for the same art still compare equal.
    EXPECT_NE(first[0].get(), second[0].get());
    EXPECT_TRUE(*first[0] == *second[0]);

    // The result {12} below shows that only the first query, for kind 2, fails. The later kind in
    // the same mask still answers, so one failed kind does not empty the whole result.
    host.failFunction(kAIMatchingArtSuite, "GetMatchingArt", aihost::kInjectedFailureErr);
    EXPECT_EQ(typesOf(current().artOfTypes(0x82)), (std::vector<std::int16_t>{12}));
}

// The kinds of a mask out of one query, in the host's order over them all: each kind's art
// in the order the mask of that kind alone gives it; nothing when the query fails.
TEST_F(CurrentDocumentTest, SeveralKindsOutOfOneQuery) {
    aihost::ArtSpec group = artOfType(ArtType::Group);
    group.art = {artOfType(ArtType::Placed), artOfType(ArtType::Path), artOfType(ArtType::TextFrame)};
    // The group holds a Placed, a Path and a TextFrame art, so the single query has to descend
    // into the group. The Raster art sits outside the mask.
    openWith({artOfType(ArtType::Path), artOfType(ArtType::TextFrame), group, artOfType(ArtType::Placed),
              artOfType(ArtType::Raster), artOfType(ArtType::Path)});
    const std::int64_t before = matchingCalls();
    // 0x8A is 0x2 | 0x8 | 0x80, so three kinds are gathered in one call, unlike artHandlesOfTypes,
    // which asks one kind at a time.
    const std::vector<zel::core::ArtHandle> together = current().artHandlesOfTypesInOneWalk(0x8A);
    EXPECT_EQ(matchingCalls() - before, 1);
    std::vector<std::int16_t> types;
    for (const zel::core::ArtHandle handle : together) types.push_back(zel::aip::Art(handle).type());
    // The types follow the document's order, with the group's children in the middle: Path,
    // TextFrame, the group's Placed, Path and TextFrame, the top-level Placed, and the last Path.
    // Raster is left out.
    EXPECT_EQ(types, (std::vector<std::int16_t>{2, 12, 7, 2, 12, 7, 2}));
    // For each single-kind mask, keeping only that kind from the combined walk must give exactly
    // the handles, in the same order, that the one-kind query gives.
    for (const auto& [mask, hostType] : {std::pair{0x2, 2}, std::pair{0x80, 12}, std::pair{0x8, 7}}) {
        std::vector<zel::core::ArtHandle> ofKind;
        for (std::size_t i = 0; i < together.size(); ++i)
            if (types[i] == hostType) ofKind.push_back(together[i]);
        EXPECT_EQ(ofKind, current().artHandlesOfTypes(mask)) << mask;
    }
    EXPECT_TRUE(current().artHandlesOfTypesInOneWalk(0).empty());

    // Once the only query fails, the combined walk answers nothing at all rather than a partial
    // list.
    host.failFunction(kAIMatchingArtSuite, "GetMatchingArt", aihost::kInjectedFailureErr);
    EXPECT_TRUE(current().artHandlesOfTypesInOneWalk(0x8A).empty());
}

TEST_F(CurrentDocumentTest, LayersByIndexAndTheCurrentLayer) {
    aihost::DocumentSpec spec;
    spec.layers = {aihost::LayerSpec{}, aihost::LayerSpec{}};
    spec.layers[1].properties.title = "Back";
    host.newDocument(spec);
    EXPECT_EQ(current().layerCount(), 2u);
    // With two layers, index 2 is one past the end, and -1 is rejected instead of wrapping around.
    EXPECT_EQ(current().layerAtIndex(2), nullptr);
    EXPECT_EQ(current().layerAtIndex(-1), nullptr);
    ASSERT_NE(current().layerAtIndex(1), nullptr);
    EXPECT_EQ(current().layerAtIndex(1)->title(), "Back");
    const std::unique_ptr<zel::core::Layer> a = current().currentLayer();
    const std::unique_ptr<zel::core::Layer> b = current().currentLayer();
    ASSERT_NE(a, nullptr);
    // currentLayer hands out a new object on each call, so two calls give different pointers to
    // the same host layer.
    EXPECT_NE(a.get(), b.get());
    // A new document's current layer is its first layer.
    EXPECT_EQ(a->layerHandle(), current().firstLayer()->layerHandle());
}

TEST_F(CurrentDocumentTest, WithoutADocumentEverythingIsEmpty) {
    EXPECT_TRUE(current().artOfTypes(-1).empty());
    EXPECT_EQ(current().fileName(), "");
    EXPECT_EQ(current().filePath(), "");
    EXPECT_EQ(current().layerCount(), 0u);
    // With no document open, setModified answers 0 and deselectAll still returns normally.
    EXPECT_EQ(current().setModified(true), 0);
    EXPECT_EQ(current().currentLayer(), nullptr);
    EXPECT_EQ(current().firstLayer(), nullptr);
    EXPECT_EQ(current().layerAtIndex(0), nullptr);
    current().deselectAll();
    // No query reached the host, so the empty answers come without any matching-art call.
    EXPECT_EQ(matchingCalls(), 0);
}

TEST_F(CurrentDocumentTest, FileNamePathAndModifiedFlagOfTheDocument) {
    aihost::DocumentSpec spec;
    spec.name = "tagged.ai";
    spec.path = "/home/designer/Documents/tagged.ai";
    const AIDocumentHandle saved = host.newDocument(spec);
    EXPECT_EQ(current().fileName(), "tagged.ai");
    EXPECT_EQ(current().filePath(), "/home/designer/Documents/tagged.ai");
    EXPECT_EQ(current().setModified(true), 0);
    // The flag is checked on the host's record of the saved document, not read back through the
    // wrapper.
    EXPECT_TRUE(aihost::Documents::of(host).find(saved)->modified);
    host.newDocument();  // never saved: a name but no path
    // A document opened without a spec takes the host's default name and has no path, so filePath
    // answers an empty string.
    EXPECT_EQ(current().fileName(), "Untitled-1");
    EXPECT_EQ(current().filePath(), "");
}

// The implementation object stands for one host document: switching documents between two
// calls makes a new one, and what the old one kept is gone with it.
TEST_F(CurrentDocumentTest, SwitchingDocumentsRebuildsTheImplementationObject) {
    const AIDocumentHandle first = host.newDocument();
    const AIDocumentHandle second = host.newDocument();
    zel::aip::Illustrator& application = *zel::aip::Illustrator::instance();
    host.activateDocument(first);
    // The pointer is used only before the switch, because the object it points to belongs to the
    // first document.
    zel::aip::CurrentDocument* before = application.currentDocument();
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(before->document(), first);
    EXPECT_NE(before->currentLayer(), nullptr);
    host.activateDocument(second);
    zel::aip::CurrentDocument* after = application.currentDocument();
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->document(), second);
    // A second call while the same document stays active gives the same object, not a new one.
    EXPECT_EQ(application.currentDocument(), after);  // kept while the document stays
}

TEST_F(CurrentDocumentTest, DeselectAllClearsTheSelectionOnEveryLayer) {
    aihost::ArtSpec selected = artOfType(ArtType::Path);
    // Bit 1 of userAttributes marks the art as selected, and the checks below test only that bit.
    selected.properties.userAttributes = 1;  // selected
    aihost::DocumentSpec spec;
    spec.layers = {aihost::LayerSpec{}, aihost::LayerSpec{}};
    spec.layers[0].art = {selected};
    // One selected art is on a top-level layer and one is inside a sublayer, so clearing only the
    // top-level layers would fail the loop below.
    spec.layers[1].sublayers = {aihost::LayerSpec{}};
    spec.layers[1].sublayers[0].art = {selected};
    const AIDocumentHandle doc = host.newDocument(spec);
    current().deselectAll();
    for (const auto& layer : aihost::Documents::of(host).spec(doc).layers) {
        for (const auto& art : layer.art) EXPECT_EQ(art.properties.userAttributes & 1, 0u);
        for (const auto& sub : layer.sublayers) {
            for (const auto& art : sub.art) EXPECT_EQ(art.properties.userAttributes & 1, 0u);
        }
    }
}

TEST_F(CurrentDocumentTest, WithoutTheMemorySuiteNoMatchesAreAskedFor) {
    // The host hands matches out in a memory handle only that suite gives back.
    host.refuseSuite(kAIMdMemorySuite, kAIMdMemorySuiteVersion);
    aihost::ArtSpec group = artOfType(ArtType::Group);
    group.art = {artOfType(ArtType::Path)};
    // openWith answers the handles of the top-level art, so index 0 is the group that holds the
    // Path.
    zel::core::Art art(openWith({group})[0]);
    EXPECT_TRUE(current().artOfTypes(-1).empty());
    zel::core::ArtSearchSpec paths;
    paths.typeMask = 0x2;
    // A search through an art's own matching call is refused in the same way as the document-wide
    // query.
    EXPECT_TRUE(art.matchingArt({paths}).empty());
    EXPECT_EQ(matchingCalls(), 0);
    // No memory handle was ever taken, as the ledger shows.
    EXPECT_EQ(host.ledger().count(aihost::ledger_kind::kMdMemory), 0);
}
