// The tree view handle: its tree of entries and the view's tree of records changing
// together, refused moves and insertions that leave both alone, children joined by
// update, removed nodes never painted, selection and expand lookups, the widget factory,
// duplicates, and the last handle letting go of every entry.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/detail/WidgetFactory.h"
#include "core/ui/detail/__IntWidgetData.h"
#include "pui/ui/tree_view_handle_fixture.h"
#include "zel_pui/Sources/widgets/LiveTreeRecords.h"

namespace {

using widgettest::entryShape;
using widgettest::recordShape;
using widgettest::treeEntry;
using zel::core::CellValue;
using zel::core::HierarchicalView;
using zel::core::TreeEntry;
using Path = std::vector<std::string>;

// Runs the same kinds of checks on the tree view handle HierarchicalView, taking the entry
// builder, the two shape readers, place, paint and the platform view from the tree view handles
// fixture. Each test compares the handle's TreeEntry tree against the platform view's records as
// strings like A(B(C) D) E. Painting tests search the fixture's draw log for an entry's text, such
// as "D text". Tests that need the native tree call place before filling the view.
const zel::core::Rect kFrame(10, 10, 200, 150);

class TreeViewHandle : public widgettest::TreeViewHandles {
protected:
    // A(B(C) D) E, shown.
    void fill(HierarchicalView& view) {
        // Sets the tree shown above; records exist whether or not the view was placed.
        view.setEntries({treeEntry("A", {treeEntry("B", {treeEntry("C")}), treeEntry("D")}), treeEntry("E")});
    }
};

TEST_F(TreeViewHandle, BothTreesFollowInsertRemoveAndMove) {
    // Not placed, yet the records follow each change, so recordShape does not need a native
    // window.
    HierarchicalView view(kFrame);
    fill(view);
    ASSERT_EQ(entryShape(view), "A(B(C) D) E");
    ASSERT_EQ(recordShape(view), "A(B(C) D) E");
    // The steps run in order on one view. A target path whose last id is not empty names the
    // sibling to go after, so moving H to {"A"} puts it among the roots right after A, giving A(D)
    // H E(B(C)).
    const struct {
        const char* name;
        std::function<bool(HierarchicalView&)> step;
        const char* shape;
    } steps[] = {
        {"insert first among the roots", [](auto& v) { return v.insertEntry(treeEntry("F"), {""}); }, "F A(B(C) D) E"},
        {"insert as a root's first child", [](auto& v) { return v.insertEntry(treeEntry("G"), {"A", ""}); },
         "F A(G B(C) D) E"},
        {"insert after a nested sibling", [](auto& v) { return v.insertEntry(treeEntry("H"), {"A", "B", "C"}); },
         "F A(G B(C H) D) E"},
        {"remove a nested node", [](auto& v) { return v.removeEntry({"A", "G"}) != nullptr; }, "F A(B(C H) D) E"},
        {"remove a root", [](auto& v) { return v.removeEntry({"F"}) != nullptr; }, "A(B(C H) D) E"},
        {"move a subtree under another root", [](auto& v) { return v.reorderEntry({"A", "B"}, {"E", ""}); },
         "A(D) E(B(C H))"},
        {"move a node to the roots", [](auto& v) { return v.reorderEntry({"E", "B", "H"}, {"A"}); },
         "A(D) H E(B(C))"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        EXPECT_TRUE(s.step(view));
        EXPECT_EQ(entryShape(view), s.shape);
        EXPECT_EQ(recordShape(view), s.shape);
    }
}

TEST_F(TreeViewHandle, RefusedMovesAndInsertionsLeaveBothTreesAsTheyWere) {
    HierarchicalView view(kFrame);
    place(view);
    fill(view);
    const struct {
        const char* name;
        std::function<bool(HierarchicalView&)> step;
    } refusals[] = {
        {"move into its own subtree", [](auto& v) { return v.reorderEntry({"A"}, {"A", "B", ""}); }},
        {"move under itself", [](auto& v) { return v.reorderEntry({"A", "B"}, {"A", "B", "C"}); }},
        {"move under a parent named by an empty first id", [](auto& v) { return v.reorderEntry({"E"}, {"", "x"}); }},
        {"move under an unknown parent", [](auto& v) { return v.reorderEntry({"E"}, {"X", ""}); }},
        {"move after an unknown sibling", [](auto& v) { return v.reorderEntry({"E"}, {"A", "X"}); }},
        {"move next to a node of the same id", [](auto& v) { return v.reorderEntry({"A", "B", "C"}, {"A", "D", ""}); }},
        {"move a node that is not there", [](auto& v) { return v.reorderEntry({"X"}, {"A", ""}); }},
        {"insert under a parent named by an empty first id",
         [](auto& v) { return v.insertEntry(treeEntry("N"), {"", "A"}); }},
        {"insert under an unknown parent", [](auto& v) { return v.insertEntry(treeEntry("N"), {"X", ""}); }},
        {"insert a sibling's id", [](auto& v) { return v.insertEntry(treeEntry("D"), {"A", ""}); }},
        {"insert an empty entry", [](auto& v) { return v.insertEntry(TreeEntry(), {""}); }},
        {"insert with an empty path", [](auto& v) { return v.insertEntry(treeEntry("N"), {}); }},
    };
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.name);
        // Each round starts from a fresh tree with C under both B and D, so moving B's C under D
        // meets a sibling of the same id.
        view.setEntries({treeEntry("A", {treeEntry("B", {treeEntry("C")}), treeEntry("D", {treeEntry("C")})}),
                         treeEntry("E")});
        EXPECT_FALSE(r.step(view));
        EXPECT_EQ(entryShape(view), "A(B(C) D(C)) E");
        EXPECT_EQ(recordShape(view), "A(B(C) D(C)) E");
    }
}

TEST_F(TreeViewHandle, AnInsertedEntryWhoseIdIsTakenKeepsItsRecord) {
    HierarchicalView view(kFrame);
    fill(view);
    const TreeEntry twin = treeEntry("D", {treeEntry("Z")});
    // Refused because A already has a child with id D.
    EXPECT_FALSE(view.insertEntry(twin, {"A", "B"}));
    EXPECT_TRUE(zel::pui::isLiveTreeRecord(TreeEntry::impl(&twin)));
    EXPECT_EQ(entryShape(twin), "D(Z)");
    EXPECT_TRUE(view.reorderEntry({"A", "D"}, {"A", "D"}));  // equal paths: nothing to do
    EXPECT_EQ(recordShape(view), "A(B(C) D) E");
}

TEST_F(TreeViewHandle, UpdateShowsNewChildrenOfShownNodesButNotOfAttachedChildren) {
    HierarchicalView view(kFrame);
    place(view);
    fill(view);
    // The selection is set before the change so the test can show that update keeps it.
    view.setSelectedIDPath({"A", "D"});
    std::shared_ptr<TreeEntry> a = view.entryAt({"A"});
    std::shared_ptr<TreeEntry> b = view.entryAt({"A", "B"});
    a->pushChild(treeEntry("N"));
    b->pushChild(treeEntry("G"));  // B's record was attached before: not descended into
    // Pushing children changes no records until update.
    EXPECT_EQ(recordShape(view), "A(B(C) D) E");
    view.update();
    // update adds N, a new child of A, which was already shown, but not G under B.
    EXPECT_EQ(recordShape(view), "A(B(C) D N) E");
    EXPECT_EQ(view.selectedIDPath(), (Path{"A", "D"}));
    // N's text is painted and G's is not, since G's record never joined the tree.
    EXPECT_TRUE(widgettest::draws(paint(view), "N text"));
    EXPECT_FALSE(widgettest::draws(paint(view), "G text"));
}

TEST_F(TreeViewHandle, APoppedChildWhoseLastHandleIsDroppedIsNeverPaintedAgain) {
    HierarchicalView view(kFrame);
    place(view);
    fill(view);
    ASSERT_TRUE(widgettest::draws(paint(view), "D text"));
    {
        // The block bounds the popped entry's lifetime: leaving it drops its last handle along
        // with D's record.
        std::shared_ptr<TreeEntry> a = view.entryAt({"A"});
        TreeEntry popped;
        ASSERT_TRUE(a->popChild(popped));
        EXPECT_EQ(popped.id(), "D");
        EXPECT_EQ(recordShape(view), "A(B(C)) E");  // its record left A's record
    }
    // The native item still names the deleted record until the next rebuild; painting
    // it reads nothing of that record (the sanitizer would stop here).
    paint(view);
    // update rebuilds the native items from the records, after which D's text is no longer
    // painted.
    view.update();
    EXPECT_FALSE(widgettest::draws(paint(view), "D text"));
    EXPECT_EQ(entryShape(view), "A(B(C)) E");
}

TEST_F(TreeViewHandle, SelectionAndTheEntriesBehindIt) {
    HierarchicalView view(kFrame);
    place(view);
    int data = 0;
    TreeEntry picture("P", CellValue(zel::core::ImageIDs(7, 0, 0, 0, 0, 7, 0, 0, 0, 0)), &data, true, false, false);
    view.setEntries({treeEntry("A", {treeEntry("B")}), picture});
    EXPECT_EQ(view.selectedEntry(), nullptr);
    // out starts as &view so the test can see that a failed selectedUserData leaves it unchanged.
    void* out = &view;
    EXPECT_FALSE(view.selectedUserData(out));
    EXPECT_EQ(out, &view);

    ASSERT_TRUE(view.setSelectedIDPath({"A", "B"}));
    // B is A's first child, so its index path is {0, 0}.
    EXPECT_EQ(view.selectedIndexPath(), (HierarchicalView::IndexPath{0, 0}));
    const std::unique_ptr<TreeEntry> selected(view.selectedEntry());
    ASSERT_NE(selected, nullptr);
    EXPECT_TRUE(*selected == *view.entryAt({"A", "B"}));
    EXPECT_EQ(view.text(), "B text");

    ASSERT_TRUE(view.setSelectedIndexPath({1}));
    EXPECT_TRUE(view.selectedUserData(out));
    EXPECT_EQ(out, &data);
    EXPECT_EQ(view.text(), "7");  // a picture row reads as its id
    view.setText("ignored");
    // setText left the selection as it was: its value path still reads "7".
    EXPECT_EQ(view.selectedValuePath(), (Path{"7"}));
    view.clearSelection();
    EXPECT_TRUE(view.selectedIDPath().empty());
}

TEST_F(TreeViewHandle, TheExpandedFlagsTheViewWroteComeBackOnTheEntries) {
    HierarchicalView view(kFrame);
    fill(view);
    // B's record is changed directly on the platform view, not through the handle.
    zel::pui::BaseTreeEntryData* b = widgettest::platformView(view)->entryAt({"A", "B"});
    b->setExpanded(false);
    // Reading entries brings the view's expanded flags back onto the entry handles, so B's entry
    // then reads collapsed.
    view.entries();
    EXPECT_FALSE(view.entryAt({"A", "B"})->expanded());
    // expandedEntry answers only while the platform view names an expanded entry, here between
    // this call and the reset two lines below.
    widgettest::platformView(view)->setExpandedEntry(b);
    const std::unique_ptr<TreeEntry> expanded(view.expandedEntry());
    widgettest::platformView(view)->setExpandedEntry(nullptr);
    ASSERT_NE(expanded, nullptr);
    EXPECT_EQ(expanded->idPath(), (Path{"A", "B"}));
    EXPECT_EQ(view.expandedEntry(), nullptr);
    EXPECT_EQ(view.editedEntry(), nullptr);
}

TEST_F(TreeViewHandle, ADuplicateHasEqualEntriesOfItsOwn) {
    int data = 0;
    HierarchicalView view(kFrame);
    TreeEntry withData("A", CellValue("a"), &data, false, true, true);
    withData.pushChild(treeEntry("B"));
    view.setEntries({withData});
    const std::unique_ptr<zel::core::Widget> copied(view.duplicate());
    auto& copy = dynamic_cast<HierarchicalView&>(*copied);
    // The duplicate is a separate widget, so it is not equal to the view.
    EXPECT_FALSE(copy == view);
    EXPECT_EQ(entryShape(copy), "A(B)");
    EXPECT_EQ(recordShape(copy), "A(B)");
    std::shared_ptr<TreeEntry> a = copy.entryAt({"A"});
    EXPECT_FALSE(*a == withData);
    // The duplicate keeps the flags of A but not its user data pointer.
    EXPECT_EQ(a->userData(), nullptr);
    EXPECT_FALSE(a->enabled());
    EXPECT_TRUE(a->expanded());
    EXPECT_TRUE(a->editable());
    // Renaming the copy's A leaves the original entry alone, so the duplicate's entries are its
    // own.
    a->setID("changed");
    EXPECT_EQ(withData.id(), "A");
}

TEST_F(TreeViewHandle, TheFactoryGivesTreeViewsAndCopiesShareUntilTheLastLetsGo) {
    auto* view = new HierarchicalView(kFrame);
    fill(*view);
    zel::core::Widget* made = nullptr;
    zel::core::__IntWidgetContainer* container = nullptr;
    ASSERT_TRUE(zel::core::widgetImplByType(zel::core::Widget::impl(view), &made, &container));
    // Attaching the registry container makes the factory's handle share the original's widget, so
    // the two compare equal.
    zel::core::attachContainer(*made, container);
    auto* found = dynamic_cast<HierarchicalView*>(made);
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(*found == *view);
    EXPECT_EQ(found->type(), zel::core::kHierarchicalViewWidget);
    EXPECT_EQ(entryShape(*found), "A(B(C) D) E");

    const std::shared_ptr<TreeEntry> kept = view->entryAt({"A", "B"});
    // Deleting one handle leaves the widget alive, because the factory's handle still uses it.
    delete view;
    EXPECT_EQ(entryShape(*found), "A(B(C) D) E");  // one handle still holds the widget
    HierarchicalView other(kFrame);
    *found = other;  // the last use of the first view lets go of its entries
    delete found;
    EXPECT_EQ(entryShape(*kept), "B(C)");  // entries the client holds stay whole
    EXPECT_EQ(kept->idPath(), (Path{"B"}));  // its parent went with the view

    // A default handle has no widget: setEntries and insertEntry change nothing, entries is null
    // and duplicate returns null.
    HierarchicalView empty;
    empty.setEntries({treeEntry("A")});
    EXPECT_FALSE(empty.insertEntry(treeEntry("B"), {""}));
    EXPECT_EQ(empty.entries(), nullptr);
    EXPECT_EQ(empty.duplicate(), nullptr);
}

}  // namespace
