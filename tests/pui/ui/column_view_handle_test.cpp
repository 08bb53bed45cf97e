// The column view handle: the rows it shows are its listed entries' records, the selected
// entry is the listed entry of the selected row (empty entries are listed but not shown),
// moves keep the listed entries in the rows' order and never delete a record, duplicates,
// the widget factory, and the last handle releasing the entries before its view.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "aip/PluginGlobals.h"
#include "core/detail/PluginGlobals.h"
#include "core/ui/ColumnView.h"
#include "core/ui/detail/WidgetFactory.h"
#include <win32/testing_list_view.h>

#include "pui/ui/handle_fixture.h"
#include "zel_pui/Sources/widgets/ColumnView.h"

namespace {

using zel::core::CellValue;
using zel::core::ColumnEntry;
using zel::core::ColumnView;

// Frame shared by every view made in these tests; no test here reads its geometry back.
const zel::core::Rect kFrame(10, 10, 300, 150);

// Builds a two-column entry whose cells carry the id as text, so entry("a") has the cells "a a"
// and "a b"; it has no user data, and the last argument marks both columns as not editable
// (editable() reads that list back in the duplicate test).
ColumnEntry entry(const std::string& id) {
    return ColumnEntry(id, {CellValue(id + " a"), CellValue(id + " b")}, {}, true, {false, false});
}

// Reaches the platform widget behind a handle through Widget::impl; the cast gives null for any
// other kind of impl, and the helpers below dereference the result, so they expect a column view
// handle.
zel::pui::ColumnView* platformOf(const ColumnView& view) {
    return dynamic_cast<zel::pui::ColumnView*>(zel::core::Widget::impl(&view));
}

// The ids of the view's rows and of the handle's listed entries ("-" for an empty entry).
std::string rowIDs(const ColumnView& view) {
    // Reads the platform's row records, so an empty entry that the handle lists but does not show
    // is missing from this string.
    std::string ids;
    for (const zel::pui::BaseColumnEntryData* row : *platformOf(view)->entries())
        ids += (ids.empty() ? "" : " ") + row->id();
    return ids;
}

// Walks the handle's listed entries and writes "-" for an empty one, so positions stay visible,
// e.g. "A - B" against the rows "A B".
std::string entryIDs(const ColumnView& view) {
    std::string ids;
    for (const auto& element : *view.entries())
        ids += (ids.empty() ? "" : " ") + (element->isEmpty() ? std::string("-") : element->id());
    return ids;
}

// TearDown checks the global column-entry registry before the base fixture tears down, so each
// test must release every record it made, including those held by client entries, which go out of
// scope before TearDown runs.
class ColumnViewHandle : public widgettest::Widgets {
protected:
    void TearDown() override {
        EXPECT_EQ(zel::aip::coreGlobals()->columnEntries.size(), 0u) << "entries left behind";
        Widgets::TearDown();
    }
    // Adds the platform widget to the fixture's window; tests that read the control's items or
    // selection call this first.
    void place(const ColumnView& view) { window->addWidget(zel::core::Widget::impl(&view)); }

    // Two titled columns with the header shown; the later header test reads the same true flag
    // back through hasHeader.
    ColumnView makeView() { return ColumnView(kFrame, {"Name", "Size"}, true); }
};

// Each step acts on the state the previous step left, so the expected rows build on each other:
// "insert after an id" gives "a b x c d", and removing x returns to "a b c d".
TEST_F(ColumnViewHandle, EditingTheListKeepsRowsAndEntriesInOneOrder) {
    ColumnView view = makeView();
    place(view);
    view.setEntries({entry("a"), entry("b"), entry("c")});
    EXPECT_EQ(view.type(), zel::core::kColumnViewWidget);
    // Receives what remove and pop hand back; it starts as its own entry so that an overwrite can
    // be seen.
    ColumnEntry out = entry("out");
    // Each step has a name for failure messages, the call, its expected result and the expected
    // ids of both the rows and the listed entries.
    const struct {
        const char* name;
        std::function<bool(ColumnView&, ColumnEntry&)> step;
        bool result;
        const char* rows;
    } steps[] = {
        {"push", [](auto& v, auto&) { return v.pushEntry(entry("d")); }, true, "a b c d"},
        {"push a shown id", [](auto& v, auto&) { return v.pushEntry(entry("a")); }, false, "a b c d"},
        {"insert after an id", [](auto& v, auto&) { return v.insertEntry("b", entry("x")); }, true, "a b x c d"},
        {"insert after \"\" (not a row)", [](auto& v, auto&) { return v.insertEntry("", entry("y")); }, false,
         "a b x c d"},
        {"insert after an unknown id", [](auto& v, auto&) { return v.insertEntry("zz", entry("y")); }, false,
         "a b x c d"},
        {"insert a shown id", [](auto& v, auto&) { return v.insertEntry("a", entry("c")); }, false, "a b x c d"},
        {"remove", [](auto& v, auto& o) { return v.removeEntry("x", o); }, true, "a b c d"},
        {"remove an unknown id", [](auto& v, auto& o) { return v.removeEntry("zz", o); }, false, "a b c d"},
        {"pop", [](auto& v, auto& o) { return v.popEntry(o); }, true, "a b c"},
        {"move to the front", [](auto& v, auto&) { return v.reorderEntry("c", ""); }, true, "c a b"},
        {"move onto itself", [](auto& v, auto&) { return v.reorderEntry("a", "a"); }, true, "c a b"},
        {"move after an unknown id", [](auto& v, auto&) { return v.reorderEntry("c", "zz"); }, false, "c a b"},
        {"move an unknown id", [](auto& v, auto&) { return v.reorderEntry("zz", "a"); }, false, "c a b"},
    };
    // Each step checks three agreements: the call's result, rows and listed entries in one order,
    // and the control's item count against the platform's rows.
    for (const auto& s : steps) {
        EXPECT_EQ(s.step(view, out), s.result) << s.name;
        EXPECT_EQ(rowIDs(view), s.rows) << s.name;
        EXPECT_EQ(entryIDs(view), s.rows) << s.name;  // the listed entries follow every step
        // The Win32 list view must hold one item per platform row, failed calls included.
        EXPECT_EQ(win32::testing::listViewState(view.platformWidget()->GetSafeHwnd()).items.size(),
                  platformOf(view)->entries()->size())
            << s.name;
    }
    EXPECT_EQ(out.id(), "d");  // the last entry handed out, by pop
}

// Popping with no entries fails and must leave the out parameter as it was; the view is not
// placed, so only the handle is involved.
TEST_F(ColumnViewHandle, PopOfAnEmptyViewLeavesTheOutEntry) {
    ColumnView view = makeView();
    ColumnEntry out = entry("kept");
    EXPECT_FALSE(view.popEntry(out));
    EXPECT_EQ(out.id(), "kept");
}

TEST_F(ColumnViewHandle, TheSelectedEntryIsTheListedEntryOfTheSelectedRow) {
    ColumnView view = makeView();
    place(view);
    ColumnEntry a = entry("A");
    ColumnEntry b = entry("B");
    // The middle entry has an empty id and no cells: it sits at listed index 1 but makes no row.
    view.setEntries({a, ColumnEntry("", {}, {}, true, {}), b});
    EXPECT_EQ(rowIDs(view), "A B");  // the empty entry is listed, not shown
    EXPECT_EQ(entryIDs(view), "A - B");
    // Index 1 counts rows, which are "A B", so it selects B and not the empty entry at listed
    // index 1.
    ASSERT_TRUE(view.setSelectedIndex(1));
    const std::unique_ptr<ColumnEntry> selected = view.selectedEntry();
    ASSERT_NE(selected, nullptr);
    // A duplicate's entry with an equal id compares unequal in a later test, so this checks that
    // the entry is b itself.
    EXPECT_TRUE(*selected == b);
    view.clearSelection();
    EXPECT_EQ(view.selectedEntry(), nullptr);
}

TEST_F(ColumnViewHandle, AMoveIsFollowedByTheListSoUpdateKeepsIt) {
    ColumnView view = makeView();
    place(view);
    view.setEntries({entry("A"), entry("B"), entry("C")});
    // C is selected before the move; moving B after "" puts it at the front, giving "B A C".
    ASSERT_TRUE(view.setSelectedID("C"));
    ASSERT_TRUE(view.reorderEntry("B", ""));
    EXPECT_EQ(rowIDs(view), "B A C");
    EXPECT_EQ(entryIDs(view), "B A C");
    view.setSelectedID("C");
    // update rebuilds the rows from the listed entries; since those followed the move, the order
    // survives, and C is row 2.
    view.update();
    EXPECT_EQ(rowIDs(view), "B A C");
    EXPECT_EQ(view.selectedID(), "C");  // kept by id
    EXPECT_EQ(view.selectedIndex(), 2);
}

TEST_F(ColumnViewHandle, AMoveAmongEqualIdsDeletesNoRecord) {
    ColumnView view = makeView();
    place(view);
    // Two entries share the id "a"; the move takes the first of them.
    ColumnEntry first = entry("a");
    ColumnEntry second = entry("a");
    view.setEntries({first, second, entry("b")});
    // The first entry's record is taken before the move so that its identity can be compared
    // afterwards.
    zel::pui::BaseColumnEntryData* firstRecord = ColumnEntry::impl(&first);
    // Moving "a" after "b" turns "a a b" into "a b a", so the moved first record must land at
    // index 2.
    ASSERT_TRUE(view.reorderEntry("a", "b"));
    EXPECT_EQ(rowIDs(view), "a b a");
    // The moved row is the first entry's own record, still alive (ASan watches it).
    EXPECT_EQ((*platformOf(view)->entries())[2], firstRecord);
    // Reading through the client's entry uses the same record, so it must still be valid;
    // entry("a") gave the front cell "a a".
    EXPECT_EQ(first.values().front().text(), "a a");
}

TEST_F(ColumnViewHandle, AMoveOntoItselfDoesNotRebuild) {
    ColumnView view = makeView();
    place(view);
    view.setEntries({entry("x"), entry("y")});
    view.setSelectedID("y");
    // Moving an id after itself reports success and leaves the order as it was.
    EXPECT_TRUE(view.reorderEntry("x", "x"));
    EXPECT_EQ(view.selectedID(), "y");  // a rebuild would have dropped the control's selection
}

TEST_F(ColumnViewHandle, ColumnsTitlesAndTextWithAndWithoutHeader) {
    ColumnView shown(kFrame, {"Name", "Size", "Kind"}, true);
    ColumnView hidden(kFrame, {"Name", "Size", "Kind"}, false);
    EXPECT_TRUE(shown.hasHeader());
    EXPECT_EQ(shown.columnTitles(), (std::vector<std::string>{"Name", "Size", "Kind"}));
    EXPECT_FALSE(hidden.hasHeader());
    // Without a header the titles read back empty, yet columnCount still reports the three
    // columns.
    EXPECT_TRUE(hidden.columnTitles().empty());
    EXPECT_EQ(hidden.columnCount(), 3);
    // A column view takes no text: setText is ignored and text stays "".
    shown.setText("ignored");
    EXPECT_EQ(shown.text(), "");
    // Before any click or edit the clicked entry is null and the clicked column is -1.
    EXPECT_EQ(shown.clickedEntry(), nullptr);
    EXPECT_EQ(shown.clickedColumn(), -1);
    EXPECT_EQ(shown.editedEntry(), nullptr);
}

TEST_F(ColumnViewHandle, ADuplicateHasNewEntriesWithoutUserData) {
    ColumnView view = makeView();
    int datum = 0;
    // a carries user data pointing at a local and has its one column editable.
    ColumnEntry a("a", {CellValue("a")}, {&datum}, true, {true});
    view.setEntries({a, entry("b")});
    view.setColumnWidths({70, 40});
    // duplicate returns a new widget that the caller owns, typed as the base class; it is cast
    // back below.
    std::unique_ptr<zel::core::Widget> copy(view.duplicate());
    auto* duplicate = dynamic_cast<ColumnView*>(copy.get());
    ASSERT_NE(duplicate, nullptr);
    EXPECT_EQ(entryIDs(*duplicate), "a b");
    // Equal ids but unequal entries: the copy's entries are new.
    EXPECT_FALSE(*duplicate->entryWithID("a") == a);
    // The user data is dropped, while the editable flags and column widths are carried over.
    EXPECT_TRUE(duplicate->entryWithID("a")->userData().empty());
    EXPECT_EQ(duplicate->entryWithID("a")->editable(), (std::vector<bool>{true}));
    EXPECT_EQ(duplicate->columnWidths(), (std::vector<double>{70, 40}));
}

TEST_F(ColumnViewHandle, TheFactoryWrapsAColumnViewInAColumnViewHandle) {
    ColumnView view = makeView();
    view.setEntries({entry("a")});
    zel::core::Widget* made = nullptr;
    zel::core::__IntWidgetContainer* container = nullptr;
    // The factory picks a handle type from the platform widget's kind and hands back a new handle
    // plus a container; the test takes ownership of the handle.
    ASSERT_TRUE(zel::core::widgetImplByType(platformOf(view), &made, &container));
    std::unique_ptr<zel::core::Widget> handle(made);
    // Once the container is attached, the new handle reads the same list the original view built.
    zel::core::attachContainer(*handle, container);
    auto* typed = dynamic_cast<ColumnView*>(handle.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(entryIDs(*typed), "a");  // the same list
}

TEST_F(ColumnViewHandle, TheLastHandleReleasesTheEntriesBeforeItsView) {
    ColumnEntry kept = entry("kept");
    {
        ColumnView view = makeView();
        place(view);
        // kept is also held by the client, while "gone" lives only in the view's list.
        view.setEntries({kept, entry("gone")});
        // The copy shares the view, so leaving the scope releases everything only when the second
        // of the two handles goes.
        ColumnView second = view;  // a second handle: nothing is released yet
    }
    // The client's entry outlives the view with its record; the other went with the list.
    EXPECT_EQ(kept.id(), "kept");
    // Only kept's record is still registered; kept goes out of scope before TearDown, so the
    // fixture's check then finds zero.
    EXPECT_EQ(zel::aip::coreGlobals()->columnEntries.size(), 1u);
}

}  // namespace
