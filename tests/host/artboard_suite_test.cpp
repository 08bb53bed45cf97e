// "AI Artboard Suite" 9: the current document's list (count, active index, properties by
// index), properties bound to their artboard, changes a user makes seen through the list,
// the ledger of lists and properties, no document, bad handles and faults.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include <sdk/ai_artboard.h>

#include <aihost/application.h>
#include <aihost/documents.h>
#include <aihost/unicode_strings.h>
#include <aihost/utf.h>

#include "test_support.h"

using aihost::kBadParameterErr;

namespace {

// Error code handed to failFunction in the last test and expected back unchanged from
// GetArtboardList.
constexpr SPErr kInjected = spErrCode('B', 'o', 'o', 'm');

// Bounds go in left, top, right, bottom order with y pointing up, so top is larger than bottom;
// the ruler origin defaults to (0, 0) and is the only optional part.
aihost::ArtboardSpec board(const std::string& name, AIReal left, AIReal top, AIReal right, AIReal bottom,
                           AIRealPoint origin = {0, 0}) {
    return {{left, top, right, bottom}, name, origin};
}

class ArtboardSuiteTest : public ::testing::Test {
protected:
    // Three artboards, each 50 wide and 100 tall, sit at x 0, 100 and 200. Only "Three" has a
    // nonzero ruler origin, (5, 7). Index 1 ("Two") is active. Every test below relies on these
    // values.
    void SetUp() override {
        aihost::DocumentSpec spec;
        spec.artboards = {board("One", 0, 100, 50, 0), board("Two", 100, 100, 150, 0),
                          board("Three", 200, 100, 250, 0, {5, 7})};
        spec.activeArtboard = 1;
        document = app.newDocument(spec);
    }

    // Each list handed out adds one "artboard list" entry to the ledger, which ReleaseArtboardList
    // must remove.
    AIArtboardListRef list() {
        AIArtboardListRef l = nullptr;
        EXPECT_EQ(suite.GetArtboardList(&l), 0);
        return l;
    }
    // Init adds an "artboard properties" ledger entry, and GetArtboardProperties then fills it
    // from the artboard at index. The second test shows the object stays bound to that artboard
    // even after indices shift.
    AIArtboardPropertiesRef propertiesAt(AIArtboardListRef l, ASInt32 index) {
        AIArtboardPropertiesRef p = nullptr;
        EXPECT_EQ(suite.Init(&p), 0);
        EXPECT_EQ(suite.GetArtboardProperties(l, index, p), 0);
        return p;
    }
    // GetName needs an existing host string to write into. The text is read back through the
    // host's string table and converted to UTF-8. The string is destroyed afterwards so the ledger
    // is not left holding it.
    std::string name(AIArtboardPropertiesRef p) {
        AIUnicodeStringRef s = aihost::UnicodeStrings::of(app).createUtf8("");
        EXPECT_EQ(suite.GetName(p, s), 0);
        const std::string text = aihost::utf::encodeUtf8(aihost::UnicodeStrings::of(app).find(s)->text);
        aihost::UnicodeStrings::of(app).destroy(s);
        return text;
    }
    AIRealRect position(AIArtboardPropertiesRef p) {
        AIRealRect r{};
        EXPECT_EQ(suite.GetPosition(p, &r), 0);
        return r;
    }
    // Starting at -1 makes it visible when the getter did not write its out value.
    ASInt32 count(AIArtboardListRef l) {
        ASInt32 n = -1;
        EXPECT_EQ(suite.GetCount(l, &n), 0);
        return n;
    }
    ASInt32 active(AIArtboardListRef l) {
        ASInt32 n = -1;
        EXPECT_EQ(suite.GetActive(l, &n), 0);
        return n;
    }
    // Reads the host's own document model, so a test can check that a suite setter reached the
    // artboard itself and not only the properties object.
    const aihost::HostDocument& model() { return *aihost::Documents::of(app).find(document); }

    std::ostringstream trace;
    // Members are built in declaration order, so trace exists before app keeps a pointer to it,
    // and app exists before suite is looked up.
    aihost::Application app{aihost::Settings{}, &trace};
    AIDocumentHandle document = nullptr;
    const AIArtboardSuite& suite = hosttest::suiteTable<AIArtboardSuite>(kAIArtboardSuite, kAIArtboardSuiteVersion);
};

// Index 2 is "Three", so its bounds and its (5, 7) origin come straight from SetUp. One list and
// one properties object mean one ledger entry of each kind.
TEST_F(ArtboardSuiteTest, TheListGivesCountActiveIndexAndEachArtboardsProperties) {
    AIArtboardListRef l = list();
    EXPECT_EQ(count(l), 3);
    EXPECT_EQ(active(l), 1);
    AIArtboardPropertiesRef p = propertiesAt(l, 2);
    EXPECT_EQ(name(p), "Three");
    const AIRealRect r = position(p);
    EXPECT_EQ(r.left, 200);
    EXPECT_EQ(r.top, 100);  // y up: the top is above the bottom
    EXPECT_EQ(r.right, 250);
    EXPECT_EQ(r.bottom, 0);
    AIRealPoint origin{};
    EXPECT_EQ(suite.GetRulerOrigin(p, &origin), 0);
    EXPECT_EQ(origin.h, 5);
    EXPECT_EQ(origin.v, 7);
    // Starts at 1 so that reading 0 proves GetFlagA wrote the value.
    ASBoolean flag = 1;
    EXPECT_EQ(suite.GetFlagA(p, &flag), 0);
    EXPECT_EQ(flag, 0);

    EXPECT_EQ(app.ledger().count("artboard list"), 1);
    EXPECT_EQ(app.ledger().count("artboard properties"), 1);
    EXPECT_EQ(suite.Dispose(p), 0);
    EXPECT_EQ(suite.ReleaseArtboardList(l), 0);
    EXPECT_EQ(app.ledger().count("artboard list"), 0);
    EXPECT_EQ(app.ledger().count("artboard properties"), 0);
    // Once released or disposed, a handle is no longer recognised, and a second release answers
    // kBadParameterErr.
    EXPECT_EQ(suite.ReleaseArtboardList(l), kBadParameterErr);
    EXPECT_EQ(suite.Dispose(p), kBadParameterErr);
}

// p is bound to "Three". Removing index 0 moves "Three" from index 2 to 1, yet every setter still
// lands on it. "Two" at index 0 stays untouched.
TEST_F(ArtboardSuiteTest, PropertiesFromTheListChangeTheirArtboardWhereverItMoves) {
    AIArtboardListRef l = list();
    AIArtboardPropertiesRef p = propertiesAt(l, 2);
    app.removeArtboard(document, 0);  // "Three" is now at index 1

    EXPECT_EQ(suite.SetPosition(p, {0, 10, 20, 0}), 0);
    EXPECT_EQ(suite.SetName(p, aihost::UnicodeStrings::of(app).createUtf8("Drei")), 0);
    EXPECT_EQ(suite.SetRulerOrigin(p, {1, 2}), 0);
    EXPECT_EQ(suite.SetFlagB(p, 1), 0);
    const aihost::HostArtboard& moved = model().artboards[1];
    EXPECT_EQ(moved.name, "Drei");
    EXPECT_EQ(moved.bounds.top, 10);
    EXPECT_EQ(moved.rulerOrigin.v, 2);
    EXPECT_TRUE(moved.flagB);
    EXPECT_EQ(model().artboards[0].name, "Two");

    // Once the artboard is gone the properties are a copy of their own.
    app.removeArtboard(document, 1);
    // With the artboard removed, setters still succeed on the detached object, and the document's
    // remaining "Two" does not change.
    EXPECT_EQ(suite.SetName(p, aihost::UnicodeStrings::of(app).createUtf8("Alone")), 0);
    EXPECT_EQ(name(p), "Alone");
    EXPECT_EQ(model().artboards[0].name, "Two");
}

// Without GetArtboardProperties the object has an empty name and zero bounds. Setting FlagA
// changes only this object, and no artboard in the model gets the flag.
TEST_F(ArtboardSuiteTest, InitialisedPropertiesBelongToNoArtboard) {
    AIArtboardPropertiesRef p = nullptr;
    ASSERT_EQ(suite.Init(&p), 0);
    EXPECT_EQ(name(p), "");
    const AIRealRect empty = position(p);
    EXPECT_EQ(empty.left, 0);
    EXPECT_EQ(empty.top, 0);
    EXPECT_EQ(suite.SetFlagA(p, 1), 0);
    ASBoolean flag = 0;
    EXPECT_EQ(suite.GetFlagA(p, &flag), 0);
    EXPECT_EQ(flag, 1);
    for (const auto& a : model().artboards) EXPECT_FALSE(a.flagA);
}

// The list reads the live document, so additions, edits and active changes made through app show
// up without a new list.
TEST_F(ArtboardSuiteTest, WhatTheUserChangesShowsThroughTheList) {
    AIArtboardListRef l = list();
    EXPECT_EQ(app.addArtboard(document, board("Four", 300, 100, 350, 0)), 3);
    EXPECT_EQ(count(l), 4);
    // A fractional top checks that the value comes back exactly as set.
    app.setArtboard(document, 0, board("First", 0, 100.001, 50, 0));
    AIArtboardPropertiesRef p = propertiesAt(l, 0);
    EXPECT_EQ(name(p), "First");
    EXPECT_EQ(position(p).top, 100.001);
    app.setActiveArtboard(document, 3);
    EXPECT_EQ(active(l), 3);
    // Removing an artboard before the active one keeps the same artboard active; removing
    // the active last one makes the one before it active.
    app.removeArtboard(document, 0);
    // The order was [First, Two, Three, Four] with index 3 active. Removing index 0 leaves Four at
    // index 2. Removing index 2, the active last one, leaves [Two, Three] with index 1 active.
    EXPECT_EQ(active(l), 2);
    app.removeArtboard(document, 2);
    EXPECT_EQ(active(l), 1);
    EXPECT_EQ(count(l), 2);
}

// Index 3 is past the end of 0..2. Two deletes at index 0 remove "One" and then "Two". The third
// delete is refused because only "Three" remains, and the active index falls to 0.
TEST_F(ArtboardSuiteTest, DeleteKeepsTheLastArtboard) {
    AIArtboardListRef l = list();
    EXPECT_EQ(suite.Delete(l, 3), kBadParameterErr);
    EXPECT_EQ(suite.Delete(l, 0), 0);
    EXPECT_EQ(suite.Delete(l, 0), 0);
    EXPECT_EQ(suite.Delete(l, 0), kBadParameterErr);
    EXPECT_EQ(count(l), 1);
    EXPECT_EQ(model().artboards[0].name, "Three");
    EXPECT_EQ(active(l), 0);
}

// After closeDocument, every call that needs the document answers kBadParameterErr. The properties
// keep the copy of "One" they already held. Release and Dispose still work, so the ledger can
// still be emptied.
TEST_F(ArtboardSuiteTest, WithoutTheDocumentTheListAnswersBadParameter) {
    AIArtboardListRef l = list();
    AIArtboardPropertiesRef p = propertiesAt(l, 0);
    app.closeDocument(document);
    ASInt32 n = 0;
    EXPECT_EQ(suite.GetCount(l, &n), kBadParameterErr);
    EXPECT_EQ(suite.GetActive(l, &n), kBadParameterErr);
    EXPECT_EQ(suite.GetArtboardProperties(l, 0, p), kBadParameterErr);
    EXPECT_EQ(suite.Delete(l, 0), kBadParameterErr);
    EXPECT_EQ(name(p), "One");  // the copy it was given
    AIArtboardListRef none = nullptr;
    // With no document open, no list is handed out: the call answers kNoDocumentErr and leaves the
    // out value null.
    EXPECT_EQ(suite.GetArtboardList(&none), aihost::kNoDocumentErr);
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(suite.ReleaseArtboardList(l), 0);
    EXPECT_EQ(suite.Dispose(p), 0);
    EXPECT_EQ(app.ledger().count("artboard list"), 0);
    EXPECT_EQ(app.ledger().count("artboard properties"), 0);
}

// The fixture's document stays open, yet the list counts 0 artboards, so list() reads the newest
// document. With no artboards GetActive fails and leaves index at -1.
TEST_F(ArtboardSuiteTest, ADocumentWithoutArtboardsHasNoActiveOne) {
    aihost::DocumentSpec bare;
    bare.artboards.clear();
    app.newDocument(bare);
    AIArtboardListRef l = list();
    EXPECT_EQ(count(l), 0);
    ASInt32 index = -1;
    EXPECT_EQ(suite.GetActive(l, &index), kBadParameterErr);
    EXPECT_EQ(index, -1);
}

// Casting one handle kind to the other checks that the host tells lists and properties apart and
// does not trust the pointer. The model's first name stays "One", which shows the rejected calls
// changed nothing.
TEST_F(ArtboardSuiteTest, BadArgumentsAndHandlesAnswerBadParameter) {
    AIArtboardListRef l = list();
    AIArtboardPropertiesRef p = propertiesAt(l, 0);
    const auto listAsProperties = reinterpret_cast<AIArtboardPropertiesRef>(l);
    const auto propertiesAsList = reinterpret_cast<AIArtboardListRef>(p);
    AIRealRect r{};
    AIRealPoint origin{};
    ASInt32 n = 0;
    // Both a wrong-kind handle and a null handle are refused by every properties call, including
    // as the target of GetArtboardProperties.
    for (AIArtboardPropertiesRef bad : {listAsProperties, AIArtboardPropertiesRef{}}) {
        EXPECT_EQ(suite.GetPosition(bad, &r), kBadParameterErr);
        EXPECT_EQ(suite.SetPosition(bad, r), kBadParameterErr);
        EXPECT_EQ(suite.GetRulerOrigin(bad, &origin), kBadParameterErr);
        EXPECT_EQ(suite.SetFlagB(bad, 1), kBadParameterErr);
        EXPECT_EQ(suite.Dispose(bad), kBadParameterErr);
        EXPECT_EQ(suite.GetArtboardProperties(l, 0, bad), kBadParameterErr);
    }
    EXPECT_EQ(suite.GetCount(propertiesAsList, &n), kBadParameterErr);
    EXPECT_EQ(suite.GetArtboardProperties(l, 3, p), kBadParameterErr);
    EXPECT_EQ(suite.GetArtboardProperties(l, -1, p), kBadParameterErr);
    // A properties handle passed where a string is expected is refused as well.
    EXPECT_EQ(suite.GetName(p, reinterpret_cast<AIUnicodeStringRef>(p)), kBadParameterErr);
    EXPECT_EQ(suite.SetName(p, reinterpret_cast<AIUnicodeStringRef>(p)), kBadParameterErr);
    EXPECT_EQ(suite.GetCount(l, nullptr), kBadParameterErr);
    EXPECT_EQ(suite.Init(nullptr), kBadParameterErr);
    EXPECT_EQ(suite.GetArtboardList(nullptr), kBadParameterErr);
    EXPECT_EQ(model().artboards[0].name, "One");
}

// A failed GetArtboardList hands out no list and records nothing, so the ledger stays clean.
TEST_F(ArtboardSuiteTest, AnInjectedFaultHandsOutNothing) {
    app.failFunction(kAIArtboardSuite, "GetArtboardList", kInjected);
    AIArtboardListRef l = nullptr;
    EXPECT_EQ(suite.GetArtboardList(&l), kInjected);
    EXPECT_EQ(l, nullptr);
    EXPECT_TRUE(app.ledger().clean());
}

}  // namespace

// A fresh artboard reads as white RGB. Gray, four-colour, RGB and none are accepted, while
// pattern, custom and gradient are refused.
TEST_F(ArtboardSuiteTest, AColourIsAProcessColourOrNoneAndFollowsTheArtboard) {
    AIArtboardListRef l = list();
    AIArtboardPropertiesRef p = propertiesAt(l, 2);
    AIColor read{};
    ASSERT_EQ(suite.GetColor(p, &read), 0);
    EXPECT_EQ(read.kind, kThreeColor);  // white until set
    EXPECT_EQ(read.c.rgb.red, 1);

    const struct {
        std::int32_t kind;
        SPErr answer;
    } cases[] = {{kGrayColor, 0},      {kFourColor, 0},     {kThreeColor, 0},     {kNoneColor, 0},
                 {kPatternColor, kBadParameterErr}, {kCustomColor, kBadParameterErr}, {kGradientColor, kBadParameterErr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        AIColor color{};
        color.kind = c.kind;
        EXPECT_EQ(suite.SetColor(p, &color), c.answer);
        // A refused kind leaves the model at the last accepted value. The cases put kNoneColor
        // last among the accepted ones, so each refusal expects kNoneColor; reordering the cases
        // would change the expected values.
        EXPECT_EQ(model().artboards[2].color.kind, c.answer == 0 ? c.kind : kNoneColor);
    }
    EXPECT_EQ(suite.SetColor(p, nullptr), kBadParameterErr);
    EXPECT_EQ(suite.GetColor(p, nullptr), kBadParameterErr);
    EXPECT_EQ(suite.Dispose(p), 0);
    AIColor color{};
    // Once disposed, p is an unknown handle, so GetColor refuses it.
    EXPECT_EQ(suite.GetColor(p, &color), kBadParameterErr);
    EXPECT_EQ(suite.ReleaseArtboardList(l), 0);
    EXPECT_TRUE(app.ledger().clean()) << app.ledger().report();
}
