// Dictionary and array prefs: member and element access, keys in byte order, JSON null
// members, removal with handles that stay bound, and the typed family's get-or-add on a
// key or index that holds another kind.
#include <memory>
#include <string>

#include "core/prefs/ArrayPref.h"
#include "core/prefs/DictionaryPref.h"
#include "prefs_fixture.h"

using namespace zel::core;

namespace {

using ContainerPrefs = PrefsFixture;

// Builds a handle of type P over a pref parsed from JSON. A parse that yields null gives a
// default, null handle.
template <class P>
P prefOf(const std::string& json) {
    const std::unique_ptr<PrefData> made = makePrefFromJSON(json);
    return made != nullptr ? P(*made) : P();
}

TEST_F(ContainerPrefs, KeysRunInByteOrderAndJsonNullMembersAreListedButNotHandedOut) {
    DictionaryPref dict = prefOf<DictionaryPref>(R"({"b":1,"B":2,"a":3,"n":null})");
    // In byte order, capital B (0x42) comes before lower-case a and b, and the JSON null member n
    // is still listed.
    EXPECT_EQ(dict.keys(), (std::vector<std::string>{"B", "a", "b", "n"}));
    std::unique_ptr<PrefData> item = makePrefFromJSON("7");
    PrefData* before = item.get();
    // A null member is listed, but item and removeItem refuse it. On every failure the caller's
    // pointer is left as it was.
    EXPECT_FALSE(dict.item("n", item));
    EXPECT_FALSE(dict.removeItem("n", item));
    EXPECT_FALSE(dict.item("missing", item));
    EXPECT_EQ(item.get(), before);
    dict.removeAll();
    // removeAll leaves the JSON null member in place.
    EXPECT_EQ(dict.keys(), (std::vector<std::string>{"n"}));
}

TEST_F(ContainerPrefs, ARemovedMemberLivesOnInTheHandlesBoundToIt) {
    DictionaryPref dict = prefOf<DictionaryPref>(R"({"n":5,"s":"x"})");
    NumberPref bound;
    // bound refers to the member's stored data, not to a copy.
    ASSERT_TRUE(dict.getNumberPref("n", bound));
    std::unique_ptr<PrefData> removed;
    ASSERT_TRUE(dict.removeItem("n", removed));
    ASSERT_NE(removed, nullptr);
    EXPECT_EQ(removed->dataType(), PrefTypeNumber);
    EXPECT_EQ(dict.keys(), (std::vector<std::string>{"s"}));
    // After removal the handle still reads and writes the removed value, but the dictionary's JSON
    // no longer has it.
    EXPECT_EQ(bound.value(), 5);
    EXPECT_TRUE(bound.setValue(6));
    EXPECT_EQ(dict.toJSON(), R"({"s":"x"})");

    const std::unique_ptr<PrefData> other = makePrefFromJSON("true");
    other->setKey("s");
    // addItem takes the key from the pref itself and refuses a key already present.
    EXPECT_FALSE(dict.addItem(*other));  // the key is taken
    other->setKey("t");
    EXPECT_TRUE(dict.addItem(*other));
    EXPECT_EQ(dict.toJSON(), R"({"s":"x","t":true})");
}

// A get-or-add whose key held another kind, or JSON null, used to hand out a default
// that was never saved; the member is replaced by the default now.
TEST_F(ContainerPrefs, ADictionaryGetOrAddReplacesAMemberOfAnotherKind) {
    // A string, a null, an array and an object with point-like keys are each replaced by the
    // number default. The handle is bound to the stored member, so setting 31 shows in the JSON.
    for (const char* member : {R"("text")", "null", "[1]", R"({"__x":1,"__y":2})"}) {
        SCOPED_TRACE(member);
        DictionaryPref dict = prefOf<DictionaryPref>(std::string(R"({"k":)") + member + "}");
        NumberPref out;
        ASSERT_TRUE(dict.getOrAddNumberPref("k", std::int64_t{30}, out));
        EXPECT_EQ(dict.toJSON(), R"({"k":30})");
        EXPECT_TRUE(out.setValue(31));
        EXPECT_EQ(dict.toJSON(), R"({"k":31})");
    }
    // A number is the right kind, so the stored 2.5 is kept and the default 1 is ignored.
    DictionaryPref dict = prefOf<DictionaryPref>(R"({"k":2.5})");
    NumberPref kept;
    ASSERT_TRUE(dict.getOrAddNumberPref("k", std::int64_t{1}, kept));
    EXPECT_EQ(kept.realValue(), 2.5);
}

TEST_F(ContainerPrefs, StyleDictionariesAreTheirStylesNotPlainDictionaries) {
    DictionaryPref dict = prefOf<DictionaryPref>(std::string(R"({"d":)") + prefs_text::kDashMembers + "}");
    DictionaryPref plain;
    DashStylePref dash;
    // A member carrying the dash-style keys is typed as a dash style, so a plain dictionary get
    // fails and leaves the handle null.
    EXPECT_FALSE(dict.getDictionaryPref("d", plain));
    EXPECT_TRUE(plain.isNull());
    ASSERT_TRUE(dict.getDashStylePref("d", dash));
    EXPECT_EQ(dash.value().count, 2);
    // Unlike the number case above, a plain-dictionary get-or-add refuses here instead of
    // replacing the dash style.
    EXPECT_FALSE(dict.getOrAddDictionaryPref("d", nullptr, plain));

    DashStylePref added;
    // A new key gets the default dash style, and the handle's key is set to the member name.
    ASSERT_TRUE(dict.getOrAddDashStylePref("new", DashStyle(), added));
    EXPECT_EQ(added.key(), "new");
    DashStylePref found;
    EXPECT_TRUE(dict.getDashStylePref("new", found));
    EXPECT_TRUE(found == added);
}

TEST_F(ContainerPrefs, ANewDictionaryTakesTheFirstValueOfEachKey) {
    auto first = std::shared_ptr<PrefData>(makePrefFromJSON("1"));
    auto second = std::shared_ptr<PrefData>(makePrefFromJSON("2"));
    first->setKey("k");
    second->setKey("k");
    // A null entry and a keyless NumberPref sit between two prefs keyed k.
    const PrefList members{first, nullptr, std::make_shared<NumberPref>(), second};
    // The dictionary takes the first k, value 1, and skips the later duplicate. The null and
    // keyless entries leave no member.
    const DictionaryPref dict(&members, "d");
    EXPECT_EQ(dict.key(), "d");
    EXPECT_EQ(dict.toJSON(), R"({"k":1})");
    const ArrayPref array(&members, "a");
    EXPECT_EQ(array.toJSON(), "[2]");  // the first value is in the dictionary already
}

TEST_F(ContainerPrefs, AnEmptyArrayAcceptsOnlyIndexZero) {
    // Built over a null list, the array starts empty yet accepts an insertion.
    ArrayPref array(nullptr, "a");
    std::unique_ptr<PrefData> out;
    EXPECT_EQ(array.count(), 0u);
    EXPECT_FALSE(array.element(0, out));
    EXPECT_FALSE(array.removeLast(out));
    EXPECT_FALSE(array.removeAt(0, out));
    const std::unique_ptr<PrefData> one = makePrefFromJSON("1");
    // insert accepts indexes from 0 up to the count, and 1 is past a count of 0.
    EXPECT_FALSE(array.insert(1, *one));
    EXPECT_TRUE(array.insert(0, *one));
    EXPECT_EQ(array.toJSON(), "[1]");
    // Appending an array to itself is refused.
    EXPECT_FALSE(array.append(array));
}

TEST_F(ContainerPrefs, InsertAndRemoveMoveTheElementsAndKeepTheirHandles) {
    ArrayPref array = prefOf<ArrayPref>(R"([0,null,2])");
    NumberPref last;
    // last is bound to the element at index 2, which holds the value 2.
    ASSERT_TRUE(array.getNumberPref(2, last));
    const std::unique_ptr<PrefData> inserted = makePrefFromJSON(R"("new")");
    // Inserting at 1 moves the later elements up one place. The bound handle follows its element
    // to index 3, so setting 3 changes the last value.
    ASSERT_TRUE(array.insert(1, *inserted));
    EXPECT_EQ(array.toJSON(), R"([0,"new",null,2])");
    EXPECT_TRUE(last.setValue(3));
    EXPECT_EQ(array.toJSON(), R"([0,"new",null,3])");

    std::unique_ptr<PrefData> removed;
    // Removing index 1 moves the elements down again, so a handle fetched at index 2 compares
    // equal to last.
    ASSERT_TRUE(array.removeAt(1, removed));
    EXPECT_EQ(removed->toJSON(), R"("new")");
    EXPECT_EQ(array.toJSON(), "[0,null,3]");
    NumberPref moved;
    ASSERT_TRUE(array.getNumberPref(2, moved));
    EXPECT_TRUE(moved == last);

    ArrayPref nullLast = prefOf<ArrayPref>("[1,null]");
    EXPECT_FALSE(nullLast.removeLast(removed));  // removed all the same
    // The count drops from 2 to 1, even though removeLast returned false for the null element.
    EXPECT_EQ(nullLast.count(), 1u);
    nullLast.clear();
    EXPECT_EQ(nullLast.count(), 0u);
}

TEST_F(ContainerPrefs, AnArrayGetOrAddInsertsBeforeAnotherKindAndRefusesPastTheEnd) {
    ArrayPref array = prefOf<ArrayPref>(R"(["s"])");
    NumberPref number;
    // Index 0 holds a string, so the number default is inserted in front of it rather than
    // replacing it as a dictionary would.
    ASSERT_TRUE(array.getOrAddNumberPref(0, 2.5, number));
    EXPECT_EQ(array.toJSON(), R"([2.5,"s"])");
    BoolPref flag;
    ASSERT_TRUE(array.getOrAddBoolPref(2, true, flag));  // the count appends
    EXPECT_EQ(array.count(), 3u);

    // Past the count the default used to be handed out detached with true.
    BoolPref beyond;
    // Index 5 is past the count of 3, so the call is refused, nothing is added and the handle
    // stays null.
    EXPECT_FALSE(array.getOrAddBoolPref(5, true, beyond));
    EXPECT_TRUE(beyond.isNull());
    DashStylePref dash;
    EXPECT_FALSE(array.getOrAddDashStylePref(5, DashStyle(), dash));
    EXPECT_FALSE(array.getOrAddDashStylePref(0, DashStyle(), dash));  // a number is there
    EXPECT_TRUE(dash.isNull());
    EXPECT_EQ(array.count(), 3u);
    // Index 3 equals the count, so the dash style is appended.
    ASSERT_TRUE(array.getOrAddDashStylePref(3, DashStyle(), dash));
    DictionaryPref plain;
    EXPECT_FALSE(array.getDictionaryPref(3, plain));
    EXPECT_TRUE(array.getDashStylePref(3, dash));
    // Array elements carry no key.
    EXPECT_EQ(dash.key(), "");
}

TEST_F(ContainerPrefs, NullContainersAnswerNothing) {
    // Default-constructed handles are null. Every get-or-add, add and access fails, while clear
    // and removeAll do nothing.
    DictionaryPref dict;
    ArrayPref array;
    NumberPref out;
    std::unique_ptr<PrefData> item;
    EXPECT_TRUE(dict.keys().empty());
    EXPECT_FALSE(dict.getOrAddNumberPref("k", std::int64_t{1}, out));
    EXPECT_FALSE(dict.getOrAddPathStylePref("k", PathStyle(), *std::make_unique<PathStylePref>()));
    EXPECT_FALSE(dict.item("k", item));
    EXPECT_FALSE(dict.addItem(*makePrefFromJSON("1")));
    dict.removeAll();
    EXPECT_EQ(array.count(), 0u);
    EXPECT_FALSE(array.getOrAddNumberPref(0, std::int64_t{1}, out));
    EXPECT_FALSE(array.append(*makePrefFromJSON("1")));
    array.clear();
    EXPECT_TRUE(out.isNull());
    // A dictionary handle over an array holds no dictionary.
    EXPECT_TRUE(DictionaryPref(*makePrefFromJSON("[1]")).keys().empty());
}

}  // namespace
