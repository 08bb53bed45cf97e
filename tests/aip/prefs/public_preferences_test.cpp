// The public preferences object: loading, saving and counting saves, versions, items,
// removal, iteration, sharing between objects, and the typed get and get-or-add with
// the pref classes.
#include <fstream>
#include <memory>
#include <string>

#include "aip/prefs/Preferences.h"
#include "core/json/HeldNode.h"
#include "core/prefs/Preferences.h"
#include "core/prefs/DictionaryPref.h"
#include "core/prefs/detail/__IntPrefsIterData.h"
#include "prefs_fixture.h"

using zel::core::BoolPref;
using zel::core::DashStylePref;
using zel::core::NumberPref;
using zel::core::PrefData;
using zel::core::Preferences;
using zel::core::StringPref;

namespace {

class PublicPreferences : public PrefsFixture {
protected:
    // The dash style stored as prefs_text::kDashMembers.
    static zel::core::DashStyle twoDashes() {
        zel::core::DashStyle dash;
        dash.count = 2;
        dash.values[0] = 3;
        dash.values[1] = 1.5;
        return dash;
    }

    // What the member under `key` is as JSON text, "" when there is none.
    static std::string stored(Preferences& p, const std::string& key) {
        // Reads the live tree, not the file, so the checks see what a save would write.
        const zel::json::HeldNode prefs(p.impl()->node());
        const zel::json::HeldNode member(prefs->member(key));
        // Writes compact text, the same form as kDashMembers and "30". An absent member gives "",
        // so "" can only mean no member.
        return member ? zel::json::write(member.get(), 0, 0) : std::string();
    }

    void writeFile(const std::string& text) {
        // Writes straight to the file that path_ names. The temporary stream flushes and closes at
        // the end of the statement, before any load.
        std::ofstream(home_.dataHome() + "/Kestrov/Plaqet 23/Preferences", std::ios::binary) << text;
    }
};

TEST_F(PublicPreferences, ANewObjectHasNothingLoadedAndRefusesEverything) {
    Preferences preferences;
    BoolPref out;
    // Before any load the object is null: its getters answer zero or empty, every setter and save
    // refuses, and out stays null.
    EXPECT_TRUE(preferences.isNull());
    EXPECT_EQ(preferences.saveCount(), 0);
    EXPECT_EQ(preferences.versionNumber(), 0);
    EXPECT_EQ(preferences.versionString(), "");
    EXPECT_FALSE(preferences.setVersionNumber(3));
    EXPECT_FALSE(preferences.setVersionString("3"));
    EXPECT_FALSE(preferences.save(path_));
    EXPECT_FALSE(preferences.getOrAddBoolPref("flag", true, out));
    EXPECT_TRUE(out.isNull());
    // The temporary unique_ptr frees the made pref at the end of the statement, so the refused add
    // leaves no record behind.
    EXPECT_FALSE(preferences.addItem(*zel::core::makePrefFromJSON("1")));
    std::unique_ptr<PrefData> item;
    // Even the stored save count is not reachable as an item before a load.
    EXPECT_FALSE(preferences.item("SaveCount", item));
    const std::unique_ptr<zel::core::__IntPrefsIterData> iteration(preferences.iterator());
    // Iterating an unloaded object gives a dictionary and a position that are both null.
    EXPECT_EQ(iteration->dictionaryPref, nullptr);
    EXPECT_EQ(iteration->position, nullptr);
}

TEST_F(PublicPreferences, AMissingFileLoadsEmptyAndEachSaveCountsUp) {
    Preferences preferences;
    // A missing file still loads, into an empty tree with a save count of 0.
    ASSERT_TRUE(zel::core::loadPreferencesFile(path_, preferences));
    EXPECT_FALSE(preferences.isNull());
    EXPECT_EQ(preferences.saveCount(), 0);
    // Each save raises the count written to the file. A fresh object reloads after every save to
    // read 1, then 2.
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
        NumberPref interval;
        StringPref name;
        BoolPref automatic;
        // The member is absent, so the default 30 is added and the handle binds to it.
        ASSERT_TRUE(preferences.getOrAddNumberPref("interval", std::int64_t{30}, interval));
        EXPECT_EQ(interval.value(), 30);
        ASSERT_TRUE(preferences.getOrAddStringPref("name", "first", name));
        ASSERT_TRUE(preferences.getOrAddBoolPref("auto", false, automatic));
        // A change through the handle lands in the tree that is saved.
        ASSERT_TRUE(name.setValue("second"));
        ASSERT_TRUE(preferences.setVersionNumber(23));
        ASSERT_TRUE(preferences.setVersionString("23.1"));
        ASSERT_TRUE(preferences.save(path_));
    }
    Preferences reloaded;
    ASSERT_TRUE(reloaded.load(path_));
    NumberPref interval;
    StringPref name;
    BoolPref automatic;
    ASSERT_TRUE(reloaded.getNumberPref("interval", interval));
    EXPECT_EQ(interval.value(), 30);
    ASSERT_TRUE(reloaded.getStringPref("name", name));
    EXPECT_EQ(name.value(), "second");
    ASSERT_TRUE(reloaded.getBoolPref("auto", automatic));
    EXPECT_EQ(reloaded.versionNumber(), 23);
    EXPECT_EQ(reloaded.versionString(), "23.1");
    // A get-or-add of a present key keeps the stored value.
    NumberPref again;
    ASSERT_TRUE(reloaded.getOrAddNumberPref("interval", std::int64_t{99}, again));
    EXPECT_EQ(again.value(), 30);
    // Both handles sit on the same stored member, so they compare equal.
    EXPECT_TRUE(again == interval);
}

TEST_F(PublicPreferences, AGetOfAnotherKindFailsAndLeavesOutUnchanged) {
    Preferences preferences;
    ASSERT_TRUE(preferences.load(path_));
    StringPref text, out;
    NumberPref number;
    ASSERT_TRUE(preferences.getOrAddStringPref("key", "text", text));
    // A get of another kind fails, and so does a get of a missing key; in both cases number stays
    // null.
    EXPECT_FALSE(preferences.getNumberPref("key", number));
    EXPECT_FALSE(preferences.getNumberPref("missing", number));
    EXPECT_TRUE(number.isNull());
    EXPECT_TRUE(preferences.getStringPref("key", out));
    // The get of the right kind binds to the same member the get-or-add created.
    EXPECT_TRUE(out == text);
}

// A get-or-add on a key that holds another kind, or JSON null, used to hand out its
// default outside the file while the old member stayed: the setting was never saved.
TEST_F(PublicPreferences, AGetOrAddReplacesAMemberOfAnotherKindAndTheDefaultIsSaved) {
    // One member of each kind that is not a number, including JSON null.
    const char* members[] = {R"("text")", "null", "[1,2]", R"({"a":1})", "true"};
    for (const char* member : members) {
        SCOPED_TRACE(member);
        writeFile(std::string(R"({"Prefs":{"key":)") + member + "}}");
        {
            Preferences preferences;
            ASSERT_TRUE(preferences.load(path_));
            NumberPref out;
            ASSERT_TRUE(preferences.getOrAddNumberPref("key", std::int64_t{30}, out));
            EXPECT_EQ(out.value(), 30);
            // The default 30 now replaces the old member in the tree, so the save below writes it.
            EXPECT_EQ(stored(preferences, "key"), "30");
            ASSERT_TRUE(preferences.save(path_));
        }
        Preferences reloaded;
        ASSERT_TRUE(reloaded.load(path_));
        NumberPref out;
        ASSERT_TRUE(reloaded.getNumberPref("key", out));
        EXPECT_EQ(out.value(), 30);
    }
}

TEST_F(PublicPreferences, StyleDictionariesAreNoPlainDictionaries) {
    writeFile(std::string(R"({"Prefs":{"dash":)") + prefs_text::kDashMembers + "}}");
    Preferences preferences;
    ASSERT_TRUE(preferences.load(path_));
    zel::core::DictionaryPref plain;
    DashStylePref dash;
    // A stored dash style is not handed out as a plain dictionary, and the refused out stays null.
    EXPECT_FALSE(preferences.getDictionaryPref("dash", plain));
    EXPECT_TRUE(plain.isNull());
    EXPECT_TRUE(preferences.getDashStylePref("dash", dash));
    EXPECT_FALSE(dash.isNull());
    // The style get-or-add finds it and adds nothing.
    DashStylePref again;
    EXPECT_TRUE(preferences.getOrAddDashStylePref("dash", twoDashes(), again));
    // The get-or-add found the stored dash style, so its handle equals the one from the get.
    EXPECT_TRUE(again == dash);
}

TEST_F(PublicPreferences, AStyleGetOrAddAddsItsDictionaryInPlaceOfAnythingElse) {
    // The cases are: no member, a number, and JSON null. Each must end up as the dash dictionary.
    for (const char* member : {"", R"("key":5)", R"("key":null)"}) {
        SCOPED_TRACE(member);
        writeFile(std::string(R"({"Prefs":{)") + member + "}}");
        Preferences preferences;
        ASSERT_TRUE(preferences.load(path_));
        DashStylePref dash;
        ASSERT_TRUE(preferences.getOrAddDashStylePref("key", twoDashes(), dash));
        EXPECT_EQ(stored(preferences, "key"), prefs_text::kDashMembers);
        // The handle takes the member's key.
        EXPECT_EQ(dash.key(), "key");
    }
}

TEST_F(PublicPreferences, ItemHandsOutAPrefOfTheFittingClass) {
    writeFile(R"({"Prefs":{"origin":{"__x":1,"__y":2}}})");
    Preferences preferences;
    ASSERT_TRUE(preferences.load(path_));
    // Prefilled so the failing call below can be checked to leave item as it was.
    std::unique_ptr<PrefData> item = zel::core::makePrefFromJSON("1");
    PrefData* before = item.get();
    EXPECT_FALSE(preferences.item("missing", item));
    EXPECT_EQ(item.get(), before);
    // item is replaced by a pref of the class matching the member, here a point.
    ASSERT_TRUE(preferences.item("origin", item));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->dataType(), zel::core::PrefTypePoint);
    EXPECT_EQ(item->key(), "origin");
}

TEST_F(PublicPreferences, ItemsAreAddedOnceAndRemovedOnlyFromUnderTheirOwnKey) {
    Preferences preferences;
    ASSERT_TRUE(preferences.load(path_));
    BoolPref flag;
    ASSERT_TRUE(preferences.getOrAddBoolPref("flag", true, flag));

    const std::unique_ptr<PrefData> other = zel::core::makePrefFromJSON("false");
    // Same key as flag, but its own node.
    other->setKey("flag");
    EXPECT_FALSE(preferences.addItem(*other));  // the key is taken
    // removeItem matches the member by node, not by key, so a pref over another node is refused.
    EXPECT_FALSE(preferences.removeItem(*other));  // not the member under its key
    // A null pref has no node and removes nothing.
    EXPECT_FALSE(preferences.removeItem(BoolPref()));

    EXPECT_TRUE(preferences.removeItem(flag));
    BoolPref out;
    EXPECT_FALSE(preferences.getBoolPref("flag", out));
    // The removed member leaves the tree, but the handle still holds its value and key.
    EXPECT_EQ(flag.key(), "flag");  // the pref keeps its value, outside the file

    // Once "flag" is free, the other pref's node goes in under it, and the save writes false.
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
    // Assignment makes second share first's tree; assigning first to itself changes nothing.
    second = first;
    first = first;
    StringPref name;
    ASSERT_TRUE(first.getOrAddStringPref("name", "shared", name));
    // A member added through first shows in second because they share one tree.
    EXPECT_EQ(stored(second, "name"), R"("shared")");

    ASSERT_TRUE(first.load(path_));  // nothing saved: a fresh, empty tree
    EXPECT_EQ(stored(first, "name"), "");
    EXPECT_EQ(stored(second, "name"), R"("shared")");
    // Two trees now exist, the old one kept by second and the new one loaded by first, so the
    // registry of preference records holds two entries.
    EXPECT_EQ(zel::aip::coreGlobals()->prefsRecords.size(), 2u);
}

TEST_F(PublicPreferences, TheIterationStartsAtTheSmallestKeyOfTheStoredValues) {
    // Byte order puts uppercase before lowercase, so "A" comes before "b".
    writeFile(R"({"Prefs":{"b":1,"A":2}})");
    Preferences preferences;
    ASSERT_TRUE(preferences.load(path_));
    const std::unique_ptr<zel::core::__IntPrefsIterData> iteration(preferences.iterator());
    ASSERT_NE(iteration->dictionaryPref, nullptr);
    EXPECT_EQ(iteration->dictionaryPref->dataType(), zel::core::PrefTypeDictionary);
    ASSERT_NE(iteration->position, nullptr);
    // The first position is "A", which also sorts before "SaveCount" and the "__" keys.
    EXPECT_EQ((*iteration->position)->first, "A");
    const zel::json::HeldNode prefs(preferences.impl()->node());
    // Loading added the save count and both version members to the tree, alongside the file's own
    // members.
    for (const char* key : {"SaveCount", "__vn", "__vs", "b"}) EXPECT_EQ(prefs->members()->count(key), 1u) << key;
}

}  // namespace
