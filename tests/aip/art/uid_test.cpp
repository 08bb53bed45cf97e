#include <aihost/errors.h>
#include <aihost/uids.h>
#include <sdk/ai_art.h>
#include <sdk/ai_document.h>
#include <sdk/ai_uid.h>
#include <sdk/ai_uid_utils.h>
#include <sdk/ai_uidref.h>
#include <sdk/ai_unicode_string_class.h>

#include <memory>
#include <string>

#include "aip/PluginGlobals.h"
#include "aip/art/Art.h"
#include "aip/art/UID.h"
#include "aip/art/document_art.h"
#include "core/art/Art.h"
#include "core/art/UID.h"
#include "core/detail/Bridge.h"

using zel::aip::UID;

namespace {

class UIDTest : public DocumentArt {
protected:
    std::int64_t uidCount() { return host.ledger().count(aihost::ledger_kind::kUid); }
    std::size_t registered() { return zel::aip::PluginGlobals::existing()->uids.size(); }

    // The host's readable name of an art, read through its own art suite.
    std::string hostArtName(AIArtHandle art) {
        const void* suite = nullptr;
        EXPECT_EQ(host.basicSuite()->AcquireSuite(kAIArtSuite, kAIArtSuiteVersion, &suite), kNoErr);
        ai::UnicodeString name;
        ASBoolean isDefault = false;
        static_cast<const AIArtSuite*>(suite)->GetArtName(art, name.ref(), &isDefault);
        host.basicSuite()->ReleaseSuite(kAIArtSuite, kAIArtSuiteVersion);
        return name.as_UTF8();
    }
};

}  // namespace

TEST_F(UIDTest, HandlesOfOneArtShareOneWrapperAndTheLastGivesTheHostCountBack) {
    const auto art = openWith({artOfType(aihost::ArtType::Path), artOfType(aihost::ArtType::Group)});
    UID* first = UID::forArt(art[0]);
    UID* again = UID::forArt(art[0]);
    UID* other = UID::forArt(art[1]);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
    EXPECT_EQ(first->uses(), 2);
    EXPECT_EQ(uidCount(), 2);  // the second lookup's host count went back at once

    {
        zel::core::UID a = zel::core::wrapUID(first);
        zel::core::UID b = zel::core::UID::UIDFromHandle(again);
        zel::core::UID c = zel::core::wrapUID(other);
        EXPECT_TRUE(a == b);
        EXPECT_TRUE(a != c);
        EXPECT_EQ(a.uidRef(), first->ref());
        first->release();
        again->release();
        other->release();
        c = a;  // the other art's wrapper goes with its last handle
        EXPECT_EQ(uidCount(), 1);
        EXPECT_EQ(registered(), 1u);
        EXPECT_EQ(a.art()->artHandle(), art[0]);
    }
    EXPECT_EQ(uidCount(), 0);
    EXPECT_EQ(registered(), 0u);
}

TEST_F(UIDTest, NamesAreStoredEscapedAndTheHostReadsThemBack) {
    const auto art = openWith({artOfType(aihost::ArtType::TextFrame)});
    UID* uid = UID::forArt(art[0]);
    ASSERT_NE(uid, nullptr);
    uid->setName("Plaqet Save Date");
    EXPECT_EQ(hostArtName(art[0]), "Plaqet Save Date");
    EXPECT_EQ(uid->name(), "Plaqet_Save_Date");  // spaces are not restored
    uid->setName("Save Date 2");
    EXPECT_EQ(uid->name(), "Save_Date_2");
    EXPECT_EQ(hostArtName(art[0]), "Save Date 2");  // the host undoes the short escapes too
    EXPECT_EQ(uid->hostArt(), art[0]);
    uid->release();

    // An empty handle names nothing and reads "".
    zel::core::UID empty;
    empty.setName("x");
    EXPECT_EQ(empty.name(), "");
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(empty.art(), nullptr);
    EXPECT_TRUE(empty == zel::core::UID());
}

TEST_F(UIDTest, WithoutADocumentNothingIsFoundOrMade) {
    EXPECT_EQ(UID::forArt(reinterpret_cast<AIArtHandle>(0x10)), nullptr);
    EXPECT_EQ(UID::getOrCreate(reinterpret_cast<AIUIDRef>(0x10)), nullptr);
    EXPECT_EQ(UID::forUIDRef(reinterpret_cast<AIUIDREFRef>(0x10)), nullptr);
    EXPECT_EQ(UID::forArt(nullptr), nullptr);
    EXPECT_EQ(registered(), 0u);
}

// The host drops its references into a closed document; the wrapper's last release then
// gives nothing back but still leaves the registry, so a later reference of the same value
// never finds a deleted wrapper.
TEST_F(UIDTest, ALastReleaseAfterTheDocumentClosedErasesTheEntry) {
    const auto art = openWith({artOfType(aihost::ArtType::Path)});
    UID* uid = UID::forArt(art[0]);
    ASSERT_NE(uid, nullptr);
    const AIUIDRef ref = uid->ref();
    host.closeDocument(document);
    uid->release();
    EXPECT_EQ(registered(), 0u);
    host.newDocument();
    UID* later = UID::getOrCreate(ref);  // a stale value: a fresh wrapper, never the deleted one
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later->uses(), 1);
    EXPECT_EQ(later->name(), "");  // the host no longer knows the reference
    later->release();
    EXPECT_EQ(registered(), 0u);
}

// Only the host's "no document" answer means its references are gone: a document query
// that fails for another reason at the last release still gives the count back.
TEST_F(UIDTest, ALastReleaseWhoseDocumentQueryFailsStillGivesTheCountBack) {
    const auto art = openWith({artOfType(aihost::ArtType::Path)});
    UID* uid = UID::forArt(art[0]);
    ASSERT_NE(uid, nullptr);
    host.failFunction(kAIDocumentSuite, "GetDocument", aihost::kInjectedFailureErr);
    uid->release();
    EXPECT_EQ(registered(), 0u);
    EXPECT_EQ(host.ledger().count(aihost::ledger_kind::kUid), 0);
}

TEST_F(UIDTest, RefusedSuitesAndFailingHostCallsGiveEmptyResults) {
    const auto art = openWith({artOfType(aihost::ArtType::Path)});
    host.failFunction(kAIUIDUtilsSuite, "GetArtUID", aihost::kInjectedFailureErr);
    EXPECT_EQ(UID::forArt(art[0]), nullptr);

    UID* uid = UID::forArt(art[0]);
    ASSERT_NE(uid, nullptr);
    host.failFunction(kAIUIDUtilsSuite, "NameToStore", aihost::kInjectedFailureErr);
    uid->setName("kept out");
    EXPECT_EQ(uid->name(), "");
    host.failFunction(kAIUIDUtilsSuite, "GetReferencedArt", aihost::kInjectedFailureErr);
    EXPECT_EQ(uid->hostArt(), nullptr);  // and the UIDREF went back
    EXPECT_EQ(host.ledger().count(aihost::ledger_kind::kUidRef), 0);
    uid->release();
}

// Each test refuses one suite before the framework first asks for it: a UID or UIDREF is
// taken only while the suite that gives it back is held.
TEST_F(UIDTest, WithoutTheUIDSuiteNoUIDIsTaken) {
    host.refuseSuite(kAIUIDSuite, kAIUIDSuiteVersion);
    const auto art = openWith({artOfType(aihost::ArtType::Path)});
    EXPECT_EQ(UID::forArt(art[0]), nullptr);
    EXPECT_EQ(uidCount(), 0);
}

TEST_F(UIDTest, WithoutTheUIDREFSuiteNoUIDREFIsTaken) {
    host.refuseSuite(kAIUIDREFSuite, kAIUIDREFSuiteVersion);
    const auto art = openWith({artOfType(aihost::ArtType::Path)});
    UID* uid = UID::forArt(art[0]);
    ASSERT_NE(uid, nullptr);
    EXPECT_EQ(uid->newUIDRef(), nullptr);
    EXPECT_EQ(uid->artObject(), nullptr);
    uid->release();
    EXPECT_EQ(host.ledger().count(aihost::ledger_kind::kUidRef), 0);
}
