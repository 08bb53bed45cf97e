/*
 * Exercises the framework's Array and Entry wrappers against the simulated host: indexed stores
 * and reads with their range and size checks, swapping, cloning, clearing, nested arrays, and how
 * host entry kinds map to Entry type codes. Each test opens a document first, because the host
 * makes arrays only while a document is open, and most tests build their arrays with
 * threeIntegers. Several tests count host suite calls through callsOf to show that a refused
 * request never reaches the host.
 */
#include <aihost/dictionaries.h>
#include <aihost/errors.h>

#include <memory>
#include <string>

#include "aip/art/Art.h"
#include "aip/art/document_art.h"
#include "core/art/UID.h"
#include "core/dictionary/Array.h"
#include "core/dictionary/Dictionary.h"
#include "core/dictionary/Entry.h"
#include "core/document/CurrentDocument.h"

using zel::core::ai::Array;
using zel::core::ai::Dictionary;
using zel::core::ai::Entry;

namespace {

class ArrayEntryTest : public DocumentArt {
protected:
    // An array of three integers 0, 1, 2 built through the framework.
    Array threeIntegers() {
        // Each integer goes through the document dictionary under the reused key "n" and is
        // fetched back as an Entry, so the array holds host-made entries 0, 1 and 2 in that order.
        Array array;
        auto d = zel::core::CurrentDocument().dictionary();
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(d->setInteger("n", i));
            Entry entry;
            EXPECT_TRUE(d->getEntry("n", entry));
            EXPECT_TRUE(array.appendEntry(entry));
        }
        return array;
    }
    std::int64_t integerAt(const Array& array, std::int32_t index) {
        // The -99 stays if the read fails, so a failed read never passes for a stored 0, 1 or 2.
        std::int64_t value = -99;
        array.getInteger(index, value);
        return value;
    }
};

TEST_F(ArrayEntryTest, StoresAtAnIndexReadBackAndRefuseIndicesOutsideTheArray) {
    openWith({});
    Array array = threeIntegers();
    ASSERT_EQ(array.size(), 3);
    ASSERT_TRUE(array.setBool(0, true));
    ASSERT_TRUE(array.setReal(1, 1e300));
    ASSERT_TRUE(array.setString(2, "text"));
    bool flag = false;
    double real = 0;
    std::string text;
    EXPECT_TRUE(array.getBool(0, flag) && flag);
    EXPECT_TRUE(array.getReal(1, real));
    // A real beyond single-precision range is stored as the largest float, so 1e300 reads back as
    // 3.4028234663852886e38.
    EXPECT_EQ(real, 3.4028234663852886e38);
    EXPECT_TRUE(array.getString(2, text));
    EXPECT_EQ(text, "text");

    // The store count taken here shows at the end that none of the refused calls below reached the
    // host's integer setter.
    const std::int64_t stores = callsOf("AI Array Suite", "SetIntegerEntry");
    // The index -1 is below the first entry, and 3 is one past the last of the three entries.
    for (const std::int32_t index : {-1, 3}) {
        EXPECT_FALSE(array.setInteger(index, 1)) << index;
        EXPECT_FALSE(array.setString(index, "x")) << index;
        EXPECT_FALSE(array.setArray(index, Array())) << index;
    }
    // The value 2^32 + 7 does not fit in 32 bits, so even a valid index is refused, and entry 0
    // keeps its true.
    EXPECT_FALSE(array.setInteger(0, (std::int64_t{1} << 32) + 7));
    EXPECT_EQ(callsOf("AI Array Suite", "SetIntegerEntry"), stores);
    EXPECT_TRUE(array.getBool(0, flag) && flag);
}

TEST_F(ArrayEntryTest, ReorderSwapsAndRefusesEqualOrOutsideIndicesWithoutAHostCall) {
    openWith({});
    Array array = threeIntegers();
    const struct {
        std::int32_t first, second;
    } refused[] = {{1, 1}, {-1, 0}, {0, 3}, {3, 0}};
    for (const auto& r : refused) EXPECT_FALSE(array.reorderEntries(r.first, r.second)) << r.first << " " << r.second;
    EXPECT_EQ(callsOf("AI Array Suite", "SwapEntries"), 0);
    // Swapping the two ends turns 0, 1, 2 into 2, 1, 0.
    EXPECT_TRUE(array.reorderEntries(0, 2));
    EXPECT_EQ(integerAt(array, 0), 2);
    EXPECT_EQ(integerAt(array, 2), 0);
}

TEST_F(ArrayEntryTest, CloneSurvivesTheTemporaryAndAnEmptyHandleClonesANewArray) {
    openWith({});
    Array copy;
    {
        Array source = threeIntegers();
        copy = source.clone();
        // The clone is a separate array, so it outlives source, whose scope ends below.
        EXPECT_NE(copy, source);
    }
    EXPECT_EQ(copy.size(), 3);
    EXPECT_EQ(integerAt(copy, 1), 1);

    host.closeDocument(document);
    Array noDocument;  // the host makes no array without a document: an empty handle
    EXPECT_EQ(noDocument.aiArrayRef(), nullptr);
    openWith({});
    // Once a document is open again, cloning the empty handle makes a new, empty host array rather
    // than staying null.
    Array fresh = noDocument.clone();
    EXPECT_NE(fresh.aiArrayRef(), nullptr);
    EXPECT_EQ(fresh.size(), 0);
}

TEST_F(ArrayEntryTest, ClearDeletesFromTheFrontAndStopsAtARefusedDelete) {
    openWith({});
    Array array = threeIntegers();
    // Only the first delete is made to fail, as the second clear below succeeds; that refused
    // delete leaves all three entries and clear reports false.
    host.failFunction("AI Array Suite", "DeleteEntry", aihost::kInjectedFailureErr);
    EXPECT_FALSE(array.clear());
    EXPECT_EQ(array.size(), 3);
    EXPECT_TRUE(array.clear());
    EXPECT_EQ(array.size(), 0);
    // Clearing an array that is already empty also succeeds.
    EXPECT_TRUE(array.clear());
}

TEST_F(ArrayEntryTest, NestedArraysAreSharedWrappersAndLive) {
    openWith({});
    auto d = zel::core::CurrentDocument().dictionary();
    Array outer = threeIntegers();
    Array inner;
    // The array inner is stored before outer goes into the dictionary; reading it back later must
    // give a handle equal to inner.
    ASSERT_TRUE(outer.setArray(0, inner));
    ASSERT_TRUE(d->setArray("list", outer));
    ASSERT_TRUE(inner.appendEntry(Entry()) == false);  // an empty entry is refused
    Array read;
    ASSERT_TRUE(outer.getArray(0, read));
    EXPECT_TRUE(read == inner);
    Array viaDictionary;
    ASSERT_TRUE(d->getArray("list", viaDictionary));
    EXPECT_TRUE(viaDictionary == outer);
    ASSERT_TRUE(outer.setInteger(1, 41));
    // viaDictionary is the same host array as outer, so a store through outer shows up in the read
    // through the dictionary.
    EXPECT_EQ(integerAt(viaDictionary, 1), 41);
}

TEST_F(ArrayEntryTest, EntryTypesMapToFrameworkCodesAndAHostUIDEntryGivesNoUID) {
    aihost::DocumentSpec spec;
    // One path with a uuid gives the UID entries below some art to point at.
    spec.layers.front().art = {artOfType(aihost::ArtType::Path)};
    spec.layers.front().art[0].properties.uuid = {1, 2, 3};
    const struct {
        aihost::EntryKind kind;
        std::int32_t code;
    } kinds[] = {{aihost::EntryKind::Integer, Entry::kInteger}, {aihost::EntryKind::Boolean, Entry::kBoolean},
                 {aihost::EntryKind::Real, Entry::kReal},       {aihost::EntryKind::String, Entry::kString},
                 {aihost::EntryKind::Binary, Entry::kBinary},   {aihost::EntryKind::Uid, Entry::kUID},
                 {aihost::EntryKind::UidRef, Entry::kUID},      {aihost::EntryKind::UnicodeString, Entry::kString},
                 {aihost::EntryKind::Dictionary, Entry::kDictionary}, {aihost::EntryKind::Array, Entry::kArray},
                 {aihost::EntryKind::ArtStyle, Entry::kArtStyle}};
    aihost::ArtStyleSpec bold;
    bold.name = "Bold";
    spec.artStyles = {bold};
    for (const auto& k : kinds) {
        aihost::EntrySpec entry;
        entry.kind = k.kind;
        entry.art = spec.layers.front().art[0].properties.uuid;
        // The art style entry names the style "Bold" that spec.artStyles sets up above.
        if (k.kind == aihost::EntryKind::ArtStyle) entry.text = "Bold";
        // Each entry's key is "k" followed by its kind's numeric value, so every kind gets its own
        // key.
        spec.dictionary["k" + std::to_string(static_cast<int>(k.kind))] = entry;
    }
    document = host.newDocument(spec);
    auto d = zel::core::CurrentDocument().dictionary();
    for (const auto& k : kinds) {
        Entry entry;
        ASSERT_TRUE(d->getEntry("k" + std::to_string(static_cast<int>(k.kind)), entry)) << static_cast<int>(k.kind);
        EXPECT_EQ(entry.type(), k.code) << static_cast<int>(k.kind);
    }
    // A default Entry holds nothing and classifies as kUnknown.
    EXPECT_EQ(Entry().type(), Entry::kUnknown);

    Entry hostUid, uidRef;
    ASSERT_TRUE(d->getEntry("k17", hostUid));
    ASSERT_TRUE(d->getEntry("k18", uidRef));
    zel::core::UID uid;
    // The host UID entry gives no UID and leaves uid empty, while the UID reference entry resolves
    // to a non-empty one.
    EXPECT_FALSE(hostUid.uidValue(uid));
    EXPECT_TRUE(uid.isEmpty());
    EXPECT_TRUE(uidRef.uidValue(uid));
    EXPECT_FALSE(uid.isEmpty());

    // An art style entry only classifies: no reader takes it.
    Entry style;
    ASSERT_TRUE(d->getEntry("k21", style));
    std::string text = "kept";
    std::int64_t number = 7;
    EXPECT_FALSE(style.stringValue(text));
    EXPECT_FALSE(style.integerValue(number));
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(number, 7);
    // Reading the same key through the dictionary's string getter is refused as well.
    EXPECT_FALSE(d->getString("k21", text));
}

}  // namespace
