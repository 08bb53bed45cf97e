// "AI UID Suite" 8, "AI UIDREF Suite" 8 and "AI UID Utils Suite" 9: one UID per art, each
// reference counted, fresh UIDREFs, the art a UIDREF names, names stored as given when
// escaped, references into a closed document dropped by the host, 'LOCK', dead handles.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include <sdk/ai_uid.h>
#include <sdk/ai_uid_utils.h>
#include <sdk/ai_uidref.h>

#include <aihost/application.h>
#include <aihost/documents.h>
#include <aihost/layers.h>
#include <aihost/uids.h>
#include <aihost/unicode_strings.h>
#include <aihost/utf.h>

#include "test_support.h"

using aihost::kBadParameterErr;
using aihost::kLockedErr;

namespace {

// Builds an art spec with only its type and stored name set; an empty stored name leaves the art
// unnamed.
aihost::ArtSpec art(aihost::ArtType type, const std::string& storedName = {}) {
    aihost::ArtSpec spec;
    spec.properties.type = type;
    spec.properties.storedName = storedName;
    return spec;
}

// One layer holding a named text frame and an unnamed group.
class UidSuitesTest : public ::testing::Test {
protected:
    void SetUp() override { open(); }
    void TearDown() override { EXPECT_TRUE(app.ledger().clean()) << app.ledger().report(); }

    // Builds a one-layer document from a spec, then walks document to its first layer, the layer
    // to its group and the group to its children to recover the art handles; the children follow
    // the spec's order, text first and group second. Calling it again overwrites document, text
    // and group with the new document's handles.
    void open() {
        aihost::DocumentSpec spec;
        spec.layers[0].art = {art(aihost::ArtType::TextFrame, "Plaqet_Save_Date"), art(aihost::ArtType::Group)};
        document = app.newDocument(spec);
        const aihost::HostLayer& layer =
            *aihost::Documents::of(app).artwork().findLayer(aihost::Documents::of(app).find(document)->layers[0]);
        const auto& children = aihost::Documents::of(app).artwork().findArt(layer.group)->children;
        text = children[0];
        group = children[1];
    }
    // With create 0 the answer stays null while the art has no UID yet; each non-null answer is a
    // reference of its own in the ledger, which the caller must release.
    AIUIDRef uidOf(AIArtHandle a, ASBoolean create = 1) {
        AIUIDRef uid = nullptr;
        EXPECT_EQ(utils.GetArtUID(a, create, &uid), 0);
        return uid;
    }
    // The output string starts as "old" so that a GetName that wrote nothing would show; the tests
    // expect "" for an art without a name, so a successful call replaces the text.
    std::string nameOf(AIUIDRef uid) {
        AIUnicodeStringRef s = strings().createUtf8("old");
        EXPECT_EQ(uidSuite.GetName(uid, s), 0);
        const std::string name = textOf(s);
        strings().destroy(s);
        return name;
    }
    aihost::UnicodeStrings& strings() { return aihost::UnicodeStrings::of(app); }
    std::string textOf(AIUnicodeStringRef s) { return aihost::utf::encodeUtf8(strings().find(s)->text); }
    // Counts outstanding UID references, one per handed-out AIUIDRef, not per distinct UID.
    std::int64_t uidRefs() { return app.ledger().count(aihost::ledger_kind::kUid); }

    std::ostringstream trace;
    aihost::Application app{aihost::Settings{}, &trace};
    AIDocumentHandle document = nullptr;
    AIArtHandle text = nullptr, group = nullptr;
    const AIUIDSuite& uidSuite = hosttest::suiteTable<AIUIDSuite>(kAIUIDSuite, kAIUIDSuiteVersion);
    const AIUIDREFSuite& refSuite = hosttest::suiteTable<AIUIDREFSuite>(kAIUIDREFSuite, kAIUIDREFSuiteVersion);
    const AIUIDUtilsSuite& utils = hosttest::suiteTable<AIUIDUtilsSuite>(kAIUIDUtilsSuite, kAIUIDUtilsSuiteVersion);
};

// Reference count traced: group's UID is asked for twice (1, 2) and text's once (3); NewUIDREF and
// GetReferencedArt add none, while GetUID on a UIDREF adds a fourth.
TEST_F(UidSuitesTest, AnArtHasOneUidAndEveryReferenceIsCounted) {
    EXPECT_EQ(uidOf(group, 0), nullptr);  // none yet, none made
    EXPECT_EQ(uidRefs(), 0);
    const AIUIDRef first = uidOf(group);
    const AIUIDRef second = uidOf(group, 0);
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    const AIUIDRef textUid = uidOf(text);
    EXPECT_NE(textUid, first);
    EXPECT_EQ(uidRefs(), 3);

    AIUIDREFRef ref = nullptr, other = nullptr;
    EXPECT_EQ(uidSuite.NewUIDREF(first, &ref), 0);
    EXPECT_EQ(uidSuite.NewUIDREF(first, &other), 0);
    EXPECT_NE(ref, other);  // fresh objects
    EXPECT_EQ(app.ledger().count(aihost::ledger_kind::kUidRef), 2);
    AIArtHandle found = nullptr;
    EXPECT_EQ(utils.GetReferencedArt(ref, &found), 0);
    EXPECT_EQ(found, group);
    AIUIDRef back = nullptr;
    EXPECT_EQ(refSuite.GetUID(other, &back), 0);
    EXPECT_EQ(back, first);
    EXPECT_EQ(uidRefs(), 4);

    // first, second and back are the same pointer, so these three calls drop group's three
    // references one by one and the fourth release finds none left.
    for (const AIUIDRef uid : {first, second, back}) EXPECT_EQ(uidSuite.Release(uid), 0);
    EXPECT_EQ(uidSuite.Release(first), kBadParameterErr);  // none of group's left
    EXPECT_EQ(uidSuite.Release(textUid), 0);
    EXPECT_EQ(refSuite.Release(ref), 0);
    EXPECT_EQ(refSuite.Release(other), 0);
    EXPECT_EQ(refSuite.Release(other), kBadParameterErr);
    // The UID stays with its art after the last reference went.
    const AIUIDRef again = uidOf(group, 0);
    // Asking again with create 0 gives the same UID as before and counts one new reference,
    // released on the next line.
    EXPECT_EQ(again, first);
    EXPECT_EQ(uidSuite.Release(again), 0);
}

// The host stores an escaped name as it is proposed (names need not be unique); an empty
// name or one with characters the escaped form writes as escapes is refused.
TEST_F(UidSuitesTest, NamesToStoreAreTheProposedEscapedNames) {
    struct Case {
        const char* proposed;
        AIErr answer;
    };
    // An empty name, a space, '%', '#', an em dash and a tab are refused; the accepted names are
    // stored byte for byte as proposed.
    const Case cases[] = {
        {"a_x5F__x35_", 0},          // a_5
        {"Save_Date__x32_", 0},      // Save Date 2
        {"_x23__x31__Tag", 0},       // #1 Tag
        {"Plaqet_Save_Date", 0},     // the name another art has already
        {"Caf\xC3\xA9:x", 0},        // letters and the colon are not escaped
        {"", kBadParameterErr},
        {"Save Date", kBadParameterErr},
        {"100%", kBadParameterErr},
        {"a#b", kBadParameterErr},
        {"a\xE2\x80\x94" "b", kBadParameterErr},  // an em dash
        {"tab\there", kBadParameterErr},
    };
    // For each case NameToStore writes the stored string only when it accepts, leaving "untouched"
    // after a refusal, and SetUIDName on group gives the same answer. A name another art already
    // has is accepted.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.proposed);
        AIUnicodeStringRef proposed = strings().createUtf8(c.proposed);
        AIUnicodeStringRef stored = strings().createUtf8("untouched");
        EXPECT_EQ(utils.NameToStore(proposed, stored), c.answer);
        EXPECT_EQ(textOf(stored), c.answer == 0 ? std::string(c.proposed) : "untouched");
        EXPECT_EQ(utils.SetUIDName(group, proposed), c.answer);
        strings().destroy(proposed);
        strings().destroy(stored);
    }
}

// A new UID's name is empty; naming the art shows up in GetName, sets the document's modified flag
// and reaches the stored name of art[1], the group, in the document's spec. The text frame's UID
// name comes from the name given in the spec.
TEST_F(UidSuitesTest, TheNameSetOnArtIsTheNameOfItsUidAndMarksTheDocument) {
    const AIUIDRef uid = uidOf(group);
    EXPECT_EQ(nameOf(uid), "");
    AIUnicodeStringRef name = strings().createUtf8("a_x5F__x35_");
    EXPECT_EQ(utils.SetUIDName(group, name), 0);
    strings().destroy(name);
    EXPECT_EQ(nameOf(uid), "a_x5F__x35_");
    EXPECT_TRUE(aihost::Documents::of(app).find(document)->modified);
    EXPECT_EQ(aihost::Documents::of(app).spec(document).layers[0].art[1].properties.storedName, "a_x5F__x35_");
    const AIUIDRef textUid = uidOf(text);
    EXPECT_EQ(nameOf(textUid), "Plaqet_Save_Date");
    EXPECT_EQ(uidSuite.Release(uid), 0);
    EXPECT_EQ(uidSuite.Release(textUid), 0);
}

// The first refusal comes from the art's own kLocked attribute; clearing it before the layer is
// made uneditable shows that the layer alone also refuses. Neither refusal stores a name or marks
// the document modified.
TEST_F(UidSuitesTest, NamingLockedArtOrArtOnALockedLayerIsRefused) {
    aihost::Documents& documents = aihost::Documents::of(app);
    AIUnicodeStringRef name = strings().createUtf8("Tag");
    documents.artwork().findArt(group)->properties.userAttributes = aihost::layers::kLocked;
    EXPECT_EQ(utils.SetUIDName(group, name), kLockedErr);
    documents.artwork().findArt(group)->properties.userAttributes = 0;
    documents.artwork().findLayer(documents.find(document)->layers[0])->properties.editable = false;
    EXPECT_EQ(utils.SetUIDName(group, name), kLockedErr);
    strings().destroy(name);
    EXPECT_EQ(documents.artwork().findArt(group)->properties.storedName, "");
    EXPECT_FALSE(documents.find(document)->modified);
}

// References still held when their document closes are dropped by the host, named in
// referencesDroppedAtClose() and traced, and leave the ledger.
TEST_F(UidSuitesTest, ReferencesIntoAClosedDocumentAreDroppedByTheHost) {
    // Two references to group's UID (the second result is kept only by the ledger) and one UIDREF,
    // all in the first document.
    const AIUIDRef uid = uidOf(group);
    uidOf(group);
    AIUIDREFRef ref = nullptr;
    EXPECT_EQ(uidSuite.NewUIDREF(uid, &ref), 0);
    // open() overwrites document, so the handle of the document to close is copied first.
    const AIDocumentHandle closing = document;
    open();  // a second document, whose references stay
    const AIUIDRef kept = uidOf(text);

    app.closeDocument(closing);
    // Only kept, in the second document, is still counted; the dropped list names the UIDREF first
    // and then the UID with count 2, one for each uidOf call on group.
    EXPECT_EQ(uidRefs(), 1);
    EXPECT_EQ(app.ledger().count(aihost::ledger_kind::kUidRef), 0);
    const auto& dropped = app.referencesDroppedAtClose();
    ASSERT_EQ(dropped.size(), 2u);
    EXPECT_EQ(dropped[0].kind, "uidref");
    EXPECT_EQ(dropped[1].kind, "uid");
    EXPECT_EQ(dropped[1].count, 2);
    EXPECT_EQ(dropped[1].document, aihost::handles::label(closing));
    // The trace line gives the UID's label, its reference count after "x" and the closed
    // document's label.
    EXPECT_NE(trace.str().find("reference drop uid " + aihost::handles::label(uid) + " x2 with " +
                               aihost::handles::label(closing)),
              std::string::npos);
    // Their handles are dead.
    EXPECT_EQ(uidSuite.Release(uid), kBadParameterErr);
    AIArtHandle found = nullptr;
    EXPECT_EQ(utils.GetReferencedArt(ref, &found), kBadParameterErr);
    EXPECT_EQ(uidSuite.Release(kept), 0);
}

// Each handle is swapped for one of another kind by a cast, so the host must check a handle's
// kind, not just that it is live; null outputs and a null UID are refused too, and the real
// handles are released afterwards.
TEST_F(UidSuitesTest, DeadAndForeignHandlesAnswerBadParameter) {
    const AIUIDRef uid = uidOf(group);
    AIUIDREFRef ref = nullptr;
    EXPECT_EQ(uidSuite.NewUIDREF(uid, &ref), 0);
    AIUnicodeStringRef s = strings().createUtf8("");
    AIUIDRef out = nullptr;
    const auto foreignUid = reinterpret_cast<AIUIDRef>(ref);
    const auto foreignRef = reinterpret_cast<AIUIDREFRef>(uid);
    EXPECT_EQ(uidSuite.GetName(foreignUid, s), kBadParameterErr);
    EXPECT_EQ(uidSuite.NewUIDREF(foreignUid, nullptr), kBadParameterErr);
    EXPECT_EQ(uidSuite.Release(nullptr), kBadParameterErr);
    EXPECT_EQ(refSuite.GetUID(foreignRef, &out), kBadParameterErr);
    EXPECT_EQ(refSuite.Release(foreignRef), kBadParameterErr);
    EXPECT_EQ(utils.GetReferencedArt(ref, nullptr), kBadParameterErr);
    EXPECT_EQ(utils.GetArtUID(reinterpret_cast<AIArtHandle>(ref), 1, &out), kBadParameterErr);
    EXPECT_EQ(utils.GetArtUID(group, 1, nullptr), kBadParameterErr);
    EXPECT_EQ(utils.SetUIDName(group, reinterpret_cast<AIUnicodeStringRef>(ref)), kBadParameterErr);
    EXPECT_EQ(uidSuite.GetName(uid, reinterpret_cast<AIUnicodeStringRef>(ref)), kBadParameterErr);
    strings().destroy(s);
    EXPECT_EQ(refSuite.Release(ref), 0);
    EXPECT_EQ(uidSuite.Release(uid), 0);
}

// A fault injected into GetArtUID answers its code, leaves the output null and counts no
// reference.
TEST_F(UidSuitesTest, AnInjectedFaultHandsOutNoReference) {
    app.failFunction(kAIUIDUtilsSuite, "GetArtUID", aihost::kInjectedFailureErr);
    AIUIDRef uid = nullptr;
    EXPECT_EQ(utils.GetArtUID(group, 1, &uid), aihost::kInjectedFailureErr);
    EXPECT_EQ(uid, nullptr);
    EXPECT_EQ(uidRefs(), 0);
    // A refused release keeps the reference counted: the host kept it.
    uid = uidOf(group);
    // The injected Release is refused, so the reference stays counted (1) and is recorded under
    // "uid" in refusedReleases; the next Release, no longer injected, drops it so TearDown finds
    // the ledger clean.
    app.failFunction(kAIUIDSuite, "Release", aihost::kInjectedFailureErr);
    EXPECT_EQ(uidSuite.Release(uid), aihost::kInjectedFailureErr);
    EXPECT_EQ(uidRefs(), 1);
    EXPECT_EQ(app.refusedReleases().at("uid"), 1);
    EXPECT_EQ(uidSuite.Release(uid), 0);
}

}  // namespace
