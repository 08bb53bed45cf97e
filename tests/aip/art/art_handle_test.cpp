// The art handle over the host: kinds, the tree, copies and moves, disposal, bounds and
// transformations, matching art; refused suites and failing host functions give the empty
// answers, and the ledger stays clean.
#include <aihost/documents.h>
#include <aihost/errors.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "aip/art/document_art.h"
#include "core/art/Art.h"
#include "core/art/ArtKindParts.h"
#include "core/art/UID.h"
#include "core/document/Layer.h"
#include "core/text/TextRange.h"

using aihost::ArtType;
using zel::core::Art;
using zel::core::ArtSearchSpec;

namespace {

// An open path through host points (y up), not stroked.
aihost::ArtSpec path(const std::vector<AIRealPoint>& points, std::uint32_t attributes = 0) {
    aihost::ArtSpec spec;
    spec.properties.type = ArtType::Path;
    spec.properties.userAttributes = attributes;
    for (const AIRealPoint& p : points) spec.properties.anchors.push_back({p, p, p, false});
    return spec;
}

// path() puts this value in the host user attribute word; TheTreeAroundAGroup expects the art
// carrying it to answer isLocked true and isEditable false.
constexpr std::uint32_t kLockedBit = 2;

// A group of two paths, the second locked, then a text frame.
std::vector<aihost::ArtSpec> groupAndText() {
    aihost::ArtSpec group;
    group.art = {path({{0, 0}, {100, 0}, {100, 50}}), path({{10, 10}, {20, 10}, {20, 30}}, kLockedBit)};
    aihost::ArtSpec text;
    text.properties.type = ArtType::TextFrame;
    // openWith returns handles in spec order, so every test below relies on index 0 being the
    // group and index 1 the text frame.
    return {group, text};
}

class ArtHandleTest : public DocumentArt {
protected:
    // Reads the host's own spec of the first layer rather than going through the handles, so the
    // count of top-level art shows what host edits really did; at(0) throws if the document has no
    // layer.
    std::vector<aihost::ArtSpec> layerArt() { return aihost::Documents::of(host).spec(document).layers.at(0).art; }
    AIArtHandle childOf(AIArtHandle art, std::size_t n) {
        // Goes through the host's artwork record rather than the Art API, so the tree tests
        // compare the wrapper against an independent answer; at(n) throws past the last child.
        return aihost::Documents::of(host).artwork().findArt(art)->children.at(n);
    }
};

// EXPECT rather than ASSERT, so a single call reports every mismatching field of origin and size.
void expectRect(const zel::core::ArtboardRect& r, double x, double y, double w, double h) {
    EXPECT_DOUBLE_EQ(r.origin.x, x);
    EXPECT_DOUBLE_EQ(r.origin.y, y);
    EXPECT_DOUBLE_EQ(r.size.width, w);
    EXPECT_DOUBLE_EQ(r.size.height, h);
}

}  // namespace

TEST_F(ArtHandleTest, EveryHostArtKindHasItsTypeCode) {
    const struct {
        ArtType host;
        std::int32_t code;
    } kinds[] = {{ArtType::Group, Art::kGroup},           {ArtType::Path, Art::kPath},
                 {ArtType::CompoundPath, Art::kCompoundPath}, {ArtType::Placed, Art::kPlaced},
                 {ArtType::Raster, Art::kRaster},         {ArtType::PluginGroup, Art::kPluginGroup},
                 {ArtType::Mesh, Art::kMesh},             {ArtType::TextFrame, Art::kTextFrame},
                 {ArtType::SymbolInstance, Art::kSymbol}, {ArtType::Foreign, Art::kForeign},
                 {ArtType::LegacyText, Art::kLegacyText}};
    std::vector<aihost::ArtSpec> specs;
    // Specs are built in table order, so handles[i] is the art made for kinds[i].
    for (const auto& k : kinds) specs.push_back(artOfType(k.host));
    const std::vector<AIArtHandle> handles = openWith(specs);
    for (std::size_t i = 0; i < std::size(kinds); ++i) {
        SCOPED_TRACE(i);
        const Art art(handles[i]);
        EXPECT_FALSE(art.isEmpty());
        EXPECT_EQ(art.artType(), kinds[i].code);
    }
    // A default Art holds no host art and reports type 0, the same answer that a refused or
    // failing suite gives further down.
    EXPECT_EQ(Art().artType(), 0);
}

TEST_F(ArtHandleTest, TheTreeAroundAGroup) {
    const std::vector<AIArtHandle> handles = openWith(groupAndText());
    const Art group(handles[0]);
    const Art first(childOf(handles[0], 0));
    const Art second(childOf(handles[0], 1));
    const Art text(handles[1]);

    EXPECT_EQ(group.childCount(), 2u);
    // Wrappers compare by the art they refer to, so a fresh Art returned by firstChild equals one
    // built from the host's child handle.
    EXPECT_EQ(*group.firstChild(), first);
    EXPECT_EQ(*group.lastChild(), second);
    EXPECT_EQ(*first.nextSibling(), second);
    EXPECT_EQ(*second.priorSibling(), first);
    // Sibling steps stop at the ends of the group's children: they neither wrap around nor climb
    // to the parent's siblings.
    EXPECT_EQ(second.nextSibling(), nullptr);
    EXPECT_EQ(first.priorSibling(), nullptr);
    EXPECT_EQ(*first.parent(), group);
    // At the top level the sibling walk follows layer order, from the group to the text frame.
    EXPECT_EQ(*group.nextSibling(), text);
    EXPECT_EQ(text.childCount(), 0u);
    EXPECT_EQ(text.firstChild(), nullptr);

    // The layer group is the top of the tree: the group's parent is it, it has none.
    const std::unique_ptr<Art> layerGroup = group.parent();
    ASSERT_NE(layerGroup, nullptr);
    EXPECT_TRUE(layerGroup->isLayerGroup());
    EXPECT_FALSE(group.isLayerGroup());
    EXPECT_EQ(layerGroup->parent(), nullptr);
    // layer() is reached from a nested child, not only from top-level art.
    const std::unique_ptr<zel::core::Layer> layer = second.layer();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->title(), "Layer 1");
    EXPECT_EQ(*layer->groupArt(), *layerGroup);

    // Only the second path carries kLockedBit; the group holding it is not locked, so
    // isAncestorLocked answers false.
    EXPECT_TRUE(second.isLocked());
    EXPECT_FALSE(first.isLocked());
    EXPECT_FALSE(second.isEditable());
    EXPECT_FALSE(second.isAncestorLocked());
}

TEST_F(ArtHandleTest, DuplicateReorderAndDispose) {
    const std::vector<AIArtHandle> handles = openWith(groupAndText());
    const Art group(handles[0]);
    const Art text(handles[1]);

    // A copy of the text inside the group, on top; then moved behind the group.
    std::unique_ptr<Art> copy = text.duplicate(Art::kInsideOnTop, &group);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(*copy, text);
    EXPECT_EQ(*group.firstChild(), *copy);
    EXPECT_EQ(group.childCount(), 3u);
    // Reorder moves the copy rather than duplicating it again: the group goes back to 2 children,
    // and the layer then holds the group, the copy and the text, which makes 3.
    copy->reorder(Art::kBelow, &group);
    EXPECT_EQ(group.childCount(), 2u);
    EXPECT_EQ(*group.nextSibling(), *copy);
    EXPECT_EQ(layerArt().size(), 3u);

    // A locked art may be copied, but the host refuses to move it.
    const Art locked(childOf(handles[0], 1));
    // The copy placed above the text adds a fourth top-level art.
    EXPECT_NE(locked.duplicate(Art::kAbove, &text), nullptr);
    // reorder runs on a temporary because locked is const; the temporary refers to the same art,
    // and the host's refusal leaves that art as the group's last child.
    Art(locked).reorder(Art::kBelowAll, nullptr);
    EXPECT_EQ(*group.lastChild(), locked);
    EXPECT_EQ(layerArt().size(), 4u);

    // Disposing once: the art is gone; a second time: false without a host call.
    EXPECT_TRUE(copy->dispose());
    EXPECT_FALSE(copy->isValid());
    // The DisposeArt count is recorded here so the second dispose can be shown to make no host
    // call.
    const std::int64_t disposals = callsOf("AI Art Suite", "DisposeArt");
    EXPECT_FALSE(copy->dispose());
    EXPECT_EQ(callsOf("AI Art Suite", "DisposeArt"), disposals);
    // The layer is back to 3: the group, the copy of the locked path, and the text.
    EXPECT_EQ(layerArt().size(), 3u);
}

TEST_F(ArtHandleTest, BoundsAndTransformationsInPointsWithYDown) {
    // Scale 2 doubles every host length in the answers below.
    const std::vector<AIArtHandle> handles = openWith(groupAndText(), 2.0);
    const Art first(childOf(handles[0], 0));
    // Host (0, 0)-(100, 50), y up, at document scale 2.
    expectRect(first.bounds(), 0, -100, 200, 100);
    EXPECT_DOUBLE_EQ(first.width(), 200);
    EXPECT_DOUBLE_EQ(first.top(), -100);

    // moved is a second handle to the same art, so first's bounds reflect every change made
    // through moved.
    Art moved(first);
    // The offset is in y-down document points, so +10 in x and +20 in y move the origin from (0,
    // -100) to (10, -80).
    moved.offset(10, 20);
    expectRect(first.bounds(), 10, -80, 200, 100);
    // Scaling about the top-left corner keeps the origin at (10, -80) and halves 200 x 100 to 100
    // x 50.
    moved.scaleAbout(0.5, 0.5, zel::core::ArtboardPoint(10, -80));
    expectRect(first.bounds(), 10, -80, 100, 50);

    // No change, no host call.
    const std::int64_t transforms = callsOf("AI Transform Art Suite", "TransformArt");
    // Each of these is an identity (zero offset, unit scale, zero angle); an unchanged call count
    // shows the wrapper skips the host for all three.
    moved.offset(0, 0);
    moved.scaleAbout(1, 1, zel::core::ArtboardPoint(3, 4));
    moved.rotate(zel::core::Angle());
    EXPECT_EQ(callsOf("AI Transform Art Suite", "TransformArt"), transforms);

    // The group's bounds take in the second path, host (10, 10)-(20, 30).
    const Art group(handles[0]);
    // Worked trace: the second path, host x 10..20 and y 10..30, becomes x 20..40 and y -60..-20;
    // the moved first path spans x 10..110 and y -80..-30. Their union is x 10..110 and y
    // -80..-20, which is 100 by 60.
    expectRect(group.bounds(), 10, -80, 100, 60);
}

TEST_F(ArtHandleTest, MatchingArtInsideAnArt) {
    const std::vector<AIArtHandle> handles = openWith(groupAndText());
    const Art group(handles[0]);
    const Art first(childOf(handles[0], 0));
    const Art second(childOf(handles[0], 1));
    // Masks are ORed into one spec's type field; the value -1 used below selects every type.
    constexpr std::int32_t kPathMask = 0x2, kGroupMask = 0x1, kTextMask = 0x80, kLocked = 0x4;
    const struct {
        const char* name;
        std::vector<ArtSearchSpec> specs;
        std::vector<const Art*> found;
    } cases[] = {
        {"paths", {{kPathMask}}, {&first, &second}},
        {"every type: the art itself first", {{-1}}, {&group, &first, &second}},
        {"locked paths", {{kPathMask, kLocked, ArtSearchSpec::kAttributesSet}}, {&second}},
        {"unlocked paths", {{kPathMask, kLocked, ArtSearchSpec::kAttributesClear}}, {&first}},
        {"groups or paths, each once", {{kGroupMask | kPathMask}, {kPathMask}}, {&group, &first, &second}},
        {"text frames: none inside", {{kTextMask}}, {}},
    };
    // Results are compared by position, so their order is part of what is checked: when a spec
    // matches the group itself, it comes before its children.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The search covers only the group and what it holds; the text frame beside it is never
        // found, which is why the text frame case expects nothing.
        const auto found = group.matchingArt(c.specs);
        ASSERT_EQ(found.size(), c.found.size());
        for (std::size_t i = 0; i < found.size(); ++i) EXPECT_EQ(*found[i], *c.found[i]);
    }
    // A type mask of 0 adds no host record: nothing is asked.
    const std::int64_t asked = callsOf("AI Matching Art Suite", "GetMatchingArtFromArt");
    // An all-zero mask and an empty spec list both return an empty result without querying the
    // host.
    EXPECT_TRUE(group.matchingArt({{0}}).empty());
    EXPECT_TRUE(group.matchingArt({}).empty());
    EXPECT_EQ(callsOf("AI Matching Art Suite", "GetMatchingArtFromArt"), asked);
}

// A record makes each kind part on first use, one per record whichever handle asks; the
// parts' suites are acquired with the record even when no part is ever asked for.
TEST_F(ArtHandleTest, KindPartsAreMadeOnFirstUseAndSharedByTheRecordsHandles) {
    const std::vector<AIArtHandle> handles = openWith(groupAndText());
    const Art text(handles[1]);
    for (const char* suite : {"AI Plugin Group Suite", "AI Mask Suite", "AI Mesh Suite", "AI Paint Style Suite",
                              "AI PathConstruction Suite", "AI Placed Suite", "AI Raster Suite"}) {
        bool acquired = false;
        // Suites are matched by name over every suite the host has handed out so far.
        for (const auto& s : host.acquiredSuites()) acquired = acquired || s.name == suite;
        EXPECT_TRUE(acquired) << suite;
    }
    const Art copy(text);
    const Art again(handles[1]);
    ASSERT_NE(text.textArt(), nullptr);
    // The pointers are equal because the parts live with the shared record: the copy, a fresh
    // handle built from the same host handle, and the original all see one object.
    EXPECT_EQ(copy.textArt(), text.textArt());
    EXPECT_EQ(again.textArt(), text.textArt());
    EXPECT_EQ(again.pathArt(), text.pathArt());
    // Every kind part exists even on text art, and distinct addresses show there is one object per
    // kind.
    const std::vector<const void*> parts{text.pluginGroupArt(), text.maskArt(), text.meshArt(), text.pathArt(),
                                         text.placedArt(), text.rasterArt(), text.textArt()};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        EXPECT_NE(parts[i], nullptr) << i;
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(parts[i], parts[j]) << i << " " << j;
    }
    // textRange() hands back an owned object, which is wrapped here so it gets freed.
    const std::unique_ptr<zel::core::TextRange> range(text.textArt()->textRange());
    EXPECT_NE(range, nullptr);
    // An empty handle has its parts too; they answer nothing.
    const Art empty;
    ASSERT_NE(empty.textArt(), nullptr);
    EXPECT_EQ(std::unique_ptr<zel::core::TextRange>(empty.textArt()->textRange()), nullptr);
}

TEST_F(ArtHandleTest, ARefusedArtSuiteLeavesEveryAnswerEmpty) {
    // The suite must not be acquired yet, so that the refusal takes effect for the handles made
    // next.
    for (const auto& s : host.acquiredSuites()) ASSERT_NE(s.name, "AI Art Suite");
    host.refuseSuite("AI Art Suite", 21);
    const std::vector<AIArtHandle> handles = openWith(groupAndText());
    Art group(handles[0]);
    const Art text(handles[1]);
    // Every read answers its empty value: type 0, no children, no parent or layer, and not locked.
    EXPECT_EQ(group.artType(), 0);
    EXPECT_EQ(group.childCount(), 0u);
    EXPECT_EQ(group.firstChild(), nullptr);
    EXPECT_EQ(group.parent(), nullptr);
    EXPECT_EQ(group.layer(), nullptr);
    EXPECT_EQ(group.duplicate(Art::kAbove, &text), nullptr);
    EXPECT_FALSE(group.isLocked());
    EXPECT_FALSE(group.isLayerGroup());
    // reorder, select and dispose must fail quietly; the layer still holding 2 arts shows that
    // none of them changed the document.
    group.reorder(Art::kBelow, &text);
    group.select();
    EXPECT_FALSE(group.dispose());
    EXPECT_EQ(layerArt().size(), 2u);
}

TEST_F(ArtHandleTest, AFailingHostFunctionGivesTheEmptyAnswer) {
    const struct {
        const char* suite;
        const char* function;
        std::function<bool(const Art& group, const Art& text)> empty;
    } cases[] = {
        {"AI Art Suite", "GetArtType", [](const Art& g, const Art&) { return g.artType() == 0; }},
        {"AI Art Suite", "GetArtParent", [](const Art& g, const Art&) { return g.parent() == nullptr; }},
        {"AI Art Suite", "GetArtFirstChild",
         [](const Art& g, const Art&) { return g.firstChild() == nullptr && g.childCount() == 0; }},
        {"AI Art Suite", "GetArtLastChild", [](const Art& g, const Art&) { return g.lastChild() == nullptr; }},
        {"AI Art Suite", "GetArtSibling", [](const Art& g, const Art&) { return g.nextSibling() == nullptr; }},
        {"AI Art Suite", "GetLayerOfArt", [](const Art& g, const Art&) { return g.layer() == nullptr; }},
        {"AI Art Suite", "GetArtUserAttr", [](const Art& g, const Art&) { return !g.lastChild()->isLocked(); }},
        {"AI Art Suite", "GetArtTransformBounds",
         [](const Art& g, const Art&) { return g.bounds().size.width == 0 && g.width() == 0; }},
        {"AI Art Suite", "DuplicateArt",
         [](const Art& g, const Art& t) { return g.duplicate(Art::kAbove, &t) == nullptr; }},
        {"AI Art Suite", "DisposeArt", [](const Art& g, const Art&) { return !Art(g).dispose(); }},
        {"AI Matching Art Suite", "GetMatchingArtFromArt",
         [](const Art& g, const Art&) { return g.matchingArt({{-1}}).empty(); }},
        {"AI Transform Art Suite", "TransformArt",
         [](const Art& g, const Art&) {
             // The left edge is read before and after the failed TransformArt to show the art did
             // not move.
             const double left = g.left();
             Art(g).offset(5, 5);
             return g.left() == left;
         }},
    };
    const std::vector<AIArtHandle> handles = openWith(groupAndText());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.function);
        // The fault is injected before the handles are made and cleared after each case, so only
        // one host function fails at a time.
        host.failFunction(c.suite, c.function, aihost::kInjectedFailureErr, -1);
        const Art group(handles[0]);
        const Art text(handles[1]);
        EXPECT_TRUE(c.empty(group, text));
        host.clearFaults();
    }
    // No case changed the document: the failed duplicate and dispose left the layer at 2 top-level
    // arts.
    EXPECT_EQ(layerArt().size(), 2u);
}

TEST_F(ArtHandleTest, TheDimensionTestAsksHostsFrom28Point1AndAnswersFalse) {
    const std::vector<AIArtHandle> handles = openWith(groupAndText());
    const struct {
        std::int32_t major, minor;
        bool asked;
    } versions[] = {{27, 9, false}, {28, 0, false}, {28, 1, true}, {29, 0, true}};
    // Each version is set on the host before asking; only 28.1 and later make the host call, and
    // the answer is false even then.
    for (const auto& v : versions) {
        SCOPED_TRACE(std::to_string(v.major) + "." + std::to_string(v.minor));
        host.settings().majorVersion = v.major;
        host.settings().minorVersion = v.minor;
        const std::int64_t before = callsOf("AI Dimension Object Suite", "IsDimensionObject");
        EXPECT_FALSE(Art(handles[0]).isDimensionObject());
        EXPECT_FALSE(Art(handles[1]).isDimensionObject());  // not a group: never asked
        // Each version adds exactly 1 call when asked, and that call comes from the group alone.
        EXPECT_EQ(callsOf("AI Dimension Object Suite", "IsDimensionObject") - before, v.asked ? 1 : 0);
    }
}

TEST_F(ArtHandleTest, AreaAndLengthSumOverWhatTheArtHolds) {
    // Two closed squares of a compound path wound opposite ways: 10 x 10 counter-clockwise
    // and 5 x 5 clockwise (y up), at document scale 2.
    aihost::ArtSpec outer = path({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    // These anchors run round the square the other way from the outer square's.
    aihost::ArtSpec inner = path({{2, 2}, {2, 7}, {7, 7}, {7, 2}});
    outer.properties.closed = inner.properties.closed = true;
    aihost::ArtSpec compound = artOfType(ArtType::CompoundPath);
    compound.art = {outer, inner};
    const std::vector<AIArtHandle> handles = openWith({compound}, 2.0);
    const Art art(handles[0]);
    // Worked: 10 x 10 minus 5 x 5 is 75 square host units, and scale 2 per side multiplies area by
    // 4, giving 300.
    EXPECT_NEAR(art.area(), (100 - 25) * 4.0, 1e-6);  // not the sum of the absolute values
    // The perimeters are 40 and 20 host units; each is doubled by scale 2, for a total of 120.
    EXPECT_NEAR(art.length(), (40 + 20) * 2.0, 1e-6);
    // The inner square alone reports a positive 100 despite its winding.
    EXPECT_NEAR(Art(childOf(handles[0], 1)).area(), 25 * 4.0, 1e-6);
}

TEST_F(ArtHandleTest, TheUIDNamesTheArtAndFollowsItThroughExpansion) {
    aihost::ArtSpec compound = artOfType(ArtType::CompoundPath);
    compound.art = {path({{0, 0}, {10, 0}, {10, 10}})};
    compound.properties.storedName = "Plaqet_Save_Date";
    const std::vector<AIArtHandle> handles = openWith({compound});
    Art art(handles[0]);
    {
        // The scope releases this first UID object before expand runs.
        const std::unique_ptr<zel::core::UID> id(art.uid());
        ASSERT_NE(id, nullptr);
        EXPECT_EQ(id->name(), "Plaqet_Save_Date");  // the UID keeps the stored form
    }
    art.expand(0, 0);
    // The compound path became a group, which carries the UID; the handle refers to it.
    EXPECT_EQ(art.artType(), Art::kGroup);
    EXPECT_EQ(art.childCount(), 1u);
    const std::unique_ptr<zel::core::UID> id(art.uid());
    ASSERT_NE(id, nullptr);
    EXPECT_EQ(id->name(), "Plaqet_Save_Date");  // the UID keeps the stored form
    // An empty Art has no UID.
    EXPECT_EQ(Art().uid(), nullptr);
}

// Blending reaches the host although no art constructor acquires its suite.
TEST_F(ArtHandleTest, BlendModeOpacityAndKnockoutReachTheHost) {
    const auto art = openWith({artOfType(aihost::ArtType::Path)});
    zel::core::Art path(art[0]);
    path.setOpacity(0.5);
    path.setBlendMode(20);  // the second host mode
    path.setKnockout(20);   // host 1
    // The values read back equal the values set; the single SetOpacity call shows the opacity went
    // to the host exactly once.
    EXPECT_DOUBLE_EQ(path.opacity(), 0.5);
    EXPECT_EQ(path.blendMode(), 20);
    EXPECT_EQ(path.knockout(), 20);
    EXPECT_EQ(callsOf("AI Blend Style Suite", "SetOpacity"), 1);
}
