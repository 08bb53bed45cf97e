// The tree model: paths resolved through the first match at each level, the selection by
// index, id and value paths, insertions that keep sibling ids unique and say who owns a
// refused record, removals that detach, moves that never lose a node, and who deletes
// the records at the end.
#include <gtest/gtest.h>

#include <memory>

#include "pui/widgets/tree_fixture.h"
#include "zel_pui/Sources/PluginGlobals.h"
#include "zel_pui/Sources/widgets/EntryOwnership.h"
#include "zel_pui/Sources/widgets/LiveTreeRecords.h"

namespace {

using widgettest::node;
using widgettest::treeRecords;
using widgettest::TreeProbe;
using zel::pui::BaseTreeEntryData;
using zel::pui::isLiveTreeRecord;
using zel::pui::TreeIDPath;
using zel::pui::TreeIndexPath;

class HierarchicalEntries : public widgettest::Widgets {};

TEST_F(HierarchicalEntries, AnIndexPathIsStoredOnlyWhenItLeadsToARecord) {
    TreeProbe tree;
    // The tree is a(b, null) c: the record a has a real child b and a null second slot, and c is a
    // leaf at the top level.
    tree.fill({node("a", {node("b"), nullptr}), node("c")});
    // A valid starting selection is set first, so that each refused path below can be checked
    // against a stored path that must stay the same.
    ASSERT_TRUE(tree.setSelectedIndexPath({0, 0}));
    // Each case is a named index path that must not reach a record: the empty path, an index out
    // of range at either level, the null slot {0, 1}, and a child index under the leaf c.
    const struct {
        const char* name;
        TreeIndexPath path;
    } refused[] = {
        {"empty", {}},
        {"negative first", {-1}},
        {"first at the count", {2}},
        {"child beyond the children", {0, 2}},
        {"negative child", {0, -1}},
        {"null child", {0, 1}},
        {"below a leaf", {1, 0}},
    };
    for (const auto& c : refused) {
        // The loop reuses the same assertions for every case, so the trace names the case that
        // failed.
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(tree.setSelectedIndexPath(c.path));
        // A refused path leaves the earlier selection exactly as it was; it is not cleared or cut
        // short to the part that resolved.
        EXPECT_EQ(tree.selectedIndexPath(), (TreeIndexPath{0, 0}));
    }
    // {1} leads to c. The id and value paths are read back from that record, and node gives each
    // record the text of its id followed by " text", as these expectations show.
    EXPECT_TRUE(tree.setSelectedIndexPath({1}));
    EXPECT_EQ(tree.selectedIDPath(), (TreeIDPath{"c"}));
    EXPECT_EQ(tree.selectedValuePath(), (TreeIDPath{"c text"}));
}

// There are two top-level records with id A, and only the second has the child B. Each level
// resolves through the first match alone, so {"A", "B"} is not found, although a matching chain
// exists through the second A.
TEST_F(HierarchicalEntries, PathsResolveThroughTheFirstMatchOnly) {
    TreeProbe tree;
    BaseTreeEntryData* secondA = node("A", {node("B")});
    tree.fill({node("A"), secondA});
    EXPECT_EQ(tree.entryAt({"A", "B"}), nullptr);
    EXPECT_FALSE(tree.hasEntry({"A", "B"}));
    EXPECT_FALSE(tree.hasValuePath({"A text", "B text"}));
    EXPECT_FALSE(tree.setSelectedIDPath({"A", "B"}));
    // entryAt({"A"}) returns the first A, never the second one that was kept in secondA.
    EXPECT_NE(tree.entryAt({"A"}), secondA);
    // An empty id path resolves to no record at all.
    EXPECT_EQ(tree.entryAt({}), nullptr);
}

TEST_F(HierarchicalEntries, SelectingByIdsOrTextsStoresThePositionsOfTheFirstMatches) {
    TreeProbe tree;
    // The tree is x, null, p(q, r(s)). The null slot takes a top-level position, so p is at index
    // 2.
    tree.fill({node("x"), nullptr, node("p", {node("q"), node("r", {node("s")})})});
    ASSERT_TRUE(tree.setSelectedIDPath({"p", "r", "s"}));
    EXPECT_EQ(tree.selectedIndexPath(), (TreeIndexPath{2, 1, 0}));  // the null slot counts
    // A value path is matched against record texts: "p text" and then "q text" give {2, 0}.
    ASSERT_TRUE(tree.setSelectedValuePath({"p text", "q text"}));
    EXPECT_EQ(tree.selectedIndexPath(), (TreeIndexPath{2, 0}));

    EXPECT_FALSE(tree.setSelectedIDPath({"p", "zz"}));
    EXPECT_FALSE(tree.setSelectedValuePath({"p"}));  // an id is not a text
    EXPECT_EQ(tree.selectedIndexPath(), (TreeIndexPath{2, 0}));
}

// The selection is kept as an index path and outlives the node it named. The id and value paths
// are built from the records that path reaches, so once {0, 0} reaches nothing, both come back
// empty rather than as {"a"}.
TEST_F(HierarchicalEntries, TheSelectedPathOfAGoneNodeIsEmptyNotPartial) {
    TreeProbe tree;
    tree.fill({node("a", {node("b")})});
    ASSERT_TRUE(tree.setSelectedIDPath({"a", "b"}));
    // removeEntry hands the detached record back to the caller, so the test deletes it.
    delete tree.removeEntry({"a", "b"});
    EXPECT_EQ(tree.selectedIndexPath(), (TreeIndexPath{0, 0}));
    EXPECT_TRUE(tree.selectedIDPath().empty());
    EXPECT_TRUE(tree.selectedValuePath().empty());
}

// How an after path places a record: an empty path, or an empty first id, puts it first at the top
// level. A path of ids names the sibling it should follow. A trailing "" names the parent and
// makes the record its first child, even under a leaf such as R. In a shape, children appear in
// parentheses.
TEST_F(HierarchicalEntries, InsertionPlacesTheRecordByTheAfterPath) {
    const struct {
        const char* name;
        TreeIDPath after;
        const char* shape;
    } cases[] = {
        {"empty path: first at the top", {}, "n P(Q R) T"},
        {"empty first id: first at the top", {""}, "n P(Q R) T"},
        {"after a top-level record", {"P"}, "P(Q R) n T"},
        {"first child of P", {"P", ""}, "P(n Q R) T"},
        {"right after Q", {"P", "Q"}, "P(Q n R) T"},
        {"first child of a leaf", {"P", "R", ""}, "P(Q R(n)) T"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh tree, so shapes and invalidation counts do not carry over between
        // cases.
        TreeProbe tree;
        tree.fill({node("P", {node("Q"), node("R")}), node("T")});
        BaseTreeEntryData* record = node("n");
        ASSERT_TRUE(tree.insertEntry(record, c.after));
        EXPECT_EQ(tree.shape(), c.shape);
        // A successful insert rebuilds the view exactly once.
        EXPECT_EQ(tree.invalidations, 1);
        EXPECT_EQ(tree.findEntry(record->idPath()), record);  // parents were set
    }
}

TEST_F(HierarchicalEntries, ARefusedInsertDeletesTheRecordOnlyForADuplicateSibling) {
    const struct {
        const char* name;
        const char* id;
        TreeIDPath after;
        bool deleted;
    } cases[] = {
        {"duplicate at the top", "T", {}, true},
        {"duplicate among P's children", "Q", {"P", "R"}, true},
        {"duplicate as first child", "R", {"P", ""}, true},
        {"unknown top-level sibling", "n", {"zz"}, false},
        {"unknown parent", "n", {"zz", ""}, false},
        {"unknown sibling under P", "n", {"P", "zz"}, false},
        {"first id empty with a parent part", "n", {"", "Q"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TreeProbe tree;
        tree.fill({node("P", {node("Q"), node("R")}), node("T")});
        // The duplicate cases reuse T, Q and R, which already sit where the after path points: T
        // at the top level, and Q and R under P.
        BaseTreeEntryData* record = node(c.id);
        EXPECT_FALSE(tree.insertEntry(record, c.after));
        // Whether the record was deleted is checked through isLiveTreeRecord, never by
        // dereferencing the record.
        EXPECT_EQ(isLiveTreeRecord(record), !c.deleted);
        EXPECT_EQ(tree.shape(), "P(Q R) T");
        // A refused insert changes neither the shape nor the invalidation count.
        EXPECT_EQ(tree.invalidations, 0);
        if (!c.deleted) delete record;
    }
    TreeProbe tree;
    BaseTreeEntryData* listed = node("L");
    tree.fill({listed});
    EXPECT_FALSE(tree.insertEntry(listed, {}));  // already in the tree: never deleted
    EXPECT_TRUE(isLiveTreeRecord(listed));
    // A null record is refused without any change to the tree.
    EXPECT_FALSE(tree.insertEntry(nullptr, {}));
}

TEST_F(HierarchicalEntries, RemovalHandsTheSubtreeBackDetachedAndRebuilds) {
    TreeProbe tree;
    BaseTreeEntryData* grandchild = node("g");
    BaseTreeEntryData* child = node("c", {grandchild});
    // Before removal the shape is a p(c(g) d) z, and child's parent is the record p.
    tree.fill({node("a"), node("p", {child, node("d")}), node("z")});
    ASSERT_EQ(child->parent(), tree.entryAt({"p"}));

    BaseTreeEntryData* removed = tree.removeEntry({"p", "c"});
    ASSERT_EQ(removed, child);
    EXPECT_EQ(removed->parent(), nullptr);  // no pointer into the tree it left
    // The detached record keeps its own subtree, so g leaves together with c.
    EXPECT_EQ(removed->children.size(), 1u);
    EXPECT_EQ(tree.shape(), "a p(d) z");
    EXPECT_EQ(tree.invalidations, 1);  // the items of the removed node go at once
    delete removed;
    // Deleting the removed record also deletes its descendants.
    EXPECT_FALSE(isLiveTreeRecord(grandchild));

    // Removing a top-level record returns it with the children it still holds, here d.
    BaseTreeEntryData* top = tree.removeEntry({"p"});
    EXPECT_EQ(widgettest::shape(treeRecords({top})), "p(d)");
    EXPECT_EQ(tree.shape(), "a z");
    delete top;

    // Paths that resolve to nothing return null and trigger no rebuild. The count stays at 2, one
    // for each successful removal above.
    EXPECT_EQ(tree.removeEntry({}), nullptr);
    EXPECT_EQ(tree.removeEntry({"zz"}), nullptr);
    EXPECT_EQ(tree.removeEntry({"a", "zz"}), nullptr);
    EXPECT_EQ(tree.invalidations, 2);
}

// reorderEntry reads its after path by the same rules as insertEntry. The node moves with its
// whole subtree, as the last case shows when P carries Q, R and S under the leaf T.
TEST_F(HierarchicalEntries, AMoveGoesToTheAfterPath) {
    const struct {
        const char* name;
        TreeIDPath ids;
        TreeIDPath after;
        const char* shape;
    } cases[] = {
        {"to the top, first", {"P", "R"}, {}, "R P(Q S) T"},
        {"before a top-level record", {"T"}, {""}, "T P(Q R S)"},
        {"after a top-level record", {"P"}, {"T"}, "T P(Q R S)"},
        {"first among its siblings", {"P", "S"}, {"P", ""}, "P(S Q R) T"},
        {"after a sibling", {"P", "Q"}, {"P", "R"}, "P(R Q S) T"},
        {"under another parent", {"P", "Q"}, {"T", ""}, "P(R S) T(Q)"},
        {"a top-level subtree under a leaf", {"P"}, {"T", ""}, "T(P(Q R S))"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TreeProbe tree;
        tree.fill({node("P", {node("Q"), node("R"), node("S")}), node("T")});
        EXPECT_TRUE(tree.reorderEntry(c.ids, c.after));
        EXPECT_EQ(tree.shape(), c.shape);
    }
    TreeProbe tree;
    tree.fill({node("P", {node("Q")})});
    EXPECT_TRUE(tree.reorderEntry({"P", "Q"}, {"P", "Q"}));  // the same place
    // Moving a node to the place it already holds succeeds without rebuilding anything.
    EXPECT_EQ(tree.invalidations, 0);
}

// The tree P(Q(U) T) T has one T under P and another at the top level, so moving P's T to the top
// collides with an existing sibling id.
TEST_F(HierarchicalEntries, AMoveThatCannotLandIsRefusedBeforeTheTreeChanges) {
    const struct {
        const char* name;
        TreeIDPath ids;
        TreeIDPath after;
    } cases[] = {
        {"under itself", {"P"}, {"P", ""}},
        {"into its own subtree", {"P"}, {"P", "Q", ""}},
        {"after its own child", {"P"}, {"P", "Q"}},
        {"first id empty with a parent part", {"T"}, {"", "P"}},
        {"a sibling there has its id", {"P", "T"}, {}},
        {"unknown parent", {"T"}, {"zz", ""}},
        {"unknown sibling", {"T"}, {"P", "zz"}},
        {"unknown node", {"zz"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TreeProbe tree;
        tree.fill({node("P", {node("Q", {node("U")}), node("T")}), node("T")});
        // The node is looked up before the attempt. It is null in the unknown-node case, so the
        // check at the end is skipped there.
        BaseTreeEntryData* moved = tree.entryAt(c.ids);
        EXPECT_FALSE(tree.reorderEntry(c.ids, c.after));
        // An unchanged shape shows that the refusal came before the node was detached; nothing was
        // taken out and then put back.
        EXPECT_EQ(tree.shape(), "P(Q(U) T) T");
        EXPECT_EQ(tree.invalidations, 0);
        if (moved != nullptr) {
            // The node still resolves through its own id path, so its parent links are intact.
            EXPECT_EQ(tree.findEntry(moved->idPath()), moved);
        }
    }
    TreeProbe empty;
    // A tree with no records refuses any move.
    EXPECT_FALSE(empty.reorderEntry({"a"}, {}));
}

// A tree whose inserts all fail, as an override of the view could.
class RefusingTree : public TreeProbe {
public:
    // Widget is initialised directly by this most-derived class, which the language allows only
    // for a virtual base. Here it supplies the type, a 100 x 100 frame and an empty name.
    RefusingTree() : Widget(zel::pui::kHierarchicalViewType, zel::aip::Rect(0, 0, 100, 100), "") {}
    // Every insert fails, including the insert that reorderEntry makes after it has taken the node
    // out.
    bool insertEntry(BaseTreeEntryData*, const TreeIDPath&) override { return false; }
};

// An insert that fails after the node left its place puts the node back where it was.
TEST_F(HierarchicalEntries, AMoveWhoseInsertFailsPutsTheNodeBack) {
    RefusingTree tree;
    tree.fill({node("a"), node("p", {node("b"), node("c"), node("d")})});
    EXPECT_FALSE(tree.reorderEntry({"p", "c"}, {"a", ""}));
    EXPECT_EQ(tree.shape(), "a p(b c d)");
    EXPECT_EQ(tree.entryAt({"p", "c"})->parent(), tree.entryAt({"p"}));
}

TEST_F(HierarchicalEntries, OldRecordsAreDeletedOnlyWhenAsked) {
    TreeProbe tree;
    BaseTreeEntryData* grandchild = node("g");
    BaseTreeEntryData* kept = node("k", {node("c", {grandchild})});
    tree.fill({kept});
    // With false, the tree is emptied without deleting anything, so even the nested grandchild is
    // still live. The view is rebuilt once.
    tree.clearEntries(false);
    EXPECT_EQ(tree.shape(), "");
    EXPECT_TRUE(isLiveTreeRecord(grandchild));
    EXPECT_EQ(tree.invalidations, 1);

    // The list given back contains a null slot, which the shape shows as ~. The invalidation count
    // stays at 1 after this replacement.
    tree.replaceEntries(treeRecords({kept, nullptr}), false);
    EXPECT_EQ(tree.shape(), "k(c(g)) ~");
    EXPECT_EQ(tree.invalidations, 1);
    // The parents are updated before idPath is read, and that path comes out as k, c, g, one id
    // per level.
    tree.updateParents();
    EXPECT_EQ(grandchild->idPath(), (TreeIDPath{"k", "c", "g"}));

    // With true, every record is deleted, nested ones included.
    tree.clearEntries(true);
    EXPECT_FALSE(isLiveTreeRecord(kept));
    EXPECT_FALSE(isLiveTreeRecord(grandchild));
}

TEST_F(HierarchicalEntries, TheWidgetDeletesItsTreeOnlyUnderTheOwnershipFlag) {
    BaseTreeEntryData* owned = node("o", {node("c")});
    BaseTreeEntryData* foreign = node("f", {node("c")});
    {
        TreeProbe tree;
        // The widget is destroyed at the end of this block and deletes its records under the
        // default ownership flag.
        tree.fill({owned});
    }
    EXPECT_FALSE(isLiveTreeRecord(owned));
    {
        const zel::pui::EntryOwnershipPause pause;  // outlives the widget
        TreeProbe tree;
        // The pause turns the shared hierEntries flag off, and it is still active when the widget
        // is destroyed at the end of the block, so foreign survives.
        tree.fill({foreign});
        EXPECT_FALSE(zel::pui::uiGlobals()->entryOwnership.hierEntries);
    }
    EXPECT_TRUE(isLiveTreeRecord(foreign));
    // foreign was never released to anyone, so the test deletes it itself.
    delete foreign;
}

TEST_F(HierarchicalEntries, AScopedPauseKeepsTheRecordsOfItsOwnWidgetAlone) {
    // Two widgets go while a pause scoped to the first runs: the first keeps its records,
    // the second (a copy going with it) deletes its own; once the pause ends, the first's
    // flag holds again.
    BaseTreeEntryData* kept = node("k", {node("c")});
    // copied has the same ids as kept, so the two widgets differ only in which of them the pause
    // is bound to.
    BaseTreeEntryData* copied = node("k", {node("c")});
    BaseTreeEntryData* later = node("l");
    auto released = std::make_unique<TreeProbe>();
    auto copy = std::make_unique<TreeProbe>();
    released->fill({kept});
    copy->fill({copied});
    {
        const zel::pui::EntryOwnershipPause pause(*released);
        EXPECT_TRUE(zel::pui::uiGlobals()->entryOwnership.hierEntries) << "the flags stay as they are";
        released.reset();
        copy.reset();
    }
    EXPECT_TRUE(isLiveTreeRecord(kept));
    // The second widget was destroyed inside the pause, yet it still deleted its own records.
    EXPECT_FALSE(isLiveTreeRecord(copied));
    {
        TreeProbe tree;
        // A widget created after the pause has ended deletes its records again.
        tree.fill({later});
    }
    EXPECT_FALSE(isLiveTreeRecord(later));
    // The widget bound to the pause did not delete kept, so the test deletes it.
    delete kept;
}

}  // namespace
