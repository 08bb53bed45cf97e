// The public preferences object: loading, saving and counting saves, versions, items,
// removal, iteration, sharing between objects, and the typed get and get-or-add with
// the pref classes stood in for by the tests' own.
#include <fstream>
#include <memory>
#include <string>

#include "aip/prefs/Preferences.h"
#include "core/json/HeldNode.h"
#include "core/prefs/Preferences.h"
#include "core/prefs/detail/TypedPrefAccess.h"
#include "core/prefs/detail/__IntPrefsIterData.h"
#include "stand_in_prefs.h"
#include "zel_plat/Sources/prefs/PersistentValues.h"

using zel::core::getOrAddPrefOfKind;
using zel::core::getOrAddStylePref;
using zel::core::getPrefOfKind;
using zel::core::PrefData;
using zel::core::Preferences;
using zel::plat::PersistentData;

namespace {

class PublicPreferences : public PrefsWithStandIns {
protected:
    // The typed operations as the pref classes spell them.
    static bool getNumber(Preferences& p, const std::string& key, PrefData& out) {
        return getPrefOfKind(p, zel::core::PrefTypeNumber, [&](zel::aip::Preferences& a) -> PersistentData* { return a.getNumber(key); }, out);
    }
    static bool getOrAddInteger(Preferences& p, const std::string& key, std::int64_t value, PrefData& out) {
        return getOrAddPrefOfKind(p, key, zel::core::PrefTypeNumber,
                                  [&](zel::aip::Preferences& a) -> PersistentData* { return a.getOrAddInteger(key, value); }, out);
    }
    static bool getString(Preferences& p, const std::string& key, PrefData& out) {
        return getPrefOfKind(p, zel::core::PrefTypeString, [&](zel::aip::Preferences& a) -> PersistentData* { return a.getString(key); }, out);
    }
    static bool getOrAddString(Preferences& p, const std::string& key, const std::string& value, PrefData& out) {
        return getOrAddPrefOfKind(p, key, zel::core::PrefTypeString,
                                  [&](zel::aip::Preferences& a) -> PersistentData* { return a.getOrAddString(key, value); }, out);
    }
    static bool getBool(Preferences& p, const std::string& key, PrefData& out) {
        return getPrefOfKind(p, zel::core::PrefTypeBool, [&](zel::aip::Preferences& a) -> PersistentData* { return a.getBool(key); }, out);
    }
    static bool getOrAddBool(Preferences& p, const std::string& key, bool value, PrefData& out) {
        return getOrAddPrefOfKind(p, key, zel::core::PrefTypeBool,
                                  [&](zel::aip::Preferences& a) -> PersistentData* { return a.getOrAddBool(key, value); }, out);
    }
    static bool getDictionary(Preferences& p, const std::string& key, std::int32_t prefType, PrefData& out) {
        return getPrefOfKind(p, prefType, [&](zel::aip::Preferences& a) -> PersistentData* { return a.getHostDictionary(key); }, out);
    }
    static bool getOrAddDashStyle(Preferences& p, const std::string& key, PrefData& out) {
        return getOrAddStylePref(p, key, zel::core::PrefTypeDashStyle, [&] {
            return std::unique_ptr<PrefData>(new stand_in::StylePref(zel::core::PrefTypeDashStyle, stand_in::kDashMembers, key));
        }, out);
    }

    static std::int64_t integerOf(const PrefData& pref) {
        return dynamic_cast<zel::plat::PersistentNumber&>(*pref.impl()).integerValue();
    }
    static std::string textOf(const PrefData& pref) {
        return dynamic_cast<zel::plat::PersistentString&>(*pref.impl()).value();
    }

    // What the member under `key` is as JSON text, "" when there is none.
    static std::string stored(Preferences& p, const std::string& key) {
        const zel::json::HeldNode prefs(p.impl()->node());
        const zel::json::HeldNode member(prefs->member(key));
        return member ? zel::json::write(member.get(), 0, 0) : std::string();
    }

    void writeFile(const std::string& text) {
        std::ofstream(home_.dataHome() + "/Kestrov/Plaqet 23/Preferences", std::ios::binary) << text;
    }
};

TEST_F(PublicPreferences, ANewObjectHasNothingLoadedAndRefusesEverything) {
    Preferences preferences;
    stand_in::ValuePref out;
    EXPECT_TRUE(preferences.isNull());
    EXPECT_EQ(preferences.saveCount(), 0);
    EXPECT_EQ(preferences.versionNumber(), 0);
    EXPECT_EQ(preferences.versionString(), "");
    EXPECT_FALSE(preferences.setVersionNumber(3));
    EXPECT_FALSE(preferences.setVersionString("3"));
    EXPECT_FALSE(preferences.save(path_));
    EXPECT_FALSE(getOrAddBool(preferences, "flag", true, out));
    EXPECT_TRUE(out.isNull());
    EXPECT_FALSE(preferences.addItem(*zel::core::makePrefFromJSON("1")));
    std::unique_ptr<PrefData> item;
    EXPECT_FALSE(preferences.item("SaveCount", item));
    const std::unique_ptr<zel::core::__IntPrefsIterData> iteration(preferences.iterator());
    EXPECT_EQ(iteration->dictionaryPref, nullptr);
    EXPECT_EQ(iteration->position, nullptr);
}

TEST_F(PublicPreferences, AMissingFileLoadsEmptyAndEachSaveCountsUp) {
    Preferences preferences;
    ASSERT_TRUE(zel::core::loadPreferencesFile(path_, preferences));
    EXPECT_FALSE(preferences.isNull());
    EXPECT_EQ(preferences.saveCount(), 0);
    for (std::int64_t count : {1, 2}) {
        ASSERT_TRUE(preferences.save(path_));
        Preferences reloaded;
        ASSERT_TRUE(reloaded.load(path_));
        EXPECT_EQ(reloaded.saveCount(), count);
    }
}

TEST_F(PublicPreferences, SettingsAndVersionsSurviveASaveAndAReload) {
    {
        Preferences preferences;
        ASSERT_TRUE(preferences.load(path_));
        stand_in::ValuePref interval, name, automatic;
        ASSERT_TRUE(getOrAddInteger(preferences, "interval", 30, interval));
        EXPECT_EQ(integerOf(interval), 30);
        ASSERT_TRUE(getOrAddString(preferences, "name", "first", name));
        ASSERT_TRUE(getOrAddBool(preferences, "auto", false, automatic));
        // A change through the handle lands in the tree that is saved.
        dynamic_cast<zel::plat::PersistentString&>(*name.impl()).setValue("second");
        ASSERT_TRUE(preferences.setVersionNumber(23));
        ASSERT_TRUE(preferences.setVersionString("23.1"));
        ASSERT_TRUE(preferences.save(path_));
    }
    Preferences reloaded;
    ASSERT_TRUE(reloaded.load(path_));
    stand_in::ValuePref interval, name, automatic;
    ASSERT_TRUE(getNumber(reloaded, "interval", interval));
    EXPECT_EQ(integerOf(interval), 30);
    ASSERT_TRUE(getString(reloaded, "name", name));
    EXPECT_EQ(textOf(name), "second");
    ASSERT_TRUE(getBool(reloaded, "auto", automatic));
    EXPECT_EQ(reloaded.versionNumber(), 23);
    EXPECT_EQ(reloaded.versionString(), "23.1");
    // A get-or-add of a present key keeps the stored value.
    stand_in::ValuePref again;
    ASSERT_TRUE(getOrAddInteger(reloaded, "interval", 99, again));
    EXPECT_EQ(integerOf(again), 30);
    EXPECT_TRUE(again == interval);
}

TEST_F(PublicPreferences, AGetOfAnotherKindFailsAndLeavesOutUnchanged) {
    Preferences preferences;
    ASSERT_TRUE(preferences.load(path_));
    stand_in::ValuePref text, out;
    ASSERT_TRUE(getOrAddString(preferences, "key", "text", text));
    EXPECT_FALSE(getNumber(preferences, "key", out));
    EXPECT_FALSE(getNumber(preferences, "missing", out));
    EXPECT_TRUE(out.isNull());
    EXPECT_TRUE(getString(preferences, "key", out));
    EXPECT_TRUE(out == text);
}

// A get-or-add on a key that holds another kind, or JSON null, used to hand out its
// default outside the file while the old member stayed: the setting was never saved.
TEST_F(PublicPreferences, AGetOrAddReplacesAMemberOfAnotherKindAndTheDefaultIsSaved) {
    const char* members[] = {R"("text")", "null", "[1,2]", R"({"a":1})", "true"};
    for (const char* member : members) {
        SCOPED_TRACE(member);
        writeFile(std::string(R"({"Prefs":{"key":)") + member + "}}");
        {
            Preferences preferences;
            ASSERT_TRUE(preferences.load(path_));
            stand_in::ValuePref out;
            ASSERT_TRUE(getOrAddInteger(preferences, "key", 30, out));
            EXPECT_EQ(integerOf(out), 30);
            EXPECT_EQ(stored(preferences, "key"), "30");
            ASSERT_TRUE(preferences.save(path_));
        }
        Preferences reloaded;
        ASSERT_TRUE(reloaded.load(path_));
        stand_in::ValuePref out;
        ASSERT_TRUE(getNumber(reloaded, "key", out));
        EXPECT_EQ(integerOf(out), 30);
    }
}

TEST_F(PublicPreferences, StyleDictionariesAreNoPlainDictionaries) {
    writeFile(std::string(R"({"Prefs":{"dash":)") + stand_in::kDashMembers + "}}");
    Preferences preferences;
    ASSERT_TRUE(preferences.load(path_));
    stand_in::ValuePref plain;
    stand_in::StylePref dash(zel::core::PrefTypeDashStyle);
    EXPECT_FALSE(getDictionary(preferences, "dash", zel::core::PrefTypeDictionary, plain));
    EXPECT_TRUE(plain.isNull());
    EXPECT_TRUE(getDictionary(preferences, "dash", zel::core::PrefTypeDashStyle, dash));
    EXPECT_FALSE(dash.isNull());
    // The style get-or-add finds it and adds nothing.
    stand_in::StylePref again(zel::core::PrefTypeDashStyle);
    EXPECT_TRUE(getOrAddDashStyle(preferences, "dash", again));
    EXPECT_TRUE(again == dash);
}

TEST_F(PublicPreferences, AStyleGetOrAddAddsItsDictionaryInPlaceOfAnythingElse) {
    for (const char* member : {"", R"("key":5)", R"("key":null)"}) {
        SCOPED_TRACE(member);
        writeFile(std::string(R"({"Prefs":{)") + member + "}}");
        Preferences preferences;
        ASSERT_TRUE(preferences.load(path_));
        stand_in::StylePref dash(zel::core::PrefTypeDashStyle);
        ASSERT_TRUE(getOrAddDashStyle(preferences, "key", dash));
        EXPECT_EQ(stored(preferences, "key"), stand_in::kDashMembers);
        EXPECT_EQ(dash.key(), "key");
    }
}

TEST_F(PublicPreferences, ItemHandsOutAPrefOfTheFittingClass) {
    writeFile(R"({"Prefs":{"origin":{"__x":1,"__y":2}}})");
    Preferences preferences;
    ASSERT_TRUE(preferences.load(path_));
    std::unique_ptr<PrefData> item = zel::core::makePrefFromJSON("1");
    PrefData* before = item.get();
    EXPECT_FALSE(preferences.item("missing", item));
    EXPECT_EQ(item.get(), before);
    ASSERT_TRUE(preferences.item("origin", item));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->dataType(), zel::core::PrefTypePoint);
    EXPECT_EQ(item->key(), "origin");
}

TEST_F(PublicPreferences, ItemsAreAddedOnceAndRemovedOnlyFromUnderTheirOwnKey) {
    Preferences preferences;
    ASSERT_TRUE(preferences.load(path_));
    stand_in::ValuePref flag;
    ASSERT_TRUE(getOrAddBool(preferences, "flag", true, flag));

    const std::unique_ptr<PrefData> other = zel::core::makePrefFromJSON("false");
    other->setKey("flag");
    EXPECT_FALSE(preferences.addItem(*other));  // the key is taken
    EXPECT_FALSE(preferences.removeItem(*other));  // not the member under its key
    EXPECT_FALSE(preferences.removeItem(stand_in::ValuePref()));

    EXPECT_TRUE(preferences.removeItem(flag));
    stand_in::ValuePref out;
    EXPECT_FALSE(getBool(preferences, "flag", out));
    EXPECT_EQ(flag.key(), "flag");  // the pref keeps its value, outside the file

    EXPECT_TRUE(preferences.addItem(*other));
    ASSERT_TRUE(preferences.save(path_));
    Preferences reloaded;
    ASSERT_TRUE(reloaded.load(path_));
    EXPECT_EQ(stored(reloaded, "flag"), "false");
}

TEST_F(PublicPreferences, AssignedObjectsShareATreeUntilOneLoadsAgain) {
    Preferences first;
    Preferences second;
    ASSERT_TRUE(first.load(path_));
    second = first;
    first = first;
    stand_in::ValuePref name;
    ASSERT_TRUE(getOrAddString(first, "name", "shared", name));
    EXPECT_EQ(stored(second, "name"), R"("shared")");

    ASSERT_TRUE(first.load(path_));  // nothing saved: a fresh, empty tree
    EXPECT_EQ(stored(first, "name"), "");
    EXPECT_EQ(stored(second, "name"), R"("shared")");
    EXPECT_EQ(zel::aip::coreGlobals()->prefsRecords.size(), 2u);
}

TEST_F(PublicPreferences, TheIterationStartsAtTheSmallestKeyOfTheStoredValues) {
    writeFile(R"({"Prefs":{"b":1,"A":2}})");
    Preferences preferences;
    ASSERT_TRUE(preferences.load(path_));
    const std::unique_ptr<zel::core::__IntPrefsIterData> iteration(preferences.iterator());
    ASSERT_NE(iteration->dictionaryPref, nullptr);
    EXPECT_EQ(iteration->dictionaryPref->dataType(), zel::core::PrefTypeDictionary);
    ASSERT_NE(iteration->position, nullptr);
    EXPECT_EQ((*iteration->position)->first, "A");
    const zel::json::HeldNode prefs(preferences.impl()->node());
    for (const char* key : {"SaveCount", "__vn", "__vs", "b"}) EXPECT_EQ(prefs->members()->count(key), 1u) << key;
}

}  // namespace
