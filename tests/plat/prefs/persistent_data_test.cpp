// The typed persistent values over JSON nodes: typed getters, get-or-add and
// get-or-insert, insertion into arrays, and versioned objects.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "core/json/json_test_support.h"
#include "zel_plat/Sources/prefs/PersistentArray.h"
#include "zel_plat/Sources/prefs/PersistentDictionary.h"
#include "zel_plat/Sources/prefs/PersistentValues.h"
#include "zel_plat/Sources/prefs/PersistentVersionedData.h"

using json_test::compact;
using json_test::HeldNode;
using json_test::parsed;
using zel::plat::PersistentArray;
using zel::plat::PersistentData;
using zel::plat::PersistentDataType;
using zel::plat::PersistentDictionary;
using zel::plat::PersistentNumber;
using zel::plat::PersistentString;
using zel::plat::PersistentValues;
using zel::plat::PersistentVersionedData;

namespace {

template <class T>
using Owned = std::unique_ptr<T>;

// A wrapper over the tree read from `text`; the wrapper holds the only reference.
template <class T>
Owned<T> over(const std::string& text) {
    // The wrapper is built over the tree that zel::json::parse returns.
    return std::make_unique<T>(zel::json::parse(text));
}

std::string textOf(const PersistentData& value) {
    // The node stays in a HeldNode while compact writes it out.
    const HeldNode node(value.node());
    return compact(node.get());
}

}  // namespace

TEST(PersistentDictionary, AMemberOfAnotherTypeReadsAsAbsentAndStaysStored) {
    const auto dictionary = over<PersistentDictionary>(R"({"n":"text"})");
    // A member of another type gives no number wrapper, and the member is left as it is.
    EXPECT_EQ(Owned<PersistentNumber>(dictionary->getNumber("n")), nullptr);

    // With "n" holding text, getOrAddInteger still returns a number, but it is detached: setting
    // it succeeds and the stored text stays.
    const Owned<PersistentNumber> detached(dictionary->getOrAddInteger("n", 4));
    ASSERT_NE(detached, nullptr);
    EXPECT_TRUE(detached->setInteger(5));
    EXPECT_EQ(textOf(*dictionary), R"({"n":"text"})");

    // A NaN default is stored as 0, as the text shows.
    const Owned<PersistentNumber> added(dictionary->getOrAddReal("r", std::nan("")));
    EXPECT_EQ(textOf(*dictionary), R"({"n":"text","r":0})");
    // "r" already exists, so the 9.0 default is ignored and the new wrapper shares the node of
    // added.
    const Owned<PersistentNumber> again(dictionary->getOrAddReal("r", 9.0));
    EXPECT_TRUE(again->setReal(2.5));
    EXPECT_EQ(added->realValue(), 2.5);  // two wrappers, one node
}

TEST(PersistentDictionary, JsonNullIsNoValueAndIsNotRemoved) {
    const auto dictionary = over<PersistentDictionary>(R"({"z":null,"s":"x"})");
    EXPECT_EQ(Owned<PersistentData>(dictionary->wrapMember("z")), nullptr);
    EXPECT_EQ(Owned<PersistentData>(dictionary->remove("z")), nullptr);
    // Compact output lists members in key order, so "s" now comes before "z"; the null member
    // survives remove.
    EXPECT_EQ(textOf(*dictionary), R"({"s":"x","z":null})");

    // Removing a string member hands back a wrapper over the detached node, still holding "x".
    const Owned<PersistentData> removed(dictionary->remove("s"));
    ASSERT_NE(removed, nullptr);
    EXPECT_EQ(removed->type(), PersistentDataType::String);
    EXPECT_EQ(textOf(*removed), R"("x")");
    EXPECT_EQ(textOf(*dictionary), R"({"z":null})");
}

TEST(PersistentDictionary, IsMadeFromValuesSkippingNullAndRepeatedKeys) {
    const Owned<PersistentString> first(new PersistentString("one", "k"));
    const Owned<PersistentString> repeated(new PersistentString("two", "k"));
    const Owned<PersistentNumber> other(new PersistentNumber(std::int64_t{3}, "n"));
    PersistentValues values;
    // The list holds a null pointer and a second value keyed "k"; the dictionary skips the null
    // and refuses the repeated key.
    for (PersistentData* value : {static_cast<PersistentData*>(first.get()), static_cast<PersistentData*>(nullptr),
                                  static_cast<PersistentData*>(repeated.get()), static_cast<PersistentData*>(other.get())}) {
        values.pushBack(value);
    }
    const PersistentDictionary dictionary(&values, "d");
    EXPECT_EQ(textOf(dictionary), R"({"k":"one","n":3})");
    EXPECT_EQ(dictionary.key(), "d");

    // Only the refused value is free to join another container.
    const PersistentArray array(&values, "a");
    EXPECT_EQ(textOf(array), R"(["two"])");
    // first still backs the dictionary's "k" member, so a change through it shows in the
    // dictionary.
    EXPECT_TRUE(first->setValue("changed"));
    EXPECT_EQ(textOf(dictionary), R"({"k":"changed","n":3})");
}

TEST(PersistentArray, GetOrInsertMovesAnElementOfAnotherTypeOnePlaceOn) {
    const auto array = over<PersistentArray>(R"([1,"s"])");
    // Index 1 holds a string, not a bool, so true is inserted there and "s" moves on to index 2.
    const Owned<zel::plat::PersistentBool> inserted(array->getOrInsertBool(1, true));
    ASSERT_NE(inserted, nullptr);
    EXPECT_EQ(textOf(*array), R"([1,true,"s"])");

    // Index 5 lies past the three elements, so the wrapper comes back detached and the array keeps
    // its count.
    const Owned<zel::plat::PersistentBool> beyond(array->getOrInsertBool(5, false));
    ASSERT_NE(beyond, nullptr);
    EXPECT_EQ(array->count(), 3u);
}

// Elements holding JSON null have no wrapper, and still move with the others.
TEST(PersistentArray, InsertKeepsEveryElementFromTheIndexOn) {
    const auto array = over<PersistentArray>(R"([1,null,"s",null])");
    const Owned<PersistentString> value(new PersistentString("new", ""));
    // The insert moves every element from index 1 on, the nulls included, one place on.
    EXPECT_TRUE(array->insert(1, value.get()));
    EXPECT_EQ(textOf(*array), R"([1,"new",null,"s",null])");

    const Owned<PersistentString> last(new PersistentString("end", ""));
    // Inserting at count appends; one past count is refused and the count stays 6.
    EXPECT_TRUE(array->insert(array->count(), last.get()));
    EXPECT_EQ(textOf(*array), R"([1,"new",null,"s",null,"end"])");
    const Owned<PersistentString> refused(new PersistentString("x", ""));
    EXPECT_FALSE(array->insert(array->count() + 1, refused.get()));
    EXPECT_EQ(array->count(), 6u);
}

TEST(PersistentArray, RemovesFromTheEndAndByIndex) {
    const auto array = over<PersistentArray>(R"([true,2,null])");
    // The last element is null, so no wrapper comes back, yet it is still removed, as the next
    // check shows.
    EXPECT_EQ(Owned<PersistentData>(array->removeLast()), nullptr);
    EXPECT_EQ(textOf(*array), "[true,2]");
    // Only two elements remain, so index 2 is out of range and gives nothing.
    EXPECT_EQ(Owned<PersistentData>(array->removeAt(2)), nullptr);
    const Owned<PersistentData> first(array->removeAt(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->type(), PersistentDataType::Bool);
    array->removeAll();
    EXPECT_EQ(textOf(*array), "[]");
    EXPECT_EQ(Owned<PersistentData>(array->removeLast()), nullptr);
}

TEST(PersistentValues, SettersRefuseANodeOfAnotherType) {
    PersistentNumber number(zel::json::Node::createInteger("n", 1));
    // A real can be set on an integer node; NaN is stored as 0.
    EXPECT_TRUE(number.setReal(std::nan("")));
    EXPECT_EQ(number.realValue(), 0.0);
    // Negative infinity is stored as the most negative finite double.
    EXPECT_TRUE(number.setReal(-INFINITY));
    EXPECT_EQ(number.realValue(), -1.7976931348623157e308);

    PersistentString notText(zel::json::Node::createInteger("s", 1));
    // A string wrapper over an integer node refuses setValue, but reads the number as its text
    // "1".
    EXPECT_FALSE(notText.setValue("x"));
    EXPECT_EQ(notText.value(), "1");
}

TEST(PersistentVersionedData, AddsVersionMembersOnlyWhenMissing) {
    const PersistentVersionedData fresh(zel::json::parse("{}"), PersistentDataType::Dictionary);
    // Both version members are added to an empty object, with 0 and an empty string.
    EXPECT_EQ(textOf(fresh), R"({"__vn":0,"__vs":""})");

    // The members exist with the wrong types, so nothing is added and both setters refuse; reads
    // convert as they can, "x" to 0 and 7 to "7".
    PersistentVersionedData odd(zel::json::parse(R"({"__vn":"x","__vs":7})"), PersistentDataType::Dictionary);
    EXPECT_EQ(odd.versionNumber(), 0);
    EXPECT_FALSE(odd.setVersionNumber(3));
    EXPECT_FALSE(odd.setVersionString("3"));
    EXPECT_EQ(odd.versionString(), "7");
    EXPECT_EQ(textOf(odd), R"({"__vn":"x","__vs":7})");

    PersistentVersionedData wide(zel::json::parse(R"({"__vn":4294967297})"), PersistentDataType::Dictionary);
    // 4294967297 is 2^32 + 1, and it reads back as 1 because only the low 32 bits are kept.
    EXPECT_EQ(wide.versionNumber(), 1);
    EXPECT_TRUE(wide.setVersionNumber(-2));
    // __vs was missing, so the constructor added it empty and the set fills it.
    EXPECT_TRUE(wide.setVersionString("2.0"));
    EXPECT_EQ(textOf(wide), R"({"__vn":-2,"__vs":"2.0"})");
}
