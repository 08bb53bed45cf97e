// "AI Art Suite" 21: where new and moved art goes (paint orders, locked and hidden layers),
// the hierarchy, names, dead handles, the lock rules and the modified flag.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <sdk/ai_unicode_string.h>

#include <aihost/unicode_strings.h>

#include "art_fixture.h"

namespace {

using hosttest::ArtFixture;
// This is the code returned when an edit meets locked art, a locked parent, or a locked or hidden
// layer.
constexpr SPErr kLock = spErrCode('L', 'O', 'C', 'K');

// One row of the placement table. The optional setUp locks or hides things, then NewArt runs with
// order and the prep art looked up by name. code and place are the expected outcome.
struct PlacementCase {
    const char* what;
    std::function<void(ArtFixture&)> setUp;  // locks or hides what the case needs
    ASInt16 order;
    const char* prep;  // the prep art's name; null for none
    SPErr code;
    const char* place;  // where the new art went
};

// Each row runs as its own test, on its own fresh three-layer document.
class ArtPlacementTest : public ArtFixture, public ::testing::WithParamInterface<PlacementCase> {};

// Each place reads container[index], as placeOf gives it. Above all and below all take the top or
// bottom layer that is both visible and editable, so with all three shut they refuse with kLock.
// Placing next to prep art in a locked or hidden layer, or inside locked art, is refused with
// kLock as well.
const PlacementCase kPlacements[] = {
    {"above all: on top of the top layer", {}, kPlaceAboveAll, nullptr, kNoErr, "Top[0]"},
    {"above all skips a locked top layer", [](ArtFixture& f) { f.layer(0).properties.editable = false; },
     kPlaceAboveAll, nullptr, kNoErr, "Middle[0]"},
    {"above all skips a hidden top layer", [](ArtFixture& f) { f.layer(0).properties.visible = false; },
     kPlaceAboveAll, nullptr, kNoErr, "Middle[0]"},
    {"below all: at the bottom of the bottom layer", {}, kPlaceBelowAll, nullptr, kNoErr, "Bottom[2]"},
    {"below all skips a locked bottom layer", [](ArtFixture& f) { f.layer(2).properties.editable = false; },
     kPlaceBelowAll, nullptr, kNoErr, "Middle[2]"},
    {"no open layer at all",
     [](ArtFixture& f) {
         f.layer(0).properties.editable = false;
         f.layer(1).properties.visible = false;
         f.layer(2).properties.editable = false;
     },
     kPlaceAboveAll, nullptr, kLock, nullptr},
    {"above the prep art", {}, kPlaceAbove, "p1", kNoErr, "Middle[1]"},
    {"below the prep art", {}, kPlaceBelow, "p1", kNoErr, "Middle[2]"},
    {"inside a group on top", {}, kPlaceInsideOnTop, "g", kNoErr, "g[0]"},
    {"inside a group at the bottom", {}, kPlaceInsideOnBottom, "g", kNoErr, "g[2]"},
    {"inside a path", {}, kPlaceInsideOnTop, "p1", aihost::kBadParameterErr, nullptr},
    {"inside a compound path: paths only", {}, kPlaceInsideOnTop, "c", kNoErr, "c[0]"},
    {"beside art without prep art", {}, kPlaceAbove, nullptr, aihost::kBadParameterErr, nullptr},
    {"an order that is none", {}, 9, "p1", aihost::kBadParameterErr, nullptr},
    {"inside a locked group",
     [](ArtFixture& f) { f.host(f.named("g")).properties.userAttributes = kArtLocked; }, kPlaceInsideOnTop, "g",
     kLock, nullptr},
    {"above art of a locked layer", [](ArtFixture& f) { f.layer(1).properties.editable = false; },
     kPlaceAbove, "p1", kLock, nullptr},
    {"above art of a hidden layer", [](ArtFixture& f) { f.layer(2).properties.visible = false; },
     kPlaceAbove, "p2", kLock, nullptr},
};

TEST_P(ArtPlacementTest, NewArtGoesWhereThePaintOrderSays) {
    const PlacementCase& c = GetParam();
    // setUp runs before the prep art is looked up.
    if (c.setUp) c.setUp(*this);
    const AIArtHandle prep = c.prep ? named(c.prep) : nullptr;
    AIArtHandle made = nullptr;
    // The spec's layer count is compared before and after, so no placement adds or drops a layer,
    // even when every layer is shut.
    const std::size_t before = aihost::Documents::of(app).spec(doc).layers.size();
    EXPECT_EQ(art.NewArt(kPathArt, c.order, prep, &made), c.code);
    // A placed art must have marked the document modified. A refused one must leave made null and
    // the flag clear.
    if (c.place) {
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(placeOf(made), c.place);
        EXPECT_TRUE(document().modified);
    } else {
        EXPECT_EQ(made, nullptr);
        EXPECT_FALSE(document().modified);
    }
    EXPECT_EQ(aihost::Documents::of(app).spec(doc).layers.size(), before);
}

INSTANTIATE_TEST_SUITE_P(Orders, ArtPlacementTest, ::testing::ValuesIn(kPlacements),
                         [](const auto& info) {
                             // Test names come from the what text with each non-alphanumeric
                             // character turned into '_', since gtest parameter names allow only
                             // letters, digits and underscores.
                             std::string name = info.param.what;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

class ArtSuiteTest : public ArtFixture {
protected:
    AIUnicodeStringRef string(const std::string& text) {
        // Each string made here must be passed to destroy.
        return aihost::UnicodeStrings::of(app).createUtf8(text);
    }
    std::string text(AIUnicodeStringRef s) {
        std::string out;
        // Each code point is narrowed to one char, which keeps ASCII intact; every name compared
        // here is ASCII.
        for (const char32_t c : aihost::UnicodeStrings::of(app).find(s)->text) out += static_cast<char>(c);
        return out;
    }
    void destroy(AIUnicodeStringRef s) { aihost::UnicodeStrings::of(app).destroy(s); }
};

TEST_F(ArtSuiteTest, TheHierarchyFrontmostFirst) {
    const AIArtHandle group = named("g");
    AIArtHandle out = nullptr;
    // Children are listed frontmost first: a is g's first child and b its last. b has no next
    // sibling and a has no prior one.
    EXPECT_EQ(art.GetArtFirstChild(group, &out), kNoErr);
    EXPECT_EQ(out, named("a"));
    EXPECT_EQ(art.GetArtLastChild(group, &out), kNoErr);
    EXPECT_EQ(out, named("b"));
    EXPECT_EQ(art.GetArtSibling(named("a"), &out), kNoErr);
    EXPECT_EQ(out, named("b"));
    EXPECT_EQ(art.GetArtSibling(named("b"), &out), kNoErr);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(art.GetArtPriorSibling(named("a"), &out), kNoErr);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(art.GetArtParent(named("a"), &out), kNoErr);
    EXPECT_EQ(out, group);

    AIArtHandle layerGroup = nullptr;
    // The first art of a layer is its layer group, which is also the parent of top-level art such
    // as g.
    EXPECT_EQ(art.GetFirstArtOfLayer(document().layers[1], &layerGroup), kNoErr);
    EXPECT_EQ(art.GetArtParent(group, &out), kNoErr);
    EXPECT_EQ(out, layerGroup);
    AILayerHandle owner = nullptr;
    EXPECT_EQ(art.GetLayerOfArt(named("b"), &owner), kNoErr);
    EXPECT_EQ(owner, document().layers[1]);
    // The output starts at 9, so each call must write 1 or 0.
    ASBoolean isLayerGroup = 9;
    EXPECT_EQ(art.IsArtLayerGroup(layerGroup, &isLayerGroup), kNoErr);
    EXPECT_EQ(isLayerGroup, 1);
    EXPECT_EQ(art.IsArtLayerGroup(group, &isLayerGroup), kNoErr);
    EXPECT_EQ(isLayerGroup, 0);
    ASInt16 type = 0;
    EXPECT_EQ(art.GetArtType(named("c"), &type), kNoErr);
    EXPECT_EQ(type, kCompoundPathArt);
    // Walking the hierarchy marks nothing modified.
    EXPECT_FALSE(document().modified);
}

TEST_F(ArtSuiteTest, MovedArtJoinsTheLayerItGoesTo) {
    const AIArtHandle group = named("g");
    // Reordering below p2 moves g into Bottom at index 1, and its children then report that layer
    // too.
    EXPECT_EQ(art.ReorderArt(group, kPlaceBelow, named("p2")), kNoErr);
    EXPECT_EQ(placeOf(group), "Bottom[1]");
    AILayerHandle owner = nullptr;
    EXPECT_EQ(art.GetLayerOfArt(named("a"), &owner), kNoErr);
    EXPECT_EQ(owner, document().layers[2]);
    // Moving to a locked layer is refused like placing new art there.
    layer(0).properties.editable = false;
    // Above all skips the locked Top layer, so g lands first in Middle.
    EXPECT_EQ(art.ReorderArt(group, kPlaceAboveAll, nullptr), kNoErr);
    EXPECT_EQ(placeOf(group), "Middle[0]");
    // Below p0 would put g in the locked Top layer, so the move is refused and g stays where it
    // was.
    EXPECT_EQ(art.ReorderArt(group, kPlaceBelow, named("p0")), kLock);
    EXPECT_EQ(placeOf(group), "Middle[0]");
    // Nor can art go inside itself.
    EXPECT_EQ(art.ReorderArt(group, kPlaceInsideOnTop, group), aihost::kBadParameterErr);
    // A group cannot go into a compound path.
    EXPECT_EQ(art.ReorderArt(group, kPlaceInsideOnTop, named("c")), aihost::kBadParameterErr);
    EXPECT_EQ(placeOf(group), "Middle[0]");
}

TEST_F(ArtSuiteTest, DuplicatesKeepTheNameAndGetFreshUuids) {
    const AIArtHandle group = named("g"), a = named("a");
    AIArtHandle copy = nullptr;
    // The copy goes above p0, at Top[0], and the original g is untouched at Middle[0].
    EXPECT_EQ(art.DuplicateArt(group, kPlaceAbove, named("p0"), &copy), kNoErr);
    EXPECT_EQ(placeOf(copy), "Top[0]");
    EXPECT_EQ(placeOf(group), "Middle[0]");
    // The raw stored name is copied unchanged, while the copy and its children each get new UUIDs.
    EXPECT_EQ(host(copy).properties.storedName, "g");
    EXPECT_NE(host(copy).properties.uuid, host(group).properties.uuid);
    ASSERT_EQ(host(copy).children.size(), 2u);
    EXPECT_NE(host(host(copy).children[0]).properties.uuid, host(a).properties.uuid);
    EXPECT_EQ(host(host(copy).children[0]).properties.storedName, "a");
    // A copy that cannot be placed is not left anywhere.
    layer(1).properties.editable = false;
    AIArtHandle refused = nullptr;
    // Above p1 lies in the locked Middle layer, so the call is refused with a null output. p1's
    // parent still has just g and p1, so no copy was inserted.
    EXPECT_EQ(art.DuplicateArt(named("p0"), kPlaceAbove, named("p1"), &refused), kLock);
    EXPECT_EQ(refused, nullptr);
    EXPECT_EQ(host(host(named("p1")).parent).children.size(), 2u);
}

TEST_F(ArtSuiteTest, NamesRoundTripThroughTheirStoredForm) {
    struct Case {
        const char* readable;
        const char* stored;
    };
    const Case cases[] = {
        {"Plaqet Save Date", "Plaqet_Save_Date"},
        {"a_b", "a_x005F_b"},
        {"1st", "_x0031_st"},
        {"100%", "_x0031_00_x0025_"},
    };
    const AIArtHandle path = named("p1");
    for (const Case& c : cases) {
        const AIUnicodeStringRef in = string(c.readable);
        // Each name is set, its stored form checked, and then it is read back decoded. isDefault 0
        // marks a name the art holds itself.
        EXPECT_EQ(art.SetArtName(path, in), kNoErr) << c.readable;
        EXPECT_EQ(host(path).properties.storedName, c.stored);
        const AIUnicodeStringRef out = string("");
        ASBoolean isDefault = 7;
        EXPECT_EQ(art.GetArtName(path, out, &isDefault), kNoErr);
        EXPECT_EQ(text(out), c.readable);
        EXPECT_EQ(isDefault, 0);
        // Both strings are made inside each case, so both are destroyed inside it.
        destroy(in), destroy(out);
    }
    EXPECT_TRUE(document().modified);
    // An empty name and a control character cannot be stored.
    for (const char* bad : {"", "a\x01"}) {
        const AIUnicodeStringRef in = string(bad);
        EXPECT_EQ(art.SetArtName(path, in), aihost::kBadParameterErr);
        destroy(in);
    }
    // The refused names leave the last stored name, that of "100%", in place.
    EXPECT_EQ(host(path).properties.storedName, "_x0031_00_x0025_");
}

TEST_F(ArtSuiteTest, UnnamedArtShowsADefaultName) {
    AIArtHandle made = nullptr;
    // With nothing locked or hidden, above all puts the compound path in Top.
    ASSERT_EQ(art.NewArt(kCompoundPathArt, kPlaceAboveAll, nullptr, &made), kNoErr);
    AIArtHandle layerGroup = nullptr;
    ASSERT_EQ(art.GetFirstArtOfLayer(document().layers[1], &layerGroup), kNoErr);
    const struct {
        AIArtHandle art;
        const char* name;
    } cases[] = {{made, "<Compound Path>"}, {layerGroup, "Middle"}};
    for (const auto& c : cases) {
        const AIUnicodeStringRef out = string("x");
        ASBoolean isDefault = 0;
        EXPECT_EQ(art.GetArtName(c.art, out, &isDefault), kNoErr);
        EXPECT_EQ(text(out), c.name);
        EXPECT_EQ(isDefault, 1);
        destroy(out);
    }
}

TEST_F(ArtSuiteTest, DeadAndForeignHandlesAreBadParameters) {
    const AIArtHandle gone = named("p0");
    ASSERT_EQ(art.DisposeArt(gone), kNoErr);
    // A layer handle cast to an art handle names no art the host knows.
    const AIArtHandle foreign = reinterpret_cast<AIArtHandle>(document().layers[0]);
    const AIUnicodeStringRef name = string("n");
    // Every art call below refuses a disposed, a foreign and a null handle alike, while ValidArt
    // and ArtHasFill answer 0.
    for (const AIArtHandle bad : {gone, foreign, static_cast<AIArtHandle>(nullptr)}) {
        AIArtHandle out = nullptr;
        ASInt16 type = 0;
        ASInt32 attr = 0;
        AIRealRect rect{};
        AIBoolean flag = 0;
        AISafeArtHandle safe = nullptr;
        EXPECT_EQ(art.DisposeArt(bad), aihost::kBadParameterErr);
        EXPECT_EQ(art.ReorderArt(bad, kPlaceAboveAll, nullptr), aihost::kBadParameterErr);
        EXPECT_EQ(art.DuplicateArt(bad, kPlaceAboveAll, nullptr, &out), aihost::kBadParameterErr);
        EXPECT_EQ(art.GetArtType(bad, &type), aihost::kBadParameterErr);
        EXPECT_EQ(art.GetArtUserAttr(bad, -1, &attr), aihost::kBadParameterErr);
        EXPECT_EQ(art.SetArtUserAttr(bad, kArtLocked, 0), aihost::kBadParameterErr);
        EXPECT_EQ(art.GetArtParent(bad, &out), aihost::kBadParameterErr);
        EXPECT_EQ(art.GetArtSibling(bad, &out), aihost::kBadParameterErr);
        EXPECT_EQ(art.GetArtTransformBounds(bad, nullptr, 0, &rect), aihost::kBadParameterErr);
        EXPECT_EQ(art.SetArtCenterPointVisible(bad, 1), aihost::kBadParameterErr);
        EXPECT_EQ(art.SetArtName(bad, name), aihost::kBadParameterErr);
        EXPECT_EQ(art.GetArtName(bad, name, nullptr), aihost::kBadParameterErr);
        EXPECT_EQ(art.UpdateArtworkLink(bad, 1, &flag), aihost::kBadParameterErr);
        EXPECT_EQ(art.GetSafeArtHandle(bad, &safe), aihost::kBadParameterErr);
        EXPECT_EQ(art.ValidArt(bad, 1), 0);
        EXPECT_EQ(art.ArtHasFill(bad), 0);
    }
    destroy(name);
    // Types the host does not have.
    for (const ASInt16 type : {ASInt16{0}, ASInt16{4}, ASInt16{kAnyArt}, ASInt16{16}}) {
        AIArtHandle made = nullptr;
        // None of these four types can be made: NewArt refuses each and leaves made null.
        EXPECT_EQ(art.NewArt(type, kPlaceAboveAll, nullptr, &made), aihost::kBadParameterErr) << type;
        EXPECT_EQ(made, nullptr);
    }
    // Art of a closed document dies with it.
    const AIArtHandle p1 = named("p1");
    EXPECT_EQ(art.ValidArt(p1, 1), 1);
    app.closeDocument(doc);
    // Closing the document kills p1's handle, just as disposing it would.
    EXPECT_EQ(art.ValidArt(p1, 1), 0);
    ASInt16 type = 0;
    EXPECT_EQ(art.GetArtType(p1, &type), aihost::kBadParameterErr);
    // With no document there is nowhere to make art.
    AIArtHandle made = nullptr;
    // With no document open, NewArt returns kNoDocumentErr instead of kBadParameterErr.
    EXPECT_EQ(art.NewArt(kPathArt, kPlaceAboveAll, nullptr, &made), aihost::kNoDocumentErr);
}

TEST_F(ArtSuiteTest, LockedArtRefusesEditsButCanBeUnlocked) {
    const AIArtHandle a = named("a");
    EXPECT_EQ(art.SetArtUserAttr(named("g"), kArtLocked, kArtLocked), kNoErr);
    // Setting the lock marked the document modified, so the flag is cleared to show that the
    // refused edits below leave it clear.
    document().modified = false;
    const AIUnicodeStringRef name = string("n");
    AIArtHandle copy = nullptr;
    // The lock on g reaches its child a: disposing, reordering, renaming, showing the centre point
    // and placing new art beside it are all refused.
    EXPECT_EQ(art.DisposeArt(a), kLock);
    EXPECT_EQ(art.ReorderArt(a, kPlaceAboveAll, nullptr), kLock);
    EXPECT_EQ(art.SetArtName(a, name), kLock);
    EXPECT_EQ(art.SetArtCenterPointVisible(a, 1), kLock);
    EXPECT_EQ(art.NewArt(kPathArt, kPlaceBelow, a, &copy), kLock);
    EXPECT_FALSE(document().modified);
    // Copying reads the art only: the copy may go elsewhere.
    EXPECT_EQ(art.DuplicateArt(a, kPlaceAboveAll, nullptr, &copy), kNoErr);
    // Above all goes to the open Top layer.
    EXPECT_EQ(placeOf(copy), "Top[0]");
    EXPECT_EQ(art.SetArtUserAttr(named("g"), kArtLocked, 0), kNoErr);
    // Once g's lock is cleared, a can be renamed again.
    EXPECT_EQ(art.SetArtName(a, name), kNoErr);
    destroy(name);
}

TEST_F(ArtSuiteTest, SelectingIsNoEditButLockingAndHidingAre) {
    const AIArtHandle p = named("p1");
    EXPECT_EQ(art.SetArtUserAttr(p, kArtSelected | kArtFullySelected, kArtSelected | kArtFullySelected), kNoErr);
    ASInt32 attr = 0;
    EXPECT_EQ(art.GetArtUserAttr(p, kArtSelected | kArtHidden, &attr), kNoErr);
    // Only the masked bits that are set come back: selected is set and hidden is not, so the
    // result is kArtSelected alone.
    EXPECT_EQ(attr, kArtSelected);
    // Selecting is not an edit, so the flag stays clear.
    EXPECT_FALSE(document().modified);
    EXPECT_EQ(art.SetArtUserAttr(p, kArtHidden, kArtHidden), kNoErr);
    // Hiding is an edit and marks the document modified.
    EXPECT_TRUE(document().modified);
}

TEST_F(ArtSuiteTest, SafeHandlesAreOnePerArt) {
    AISafeArtHandle first = nullptr, again = nullptr, other = nullptr;
    EXPECT_EQ(art.GetSafeArtHandle(named("p1"), &first), kNoErr);
    EXPECT_EQ(art.GetSafeArtHandle(named("p1"), &again), kNoErr);
    EXPECT_EQ(art.GetSafeArtHandle(named("p2"), &other), kNoErr);
    EXPECT_NE(first, nullptr);
    // Asking twice for p1 gives the same safe handle, while p2 gets a different one.
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
}

TEST_F(ArtSuiteTest, FillAndStrokeTestsReadThePathStyle) {
    host(named("p1")).properties.style.fill = aihost::Color{1, 0, 0};
    host(named("c1")).properties.style.stroke = aihost::Color{0, 0, 1};
    EXPECT_EQ(art.ArtHasFill(named("p1")), 1);
    EXPECT_EQ(art.ArtHasStroke(named("p1")), 0);
    // The compound path c reports the stroke set on its path c1, and the group g, with no fill set
    // anywhere in it, reports none.
    EXPECT_EQ(art.ArtHasStroke(named("c")), 1);
    EXPECT_EQ(art.ArtHasFill(named("g")), 0);
}

TEST_F(ArtSuiteTest, AnInjectedFailureMakesNoArt) {
    // The NewArt call fails with the given code before any art is made, and the code passes
    // through unchanged.
    app.failFunction(kAIArtSuite, "NewArt", spErrCode('B', 'o', 'o', 'm'));
    AIArtHandle made = nullptr;
    EXPECT_EQ(art.NewArt(kPathArt, kPlaceAboveAll, nullptr, &made), spErrCode('B', 'o', 'o', 'm'));
    EXPECT_EQ(made, nullptr);
    // The Top layer group still holds only p0.
    EXPECT_EQ(host(layer(0).group).children.size(), 1u);
    // The line written to trace names the suite, the function, its arguments and the injected
    // code.
    EXPECT_THAT(hosttest::lines(trace), ::testing::Contains(::testing::HasSubstr("AI Art Suite.NewArt(2, 5, null) -> 'Boom' injected")));
}

}  // namespace
