// The popup menu handle: its own entries and the menu's records kept equal through every
// edit (empty entries included), the current entry by index, id and entry, duplicates,
// the factory row, and the records surviving the menu, also when the last handle goes
// from inside the menu's own value-changed callback.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ui/PopupEntry.h"
#include "core/ui/PopupMenu.h"
#include "core/ui/detail/WidgetFactory.h"
#include "pui/ui/handle_fixture.h"
#include "zel_pui/Sources/widgets/PopupMenu.h"
#include "zel_pui/Sources/widgets/WinMfcPopupMenu.h"

namespace {

using widgettest::Calls;
using zel::core::Point;
using zel::core::PopupEntry;
using zel::core::PopupMenu;

using Ids = std::vector<std::string>;

// dynamic_cast yields null when the handle's implementation is not a platform popup menu.
zel::pui::PopupMenu* platform(const PopupMenu& menu) {
    return dynamic_cast<zel::pui::PopupMenu*>(zel::core::Widget::impl(&menu));
}

// The ids of the handle's entries ("" for an empty one).
Ids handleIds(const PopupMenu& menu) {
    Ids ids;
    // Empty entries are kept here, with id "", in the handle's own order.
    for (const auto& entry : *menu.entries()) ids.push_back(entry->id());
    return ids;
}

// The ids the platform menu lists.
Ids platformIds(const PopupMenu& menu) {
    Ids ids;
    // The platform list holds records, not handles, so ids are read from the records directly.
    for (const zel::pui::BaseEntryData* record : *platform(menu)->entries()) ids.push_back(record->id());
    return ids;
}

// Both lists name the same entries once the handle's empty ones are left out, and the
// platform records are the entries' own.
void expectListsEqual(const PopupMenu& menu) {
    Ids listed;
    std::vector<const zel::pui::BaseEntryData*> records;
    for (const auto& entry : *menu.entries()) {
        // Empty entries are skipped because the platform menu holds no record for them.
        if (entry->isEmpty()) continue;
        listed.push_back(entry->id());
        // Records are collected as pointers so the comparison below checks identity, not only
        // equal ids.
        records.push_back(PopupEntry::impl(entry.get()));
    }
    EXPECT_EQ(platformIds(menu), listed);
    // Copied into a vector so EXPECT_EQ can compare it element by element with the pointers
    // gathered above.
    std::vector<const zel::pui::BaseEntryData*> shown(platform(menu)->entries()->begin(),
                                                      platform(menu)->entries()->end());
    EXPECT_EQ(shown, records);
}

class PopupMenuHandles : public widgettest::Widgets {
protected:
    // Each call builds fresh entries. Only "a" carries user data, the address of userA, which
    // later checks compare against.
    std::vector<PopupEntry> abc() {
        return {PopupEntry("a", "Alpha", &userA, true), PopupEntry("b", "Beta", nullptr, true),
                PopupEntry("c", "Gamma", nullptr, true)};
    }
    int userA = 0;
};

TEST_F(PopupMenuHandles, KeepsEmptyEntriesOnlyInItsOwnList) {
    // An empty first entry plus index 1 makes the menu's index differ from the handle's element
    // index.
    PopupMenu menu(Point(0, 0), 100, {PopupEntry("", "", nullptr, true), PopupEntry("a", "A", nullptr, true),
                                      PopupEntry("b", "B", nullptr, true)},
                   1);
    EXPECT_EQ(handleIds(menu), (Ids{"", "a", "b"}));
    expectListsEqual(menu);
    EXPECT_EQ(menu.type(), zel::core::kPopupMenuWidget);
    // Only the width is passed in; the height of 22 comes from the menu itself.
    EXPECT_EQ(menu.frame().size.height, 22);
    // The menu's index 1 is the handle's second non-empty entry, not its element 1.
    EXPECT_EQ(menu.currentID(), "b");
    ASSERT_NE(menu.currentEntry(), nullptr);
    EXPECT_EQ(menu.currentEntry()->id(), "b");
}

TEST_F(PopupMenuHandles, EditsChangeBothListsOrNeither) {
    PopupMenu menu(Point(0, 0), 100, abc(), 0);
    const PopupEntry duplicate("b", "Other", nullptr, true);
    // An id that is already present is refused.
    EXPECT_FALSE(menu.pushEntry(duplicate));
    EXPECT_FALSE(duplicate.isEmpty());  // its record was not deleted as a duplicate
    // An empty entry is refused by pushEntry, though the constructor and setEntries accept one.
    EXPECT_FALSE(menu.pushEntry(PopupEntry("", "", nullptr, true)));
    // Insertion needs an existing id to insert after, so both "" and an unknown id fail.
    EXPECT_FALSE(menu.insertEntry("", PopupEntry("x", "X", nullptr, true)));
    EXPECT_FALSE(menu.insertEntry("zz", PopupEntry("x", "X", nullptr, true)));
    // None of the four refused edits changed the handle's list.
    EXPECT_EQ(handleIds(menu), (Ids{"a", "b", "c"}));

    EXPECT_TRUE(menu.pushEntry(PopupEntry("d", "Delta", nullptr, true)));
    // The new entry goes right after the named one.
    EXPECT_TRUE(menu.insertEntry("a", PopupEntry("x", "X", nullptr, true)));
    EXPECT_EQ(handleIds(menu), (Ids{"a", "x", "b", "c", "d"}));
    expectListsEqual(menu);

    PopupEntry removed("", "", nullptr, true);
    // The removed entry is handed back through `removed`, and a second removal of the same id
    // finds nothing.
    EXPECT_TRUE(menu.removeEntry("b", removed));
    EXPECT_FALSE(menu.removeEntry("b", removed));
    EXPECT_EQ(removed.value(), "Beta");  // still alive through `removed`
    EXPECT_EQ(handleIds(menu), (Ids{"a", "x", "c", "d"}));
    expectListsEqual(menu);

    menu.clearEntries();
    EXPECT_TRUE(menu.entries()->empty());
    // Clearing empties both lists; the platform one is checked through its own isEmpty.
    EXPECT_TRUE(platform(menu)->entries()->isEmpty());
}

TEST_F(PopupMenuHandles, PoppingAnEmptyLastEntryLeavesTheMenusListAlone) {
    PopupMenu menu(Point(0, 0), 100, abc(), 0);
    // The last entry is empty, so the platform list holds only "a" and "b".
    menu.setEntries({PopupEntry("a", "A", nullptr, true), PopupEntry("b", "B", nullptr, true),
                     PopupEntry("", "", nullptr, true)});
    PopupEntry popped("keep", "Keep", nullptr, true);
    // Popping the empty entry succeeds but leaves `popped` as it was and the platform list
    // unchanged.
    EXPECT_TRUE(menu.popEntry(popped));
    EXPECT_EQ(popped.id(), "keep");  // nothing to hand back
    expectListsEqual(menu);
    EXPECT_EQ(platformIds(menu), (Ids{"a", "b"}));

    EXPECT_TRUE(menu.popEntry(popped));
    EXPECT_EQ(popped.id(), "b");
    expectListsEqual(menu);
    EXPECT_TRUE(menu.popEntry(popped));
    // After "b" and "a" are popped the list is empty, so the next pop fails.
    EXPECT_FALSE(menu.popEntry(popped));
}

TEST_F(PopupMenuHandles, RemovingAnEntryBeforeTheCurrentOneKeepsTheStoredIndex) {
    PopupMenu menu(Point(0, 0), 100, abc(), 2);
    PopupEntry removed("", "", nullptr, true);
    // Removing "a" keeps the stored index at 2 instead of shifting it to 1, so it now points past
    // "b" and "c".
    EXPECT_TRUE(menu.removeEntry("a", removed));
    EXPECT_EQ(menu.currentIndex(), 2);
    EXPECT_EQ(menu.currentEntry(), nullptr);  // index 2 is beyond the two left
}

TEST_F(PopupMenuHandles, UpdateKeepsTheSameIdCurrent) {
    PopupMenu menu(Point(0, 0), 100, abc(), 0);
    // Placed in a window so update runs against a live control.
    window->addWidget(zel::core::Widget::impl(&menu));
    EXPECT_TRUE(menu.setCurrentID("c"));
    menu.entryWithID("a")->setValue("Aleph");
    // After update applies the changed text, the current entry is found again by its id "c".
    menu.update();
    EXPECT_EQ(menu.currentID(), "c");
    EXPECT_EQ(menu.currentIndex(), 2);
    int untouched = 0;
    // Preset to a non-null value, so the check below shows that currentUserData writes nullptr
    // rather than leaving the value alone.
    void* user = &untouched;
    EXPECT_TRUE(menu.currentUserData(user));
    EXPECT_EQ(user, nullptr);  // "c" has none
    EXPECT_TRUE(menu.setCurrentIndex(0));
    EXPECT_TRUE(menu.currentUserData(user));
    EXPECT_EQ(user, &userA);
    window->removeWidget(zel::core::Widget::impl(&menu));
}

TEST_F(PopupMenuHandles, DuplicateHasNewEntriesWithTheSameIdsAndTexts) {
    // A non-zero origin so the copy's origin can be checked.
    PopupMenu menu(Point(3, 4), 100, abc(), 1);
    std::unique_ptr<zel::core::Widget> made(menu.duplicate());
    auto* copy = dynamic_cast<PopupMenu*>(made.get());
    ASSERT_NE(copy, nullptr);
    // The copy is a separate handle, so == is false.
    EXPECT_FALSE(*copy == menu);
    EXPECT_EQ(handleIds(*copy), (Ids{"a", "b", "c"}));
    expectListsEqual(*copy);
    // The copy's entries carry the same ids and texts but are new records, so they compare unequal
    // to the original's.
    EXPECT_NE(*copy->entries()->at(0), *menu.entries()->at(0));
    // The user data pointer is carried over unchanged.
    EXPECT_EQ(copy->entries()->at(0)->userData(), &userA);
    EXPECT_EQ(copy->frame().origin.x, 3);
}

TEST_F(PopupMenuHandles, EntriesOutliveTheirMenu) {
    // The entries live outside the block so they can be used after both menus are gone.
    std::vector<PopupEntry> entries = abc();
    {
        PopupMenu menu(Point(0, 0), 100, entries, 0);
        // A copy, then an assignment from a temporary. Leaving the block ends both menus, and the
        // original entries must still be readable and writable afterwards.
        PopupMenu second(menu);
        second = PopupMenu(Point(0, 0), 100, {PopupEntry("z", "Z", nullptr, true)}, 0);
    }
    EXPECT_EQ(entries[0].value(), "Alpha");
    entries[2].setValue("Changed");
    EXPECT_EQ(entries[2].value(), "Changed");
}

TEST_F(PopupMenuHandles, MenuDroppedFromItsOwnValueChangedCallbackFreesEachRecordOnce) {
    // The test holds these entries, so a record freed twice or too early shows up when entries[2]
    // is read at the end.
    std::vector<PopupEntry> entries = abc();
    auto menu = std::make_unique<PopupMenu>(Point(0, 0), 100, entries, 0);
    zel::pui::PopupMenu* shown = platform(*menu);
    window->addWidget(shown);
    const HWND control = menu->platformWidget()->GetSafeHwnd();
    int runs = 0;
    // The callback destroys the menu from inside its own value change, releasing the last handle
    // while the control is still handling the click.
    menu->setValueChangedCallback(Calls([&] {
        ++runs;
        menu.reset();
    }));
    // The first click opens the drop-down list.
    win32::testing::click(control, POINT{10, 10});
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    ASSERT_TRUE(GetComboBoxInfo(control, &info));
    const int height = zel::pui::popupRowHeight(shown);
    // Clicks the middle of the third row. With a row height of 16, y = 2 × 16 + 8 = 40, which
    // selects "c".
    win32::testing::click(info.hwndList, POINT{10, 2 * height + height / 2});
    // Runs the queued messages so the selection, the callback and the control's destruction all
    // finish before the checks.
    host.pumpMessages();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(menu, nullptr);
    // Releasing the last handle also destroyed the control.
    EXPECT_FALSE(IsWindow(control));
    EXPECT_EQ(entries[2].value(), "Gamma");  // the sanitizer catches a second free
}

TEST_F(PopupMenuHandles, TheFactoryWrapsPopupMenus) {
    PopupMenu menu(Point(0, 0), 100, abc(), 0);
    zel::core::Widget* handle = nullptr;
    zel::core::__IntWidgetContainer* container = nullptr;
    // The factory makes a new handle and a container for the existing platform widget. The test
    // takes ownership of the handle.
    ASSERT_TRUE(zel::core::widgetImplByType(zel::core::Widget::impl(&menu), &handle, &container));
    std::unique_ptr<zel::core::Widget> made(handle);
    EXPECT_NE(dynamic_cast<PopupMenu*>(made.get()), nullptr);
    // Once attached to the container, the new handle equals the original menu.
    zel::core::attachContainer(*made, container);
    EXPECT_TRUE(*made == menu);
}

TEST_F(PopupMenuHandles, EmptyHandleAnswersEmptyValues) {
    // A default handle has no platform menu behind it.
    PopupMenu empty;
    PopupEntry out("", "", nullptr, true);
    // -1 stands for no current index.
    EXPECT_EQ(empty.currentIndex(), -1);
    EXPECT_EQ(empty.entries(), nullptr);
    EXPECT_EQ(empty.currentEntry(), nullptr);
    EXPECT_FALSE(empty.pushEntry(PopupEntry("a", "A", nullptr, true)));
    EXPECT_FALSE(empty.popEntry(out));
    EXPECT_FALSE(empty.selectBlankEntry());
    EXPECT_EQ(empty.duplicate(), nullptr);
    EXPECT_EQ(empty.valueChangedCallback(), nullptr);
}

}  // namespace

namespace {

// The blank entry is the menu's own record: a new list of entries and the release of the last
// handle take it with them (the leak checker sees it otherwise), and the clients' records stay.
TEST_F(PopupMenuHandles, BlankEntryGoesWithTheListThatDropsIt) {
    std::vector<PopupEntry> entries = abc();
    {
        PopupMenu menu(Point(0, 0), 100, entries, 0);
        // selectBlankEntry adds the menu's own blank record after the client's entries.
        ASSERT_TRUE(menu.selectBlankEntry());
        EXPECT_EQ(platformIds(menu), (Ids{"a", "b", "c", zel::pui::kBlankEntryID}));
        // setEntries drops the blank record along with the old list.
        menu.setEntries({PopupEntry("d", "Delta", nullptr, true)});
        EXPECT_EQ(platformIds(menu), (Ids{"d"}));
        // A second blank record is added; it is freed when the menu goes at the end of the block.
        ASSERT_TRUE(menu.selectBlankEntry());
    }
    // The client's record "b" is still readable after the menu and its blank records are gone.
    EXPECT_EQ(entries[1].value(), "Beta");
}

}  // namespace
