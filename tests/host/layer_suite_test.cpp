// "AI Layer Suite" 13: walking the layer tree, new layers and their titles, deleting (never
// the only layer), a sublayer made a group, flags, colour and title, art and selection
// tests, the current layer, 'LOCK', the modified flag, dead handles and faults.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <sdk/ai_layer.h>

#include <aihost/application.h>
#include <aihost/documents.h>
#include <aihost/layers.h>
#include <aihost/unicode_strings.h>
#include <aihost/utf.h>

#include "test_support.h"

using aihost::kBadParameterErr;
using aihost::kLockedErr;
using aihost::kNoDocumentErr;

namespace {

// An error code built from four characters; `failFunction` makes a chosen suite function answer
// it, and the fault test finds it as 'Boom' in the trace.
constexpr SPErr kInjected = spErrCode('B', 'o', 'o', 'm');

// Builds a layer description with only its title, sublayers and art set; every other property
// keeps the LayerSpec default, so a layer stays editable unless a test clears that, as SetUp does
// for Middle.
aihost::LayerSpec layer(const std::string& title, std::vector<aihost::LayerSpec> sublayers = {},
                        std::vector<aihost::ArtSpec> art = {}) {
    aihost::LayerSpec spec;
    spec.properties.title = title;
    spec.sublayers = std::move(sublayers);
    spec.art = std::move(art);
    return spec;
}

// A path art description with a single anchor whose coordinates are all zero; the attributes go
// into userAttributes, so passing layers::kSelected makes the path selected.
aihost::ArtSpec path(std::uint32_t attributes = 0) {
    aihost::ArtSpec art;
    art.properties.type = aihost::ArtType::Path;
    art.properties.userAttributes = attributes;
    art.properties.anchors = {{{0, 0}, {0, 0}, {0, 0}, false}};
    return art;
}

// Top (a path; sublayers Sub A with a selected path, Sub B), Middle (locked), Bottom.
class LayerSuiteTest : public ::testing::Test {
protected:
    // Runs before each test, and again for each case in the paint-order test after the previous
    // document is closed; each run leaves a fresh document in `document` with five layers, three
    // of them at top level.
    void SetUp() override {
        aihost::DocumentSpec spec;
        spec.layers = {layer("Top", {layer("Sub A", {}, {path(aihost::layers::kSelected)}), layer("Sub B")}, {path()}),
                       layer("Middle"), layer("Bottom")};
        // Middle is made not editable, so the locked paths of InsertLayer and DeleteLayer can be
        // reached through it.
        spec.layers[1].properties.editable = false;
        document = app.newDocument(spec);
    }
    // Every host object a test creates must be released by its end; the ledger report names
    // whatever is left.
    void TearDown() override { EXPECT_TRUE(app.ledger().clean()) << app.ledger().report(); }

    // The index counts top-level layers only, with Top at 0; a failing call is reported, but the
    // test goes on with a null handle.
    AILayerHandle nth(ASInt32 i) {
        AILayerHandle l = nullptr;
        EXPECT_EQ(suite.GetNthLayer(i, &l), 0);
        return l;
    }
    AILayerHandle firstChild(AILayerHandle l) {
        AILayerHandle c = nullptr;
        EXPECT_EQ(suite.GetLayerFirstChild(l, &c), 0);
        return c;
    }
    // The suite writes the title into a string the caller supplies, so an empty one is created
    // first and destroyed after reading; otherwise the ledger check in TearDown would fail.
    std::string title(AILayerHandle l) {
        auto& strings = aihost::UnicodeStrings::of(app);
        AIUnicodeStringRef s = strings.createUtf8("");
        EXPECT_EQ(suite.GetLayerTitle(l, s), 0);
        const std::string text = aihost::utf::encodeUtf8(strings.find(s)->text);
        strings.destroy(s);
        return text;
    }
    // Gives the titles of the top-level layers in order, for example Top, Middle, Bottom right
    // after SetUp; sublayers are not included.
    std::vector<std::string> topTitles() {
        ASInt32 n = 0;
        EXPECT_EQ(suite.CountLayers(&n), 0);
        std::vector<std::string> titles;
        for (ASInt32 i = 0; i < n; ++i) titles.push_back(title(nth(i)));
        return titles;
    }
    aihost::HostDocument& model() { return *aihost::Documents::of(app).find(document); }

    // Declared before app because members are initialised in declaration order, and app is given
    // this stream's address.
    std::ostringstream trace;
    aihost::Application app{aihost::Settings{}, &trace};
    AIDocumentHandle document = nullptr;
    const AILayerSuite& suite = hosttest::suiteTable<AILayerSuite>(kAILayerSuite, kAILayerSuiteVersion);
};

TEST_F(LayerSuiteTest, WalksTheTreeBySiblingsChildrenParentsAndInPreorder) {
    const AILayerHandle top = nth(0), middle = nth(1), bottom = nth(2);
    AILayerHandle first = nullptr, next = nullptr, prev = nullptr, parent = nullptr;
    EXPECT_EQ(suite.GetFirstLayer(&first), 0);
    EXPECT_EQ(first, top);
    EXPECT_EQ(suite.GetNextLayer(top, &next), 0);
    EXPECT_EQ(next, middle);
    EXPECT_EQ(suite.GetNextLayer(bottom, &next), 0);
    EXPECT_EQ(next, nullptr);
    EXPECT_EQ(suite.GetPrevLayer(top, &prev), 0);
    EXPECT_EQ(prev, nullptr);
    const AILayerHandle subA = firstChild(top);
    EXPECT_EQ(title(subA), "Sub A");
    EXPECT_EQ(suite.GetLayerParent(subA, &parent), 0);
    EXPECT_EQ(parent, top);
    EXPECT_EQ(suite.GetLayerParent(top, &parent), 0);
    EXPECT_EQ(parent, nullptr);
    // Middle has no sublayers, so its first child is null.
    EXPECT_EQ(firstChild(middle), nullptr);

    std::vector<std::string> preorder;
    // Preorder goes to a layer's first sublayer before its next sibling, and from the last
    // sublayer on to the parent's next sibling; the suite writes null after Bottom, which ends the
    // loop.
    for (AILayerHandle l = top; l;) {
        preorder.push_back(title(l));
        EXPECT_EQ(suite.GetNextPreorderLayer(l, &l), 0);
    }
    EXPECT_EQ(preorder, (std::vector<std::string>{"Top", "Sub A", "Sub B", "Middle", "Bottom"}));
    ASInt32 n = 0;
    // GetNthLayer and CountLayers count only the three top-level layers, so index 3 is already out
    // of range although the tree holds five layers.
    EXPECT_EQ(suite.GetNthLayer(3, &first), kBadParameterErr);
    EXPECT_EQ(suite.GetNthLayer(-1, &first), kBadParameterErr);
    EXPECT_EQ(suite.CountLayers(&n), 0);
    EXPECT_EQ(n, 3);
}

// New layers are titled "Layer <n>", n counting every layer the document ever had, and
// stand where the paint order puts them; the new layer is current, the document modified.
TEST_F(LayerSuiteTest, InsertedLayersAreTitledAndPlacedByPaintOrder) {
    // Each case gives the relative layer, the paint order and the expected top-level titles; five
    // layers have been made so far in each fresh document, so every case expects "Layer 6".
    struct Case {
        const char* name;
        int relative;  // index of the top-level layer, -1 none
        ASInt16 order;
        std::vector<std::string> top;
    };
    const Case cases[] = {
        {"above all", -1, 5, {"Layer 6", "Top", "Middle", "Bottom"}},
        {"below all", -1, 6, {"Top", "Middle", "Bottom", "Layer 6"}},
        {"above Bottom", 2, 1, {"Top", "Middle", "Layer 6", "Bottom"}},
        {"below Top", 0, 2, {"Top", "Layer 6", "Middle", "Bottom"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Closing the document and running SetUp again gives each case the untouched five-layer
        // document; TearDown still runs only once, after the last case.
        app.closeDocument(document);
        SetUp();
        AILayerHandle made = nullptr;
        // As the case names show, order 5 or 6 with no relative layer puts the new layer above or
        // below all layers, and order 1 or 2 puts it above or below the relative layer.
        EXPECT_EQ(suite.InsertLayer(c.relative < 0 ? nullptr : nth(c.relative), c.order, &made), 0);
        EXPECT_EQ(topTitles(), c.top);
        AILayerHandle current = nullptr;
        EXPECT_EQ(suite.GetCurrentLayer(&current), 0);
        EXPECT_EQ(current, made);
        EXPECT_TRUE(model().modified);
    }
}

TEST_F(LayerSuiteTest, SublayersGoInsideOnTopOrAtTheBottomAndTitlesNeverRepeat) {
    const AILayerHandle top = nth(0);
    AILayerHandle first = nullptr, last = nullptr;
    // Orders 3 and 4 with a relative layer put the new layer inside it, on top of its sublayers
    // and at the bottom of them.
    EXPECT_EQ(suite.InsertLayer(top, 3, &first), 0);
    EXPECT_EQ(suite.InsertLayer(top, 4, &last), 0);
    EXPECT_EQ(firstChild(top), first);
    EXPECT_EQ(title(first), "Layer 6");
    EXPECT_EQ(title(last), "Layer 7");
    // Read back from the document model, Top's sublayers are now Layer 6, Sub A, Sub B, Layer 7,
    // so index 3 is the layer placed at the bottom.
    const aihost::LayerSpec read = aihost::Documents::of(app).spec(document).layers[0];
    ASSERT_EQ(read.sublayers.size(), 4u);
    EXPECT_EQ(read.sublayers[3].properties.title, "Layer 7");
    EXPECT_EQ(read.art.size(), 1u);  // the layer's own path stays its only art

    // Deleting Layer 7 does not free its number: seven layers have been made, so the next new
    // layer is Layer 8.
    EXPECT_EQ(suite.DeleteLayer(last), 0);
    AILayerHandle again = nullptr;
    EXPECT_EQ(suite.InsertLayer(nullptr, 5, &again), 0);
    EXPECT_EQ(title(again), "Layer 8");
}

TEST_F(LayerSuiteTest, PlacingALayerWrongOrIntoALockedLayerIsRefused) {
    AILayerHandle made = nullptr;
    const size_t layersBefore = model().layers.size();
    EXPECT_EQ(suite.InsertLayer(nullptr, 1, &made), kBadParameterErr);  // before no layer
    // Orders outside what the suite accepts, here 7 and 0, are refused.
    EXPECT_EQ(suite.InsertLayer(nth(0), 7, &made), kBadParameterErr);
    EXPECT_EQ(suite.InsertLayer(nth(0), 0, &made), kBadParameterErr);
    // Middle is locked, so putting a sublayer inside it is refused with kLockedErr rather than a
    // parameter error.
    EXPECT_EQ(suite.InsertLayer(nth(1), 3, &made), kLockedErr);
    EXPECT_EQ(suite.InsertLayer(nth(0), 5, nullptr), kBadParameterErr);
    // None of the refused calls wrote the out handle, added a layer or marked the document
    // modified.
    EXPECT_EQ(made, nullptr);
    EXPECT_EQ(model().layers.size(), layersBefore);
    EXPECT_FALSE(model().modified);
}

TEST_F(LayerSuiteTest, DeletingKeepsTheOnlyLayerAndSparesLockedOnes) {
    EXPECT_EQ(suite.DeleteLayer(nth(1)), kLockedErr);
    const AILayerHandle top = nth(0);
    EXPECT_EQ(suite.DeleteLayer(top), 0);  // with its sublayers and art
    ASSERT_EQ(topTitles(), (std::vector<std::string>{"Middle", "Bottom"}));
    // The deleted Top's handle is now dead, so deleting it a second time is a parameter error.
    EXPECT_EQ(suite.DeleteLayer(top), kBadParameterErr);
    // Middle must be made editable first, because it was refused above while locked.
    EXPECT_EQ(suite.SetLayerEditable(nth(0), 1), 0);
    EXPECT_EQ(suite.DeleteLayer(nth(0)), 0);
    EXPECT_EQ(suite.DeleteLayer(nth(0)), kBadParameterErr);  // the only layer
    EXPECT_EQ(topTitles(), std::vector<std::string>{"Bottom"});
    AILayerHandle current = nullptr;
    EXPECT_EQ(suite.GetCurrentLayer(&current), 0);
    // With Top and Middle gone, the remaining Bottom is the current layer.
    EXPECT_EQ(current, nth(0));
}

TEST_F(LayerSuiteTest, ALayerWhoseGroupArtIsLockedIsLocked) {
    aihost::Documents& documents = aihost::Documents::of(app);
    const AILayerHandle bottom = nth(2);
    // Sets the locked bit on the layer's group art directly in the model, leaving the layer's
    // editable flag as it was.
    documents.artwork().findArt(documents.artwork().findLayer(bottom)->group)->properties.userAttributes |=
        aihost::layers::kLocked;
    AIBoolean editable = 0;
    EXPECT_EQ(suite.GetLayerEditable(bottom, &editable), 0);
    EXPECT_EQ(editable, 1);  // the flag alone says nothing of the group
    // DeleteLayer checks the lock on the group art as well as the flag, so the layer still counts
    // as locked.
    EXPECT_EQ(suite.DeleteLayer(bottom), kLockedErr);
}

TEST_F(LayerSuiteTest, ASublayerBecomesAGroupOfItsParentsArt) {
    const AILayerHandle top = nth(0);
    const AILayerHandle subA = firstChild(top);
    AILayerHandle current = nullptr;
    EXPECT_EQ(suite.ChangeLayerToGroup(top, nullptr), kBadParameterErr);  // top level
    // Sub A's handle dies, and its art moves into a group inside Top.
    EXPECT_EQ(suite.ChangeLayerToGroup(subA, nullptr), 0);
    EXPECT_EQ(suite.GetLayerParent(subA, &current), kBadParameterErr);  // the layer is gone
    const aihost::LayerSpec read = aihost::Documents::of(app).spec(document).layers[0];
    ASSERT_EQ(read.sublayers.size(), 1u);
    // Top's art is now the new group, placed first, followed by its own path; Sub B is its only
    // sublayer left.
    ASSERT_EQ(read.art.size(), 2u);
    EXPECT_EQ(read.art[0].properties.type, aihost::ArtType::Group);
    // The group takes the layer's title as its stored name, with the space in "Sub A" turned into
    // an underscore.
    EXPECT_EQ(read.art[0].properties.storedName, "Sub_A");
    // The group holds Sub A's one selected path.
    EXPECT_EQ(read.art[0].art.size(), 1u);
    EXPECT_TRUE(model().modified);

    // After the change, Sub B is Top's first child.
    AILayerHandle subB = firstChild(top), inner = nullptr;
    EXPECT_EQ(suite.InsertLayer(subB, 3, &inner), 0);
    EXPECT_EQ(suite.ChangeLayerToGroup(subB, nullptr), kBadParameterErr);  // has a sublayer
}

TEST_F(LayerSuiteTest, FlagsColourAndTitleAreSetAndReadAndMarkTheDocument) {
    const AILayerHandle bottom = nth(2);
    struct Flag {
        const char* name;
        // These are pointers to the suite's function-pointer members, so one loop can drive each
        // getter and setter pair through the same table.
        AIErr (*const* get)(AILayerHandle, AIBoolean*);
        AIErr (*const* set)(AILayerHandle, ASBoolean);
        AIBoolean initially;
    };
    const Flag flags[] = {
        {"visible", &suite.GetLayerVisible, &suite.SetLayerVisible, 1},
        {"preview", &suite.GetLayerPreview, &suite.SetLayerPreview, 1},
        {"editable", &suite.GetLayerEditable, &suite.SetLayerEditable, 1},
        {"printed", &suite.GetLayerPrinted, &suite.SetLayerPrinted, 1},
        {"dims placed images", &suite.GetLayerDimPlacedImages, &suite.SetLayerDimPlacedImages, 0},
    };
    for (const Flag& f : flags) {
        SCOPED_TRACE(f.name);
        // Starts at 7, a value neither getter answer uses, so a get that wrote nothing would fail
        // the check.
        AIBoolean value = 7;
        EXPECT_EQ((*f.get)(bottom, &value), 0);
        EXPECT_EQ(value, f.initially);
        // Cleared before each set, so that each flag shows on its own that setting it marks the
        // document modified.
        model().modified = false;
        EXPECT_EQ((*f.set)(bottom, !f.initially), 0);
        EXPECT_EQ((*f.get)(bottom, &value), 0);
        EXPECT_EQ(value, !f.initially);
        EXPECT_TRUE(model().modified);
        EXPECT_EQ((*f.get)(bottom, nullptr), kBadParameterErr);
    }

    // The channels are 16-bit and are read back unchanged.
    EXPECT_EQ(suite.SetLayerColor(bottom, AIRGBColor{65535, 0, 32768}), 0);
    AIRGBColor color{};
    EXPECT_EQ(suite.GetLayerColor(bottom, &color), 0);
    EXPECT_EQ(color.red, 65535);
    EXPECT_EQ(color.green, 0);
    EXPECT_EQ(color.blue, 32768);

    auto& strings = aihost::UnicodeStrings::of(app);
    AIUnicodeStringRef s = strings.createUtf8("Tags é");
    EXPECT_EQ(suite.SetLayerTitle(bottom, s), 0);
    // The layer keeps the title after the string is destroyed, and the destroyed string is reused
    // below as a dead handle.
    strings.destroy(s);
    EXPECT_EQ(title(bottom), "Tags é");
    EXPECT_EQ(suite.SetLayerTitle(bottom, s), kBadParameterErr);  // a dead string
}

TEST_F(LayerSuiteTest, ArtAndSelectionTestsCoverSublayersAndDeselectingTouchesOnlyTheLayer) {
    const AILayerHandle top = nth(0), subA = firstChild(top), middle = nth(1);
    AIBoolean answer = 7;
    // Top has its own path; Middle has no art.
    EXPECT_EQ(suite.LayerHasArt(top, &answer), 0);
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(suite.LayerHasArt(middle, &answer), 0);
    EXPECT_EQ(answer, 0);
    // A layer's selected-art test covers its sublayers: Top's own path was made with no
    // attributes, but Sub A's path is selected.
    EXPECT_EQ(suite.LayerHasSelectedArt(top, &answer), 0);
    EXPECT_EQ(answer, 1);  // the selected path of Sub A
    // Deselecting on Sub A clears that path, so Top no longer reports selected art.
    EXPECT_EQ(suite.DeselectArtOnLayer(subA), 0);
    EXPECT_EQ(suite.LayerHasSelectedArt(top, &answer), 0);
    EXPECT_EQ(answer, 0);
    EXPECT_FALSE(model().modified);  // selection is no edit
}

TEST_F(LayerSuiteTest, WithoutADocumentLayersOfTheCurrentDocumentAreNone) {
    // Taken while the document is open; once the document is closed, the handle is dead.
    const AILayerHandle top = nth(0);
    app.closeDocument(document);
    ASInt32 n = -1;
    AILayerHandle l = nullptr;
    // Calls that work on the current document answer kNoDocumentErr and leave their out values
    // untouched, so n stays -1.
    EXPECT_EQ(suite.CountLayers(&n), kNoDocumentErr);
    EXPECT_EQ(n, -1);
    EXPECT_EQ(suite.GetFirstLayer(&l), kNoDocumentErr);
    EXPECT_EQ(suite.GetCurrentLayer(&l), kNoDocumentErr);
    EXPECT_EQ(suite.InsertLayer(nullptr, 5, &l), kNoDocumentErr);
    AIBoolean flag = 0;
    // Handles into a closed document answer kBadParameterErr, not kNoDocumentErr, because the
    // layer no longer exists.
    EXPECT_EQ(suite.GetLayerVisible(top, &flag), kBadParameterErr);  // a dead layer
    EXPECT_EQ(suite.SetLayerVisible(top, 0), kBadParameterErr);
    EXPECT_EQ(suite.DeselectArtOnLayer(top), kBadParameterErr);
    EXPECT_EQ(suite.GetNextPreorderLayer(top, &l), kBadParameterErr);
}

TEST_F(LayerSuiteTest, AnInjectedFaultChangesNothing) {
    // From here on, InsertLayer answers kInjected without acting.
    app.failFunction(kAILayerSuite, "InsertLayer", kInjected);
    AILayerHandle made = nullptr;
    EXPECT_EQ(suite.InsertLayer(nullptr, 5, &made), kInjected);
    EXPECT_EQ(made, nullptr);
    EXPECT_EQ(topTitles().size(), 3u);
    EXPECT_FALSE(model().modified);
    // The trace records the call with its arguments and the injected result.
    EXPECT_NE(trace.str().find("call AI Layer Suite.InsertLayer(null, 5) -> 'Boom' injected"), std::string::npos);
}

}  // namespace
