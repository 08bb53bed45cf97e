// The entries widget: the current entry by index, id and value; the edits that keep ids
// unique and hand records back or delete them; who deletes the records at the end. The
// entry records themselves.
#include <gtest/gtest.h>

#include "pui/widgets/entries_fixture.h"
#include "zel_pui/Sources/PluginGlobals.h"
#include "zel_pui/Sources/widgets/EntryOwnership.h"

namespace {

using widgettest::Ids;
using widgettest::ListProbe;
using widgettest::Tracked;
using widgettest::records;
using zel::pui::BaseEntryData;
using zel::pui::EntryData;

// Adds nothing to widgettest::Widgets; it only gives these tests a suite name of their own.
class EntriesWidget : public widgettest::Widgets {};

// With three entries only 0, 1 and 2 are accepted; -1, 3 (equal to the size) and 100 are each
// refused and leave the stored index at 1 and the current id at "b".
TEST_F(EntriesWidget, CurrentIndexAcceptsOnlyListedPositions) {
    ListProbe list;
    list.fill({"a", "b", "c"});
    ASSERT_TRUE(list.setCurrentIndex(1));
    ASSERT_TRUE(list.setCurrentValue("c text"));  // index -1, value stored
    // Setting an index again empties the stored value, so an index and a value are never stored at
    // the same time.
    ASSERT_TRUE(list.setCurrentIndex(1));
    EXPECT_EQ(list.storedValue(), "");
    for (const std::int32_t refused : {-1, 3, 100}) {
        SCOPED_TRACE(refused);
        EXPECT_FALSE(list.setCurrentIndex(refused));
        EXPECT_EQ(list.storedIndex(), 1);
        EXPECT_EQ(list.currentID(), "b");
    }
}

TEST_F(EntriesWidget, CurrentIDSelectsTheFirstEntryWithTheIdOrChangesNothing) {
    ListProbe list;
    list.fill({"a", "b", "c", "d"});
    // "c" is the third entry, so the stored index becomes 2.
    ASSERT_TRUE(list.setCurrentID("c"));
    EXPECT_EQ(list.storedIndex(), 2);
    EXPECT_EQ(list.storedID(), "");  // held only while the call runs
    EXPECT_EQ(list.currentID(), "c");

    // An unknown id and the empty id both return false and leave the stored index and the current
    // entry as they were.
    EXPECT_FALSE(list.setCurrentID("zz"));
    EXPECT_FALSE(list.setCurrentID(""));
    EXPECT_EQ(list.storedIndex(), 2);
    EXPECT_EQ(list.currentID(), "c");

    // replaceEntries keeps the list as given, including a null and a repeated id; passing true
    // asks for the old a to d records to be deleted.
    list.replaceEntries(records({new Tracked("x"), nullptr, new Tracked("y"), new Tracked("y")}), true);
    ASSERT_TRUE(list.setCurrentID("y"));
    EXPECT_EQ(list.storedIndex(), 2);  // the null is skipped, the first "y" taken
    // Index 1 is accepted although its slot holds null: the index check looks only at the range.
    ASSERT_TRUE(list.setCurrentIndex(1));
    EXPECT_EQ(list.currentID(), "");  // a null record has no id
}

TEST_F(EntriesWidget, CurrentValueMustBeShownByAnEntryExceptInAComboBox) {
    struct Case {
        const char* name;
        std::int32_t type;
        const char* value;
        bool accepted;
        const char* storedValue;
        std::int32_t storedIndex;
    };
    // Each case begins with "a text" stored and index -1. A popup refuses "typed" and keeps "a
    // text"; a combo box returns true for "typed" but still keeps "a text" stored.
    const Case cases[] = {
        {"popup, shown text", zel::pui::kPopupMenuType, "b text", true, "b text", -1},
        {"popup, unknown text", zel::pui::kPopupMenuType, "typed", false, "a text", -1},
        {"combo, shown text", zel::pui::kComboBoxType, "b text", true, "b text", -1},
        {"combo, unknown text keeps the stored value", zel::pui::kComboBoxType, "typed", true, "a text", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The second argument is the widget's own text, which currentValue returns whatever is
        // stored.
        ListProbe list(c.type, "shown");
        list.fill({"a", "b"});
        ASSERT_TRUE(list.setCurrentValue("a text"));
        // Index 0 and then the same value again: the second value call must reset the stored index
        // to -1, which every case expects.
        ASSERT_TRUE(list.setCurrentIndex(0));
        ASSERT_TRUE(list.setCurrentValue("a text"));
        EXPECT_EQ(list.setCurrentValue(c.value), c.accepted);
        EXPECT_EQ(list.storedValue(), c.storedValue);
        EXPECT_EQ(list.storedIndex(), c.storedIndex);
        EXPECT_EQ(list.currentValue(), "shown");  // the widget's text
    }
}

TEST_F(EntriesWidget, PushTakesTheRecordOrDeletesADuplicate) {
    ListProbe list;
    list.fill({"a", "b"});
    // The id is already listed with a different value, so the push deletes this record, and the
    // listed "a" keeps "a text".
    auto* duplicate = new Tracked("a", "other");
    list.pushEntry(duplicate);
    EXPECT_FALSE(Tracked::alive(duplicate));
    EXPECT_EQ(list.ids(), (Ids{"a", "b"}));
    EXPECT_EQ(list.entryWithID("a")->value(), "a text");
    EXPECT_EQ(list.reloads, 0);

    // A null push is ignored; reloads stays 0, as checked below.
    list.pushEntry(nullptr);
    BaseEntryData* listed = list.entryWithID("b");
    list.pushEntry(listed);  // already listed: neither deleted nor listed twice
    EXPECT_TRUE(Tracked::alive(listed));
    EXPECT_EQ(list.ids(), (Ids{"a", "b"}));
    EXPECT_EQ(list.reloads, 0);

    // Only a push that really lists a record reloads, once, and the new id goes to the end.
    list.pushEntry(new Tracked("c"));
    EXPECT_EQ(list.ids(), (Ids{"a", "b", "c"}));
    EXPECT_EQ(list.reloads, 1);
}

TEST_F(EntriesWidget, InsertPlacesAfterAnIdOrDeletesTheRecord) {
    struct Case {
        const char* name;
        const char* id;
        const char* afterID;
        bool inserted;
        Ids ids;
    };
    const Case cases[] = {
        {"empty afterID puts it first", "n", "", true, {"n", "a", "b", "c"}},
        {"after the middle entry", "n", "b", true, {"a", "b", "n", "c"}},
        {"after the last entry", "n", "c", true, {"a", "b", "c", "n"}},
        {"unknown afterID", "n", "zz", false, {"a", "b", "c"}},
        {"listed id", "b", "", false, {"a", "b", "c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListProbe list;
        list.fill({"a", "b", "c"});
        auto* record = new Tracked(c.id);
        EXPECT_EQ(list.insertEntry(record, c.afterID), c.inserted);
        // A refused new record is deleted, so after false the caller must not touch it.
        EXPECT_EQ(Tracked::alive(record), c.inserted);
        EXPECT_EQ(list.ids(), c.ids);
        // Each successful insert reloads exactly once; refusals never reload.
        EXPECT_EQ(list.reloads, c.inserted ? 1 : 0);
    }
    ListProbe list;
    list.fill({"a"});
    // A null record is refused without effect.
    EXPECT_FALSE(list.insertEntry(nullptr, ""));
    BaseEntryData* listed = list.entryWithID("a");
    EXPECT_FALSE(list.insertEntry(listed, ""));  // already listed: kept, not deleted
    EXPECT_TRUE(Tracked::alive(listed));
    EXPECT_EQ(list.ids(), (Ids{"a"}));
}

TEST_F(EntriesWidget, ReorderMovesAnEntryAfterAnother) {
    struct Case {
        const char* name;
        const char* id;
        const char* afterID;
        bool result;
        Ids ids;
    };
    // Worked moves: "forward" takes a out of a b c d, leaving b c d, and puts it after c, giving b
    // c a d; "backward" puts d after a, giving a d b c.
    const Case cases[] = {
        {"after itself: no change", "b", "b", true, {"a", "b", "c", "d"}},
        {"empty afterID: to the front", "c", "", true, {"c", "a", "b", "d"}},
        {"forward", "a", "c", true, {"b", "c", "a", "d"}},
        {"backward", "d", "a", true, {"a", "d", "b", "c"}},
        {"unknown id", "zz", "a", false, {"a", "b", "c", "d"}},
        {"unknown afterID", "a", "zz", false, {"a", "b", "c", "d"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListProbe list;
        list.fill({"a", "b", "c", "d"});
        // The pointers are copied first so that afterwards every record, including those in failed
        // cases, can be shown to be still alive: reordering deletes nothing.
        const std::vector<BaseEntryData*> before(list.entries()->begin(), list.entries()->end());
        EXPECT_EQ(list.reorderEntry(c.id, c.afterID), c.result);
        EXPECT_EQ(list.ids(), c.ids);
        for (BaseEntryData* record : before) EXPECT_TRUE(Tracked::alive(record));
    }
    // An empty list has no id to move, so the call returns false.
    ListProbe empty;
    EXPECT_FALSE(empty.reorderEntry("a", ""));
}

TEST_F(EntriesWidget, ReorderOfADuplicatedIdKeepsTheMovedRecord) {
    // setEntries takes any records, so two may share an id; moving one must not lose it.
    ListProbe list;
    auto* first = new Tracked("a");
    // Nothing is listed yet, so the false flag has no records to keep or delete.
    list.setEntries(records({first, new Tracked("b"), new Tracked("a")}), false);
    ASSERT_TRUE(list.reorderEntry("a", "b"));
    EXPECT_TRUE(Tracked::alive(first));
    EXPECT_EQ(list.ids(), (Ids{"b", "a", "a"}));
    // The first "a" is the record moved, and it lands right after "b"; the second "a" stays last.
    EXPECT_EQ(list.entries()->at(1), first);
}

TEST_F(EntriesWidget, RemovingAnEntryBeforeTheCurrentOneKeepsTheStoredIndex) {
    ListProbe list;
    list.fill({"a", "b", "c", "d"});
    // "c" is at position 2 of a b c d.
    ASSERT_TRUE(list.setCurrentID("c"));
    BaseEntryData* removed = list.removeEntry("a");
    ASSERT_NE(removed, nullptr);
    EXPECT_TRUE(Tracked::alive(removed));  // handed back, not deleted
    // After "a" goes the list is b c d, but index 2 is not shifted, so it now names "d".
    EXPECT_EQ(list.storedIndex(), 2);
    EXPECT_EQ(list.currentID(), "d");  // the entry that followed the former current one
    EXPECT_EQ(list.reloads, 1);
    // A removed record belongs to the caller, who has to delete it.
    delete removed;

    // An unknown id returns null and does not reload.
    EXPECT_EQ(list.removeEntry("zz"), nullptr);
    EXPECT_EQ(list.reloads, 1);
    EXPECT_EQ(ListProbe().removeEntry("a"), nullptr);
}

TEST_F(EntriesWidget, PopHandsBackTheLastRecord) {
    ListProbe list;
    // Popping an empty list returns null and does not reload.
    EXPECT_EQ(list.popEntry(), nullptr);
    EXPECT_EQ(list.reloads, 0);
    list.fill({"a", "b"});
    BaseEntryData* popped = list.popEntry();
    ASSERT_NE(popped, nullptr);
    EXPECT_EQ(popped->id(), "b");
    EXPECT_TRUE(Tracked::alive(popped));
    EXPECT_EQ(list.ids(), (Ids{"a"}));
    // The pop reloads once, and the caller deletes the returned record below.
    EXPECT_EQ(list.reloads, 1);
    delete popped;
}

TEST_F(EntriesWidget, TakeEntryDropsExactlyTheGivenRecord) {
    ListProbe list;
    list.fill({"a", "b", "c"});
    BaseEntryData* record = list.entryWithID("b");
    record->setID("a");  // renamed through its public entry: the ids now collide
    // The exact pointer is taken even though the first "a" now comes before it, and that first "a"
    // stays listed.
    EXPECT_TRUE(list.takeEntry(record));
    EXPECT_EQ(list.ids(), (Ids{"a", "c"}));
    EXPECT_TRUE(Tracked::alive(record));
    // Once taken, the record is no longer listed, so a second take fails, as does null; neither
    // reloads.
    EXPECT_FALSE(list.takeEntry(record));
    EXPECT_FALSE(list.takeEntry(nullptr));
    EXPECT_EQ(list.reloads, 1);
    delete record;

    EXPECT_EQ(list.recordAt(1)->id(), "c");
    // recordAt returns null for a position equal to the size or below zero.
    EXPECT_EQ(list.recordAt(2), nullptr);
    EXPECT_EQ(list.recordAt(-1), nullptr);
}

TEST_F(EntriesWidget, ReplaceAndClearDeleteTheOldRecordsOnlyWhenAsked) {
    ListProbe list;
    list.fill({"a", "b"});
    const std::vector<BaseEntryData*> old(list.entries()->begin(), list.entries()->end());
    list.replaceEntries(records({new Tracked("c")}), false);
    EXPECT_EQ(list.reloads, 0);  // replacing does not reload
    for (BaseEntryData* record : old) EXPECT_TRUE(Tracked::alive(record));
    list.setEntries(records({old[0], old[1]}), true);  // deletes "c"
    EXPECT_EQ(list.reloads, 1);
    EXPECT_EQ(list.ids(), (Ids{"a", "b"}));

    // Clearing with false empties the list and leaves the records alive.
    list.clearEntries(false);
    EXPECT_TRUE(list.entries()->isEmpty());
    for (BaseEntryData* record : old) EXPECT_TRUE(Tracked::alive(record));
    list.setEntries(records({old[0], old[1]}), false);
    list.clearEntries(true);
    for (BaseEntryData* record : old) EXPECT_FALSE(Tracked::alive(record));
    // setEntries and clearEntries each reload once and replaceEntries never does: 238, 242, 245
    // and 246 make four.
    EXPECT_EQ(list.reloads, 4);
}

TEST_F(EntriesWidget, DestroyedWidgetDeletesItsRecordsOnlyWhileItOwnsThem) {
    auto* owned = new Tracked("a");
    auto* kept = new Tracked("b");
    {
        ListProbe list;
        // The widget now owns this record, so leaving the scope deletes it along with the widget.
        list.pushEntry(owned);
    }
    EXPECT_FALSE(Tracked::alive(owned));
    {
        const zel::pui::EntryOwnershipPause pause;  // outlives the widget
        // While the pause lives, the global ownership flag is off, and a widget destroyed in that
        // time leaves its records alive.
        EXPECT_FALSE(zel::pui::uiGlobals()->entryOwnership.entries);
        ListProbe list;
        list.pushEntry(kept);
    }
    EXPECT_TRUE(zel::pui::uiGlobals()->entryOwnership.entries);  // restored
    EXPECT_TRUE(Tracked::alive(kept));
    // The widget left the record alive, so the test deletes it itself.
    delete kept;
}

TEST_F(EntriesWidget, RecordsStartWithoutPicturesAndCloneEveryField) {
    int userData = 0;
    // The arguments are id, value, editable set, enabled unset, and a user data pointer.
    EntryData<void*> record("id", "text", true, false, &userData);
    // A new record has empty image and SVG id lists.
    EXPECT_EQ(record.imageIDs(), zel::pui::EntryImageIDs{});
    EXPECT_EQ(record.svgIDs(), zel::pui::EntrySVGIDs{});
    record.setImageIDs({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    record.setSVGIDs({11, 12});

    std::unique_ptr<BaseEntryData> copy(record.clone());
    // The clone must keep the concrete EntryData<void*> type, not just the base.
    auto* typed = dynamic_cast<EntryData<void*>*>(copy.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->userData(), &userData);  // shared, not copied
    EXPECT_EQ(typed->id(), "id");
    EXPECT_EQ(typed->value(), "text");
    EXPECT_TRUE(typed->editable());
    EXPECT_FALSE(typed->enabled());
    // All ten image ids and both SVG ids survive the clone.
    EXPECT_EQ(typed->imageIDs(), (zel::pui::EntryImageIDs{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(typed->svgIDs(), (zel::pui::EntrySVGIDs{11, 12}));
}

}  // namespace
