/*
 * Tests the framework's Dictionary wrapper of a document or art dictionary against the simulated
 * host: typed stores and reads, type replacement, value ranges, key rules, clearing, nested
 * dictionaries, UID and art values, closing and reopening a document, and refused suites or
 * failing host functions. The fixture counts every suite call the plug-in makes and every
 * dictionary, array, entry and iterator that the host's ledger still holds. Many tests therefore
 * end by checking that only the current-document object's own dictionary stays held. Values are
 * checked both through the wrapper and through the host's own record of the dictionary.
 */
#include <aihost/dictionaries.h>
#include <aihost/errors.h>
#include <sdk/ai_dictionary.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "aip/art/Art.h"
#include "aip/action_callback.h"
#include "aip/art/document_art.h"
#include "core/art/Art.h"
#include "core/art/UID.h"
#include "core/detail/Bridge.h"
#include "aip/art/UID.h"
#include "core/dictionary/Array.h"
#include "core/dictionary/Dictionary.h"
#include "core/dictionary/Entry.h"
#include "core/document/CurrentDocument.h"
#include "core/events/Notifier.h"
#include "core/events/NotifierType.h"

using zel::core::ai::Array;
using zel::core::ai::Dictionary;
using zel::core::ai::Entry;

namespace {

class DictionaryTest : public DocumentArt {
protected:
    // The framework's current-document object keeps the document dictionary it fetched.
    static constexpr std::int64_t kDocumentObjectsOwn = 1;

    // Each call returns a new Dictionary that the caller owns; it is null when no dictionary can
    // be had, as the closed-document test shows.
    std::unique_ptr<Dictionary> documentDictionary() { return zel::core::CurrentDocument().dictionary(); }


    // Every suite function call the plug-in made so far.
    std::int64_t allCalls() {
        std::int64_t total = 0;
        // Sums the counts of every recorded host function, so an unchanged total proves that no
        // host call was made at all.
        for (const auto& c : host.calls()) total += c.count;
        return total;
    }

    std::int64_t held() {
        const auto& ledger = host.ledger();
        // These are the objects the host still counts as referenced; a wrapper that kept a
        // reference would raise this count.
        return ledger.count(aihost::ledger_kind::kDictionary) + ledger.count(aihost::ledger_kind::kArray) +
               ledger.count(aihost::ledger_kind::kEntry) + ledger.count(aihost::ledger_kind::kDictIterator);
    }

    // The host's own view of the document dictionary.
    aihost::HostDictionary& hostDictionary() {
        auto& store = aihost::Dictionaries::of(host);
        // The lookup is dereferenced unchecked, so it must only be used while document is open.
        return *store.findDictionary(store.documentDictionary(document));
    }
};

TEST_F(DictionaryTest, EachTypedValueReadsBackAsStored) {
    openWith({});
    {
        auto d = documentDictionary();
        ASSERT_NE(d, nullptr);
        ASSERT_TRUE(d->setBool("flag", true));
        ASSERT_TRUE(d->setInteger("count", -2));
        ASSERT_TRUE(d->setReal("ratio", 0.25));
        ASSERT_TRUE(d->setString("label", "Caf\xC3\xA9 \xF0\x9F\x93\x8C"));
        bool flag = false;
        std::int64_t count = 0;
        double ratio = 0;
        std::string label;
        EXPECT_TRUE(d->getBool("flag", flag) && flag);
        EXPECT_TRUE(d->getInteger("count", count));
        EXPECT_EQ(count, -2);
        EXPECT_TRUE(d->getReal("ratio", ratio));
        EXPECT_EQ(ratio, 0.25);
        EXPECT_TRUE(d->getString("label", label));
        EXPECT_EQ(label, "Caf\xC3\xA9 \xF0\x9F\x93\x8C");
        // Text is stored on the host as a Unicode string entry.
        EXPECT_EQ(hostDictionary().entries.at("label").type, kUnicodeStringType);

        // A getter of another type leaves its argument alone.
        std::string text = "unchanged";
        EXPECT_FALSE(d->getString("count", text));
        EXPECT_FALSE(d->getBool("count", flag));
        // A missing key is refused the same way as a value of the wrong type.
        EXPECT_FALSE(d->getInteger("missing", count));
        EXPECT_EQ(text, "unchanged");
        EXPECT_EQ(count, -2);
    }
    // Once d goes out of scope, only the current-document object's reference remains.
    EXPECT_EQ(held(), kDocumentObjectsOwn);
}

TEST_F(DictionaryTest, ACStringEntryReadsAsTheSameTextAsAUnicodeOne) {
    aihost::DocumentSpec spec;
    aihost::EntrySpec text;
    text.kind = aihost::EntryKind::String;
    text.text = "plain";
    // The host-side entry is of the plain string kind, not the Unicode kind that the wrapper
    // writes.
    spec.dictionary["c"] = text;
    document = host.newDocument(spec);
    {
        auto d = documentDictionary();
        Entry entry;
        ASSERT_TRUE(d->getEntry("c", entry));
        // It still classifies as kString and reads as the same text.
        EXPECT_EQ(entry.type(), Entry::kString);
        std::string value;
        EXPECT_TRUE(entry.stringValue(value));
        EXPECT_EQ(value, "plain");
    }
    EXPECT_EQ(held(), kDocumentObjectsOwn);
}

TEST_F(DictionaryTest, SetReplacesAnEntryOfAnyTypeAndAFailedStoreKeepsTheOld) {
    openWith({});
    auto d = documentDictionary();
    ASSERT_TRUE(d->setString("k", "text"));
    ASSERT_TRUE(d->setBool("k", true));
    bool flag = false;
    EXPECT_TRUE(d->getBool("k", flag) && flag);
    // Replacing a value of another type needs no delete call first.
    EXPECT_EQ(callsOf("AI Dictionary Suite", "DeleteEntry"), 0);

    // After the refused integer store, the earlier true must still be there.
    host.failFunction("AI Dictionary Suite", "SetIntegerEntry", aihost::kInjectedFailureErr);
    EXPECT_FALSE(d->setInteger("k", 7));
    EXPECT_TRUE(d->getBool("k", flag) && flag);
}

TEST_F(DictionaryTest, IntegersBeyondThirtyTwoBitsAreRefusedAndRealsKeptInSinglePrecisionRange) {
    openWith({});
    auto d = documentDictionary();
    ASSERT_TRUE(d->setInteger("n", 3));
    // The value 2^32 + 5 lies above the 32-bit range and one below INT32_MIN lies beneath it; both
    // are refused and the stored 3 stays.
    EXPECT_FALSE(d->setInteger("n", (std::int64_t{1} << 32) + 5));
    EXPECT_FALSE(d->setInteger("n", std::int64_t{std::numeric_limits<std::int32_t>::min()} - 1));
    std::int64_t n = 0;
    EXPECT_TRUE(d->getInteger("n", n));
    EXPECT_EQ(n, 3);
    // INT32_MIN itself is the lowest value that is accepted.
    EXPECT_TRUE(d->setInteger("n", std::numeric_limits<std::int32_t>::min()));

    // NaN is stored as 0, infinity and ±1e300 are clamped to the largest single-precision
    // magnitude with their sign, and 1.5 fits and comes back exactly.
    const struct {
        double in, stored;
    } reals[] = {{std::nan(""), 0},
                 {std::numeric_limits<double>::infinity(), 3.4028234663852886e38},
                 {1e300, 3.4028234663852886e38},
                 {-1e300, -3.4028234663852886e38},
                 {1.5, 1.5}};
    for (const auto& r : reals) {
        ASSERT_TRUE(d->setReal("r", r.in));
        double out = 0;
        EXPECT_TRUE(d->getReal("r", out));
        EXPECT_EQ(out, r.stored) << r.in;
    }
}

TEST_F(DictionaryTest, EmptyAndDashKeysAreRefusedWithoutAskingTheHost) {
    const auto art = openWith({artOfType(aihost::ArtType::Path)});
    auto d = documentDictionary();
    const zel::core::Art path(art[0]);
    zel::aip::UID* wrapper = zel::aip::UID::forArt(art[0]);
    const zel::core::UID uid = zel::core::wrapUID(wrapper);
    wrapper->release();
    // This snapshot of all host calls must still match after the loop below.
    const std::int64_t before = allCalls();
    // Both an empty key and a key starting with a dash are refused by every getter, setter, query
    // and remove.
    for (const std::string key : {"", "-hidden"}) {
        bool flag = false;
        Entry entry;
        zel::core::UID readUID;
        zel::core::Art readArt;
        EXPECT_FALSE(d->setBool(key, true)) << key;
        EXPECT_FALSE(d->getBool(key, flag)) << key;
        EXPECT_FALSE(d->getEntry(key, entry)) << key;
        EXPECT_FALSE(d->setUID(key, uid)) << key;
        EXPECT_FALSE(d->getUID(key, readUID)) << key;
        EXPECT_FALSE(d->setArt(key, path)) << key;
        EXPECT_FALSE(d->getArt(key, readArt)) << key;
        EXPECT_FALSE(d->containsKey(key)) << key;
        EXPECT_FALSE(d->remove(key)) << key;
    }
    EXPECT_EQ(allCalls(), before);
}

TEST_F(DictionaryTest, ClearLeavesDashKeysAndDeletesTheRest) {
    aihost::DocumentSpec spec;
    aihost::EntrySpec one;
    spec.dictionary["-host"] = one;
    spec.dictionary["-zz"] = one;
    document = host.newDocument(spec);
    {
        auto d = documentDictionary();
        EXPECT_TRUE(d->clear());
        // With only dash keys in the dictionary, clear deletes nothing and reports success.
        EXPECT_EQ(callsOf("AI Dictionary Suite", "DeleteEntry"), 0);
        ASSERT_TRUE(d->setInteger("a", 1));
        ASSERT_TRUE(d->setInteger("b", 2));
        ASSERT_TRUE(d->setInteger("m", 3));
        EXPECT_TRUE(d->clear());
        // Only the two dash keys from the spec survive the second clear.
        EXPECT_EQ(hostDictionary().entries.size(), 2u);
        EXPECT_TRUE(hostDictionary().entries.count("-host"));
    }
    EXPECT_EQ(held(), kDocumentObjectsOwn);
}

TEST_F(DictionaryTest, AStoredDictionaryIsLiveAndHandlesOfOneDictionaryAreEqual) {
    openWith({});
    {
        auto d = documentDictionary();
        auto again = documentDictionary();
        // Two handles fetched separately for the document dictionary compare equal.
        EXPECT_TRUE(*d == *again);

        Dictionary settings;
        ASSERT_TRUE(d->setDictionary("krvPlaqetDict", settings));
        // This string is set after settings was stored, yet the read below sees it, so the stored
        // dictionary is live rather than a snapshot.
        ASSERT_TRUE(settings.setString("label", "after"));
        Dictionary read;
        ASSERT_TRUE(d->getDictionary("krvPlaqetDict", read));
        EXPECT_TRUE(read == settings);
        std::string label;
        EXPECT_TRUE(read.getString("label", label));
        EXPECT_EQ(label, "after");

        // The same through an entry.
        Entry entry;
        ASSERT_TRUE(d->getEntry("krvPlaqetDict", entry));
        EXPECT_EQ(entry.type(), Entry::kDictionary);
        Dictionary viaEntry;
        // An entry of dictionary type also hands out a handle equal to settings.
        EXPECT_TRUE(entry.dictionaryValue(viaEntry));
        EXPECT_TRUE(viaEntry == settings);
        EXPECT_FALSE(d->setDictionary("self", *d));  // the host refuses a dictionary inside itself
    }
    EXPECT_EQ(held(), kDocumentObjectsOwn);
}

TEST_F(DictionaryTest, TheLastReleaseWithoutADocumentCallsNoHostRelease) {
    openWith({});
    auto d = documentDictionary();
    Dictionary nested;
    ASSERT_TRUE(d->setDictionary("n", nested));
    host.closeDocument(document);
    // The Release count is taken after the close; resetting d and replacing nested must add none.
    const std::int64_t releases = callsOf("AI Dictionary Suite", "Release");
    d.reset();
    nested = Dictionary();  // no document: the new handle is empty
    EXPECT_EQ(nested.aiDictionaryRef(), nullptr);
    EXPECT_EQ(callsOf("AI Dictionary Suite", "Release"), releases);
    // With no document open, the current document has no dictionary at all.
    EXPECT_EQ(zel::core::CurrentDocument().dictionary(), nullptr);
}

// The framework's cached dictionary of the current document goes when the host announces
// the close, so nothing of the closed document is handed back once the host has dropped
// it; also when the client's own close handler reads the dictionary after the framework
// let go (the host's close sends "AI Document About To Close Notifier" before the document goes).
TEST_F(DictionaryTest, ADocumentSavedClosedAndReopenedGetsNoReleaseOfTheClosedOnesDictionary) {
    // Files go under ZEL_TEST_TMP when it is set, and otherwise under the system temp folder.
    const char* tmp = std::getenv("ZEL_TEST_TMP");
    const std::filesystem::path folder =
        std::filesystem::path(tmp ? tmp : std::filesystem::temp_directory_path().string()) / "dictionary_test";
    std::filesystem::create_directories(folder);
    const std::string file = (folder / "reopened.json").string();

    bool readAtClose = false;
    std::vector<std::string> readThere;
    // The close handler reads the label only when readAtClose is set, and records each label it
    // finds.
    dispatcher().registerNotifier(zel::core::Notifier(zel::core::DocumentAboutToCloseNotifierType, Action([&] {
        if (!readAtClose) return;
        std::string label;
        if (documentDictionary()->getString("label", label)) readThere.push_back(label);
    })));
    std::ostringstream trace;
    // Host calls are traced into trace so that the check below can search them.
    host.setTrace(&trace);
    openWith({});
    // On the first pass the client does not read at close; on the second pass its close handler
    // reads the dictionary after the framework has let go of its own.
    for (const bool clientReadsAtClose : {false, true}) {
        const std::string written = clientReadsAtClose ? "second" : "first";
        ASSERT_TRUE(documentDictionary()->setString("label", written));
        host.writeDocumentFile(document, file);
        readAtClose = clientReadsAtClose;
        host.closeDocument(document);
        // Reading the file back makes a new current document whose dictionary holds the label
        // written before the save.
        document = host.readDocumentFile(file);
        std::string label;
        EXPECT_TRUE(documentDictionary()->getString("label", label));
        EXPECT_EQ(label, written);
        // The trace must not contain 'PARM' after either close and reopen.
        EXPECT_EQ(trace.str().find("'PARM'"), std::string::npos) << clientReadsAtClose << "\n" << trace.str();
    }
    // Only the second pass reads at close, and it still gets the label of the document being
    // closed.
    EXPECT_EQ(readThere, std::vector<std::string>{"second"});
    host.setTrace(nullptr);
}

TEST_F(DictionaryTest, RefusedSuitesAndFailingFunctionsGiveEmptyResults) {
    openWith({});
    // With the suite refused, each expectation below holds whether documentDictionary gives null
    // or a handle whose calls fail.
    host.refuseSuite("AI Dictionary Suite", 10);
    {
        // Without the suite no dictionary is fetched, so no reference is left that could not go back.
        auto refused = documentDictionary();
        bool flag = false;
        EXPECT_FALSE(refused != nullptr && refused->setBool("b", true));
        EXPECT_FALSE(refused != nullptr && refused->getBool("b", flag));
        EXPECT_FALSE(refused != nullptr && refused->clear());
    }
    host.clearFaults();
    aihost::DocumentSpec again;
    host.newDocument(again);  // a new current document: the framework fetches its dictionary anew
    auto d = documentDictionary();
    ASSERT_NE(d, nullptr);
    // Each failure below hits one host function: the Unicode setter, the delete inside clear, and
    // the reference that a read adds to its entry.
    host.failFunction("AI Dictionary Suite", "SetUnicodeStringEntry", aihost::kInjectedFailureErr);
    EXPECT_FALSE(d->setString("s", "x"));
    host.failFunction("AI Dictionary Suite", "DeleteEntry", aihost::kInjectedFailureErr);
    ASSERT_TRUE(d->setInteger("a", 1));
    EXPECT_FALSE(d->clear());
    host.failFunction("AI Entry Suite", "AddRef", aihost::kInjectedFailureErr);
    std::int64_t n = 0;
    // With AddRef failing, the read cannot report the stored 1.
    EXPECT_FALSE(d->getInteger("a", n) && n == 1);
}

// A stored value the host fails to give is no value: its getter answers false and leaves
// the argument alone, so that a caller keeps what it had.
TEST_F(DictionaryTest, AValueTheHostFailsToGiveIsNotReadAsFalseZeroOrEmpty) {
    openWith({});
    {
        auto d = documentDictionary();
        ASSERT_NE(d, nullptr);
        ASSERT_TRUE(d->setBool("flag", true) && d->setInteger("count", 7) && d->setReal("ratio", 0.5) &&
                    d->setString("label", "x"));
        // The starting values differ from the stored ones, so a read that wrongly succeeded or
        // zeroed them would show.
        bool flag = true;
        std::int64_t count = -1;
        double ratio = -1;
        std::string label = "kept";
        // The reference each read adds for the host's reader, or the text's conversion, refused.
        const struct {
            const char* suite;
            const char* function;
            std::function<bool()> read;
        } reads[] = {
            {"AI Entry Suite", "AddRef", [&] { return d->getBool("flag", flag); }},
            {"AI Entry Suite", "AddRef", [&] { return d->getInteger("count", count); }},
            {"AI Entry Suite", "AddRef", [&] { return d->getReal("ratio", ratio); }},
            {"AI Entry Suite", "AddRef", [&] { return d->getString("label", label); }},
            {"AI Unicode String Suite", "GetAs", [&] { return d->getString("label", label); }},
        };
        // Each read fails with its injected failure, which clearFaults lifts before the next read;
        // two rows read the label, one failing the entry reference and one failing the text
        // conversion.
        for (const auto& r : reads) {
            SCOPED_TRACE(r.function);
            host.failFunction(r.suite, r.function, aihost::kInjectedFailureErr);
            EXPECT_FALSE(r.read());
            host.clearFaults();
        }
        EXPECT_TRUE(flag);
        EXPECT_EQ(count, -1);
        EXPECT_EQ(ratio, -1);
        EXPECT_EQ(label, "kept");
        // With no failures in place, every read succeeds and brings in the stored values.
        for (const auto& r : reads) EXPECT_TRUE(r.read()) << r.function << ", once the host gives it";
        EXPECT_EQ(count, 7);
        EXPECT_EQ(label, "x");
    }
    EXPECT_EQ(held(), kDocumentObjectsOwn);
}

TEST_F(DictionaryTest, UIDValuesAreStoredAsReferencesAndReadBackAsTheirArt) {
    const auto art = openWith({artOfType(aihost::ArtType::Path)});
    {
        auto d = documentDictionary();
        zel::aip::UID* wrapper = zel::aip::UID::forArt(art[0]);
        zel::core::UID uid = zel::core::wrapUID(wrapper);
        wrapper->release();
        ASSERT_TRUE(d->setUID("tag", uid));
        // A UID is stored on the host as a UID reference entry.
        EXPECT_EQ(hostDictionary().entries.at("tag").type, kUIDREFType);
        zel::core::UID read;
        ASSERT_TRUE(d->getUID("tag", read));
        EXPECT_TRUE(read == uid);
        zel::core::Art found;
        // The same key read as art gives back the path the UID came from.
        ASSERT_TRUE(d->getArt("tag", found));
        EXPECT_EQ(found.artHandle(), art[0]);
    }
    EXPECT_EQ(held(), kDocumentObjectsOwn);
}

// Every handle of one art reaches the same host dictionary, and art can be stored by value.
TEST_F(DictionaryTest, AnArtsDictionaryIsSharedByItsHandlesAndHoldsArt) {
    const auto art = openWith({artOfType(aihost::ArtType::Path), artOfType(aihost::ArtType::Group)});
    {
        zel::core::Art path(art[0]);
        zel::core::Art again(art[0]);
        zel::core::Art group(art[1]);
        // Each dictionary() result is owned here and released when its unique_ptr goes.
        std::unique_ptr<Dictionary> written(path.dictionary());
        ASSERT_NE(written, nullptr);
        ASSERT_TRUE(written->setString("kind", "swatch"));
        ASSERT_TRUE(written->setArt("frame", group));
        // A second handle of the same art reads what the first wrote, including the group stored
        // by value as art.
        std::unique_ptr<Dictionary> read(again.dictionary());
        ASSERT_NE(read, nullptr);
        std::string kind;
        EXPECT_TRUE(read->getString("kind", kind));
        EXPECT_EQ(kind, "swatch");
        zel::core::Art found;
        ASSERT_TRUE(read->getArt("frame", found));
        EXPECT_EQ(found.artHandle(), art[1]);
        std::unique_ptr<Dictionary> other(group.dictionary());
        EXPECT_FALSE(other->getString("kind", kind));  // each art has its own
    }
    EXPECT_EQ(held(), 0);  // every art dictionary use given back
}

}  // namespace

TEST_F(DictionaryTest, WithoutTheEntrySuiteNoEntryIsTakenThatCouldNotGoBack) {
    // The entry suite is refused before the document opens, so it is missing for every later entry
    // request.
    host.refuseSuite(kAIEntrySuite, kAIEntrySuiteVersion);
    openWith({});
    auto d = documentDictionary();
    ASSERT_NE(d, nullptr);
    // Storing an integer does not need the entry suite and still succeeds.
    ASSERT_TRUE(d->setInteger("a", 1));
    Array array;
    Entry entry;
    EXPECT_FALSE(d->getEntry("a", entry));
    // Neither the dictionary nor an empty array hands out an entry, so entry stays empty and the
    // host ledger holds no entry.
    EXPECT_FALSE(array.getEntry(0, entry));
    EXPECT_TRUE(entry.isEmpty());
    EXPECT_EQ(host.ledger().count(aihost::ledger_kind::kEntry), 0);
}
