// The hierarchical column view handle: its tree of entries and the view's records changing
// together, refused moves and insertions that leave both alone, the selected entry by id
// path, event entries only while their callbacks run, the factory, duplicates, and the
// last handle letting go of every entry.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "aip/PluginGlobals.h"
#include "core/detail/PluginGlobals.h"
#include "core/ui/HierarchicalColumnView.h"
#include "core/ui/detail/WidgetFactory.h"
#include "pui/widgets/hier_column_fixture.h"
#include "zel_pui/Sources/widgets/LiveTreeRecords.h"

namespace {

using zel::core::CellValue;
using zel::core::HierarchicalColumnView;
using zel::core::TreeColumnEntry;
using Path = std::vector<std::string>;

// Checks that the hierarchical column view handle keeps its tree of TreeColumnEntry handles and
// the platform view's records in the same shape. Both trees are written as strings like A(B(C) D)
// E: entryShape walks the handle's entries and recordShape walks the platform view's records, with
// a node's children in parentheses. Most tests place the view in the fixture window so it has a
// native tree. The fixture's TearDown checks that the plugin-wide table of tree column entries is
// empty, so every test also shows that its last handle let go of every entry.
const zel::core::Rect kFrame(10, 10, 300, 200);

TreeColumnEntry entry(const std::string& id, std::initializer_list<TreeColumnEntry> children = {},
                      bool expanded = true) {
    // Gives each entry two cells, the id and the id plus ".1", and copies the children in order
    // with pushChild.
    TreeColumnEntry made(id, {CellValue(id), CellValue(id + ".1")}, {}, true, expanded, {false, true});
    for (const TreeColumnEntry& child : children) made.pushChild(child);
    return made;
}

std::string entryShape(const TreeColumnEntry& e) {
    std::string children;
    for (std::uint32_t i = 0; i < e.childCount(); ++i) {
        // childAt returns a new handle that the caller owns, hence the unique_ptr.
        const std::unique_ptr<TreeColumnEntry> child(e.childAt(i));
        children += (children.empty() ? "" : " ") + entryShape(*child);
    }
    return children.empty() ? e.id() : e.id() + "(" + children + ")";
}

std::string entryShape(const HierarchicalColumnView& view) {
    const HierarchicalColumnView::Entries* roots = view.entries();
    if (roots == nullptr) return "<none>";
    std::string text;
    for (const auto& root : *roots) text += (text.empty() ? "" : " ") + entryShape(*root);
    return text;
}

zel::pui::HierColumnView* platformOf(const HierarchicalColumnView& view) {
    // Reaches the platform view through the handle's implementation; the result is null if that is
    // not a HierColumnView.
    return dynamic_cast<zel::pui::HierColumnView*>(zel::core::Widget::impl(&view));
}

std::string recordShape(const HierarchicalColumnView& view) { return widgettest::shape(*platformOf(view)->entries()); }

class HierColumnHandle : public widgettest::Widgets {
protected:
    void TearDown() override {
        // Checked before the base TearDown, while the plugin globals still exist.
        EXPECT_EQ(zel::aip::coreGlobals()->treeColumnEntries.size(), 0u);
        Widgets::TearDown();
    }
    void place(const HierarchicalColumnView& view) { window->addWidget(zel::core::Widget::impl(&view)); }
    // A(B(C) D) E
    void fill(HierarchicalColumnView& view) {
        view.setEntries({entry("A", {entry("B", {entry("C")}), entry("D")}), entry("E")});
    }
};

TEST_F(HierColumnHandle, BothTreesFollowInsertRemoveAndMove) {
    HierarchicalColumnView view(kFrame, {"Name", "Value"}, true);
    place(view);
    fill(view);
    // The steps run in order on one view, each on the tree the last one left. In a target path, a
    // last id of "" means "first child of the node named before it", and any other last id names
    // the sibling to go after; {"E", "F"} puts B after F under E.
    const struct {
        const char* name;
        std::function<bool(HierarchicalColumnView&)> step;
        const char* shape;
    } steps[] = {
        {"insert first among the roots", [](auto& v) { return v.insertEntry(entry("F"), {""}); }, "F A(B(C) D) E"},
        {"insert as a root's first child", [](auto& v) { return v.insertEntry(entry("G"), {"A", ""}); },
         "F A(G B(C) D) E"},
        {"insert after a nested sibling", [](auto& v) { return v.insertEntry(entry("H"), {"A", "B", "C"}); },
         "F A(G B(C H) D) E"},
        {"remove a nested node", [](auto& v) { return v.removeEntry({"A", "G"}) != nullptr; }, "F A(B(C H) D) E"},
        {"move to a parent's first place without its path", [](auto& v) { return v.reorderEntry({"F"}, {"E", ""}); },
         "A(B(C H) D) E(F)"},
        {"move a subtree under another root", [](auto& v) { return v.reorderEntry({"A", "B"}, {"E", "F"}); },
         "A(D) E(F B(C H))"},
        {"equal paths", [](auto& v) { return v.reorderEntry({"A", "D"}, {"A", "D"}); }, "A(D) E(F B(C H))"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        EXPECT_TRUE(s.step(view));
        EXPECT_EQ(entryShape(view), s.shape);
        EXPECT_EQ(recordShape(view), s.shape);
    }
}

TEST_F(HierColumnHandle, RefusedMovesAndInsertionsLeaveBothTreesAsTheyWere) {
    HierarchicalColumnView view(kFrame, {"Name", "Value"}, true);
    place(view);
    const struct {
        const char* name;
        std::function<bool(HierarchicalColumnView&)> step;
    } refusals[] = {
        {"move to an empty path", [](auto& v) { return v.reorderEntry({"A"}, {}); }},
        {"move after its own child", [](auto& v) { return v.reorderEntry({"A"}, {"A", "B"}); }},
        {"move into its own subtree", [](auto& v) { return v.reorderEntry({"A"}, {"A", "B", ""}); }},
        {"move under an unknown parent", [](auto& v) { return v.reorderEntry({"E"}, {"X", ""}); }},
        {"move next to a node of the same id", [](auto& v) { return v.reorderEntry({"A", "B", "C"}, {"A", "D", ""}); }},
        {"insert a sibling's id", [](auto& v) { return v.insertEntry(entry("D"), {"A", ""}); }},
        {"insert an empty entry", [](auto& v) { return v.insertEntry(TreeColumnEntry(), {""}); }},
        {"insert with an empty path", [](auto& v) { return v.insertEntry(entry("N"), {}); }},
    };
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.name);
        // The whole tree is replaced each round, so one refusal cannot pass changes to the next; C
        // sits under both B and D, so moving B's C under D meets an id that is already there.
        view.setEntries({entry("A", {entry("B", {entry("C")}), entry("D", {entry("C")})}), entry("E")});
        EXPECT_FALSE(r.step(view));
        EXPECT_EQ(entryShape(view), "A(B(C) D(C)) E");
        EXPECT_EQ(recordShape(view), "A(B(C) D(C)) E");
    }
    // The refused twin keeps its record, usable.
    const TreeColumnEntry twin = entry("D", {entry("Z")});
    EXPECT_FALSE(view.insertEntry(twin, {"A", "B"}));
    // The refused entry's implementation is still a live tree record, so the caller can go on
    // using it.
    EXPECT_TRUE(zel::pui::isLiveTreeRecord(TreeColumnEntry::impl(&twin)));
}

TEST_F(HierColumnHandle, TheSelectedEntryIsFoundByItsIds) {
    HierarchicalColumnView view(kFrame, {"Name", "Value"}, true);
    place(view);
    // An empty entry among the roots has no record: positions of the two trees differ.
    view.setEntries({entry("A"), TreeColumnEntry(), entry("B", {entry("B1")})});
    EXPECT_EQ(view.selectedEntry(), nullptr);
    // Index path {1} selects B, the second entry that has a record, although B is third among the
    // entries that were set.
    ASSERT_TRUE(view.setSelectedIndexPath({1}));
    std::unique_ptr<TreeColumnEntry> selected = view.selectedEntry();
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->id(), "B");
    ASSERT_TRUE(view.setSelectedIDPath({"B", "B1"}));
    EXPECT_EQ(view.selectedEntry()->id(), "B1");
    // B1's index path {1, 0} counts record positions, which skip the empty entry.
    EXPECT_EQ(view.selectedIndexPath(), (std::vector<std::int32_t>{1, 0}));
}

TEST_F(HierColumnHandle, EventEntriesExistOnlyWhileTheirCallbacksRun) {
    HierarchicalColumnView view(kFrame, {"Name", "Value"}, true);
    place(view);
    fill(view);
    // Outside callbacks every event entry is null and every event column is -1.
    EXPECT_EQ(view.clickedEntry(), nullptr);
    EXPECT_EQ(view.expandedEntry(), nullptr);
    EXPECT_EQ(view.editedEntry(), nullptr);
    EXPECT_EQ(view.clickedColumn(), -1);
    EXPECT_EQ(view.editedColumn(), -1);
    Path expanded;
    view.setExpandCallback(widgettest::Calls([&] { expanded = view.expandedEntry()->idPath(); }));
    auto* platform = platformOf(view);
    auto& tree = *static_cast<zel::pui::WinMfcHierColumnView*>(platform->platformWindow());
    HTREEITEM a = tree.GetRootItem();
    // Collapsing B, the first child of root item A, through the native tree runs the expand
    // callback with B's id path.
    tree.Expand(tree.GetChildItem(a), TVE_COLLAPSE);
    EXPECT_EQ(expanded, (Path{"A", "B"}));
    EXPECT_EQ(view.expandedEntry(), nullptr);
    // The collapse is written back to B's entry.
    EXPECT_FALSE(view.entryAt({"A", "B"})->expanded());
}

TEST_F(HierColumnHandle, UpdateShowsNewChildrenOfShownNodesButNotOfAttachedChildren) {
    HierarchicalColumnView view(kFrame, {"Name", "Value"}, true);
    place(view);
    fill(view);
    // E1 joins E's record on update, but C2 under B stays out of the records, so the two shapes
    // differ afterwards.
    view.entryAt({"E"})->pushChild(entry("E1"));
    view.entryAt({"A", "B"})->pushChild(entry("C2"));
    view.update();
    EXPECT_EQ(recordShape(view), "A(B(C) D) E(E1)");
    EXPECT_EQ(entryShape(view), "A(B(C C2) D) E(E1)");
}

TEST_F(HierColumnHandle, TheFactoryDuplicatesAndTheLastHandle) {
    // Made on the heap so it can be deleted while its duplicate lives on; it is never placed, and
    // with the third argument false it has no header or column titles.
    auto* view = new HierarchicalColumnView(kFrame, {"Name", "Value"}, false);
    fill(*view);
    // A negative width is stored as given and read back unchanged.
    view->setColumnWidths({-80, 40});
    EXPECT_FALSE(view->hasHeader());
    EXPECT_TRUE(view->columnTitles().empty());
    EXPECT_EQ(view->columnCount(), 2);
    EXPECT_EQ(view->text(), "");
    EXPECT_FALSE(view->reservedQueryA());
    // The factory wraps the platform view in a handle of this class.
    zel::core::Widget* made = nullptr;
    zel::core::__IntWidgetContainer* container = nullptr;
    // The factory hands back a new handle of the view's class, which the test deletes straight
    // away.
    ASSERT_TRUE(zel::core::widgetImplByType(zel::core::Widget::impl(view), &made, &container));
    EXPECT_NE(dynamic_cast<HierarchicalColumnView*>(made), nullptr);
    delete made;
    // duplicate builds a separate view with its own entries and records, so A's implementation
    // differs between the two.
    std::unique_ptr<zel::core::Widget> copy(view->duplicate());
    auto* twin = dynamic_cast<HierarchicalColumnView*>(copy.get());
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(entryShape(*twin), "A(B(C) D) E");
    EXPECT_EQ(recordShape(*twin), "A(B(C) D) E");
    EXPECT_NE(twin->entryAt({"A"})->typedImpl(), view->entryAt({"A"})->typedImpl());
    EXPECT_EQ(twin->columnWidths(), (std::vector<double>{-80, 40}));
    // Deleting the original leaves the duplicate's tree whole.
    delete view;
    EXPECT_EQ(entryShape(*twin), "A(B(C) D) E");
    // Dropping the duplicate's last handle must free its entries, which TearDown then checks.
    copy.reset();
}

}  // namespace
