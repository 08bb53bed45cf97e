// Pref handles: shared records, their registration by node, equality by node, the pref
// type codes and the factories' choice of class, JSON of a value.
#include <memory>
#include <string>

#include "aip/prefs/Preferences.h"
#include "core/json/HeldNode.h"
#include "core/prefs/Preferences.h"
#include "core/prefs/detail/PrefFactory.h"
#include "core/prefs/StylePrefs.h"
#include "core/prefs/ValuePrefs.h"
#include "prefs_fixture.h"
#include "zel_plat/Sources/prefs/PersistentDictionary.h"
#include "zel_plat/Sources/prefs/PersistentValues.h"

using zel::core::makePrefFromJSON;
using zel::core::makePrefFromPersistentData;
using zel::core::PrefData;

namespace {

using PrefHandles = PrefsFixture;

// Casts the pref's platform object down to a number. A pref of another kind, or a null pref,
// yields null, and callers dereference the result unchecked, so use it only on prefs made from
// numeric text.
zel::plat::PersistentNumber* numberOf(const PrefData& pref) {
    return dynamic_cast<zel::plat::PersistentNumber*>(pref.impl());
}

// An art color's members as they are stored, with every field zero. The factory table uses it
// alone as an art color, and strokeMembers nests it as "__col".
const std::string kArtColor =
    R"({"__c1":0,"__c2":0,"__c3":0,"__c4":0,"__type":0,"__customFlags":0,"__customName":"","__customTint":0,"__customType":0})";

// Only the "__w" member separates the two kinds here: the factory table expects
// strokeMembers(true) to become a stroke style and strokeMembers(false) a fill style.
std::string strokeMembers(bool withWidth) {
    return R"({"__col":)" + kArtColor + R"(,"__oprnt":false,)" + (withWidth ? R"("__w":1,)" : "") +
           R"("__dash":)" + prefs_text::kDashMembers + R"(,"__cap":100,"__jn":100,"__ml":4})";
}

// A stroke field map: every member sits under its key with "Kn" appended, and the dash map is
// nested under "__dashKn" with its own Kn keys.
std::string strokeMapMembers() {
    return R"({"__colKn":true,"__oprntKn":true,"__wKn":true,"__dashKn":{"__lensKn":true,"__ctKn":true,"__offKn":true},)"
           R"("__capKn":true,"__jnKn":true,"__mlKn":true})";
}

// Each text goes through makePrefFromJSON. A nonzero code must come back as the pref's dataType on
// a bound pref, and 0 must come back as no pref at all.
TEST_F(PrefHandles, FactoriesChooseTheClassByTheValuesKind) {
    struct Case {
        std::string text;
        std::int32_t prefType;  // 0: no pref
    };
    // Edge cases in the table: "12" and "2.5" are both numbers. A dash text with an extra "more"
    // member is still a dash style. Dash texts missing "__off", or with a null "__ct", fall back
    // to a plain dictionary. JSON null and the cut-off "[1," give no pref.
    const Case cases[] = {
        {"12", zel::core::PrefTypeNumber},
        {"2.5", zel::core::PrefTypeNumber},
        {"true", zel::core::PrefTypeBool},
        {R"("text")", zel::core::PrefTypeString},
        {"[1,2]", zel::core::PrefTypeArray},
        {R"({"__x":1,"__y":2})", zel::core::PrefTypePoint},
        {R"({"__w":1,"__h":2})", zel::core::PrefTypeSize},
        {R"({"__r":1,"__g":0,"__b":1,"__o":1})", zel::core::PrefTypeColor},
        {R"({"__abx":1,"__aby":2})", zel::core::PrefTypeArtboardPoint},
        {R"({"__a":1,"__b":0,"__c":0,"__d":1,"__tx":0,"__ty":0})", zel::core::PrefTypeTransformMatrix},
        {kArtColor, zel::core::PrefTypeArtColor},
        {R"({"a":1})", zel::core::PrefTypeDictionary},
        {prefs_text::kDashMembers, zel::core::PrefTypeDashStyle},
        {R"({"__ct":2,"__lens":[3],"__off":0,"more":1})", zel::core::PrefTypeDashStyle},
        {R"({"__ct":2,"__lens":[3]})", zel::core::PrefTypeDictionary},
        {R"({"__ct":null,"__lens":[3],"__off":0})", zel::core::PrefTypeDictionary},
        {R"({"__lensKn":true,"__ctKn":true,"__offKn":true})", zel::core::PrefTypeDashStyleMap},
        {strokeMembers(true), zel::core::PrefTypeStrokeStyle},
        {strokeMembers(false), zel::core::PrefTypeFillStyle},
        {strokeMapMembers(), zel::core::PrefTypeStrokeStyleMap},
        {R"({"__colKn":true,"__oprntKn":false})", zel::core::PrefTypeFillStyleMap},
        {R"({"__uf":true,"__f":{"__col":)" + kArtColor + R"(,"__oprnt":false},"__us":true,"__s":)" +
             strokeMembers(true) + R"(,"__eo":false,"__res":800})",
         zel::core::PrefTypePathStyle},
        {R"({"__ufKn":1,"__fKn":{"__colKn":1,"__oprntKn":1},"__usKn":1,"__sKn":)" + strokeMapMembers() +
             R"(,"__eoKn":1,"__resKn":1})",
         zel::core::PrefTypePathStyleMap},
        {"null", 0},
        {"[1,", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The unique_ptr frees the pref at the end of each pass, so no record is left in the
        // registry when TearDown checks it.
        const std::unique_ptr<PrefData> pref = makePrefFromJSON(c.text);
        if (c.prefType == 0) {
            EXPECT_EQ(pref, nullptr);
            continue;
        }
        ASSERT_NE(pref, nullptr);
        EXPECT_EQ(pref->dataType(), c.prefType);
        // A pref built from a parsed value is bound to it, so it must not report null.
        EXPECT_FALSE(pref->isNull());
    }
}

TEST_F(PrefHandles, AFactoryGivesNoPrefForKindsWithoutAClassAndLeavesTheObjectToTheCaller) {
    zel::core::Preferences preferences;
    ASSERT_TRUE(preferences.load(path_));
    // The preferences object is of type 1000; a platform dictionary is no host-side one.
    zel::plat::PersistentData* whole = zel::aip::Preferences::load(path_);
    zel::plat::PersistentData* platformDict = new zel::plat::PersistentDictionary(nullptr, "plain");
    // The loop walks pointers to the pointers so it can check that a refusing factory leaves the
    // caller's pointer as it was.
    for (zel::plat::PersistentData** object : {&whole, &platformDict}) {
        zel::plat::PersistentData* before = *object;
        EXPECT_EQ(makePrefFromPersistentData(*object), nullptr);
        EXPECT_EQ(*object, before);
        // The factory declined, so the object is still the caller's. Deleting it here keeps the
        // host's ledger clean.
        delete *object;
    }
    zel::plat::PersistentData* none = nullptr;
    EXPECT_EQ(makePrefFromPersistentData(none), nullptr);

    // Unlike the objects above, a number has a pref class, so this object is accepted.
    zel::plat::PersistentData* number = new zel::plat::PersistentNumber(std::int64_t{4}, "n");
    // The factory takes the pointer by reference: on success it clears the caller's pointer, as
    // the next check shows.
    const std::unique_ptr<PrefData> pref(makePrefFromPersistentData(number));
    ASSERT_NE(pref, nullptr);
    EXPECT_EQ(number, nullptr);  // the record owns it now
    EXPECT_EQ(pref->key(), "n");
}

TEST_F(PrefHandles, CopiesShareOneValueAndTheLastOneUnregistersIt) {
    const std::unique_ptr<PrefData> original = makePrefFromJSON("5");
    ASSERT_NE(original, nullptr);
    // clone gives a second handle on the same record, so a write through the copy must show
    // through the original.
    std::unique_ptr<PrefData> copy(original->clone());
    ASSERT_TRUE(numberOf(*copy)->setInteger(7));
    EXPECT_EQ(numberOf(*original)->integerValue(), 7);
    EXPECT_TRUE(*copy == *original);

    // Assigning to itself, or from a handle of the same record, changes no count: the
    // entry stays until the last of the two goes.
    *copy = *copy;
    *copy = *original;
    *original = *copy;
    // Dropping one of the two handles must leave the record and its registry entry in place for
    // the other.
    copy.reset();
    EXPECT_EQ(numberOf(*original)->integerValue(), 7);
    EXPECT_EQ(prefRegistry().size(), 1u);
}

// Assigning rebinds the handle to the other record. The string's record loses its only handle, so
// the registry goes from two entries to one.
TEST_F(PrefHandles, AssignmentMovesAHandleToTheOthersRecord) {
    const std::unique_ptr<PrefData> five = makePrefFromJSON("5");
    std::unique_ptr<PrefData> text = makePrefFromJSON(R"("t")");
    EXPECT_EQ(prefRegistry().size(), 2u);
    *text = *five;
    EXPECT_EQ(prefRegistry().size(), 1u);  // the string's record went with its last handle
    // The type comes from the record the handle now shares, not from what the handle held before.
    EXPECT_EQ(text->dataType(), zel::core::PrefTypeNumber);
    EXPECT_TRUE(*text == *five);
}

TEST_F(PrefHandles, EqualityIsIdentityOfTheNode) {
    zel::core::Preferences preferences;
    ASSERT_TRUE(preferences.load(path_));
    // getOrAddInteger hands back a wrapper the caller owns; the member "n" stays in the tree after
    // the delete.
    delete preferences.impl()->getOrAddInteger("n", 1);
    // Two separate wrappers over the same member give two prefs over one node.
    zel::plat::PersistentData* first = preferences.impl()->wrapMember("n");
    zel::plat::PersistentData* second = preferences.impl()->wrapMember("n");
    const std::unique_ptr<PrefData> a(makePrefFromPersistentData(first));
    const std::unique_ptr<PrefData> b(makePrefFromPersistentData(second));
    // Equal content in a different node must still compare unequal.
    const std::unique_ptr<PrefData> sameContent = makePrefFromJSON("1");
    // Default-built prefs are null. Two nulls compare equal, but a null and a bound pref are
    // unequal in either order.
    const zel::core::NumberPref null1;
    const zel::core::NumberPref null2;

    EXPECT_TRUE(*a == *b);
    EXPECT_FALSE(*a != *b);
    EXPECT_FALSE(*a == *sameContent);
    EXPECT_TRUE(null1 == null2);
    EXPECT_FALSE(null1 == *a);
    EXPECT_FALSE(*a == null1);
}

TEST_F(PrefHandles, TheFirstRecordOfANodeIsRegisteredAndAnyRecordsDeathErasesTheEntry) {
    zel::core::Preferences preferences;
    ASSERT_TRUE(preferences.load(path_));
    delete preferences.impl()->getOrAddInteger("n", 1);
    zel::plat::PersistentData* first = preferences.impl()->wrapMember("n");
    zel::plat::PersistentData* second = preferences.impl()->wrapMember("n");
    const std::unique_ptr<PrefData> a(makePrefFromPersistentData(first));
    std::unique_ptr<PrefData> b(makePrefFromPersistentData(second));
    // Keeps the node so it can still be looked up in the registry after b is gone.
    const zel::json::HeldNode node(a->impl()->node());
    zel::core::__IntPrefData* registered = nullptr;
    ASSERT_TRUE(prefRegistry().find(node.get(), registered));
    EXPECT_EQ(prefRegistry().size(), 1u);

    // b is the second record, not the registered one, yet its death still erases the node's entry.
    b.reset();
    EXPECT_FALSE(prefRegistry().find(node.get(), registered));
    EXPECT_EQ(numberOf(*a)->integerValue(), 1);  // the first lives on, unregistered
}

TEST_F(PrefHandles, NullPrefsAnswerEmptyResults) {
    zel::core::NumberPref value;
    const zel::core::DashStylePref dash;
    EXPECT_TRUE(value.isNull());
    EXPECT_EQ(value.dataType(), 0);
    // A null style pref still reports its class's code, while a null value pref reports 0.
    EXPECT_EQ(dash.dataType(), zel::core::PrefTypeDashStyle);
    // Setting a key on a null pref has no effect, so the key stays empty.
    value.setKey("ignored");
    EXPECT_EQ(value.key(), "");
    EXPECT_EQ(value.toJSON(), "");
    EXPECT_EQ(value.impl(), nullptr);
}

TEST_F(PrefHandles, ToJSONWritesTheValueAloneInCompactForm) {
    const std::unique_ptr<PrefData> color = makePrefFromJSON(R"({"__r":1,"__g":0,"__b":1,"__o":1})");
    ASSERT_NE(color, nullptr);
    color->setKey("tint");
    EXPECT_EQ(color->key(), "tint");
    // Members come out sorted by key, without spaces, and without the pref's own key "tint".
    EXPECT_EQ(color->toJSON(), R"({"__b":1,"__g":0,"__o":1,"__r":1})");
    // kDashMembers is already in key order and compact, so it round-trips unchanged.
    EXPECT_EQ(makePrefFromJSON(prefs_text::kDashMembers)->toJSON(), prefs_text::kDashMembers);
}

}  // namespace
