// The list view handle: rows rebuilt from the entries on every change, the editing rules,
// moves that keep rows, entries and the selection in agreement, changes through entries
// shown by update, duplicates, the widget factory, and the last handle deleting the rows.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ListView.h"
#include "core/ui/detail/WidgetFactory.h"
#include "core/ui/detail/__IntWidgetData.h"
#include "pui/ui/tree_view_handle_fixture.h"
#include "zel_pui/Sources/widgets/LiveTreeRecords.h"

namespace {

using widgettest::recordShape;
using zel::core::ListEntry;
using zel::core::ListView;

// Every view in this file uses this frame.
const zel::core::Rect kFrame(10, 10, 200, 150);

// row builds an enabled, non-editable entry whose value is its id followed by " text".
ListEntry row(const std::string& id) { return ListEntry(id, id + " text", nullptr, true, false); }

// The entries' ids, in list order.
std::string entryIDs(const ListView& view) {
    // The ids are joined with single spaces and no leading space: "a" and then "b" give "a b".
    // This matches the format recordShape returns.
    std::string ids;
    for (const auto& element : *view.entries()) ids += (ids.empty() ? "" : " ") + element->id();
    return ids;
}

class ListViewHandle : public widgettest::TreeViewHandles {
protected:
    // fill replaces the whole list with five rows, a to e.
    void fill(ListView& view) { view.setEntries({row("a"), row("b"), row("c"), row("d"), row("e")}); }
};

// The steps run in order on one view, so each expected string is the state left by all earlier
// steps. Each step checks both the platform rows and the handle's entries.
TEST_F(ListViewHandle, EditingTheListRebuildsTheRows) {
    ListView view(kFrame);
    fill(view);
    EXPECT_EQ(view.type(), zel::core::kListViewWidget);
    ListEntry out = row("out");
    const struct {
        const char* name;
        std::function<bool(ListView&, ListEntry&)> step;
        bool result;
        const char* rows;
    } steps[] = {
        {"push", [](auto& v, auto&) { return v.pushEntry(row("f")); }, true, "a b c d e f"},
        {"push a listed id", [](auto& v, auto&) { return v.pushEntry(row("a")); }, false, "a b c d e f"},
        {"insert after an id", [](auto& v, auto&) { return v.insertEntry("b", row("x")); }, true, "a b x c d e f"},
        {"insert with an empty after id", [](auto& v, auto&) { return v.insertEntry("", row("y")); }, false,
         "a b x c d e f"},
        {"insert a listed id", [](auto& v, auto&) { return v.insertEntry("a", row("c")); }, false, "a b x c d e f"},
        {"remove", [](auto& v, auto& o) { return v.removeEntry("x", o); }, true, "a b c d e f"},
        {"remove an unknown id", [](auto& v, auto& o) { return v.removeEntry("zz", o); }, false, "a b c d e f"},
        {"pop", [](auto& v, auto& o) { return v.popEntry(o); }, true, "a b c d e"},
        {"move to the front", [](auto& v, auto&) { return v.reorderEntry("c", ""); }, true, "c a b d e"},
        {"move after an unknown id", [](auto& v, auto&) { return v.reorderEntry("c", "zz"); }, false, "c a b d e"},
        {"move an unknown id", [](auto& v, auto&) { return v.reorderEntry("zz", "a"); }, false, "c a b d e"},
    };
    // Duplicate ids and unknown ids make a step fail and leave the rows unchanged. An empty
    // after-id makes insert fail, but makes reorder move the entry to the front.
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(s.step(view, out), s.result);
        EXPECT_EQ(recordShape(view), s.rows);
        EXPECT_EQ(entryIDs(view), s.rows);
    }
    // out holds "f": removeEntry first wrote "x" into it, then popEntry overwrote it with the last
    // row.
    EXPECT_EQ(out.id(), "f");
    view.clearEntries();
    EXPECT_EQ(recordShape(view), "");
    // popEntry fails on an emptied list.
    EXPECT_FALSE(view.popEntry(out));
}

// For selected indices 0, 1 and 3 (a, b and d), each pass refills the list and moves b after d: "a
// b c d e" becomes "a c d b e". The selected entry must then agree with selectedID, selectedValue
// and entryWithID.
TEST_F(ListViewHandle, MovingTheSecondEntryAfterTheFourthKeepsSelectionEntriesAndRowsInAgreement) {
    ListView view(kFrame);
    place(view);
    fill(view);
    for (const std::int32_t selected : {0, 1, 3}) {
        SCOPED_TRACE(selected);
        fill(view);
        ASSERT_TRUE(view.setSelectedIndex(selected));
        ASSERT_TRUE(view.reorderEntry("b", "d"));
        EXPECT_EQ(recordShape(view), "a c d b e");
        EXPECT_EQ(entryIDs(view), "a c d b e");
        const std::unique_ptr<ListEntry> entry(view.selectedEntry());
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->id(), view.selectedID());
        EXPECT_EQ(entry->value(), view.selectedValue());
        EXPECT_TRUE(*entry == *view.entryWithID(view.selectedID()));
    }
}

// With nothing selected, selectedEntryData returns false and leaves out pointing at the view.
TEST_F(ListViewHandle, ChangesThroughEntriesShowAfterUpdateOnTheSameSelection) {
    ListView view(kFrame);
    place(view);
    int data = 0;
    ListEntry b("b", "bee", &data, true, true);
    view.setEntries({row("a"), b});
    void* out = &view;
    EXPECT_FALSE(view.selectedEntryData(out));
    EXPECT_EQ(out, &view);
    ASSERT_TRUE(view.setSelectedID("b"));
    EXPECT_EQ(view.selectedIndex(), 1);
    EXPECT_TRUE(view.selectedEntryData(out));
    EXPECT_EQ(out, &data);

    // Changing b's value through its handle does not change what the view reports or draws until
    // an update.
    b.setValue("changed");
    EXPECT_EQ(view.selectedValue(), "bee");
    EXPECT_FALSE(widgettest::draws(paint(view), "changed"));
    view.setEntries({b, row("a")});  // the index stays; it now names another row
    // setEntries keeps index 1, which now holds "a".
    EXPECT_EQ(view.selectedID(), "a");
    ASSERT_TRUE(view.setSelectedID("b"));
    b.setValue("again");
    // update re-reads the records, so the selection stays on "b" and the view now reports and
    // draws "again".
    view.update();
    EXPECT_EQ(view.selectedID(), "b");
    EXPECT_EQ(view.selectedValue(), "again");
    EXPECT_TRUE(widgettest::draws(paint(view), "again"));
    // setSelectedValue finds "a text", which is at index 1 after the reordering.
    EXPECT_TRUE(view.setSelectedValue("a text"));
    EXPECT_EQ(view.selectedIndex(), 1);
    view.clearSelection();
    EXPECT_EQ(view.selectedIndex(), -1);
    EXPECT_EQ(view.selectedEntry(), nullptr);
}

// duplicate makes new entries: they are unequal to the originals and copy the id, value, enabled
// and editable fields, but their user data reads null.
TEST_F(ListViewHandle, ADuplicateHasNewEntriesWithTheSameFields) {
    int data = 0;
    ListView view(kFrame);
    const ListEntry a("a", "A", &data, false, true);
    view.setEntries({a, row("b")});
    const std::unique_ptr<zel::core::Widget> copied(view.duplicate());
    auto& copy = dynamic_cast<ListView&>(*copied);
    EXPECT_EQ(recordShape(copy), "a b");
    const std::shared_ptr<ListEntry> first = copy.entryWithID("a");
    EXPECT_FALSE(*first == a);
    EXPECT_EQ(first->value(), "A");
    EXPECT_FALSE(first->enabled());
    EXPECT_TRUE(first->editable());
    EXPECT_EQ(first->userData(), nullptr);
}

// The factory hands back a ListView handle on the same platform view.
TEST_F(ListViewHandle, TheFactoryTellsListViewsApartAndTheLastHandleDeletesTheRows) {
    auto* view = new ListView(kFrame);
    fill(*view);
    zel::core::Widget* made = nullptr;
    zel::core::__IntWidgetContainer* container = nullptr;
    ASSERT_TRUE(zel::core::widgetImplByType(zel::core::Widget::impl(view), &made, &container));
    zel::core::attachContainer(*made, container);
    const std::unique_ptr<zel::core::Widget> found(made);
    ASSERT_NE(dynamic_cast<ListView*>(found.get()), nullptr);
    EXPECT_EQ(found->type(), zel::core::kListViewWidget);

    // The row pointer is taken before deleting the view, so its liveness can be checked
    // afterwards.
    const zel::pui::BaseTreeEntryData* shownRow = widgettest::platformView(*view)->entries()->at(0);
    delete view;
    // The row stays live after the original handle is deleted, because the factory's handle still
    // holds the platform view.
    EXPECT_TRUE(zel::pui::isLiveTreeRecord(shownRow));  // the factory's handle still shows it
    ListView other(kFrame);
    // Assigning another view into the factory's handle releases the last hold on the old view, and
    // its rows stop being live.
    dynamic_cast<ListView&>(*found) = other;
    EXPECT_FALSE(zel::pui::isLiveTreeRecord(shownRow));

    // A default-built ListView has no platform view. Push fails, entries is null and the selection
    // reads -1, but the type still reads as a list view.
    ListView empty;
    EXPECT_FALSE(empty.pushEntry(row("a")));
    EXPECT_EQ(empty.entries(), nullptr);
    EXPECT_EQ(empty.selectedIndex(), -1);
    EXPECT_EQ(empty.type(), zel::core::kListViewWidget);
}

}  // namespace
