// Layer handles over the host: titles, visibility, locks, the walk among layers and
// sublayers, the current layer, deletion; a layer whose group art the host would not give,
// a refused layer suite and failing layer functions answer empty, and the ledger stays clean.
#include <aihost/documents.h>
#include <aihost/errors.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "aip/art/document_art.h"
#include "aip/document/Layer.h"
#include "core/art/Art.h"
#include "core/document/Layer.h"

using zel::core::Layer;

namespace {

// editable false stands for a locked layer, which the tests check through locked() and editable().
aihost::LayerSpec layer(const char* title, bool editable = true, bool visible = true) {
    aihost::LayerSpec spec;
    spec.properties.title = title;
    spec.properties.editable = editable;
    spec.properties.visible = visible;
    return spec;
}

class LayerTest : public DocumentArt {
protected:
    // Top (with sublayers Inner 1 and Inner 2), Middle (locked), Bottom (hidden).
    void openLayers() {
        aihost::DocumentSpec spec;
        aihost::LayerSpec top = layer("Top");
        top.sublayers = {layer("Inner 1"), layer("Inner 2")};
        spec.layers = {top, layer("Middle", false), layer("Bottom", true, false)};
        document = host.newDocument(spec);
    }
    // at() throws if the document holds fewer top-level layers than n.
    AILayerHandle topLevel(std::size_t n) { return documents().find(document)->layers.at(n); }
    AILayerHandle sublayer(std::size_t n) { return documents().artwork().findLayer(topLevel(0))->sublayers.at(n); }
    Layer handleOf(AILayerHandle handle) {
        // The core handle is built from the address of this raw pointer, in the same way as the
        // view handles in the view tests.
        auto* impl = new zel::aip::Layer(handle);
        return Layer(&impl);
    }
    aihost::LayerProperties properties(AILayerHandle handle) {
        return documents().artwork().findLayer(handle)->properties;
    }
    aihost::Documents& documents() { return aihost::Documents::of(host); }
    // Sums the counts of every host function called, so an unchanged total proves no call reached
    // the host at all.
    std::int64_t totalCalls() {
        std::int64_t total = 0;
        for (const auto& c : host.calls()) total += c.count;
        return total;
    }
};

// Follows the given step function from the starting layer until it answers null, collecting titles
// in the order visited.
std::vector<std::string> titles(std::unique_ptr<Layer> from, std::unique_ptr<Layer> (Layer::*step)() const) {
    std::vector<std::string> seen;
    for (; from != nullptr; from = ((*from).*step)()) seen.push_back(from->title());
    return seen;
}

}  // namespace

TEST_F(LayerTest, FlagsAndTitlesReadAsTheDocumentHoldsThem) {
    openLayers();
    const struct {
        std::size_t index;
        const char* title;
        bool locked, visible, current;
    } cases[] = {{0, "Top", false, true, true}, {1, "Middle", true, true, false}, {2, "Bottom", false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        const Layer l = handleOf(topLevel(c.index));
        EXPECT_FALSE(l.isEmpty());
        EXPECT_EQ(l.layerHandle(), topLevel(c.index));
        EXPECT_EQ(l.title(), c.title);
        EXPECT_EQ(l.locked(), c.locked);
        EXPECT_EQ(l.editable(), !c.locked);
        EXPECT_EQ(l.visible(), c.visible);
        EXPECT_EQ(l.isCurrent(), c.current);
    }
}

TEST_F(LayerTest, SettersReachTheHost) {
    openLayers();
    Layer middle = handleOf(topLevel(1));
    middle.setLocked(false);
    middle.setTitle("Mitte \xE2\x80\x94 2");
    middle.hide();
    // Each setter is checked on the host's own layer record, not only through the getters.
    EXPECT_TRUE(properties(topLevel(1)).editable);
    EXPECT_FALSE(properties(topLevel(1)).visible);
    EXPECT_EQ(properties(topLevel(1)).title, "Mitte \xE2\x80\x94 2");
    EXPECT_EQ(middle.title(), "Mitte \xE2\x80\x94 2");
    EXPECT_FALSE(middle.locked());
    middle.setVisible(true);
    middle.setLocked(true);
    EXPECT_TRUE(middle.visible());
    EXPECT_TRUE(middle.locked());
    EXPECT_FALSE(properties(topLevel(1)).editable);
}

TEST_F(LayerTest, WalksAmongLayersAndSublayers) {
    openLayers();
    EXPECT_EQ(titles(std::make_unique<Layer>(handleOf(topLevel(0))), &Layer::next),
              (std::vector<std::string>{"Top", "Middle", "Bottom"}));
    EXPECT_EQ(titles(std::make_unique<Layer>(handleOf(topLevel(2))), &Layer::previous),
              (std::vector<std::string>{"Bottom", "Middle", "Top"}));
    // The preorder walk goes into Top's sublayers before moving on to Middle, unlike next.
    EXPECT_EQ(titles(std::make_unique<Layer>(handleOf(topLevel(0))), &Layer::nextPreorder),
              (std::vector<std::string>{"Top", "Inner 1", "Inner 2", "Middle", "Bottom"}));

    const Layer top = handleOf(topLevel(0));
    const std::unique_ptr<Layer> inner = top.firstChild();
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->title(), "Inner 1");
    EXPECT_EQ(*inner->parent(), top);
    EXPECT_EQ(top.parent(), nullptr);
    EXPECT_EQ(handleOf(topLevel(1)).firstChild(), nullptr);

    // Two handles of one layer share one record and compare equal.
    EXPECT_EQ(handleOf(sublayer(1)), *inner->next());
    EXPECT_NE(handleOf(sublayer(0)), handleOf(sublayer(1)));

    // The implementation iterator walks the layer and those after it.
    const zel::aip::Layer first(topLevel(0));
    std::vector<std::string> seen;
    // The iterator stays among the top-level layers and does not enter the sublayers.
    for (auto it = first.iterator(); !it->atEnd(); it->advance()) seen.push_back(it->current()->title());
    EXPECT_EQ(seen, (std::vector<std::string>{"Top", "Middle", "Bottom"}));
}

TEST_F(LayerTest, GroupArtConversionAndDeletion) {
    openLayers();
    Layer inner = handleOf(sublayer(1));
    const std::unique_ptr<zel::core::Art> group = inner.groupArt();
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->isLayerGroup());
    EXPECT_EQ(*group->layer(), inner);

    // After the conversion the handle is empty and Top keeps one sublayer.
    EXPECT_TRUE(inner.convertToGroup());
    EXPECT_TRUE(inner.isEmpty());
    EXPECT_EQ(documents().artwork().findLayer(topLevel(0))->sublayers.size(), 1u);

    Layer bottom = handleOf(topLevel(2));
    EXPECT_TRUE(bottom.dispose());
    EXPECT_EQ(documents().find(document)->layers.size(), 2u);
    // The first dispose emptied the handle, so a second dispose on it answers false.
    EXPECT_FALSE(bottom.dispose());
}

TEST_F(LayerTest, ALayerWithoutGroupArtIsEmptyAndNeverReachesTheHost) {
    openLayers();
    // With the layer's group art refused, the implementation keeps no layer handle, and every call
    // below returns at once.
    host.failFunction("AI Art Suite", "GetFirstArtOfLayer", aihost::kInjectedFailureErr);
    auto* impl = new zel::aip::Layer(topLevel(1));
    EXPECT_EQ(impl->groupArt(), nullptr);
    EXPECT_EQ(impl->layerHandle(), nullptr);
    EXPECT_FALSE(impl->locked());
    EXPECT_FALSE(impl->updateValid());
    const std::int64_t callsBefore = totalCalls();
    impl->setLocked(false);
    impl->setTitle("x");
    EXPECT_EQ(impl->title(), "");
    EXPECT_FALSE(impl->dispose());
    EXPECT_EQ(impl->next(), nullptr);
    // An unchanged total means none of the setters or getters above called the host.
    EXPECT_EQ(totalCalls(), callsBefore);

    const Layer l(&impl);
    // Wrapping an object with no layer set the pointer to null and left the core layer empty.
    EXPECT_EQ(impl, nullptr);
    EXPECT_TRUE(l.isEmpty());
    EXPECT_EQ(l.groupArt(), nullptr);
    // The host's layer keeps its title and its lock, because setTitle and setLocked never reached
    // it.
    EXPECT_EQ(properties(topLevel(1)).title, "Middle");
    EXPECT_FALSE(properties(topLevel(1)).editable);
}

TEST_F(LayerTest, ARefusedLayerSuiteLeavesEveryAnswerEmpty) {
    // The suite is refused before any test code has acquired it, so the refusal is in force by the
    // time the layers are used.
    for (const auto& s : host.acquiredSuites()) ASSERT_NE(s.name, "AI Layer Suite");
    host.refuseSuite("AI Layer Suite", 13);
    openLayers();
    Layer top = handleOf(topLevel(0));
    EXPECT_EQ(top.title(), "");
    EXPECT_FALSE(top.visible());
    EXPECT_FALSE(top.isCurrent());
    EXPECT_EQ(top.next(), nullptr);
    EXPECT_EQ(top.firstChild(), nullptr);
    top.setTitle("x");
    top.hide();
    EXPECT_FALSE(top.dispose());
    // The setters and dispose had no effect, so the host's properties are the ones the document
    // was opened with.
    EXPECT_EQ(properties(topLevel(0)).title, "Top");
    EXPECT_TRUE(properties(topLevel(0)).visible);
}

TEST_F(LayerTest, AFailingLayerFunctionGivesTheEmptyAnswer) {
    const struct {
        const char* function;
        std::function<bool(const Layer&)> empty;
    } cases[] = {
        {"GetLayerTitle", [](const Layer& l) { return l.title().empty(); }},
        {"GetLayerVisible", [](const Layer& l) { return !l.visible(); }},
        {"GetLayerEditable", [](const Layer& l) { return !l.editable(); }},
        {"GetNextLayer", [](const Layer& l) { return l.next() == nullptr; }},
        {"GetLayerFirstChild", [](const Layer& l) { return l.firstChild() == nullptr; }},
        {"GetCurrentLayer", [](const Layer& l) { return !l.isCurrent(); }},
        {"DeleteLayer", [](const Layer& l) { return !Layer(l).dispose(); }},
    };
    openLayers();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.function);
        // The count -1 fails every call of that function for this case. clearFaults then removes
        // it, so the next case sees only its own fault.
        host.failFunction("AI Layer Suite", c.function, aihost::kInjectedFailureErr, -1);
        EXPECT_TRUE(c.empty(handleOf(topLevel(0))));
        host.clearFaults();
    }
    // All three top-level layers remain, so the failing DeleteLayer deleted nothing.
    EXPECT_EQ(documents().find(document)->layers.size(), 3u);
}
