// The tree model of the hierarchical column view, without a control and with one: where an
// insertion goes, what a duplicate, a removal and a refused move leave behind, the
// selection by paths, copies, and who deletes the records.
#include <gtest/gtest.h>

#include "pui/widgets/hier_column_fixture.h"
#include "zel_pui/Sources/PluginGlobals.h"
#include "zel_pui/Sources/widgets/EntryOwnership.h"
#include "zel_pui/Sources/widgets/LiveTreeRecords.h"

namespace {

using namespace widgettest;

using HierColumnModel = HierColumns;

// Each case names the sibling the new record goes after: an empty last id puts it first under the
// parent named by the ids before it, so {"a", ""} gives "a(n a1 a2)", and {"b", "b1", ""} opens a
// child list under b1, which had none; {""} and {} both put it first among the roots.
TEST_F(HierColumnModel, AnInsertionGoesWhereItsPathSays) {
    struct Case {
        IDPath after;
        const char* shape;
    };
    const Case cases[] = {
        {{"a", ""}, "a(n a1 a2) b(b1)"},
        {{"a", "a1"}, "a(a1 n a2) b(b1)"},
        {{"a", "a2"}, "a(a1 a2 n) b(b1)"},
        {{"b"}, "a(a1 a2) b(b1) n"},
        {{"a"}, "a(a1 a2) n b(b1)"},
        {{""}, "n a(a1 a2) b(b1)"},
        {{}, "n a(a1 a2) b(b1)"},
        {{"b", "b1", ""}, "a(a1 a2) b(b1(n))"},
    };
    // The same cases run with the view out of the window and in it, so the model alone and the
    // model with a live control must give one shape.
    for (const bool placed : {false, true}) {
        for (const Case& c : cases) {
            HierColumnView& view = make({cells("a", {cells("a1"), cells("a2")}), cells("b", {cells("b1")})}, placed);
            BaseTreeColumnEntryData* record = cells("n");
            EXPECT_TRUE(view.insertEntry(record, c.after)) << c.shape;
            EXPECT_EQ(shape(*view.entries()), c.shape) << placed;
            // entryAt follows the record's own idPath, so finding the record there shows its
            // parent links match the place it was put.
            EXPECT_EQ(view.entryAt(record->idPath()), record) << c.shape << ": parents set";
        }
    }
}

TEST_F(HierColumnModel, AnInsertionWithoutAPlaceIsRefused) {
    struct Case {
        const char* name;
        IDPath after;
        const char* id;
        bool deleted;  // a duplicate is deleted; any other refusal leaves the record the caller's
    };
    const Case cases[] = {
        {"duplicate among the roots", {"b"}, "a", true},
        {"duplicate under a parent", {"a", ""}, "a2", true},
        {"unknown parent", {"x", ""}, "n", false},
        {"unknown sibling", {"a", "x"}, "n", false},
        {"unknown root", {"x"}, "n", false},
        {"first id empty before a parent", {"", "a1"}, "n", false},
    };
    // The last case shows an empty id is read as "first" only in the last position; before a
    // parent it names no root.
    for (const Case& c : cases) {
        HierColumnView& view = make({cells("a", {cells("a1"), cells("a2")}), cells("b")});
        BaseTreeColumnEntryData* record = cells(c.id);
        EXPECT_FALSE(view.insertEntry(record, c.after)) << c.name;
        EXPECT_EQ(shape(*view.entries()), "a(a1 a2) b") << c.name;
        // Only a duplicate is deleted by the view; every other refusal leaves the record live, and
        // the test deletes it below.
        EXPECT_EQ(zel::pui::isLiveTreeRecord(record), !c.deleted) << c.name;
        if (!c.deleted) delete record;
    }
    // A record already in the tree is not deleted as a duplicate of itself.
    HierColumnView& view = make({cells("a"), cells("b")});
    // Inserting a record that is already in the tree after b is refused, yet it is still a live
    // record and keeps its place.
    BaseTreeColumnEntryData* a = view.entryAt({"a"});
    EXPECT_FALSE(view.insertEntry(a, {"b"}));
    EXPECT_TRUE(zel::pui::isLiveTreeRecord(a));
}

TEST_F(HierColumnModel, AMoveThatCannotLandIsRefusedBeforeEitherListChanges) {
    struct Case {
        const char* name;
        IDPath from;
        IDPath to;
        bool moved;
        const char* shape;
    };
    // A move into or after the record's own subtree, or beside a sibling that already has its id
    // (b already holds an a2), is refused with the shape unchanged; the same path counts as a
    // successful move that changes nothing.
    const Case cases[] = {
        {"same path", {"a"}, {"a"}, true, "a(a1(x) a2) b(a2)"},
        {"into its own child", {"a"}, {"a", "a1", ""}, false, "a(a1(x) a2) b(a2)"},
        {"after its own child", {"a"}, {"a", "a2"}, false, "a(a1(x) a2) b(a2)"},
        {"into its own grandchild", {"a"}, {"a", "a1", "x", ""}, false, "a(a1(x) a2) b(a2)"},
        {"next to a sibling of its id", {"a", "a2"}, {"b", ""}, false, "a(a1(x) a2) b(a2)"},
        {"unknown parent", {"b"}, {"q", ""}, false, "a(a1(x) a2) b(a2)"},
        {"unknown sibling", {"b"}, {"a", "q"}, false, "a(a1(x) a2) b(a2)"},
        {"unknown source", {"q"}, {"a"}, false, "a(a1(x) a2) b(a2)"},
        {"to the first root", {"b"}, {""}, true, "b(a2) a(a1(x) a2)"},
        {"to an empty path", {"b"}, {}, true, "b(a2) a(a1(x) a2)"},
        {"first under a nested parent", {"b", "a2"}, {"a", "a1", ""}, true, "a(a1(a2 x) a2) b"},
        {"a subtree under another root", {"a", "a1"}, {"b", "a2"}, true, "a(a2) b(a2 a1(x))"},
    };
    for (const Case& c : cases) {
        HierColumnView& view = make({cells("a", {cells("a1", {cells("x")}), cells("a2")}), cells("b", {cells("a2")})});
        // Pointers taken before the move, so any move, accepted or refused, can be checked to
        // delete none of these records.
        std::vector<BaseTreeColumnEntryData*> before;
        for (const IDPath& path : {IDPath{"a"}, IDPath{"a", "a1"}, IDPath{"a", "a1", "x"}, IDPath{"b"}})
            before.push_back(view.entryAt(path));
        EXPECT_EQ(view.moveEntry(c.from, c.to), c.moved) << c.name;
        EXPECT_EQ(shape(*view.entries()), c.shape) << c.name;
        for (BaseTreeColumnEntryData* record : before) EXPECT_TRUE(zel::pui::isLiveTreeRecord(record)) << c.name;
    }
}

TEST_F(HierColumnModel, ARemovedRecordIsTheCallersAndNoItemNamesItAnyMore) {
    // a is expanded, so the tree holds items below the roots as well as the roots.
    HierColumnView& view = make({cells("a", {cells("a1")}, true), cells("b", {cells("b1")})});
    BaseTreeColumnEntryData* removed = view.removeEntry({"b"});
    ASSERT_NE(removed, nullptr);
    // The view detaches the removed record from its parent and hands it back; deleting it becomes
    // the test's job.
    EXPECT_EQ(removed->parent(), nullptr);
    EXPECT_EQ(shape(*view.entries()), "a(a1)");
    EXPECT_EQ(itemOf({"b"}), nullptr);
    // Every item the tree still has names a live record: the freed one is read by no paint.
    for (HTREEITEM item = control().GetRootItem(); item != nullptr; item = control().GetNextSiblingItem(item))
        EXPECT_NE(control().recordOf(item), removed);
    // A repaint after the delete shows that painting no longer reaches the freed record.
    delete removed;
    win32::testing::repaint(tree());
    // A second removal of the same path, the empty path and an unknown child under a known parent
    // all give null.
    EXPECT_EQ(view.removeEntry({"b"}), nullptr);
    EXPECT_EQ(view.removeEntry({}), nullptr);
    EXPECT_EQ(view.removeEntry({"a", "q"}), nullptr);
}

TEST_F(HierColumnModel, ARebuildRunsNoExpandCallbackAtAnyLevel) {
    HierColumnView& view = make({});
    int expands = 0;
    view.setExpandCallback(counting(expands));
    // Both a and its child x are open; the items come up expanded while the rebuild runs the
    // callback zero times.
    view.setEntriesAndUpdate(columnRecords({open("a", {open("x", {cells("y")})}), cells("b")}), true);
    EXPECT_EQ(expands, 0);
    EXPECT_TRUE(control().GetItemState(itemOf({"a"}), TVIS_EXPANDED) & TVIS_EXPANDED);
    EXPECT_TRUE(control().GetItemState(itemOf({"a", "x"}), TVIS_EXPANDED) & TVIS_EXPANDED);
    // The tree's own collapse does run it, with the record while it runs.
    BaseTreeColumnEntryData* seen = nullptr;
    view.setExpandCallback(new Calls([&] {
        ++expands;
        seen = view.expandedEntry();
    }));
    // A collapse by the control itself runs the callback once; expandedEntry is set only while it
    // runs and is null again afterwards, and the record's expanded flag follows the collapse.
    control().Expand(itemOf({"a"}), TVE_COLLAPSE);
    EXPECT_EQ(expands, 1);
    EXPECT_EQ(seen, view.entryAt({"a"}));
    EXPECT_FALSE(view.entryAt({"a"})->expanded());
    EXPECT_EQ(view.expandedEntry(), nullptr);
}

TEST_F(HierColumnModel, SelectionFollowsPathsAndRefusesWhatLeadsNowhere) {
    HierColumnView& view = make({cells("a", {cells("a1"), cells("a2"), cells("a3")}, true), cells("b")});
    // Index path {0, 2} is the third child of the first root, so a/a3 is selected in the model and
    // in the control.
    EXPECT_TRUE(view.setSelectedIndexPath({0, 2}));
    EXPECT_EQ(view.selectedIDPath(), (IDPath{"a", "a3"}));
    EXPECT_EQ(control().recordOf(control().GetSelectedItem()), view.entryAt({"a", "a3"}));
    for (const std::vector<std::int32_t>& refused :
         {std::vector<std::int32_t>{0, 5}, {2}, {-1}, {}, {0, -1}, {1, 0}}) {
        EXPECT_FALSE(view.setSelectedIndexPath(refused));
        EXPECT_EQ(view.selectedIndexPath(), (std::vector<std::int32_t>{0, 2})) << "the previous path stays";
    }
    EXPECT_TRUE(view.setSelectedIDPath({"b"}));
    EXPECT_EQ(view.selectedIndexPath(), std::vector<std::int32_t>{1});
    EXPECT_FALSE(view.setSelectedIDPath({"a", "q"}));
}

TEST_F(HierColumnModel, TitlesShowOnlyWithTheHeader) {
    HierColumnView& shown = make({cells("a")}, false, true);
    ASSERT_NE(shown.columnTitles(), nullptr);
    // Index 2 is the third title given by make.
    EXPECT_EQ((*shown.columnTitles())[2], "Kind");
    HierColumnView& hidden = make({cells("a")}, false, false);
    EXPECT_EQ(hidden.columnTitles(), nullptr);
    // Without the header there are no titles, yet the view still counts three columns.
    EXPECT_EQ(hidden.columnCount(), 3u);
}

TEST_F(HierColumnModel, ACopyHasDeepClonesOfItsOwnThatGoWithIt) {
    HierColumnView& view = make({cells("a", {cells("a1", {cells("x")})}), cells("b")});
    view.setSelectedIDPath({"a", "a1", "x"});
    // The lock and the click callback are set before the copy so it can be checked that neither is
    // carried over, while widths, titles and the selection are.
    view.setColumnWidthsLocked(true);
    int clicks = 0;
    view.setClickCallback(counting(clicks));
    std::unique_ptr<HierColumnView> copy(HierColumnView::HierColumnViewCopy(view));
    EXPECT_EQ(shape(*copy->entries()), "a(a1(x)) b");
    // Different pointers with parent links that point within the copy show a deep clone of the
    // whole tree.
    EXPECT_NE(copy->entryAt({"a", "a1", "x"}), view.entryAt({"a", "a1", "x"}));
    EXPECT_EQ(copy->entryAt({"a", "a1", "x"})->parent(), copy->entryAt({"a", "a1"}));
    EXPECT_EQ(copy->selectedIDPath(), (IDPath{"a", "a1", "x"}));
    EXPECT_EQ(copy->columnWidths(), (std::vector<double>{100, 60, 80}));
    EXPECT_EQ((*copy->columnTitles())[0], "Name");
    EXPECT_FALSE(copy->columnWidthsLocked());
    EXPECT_EQ(copy->clickCallback(), nullptr);
    BaseTreeColumnEntryData* clone = copy->entryAt({"a", "a1", "x"});
    copy.reset();
    EXPECT_FALSE(zel::pui::isLiveTreeRecord(clone)) << "the copy's destructor deleted its clones";
    // Records of public entries survive a view destroyed while the flag is paused.
    const std::vector<BaseTreeColumnEntryData*> kept(view.entries()->begin(), view.entries()->end());
    {
        // While pause lives, destroying the view leaves the records alive, so the test deletes the
        // roots afterwards itself.
        zel::pui::EntryOwnershipPause pause;
        columns.reset();
    }
    for (BaseTreeColumnEntryData* root : kept) {
        EXPECT_TRUE(zel::pui::isLiveTreeRecord(root));
        delete root;
    }
}

TEST_F(HierColumnModel, SeveralHundredEntriesMoveAndStayInStep) {
    HierColumnView& view = make({});
    // 150 roots with 2 children each give 450 records.
    view.setEntriesAndUpdate(wideTree(150, 2), true);
    EXPECT_TRUE(view.moveEntry({"r149", "r149c1"}, {"r0", ""}));
    // Taking r3 out of index 3 moves r140 down from 140 to 139, and r3 goes in after it at index
    // 140, as the checks below expect.
    EXPECT_TRUE(view.moveEntry({"r3"}, {"r140"}));
    // A move into r5's own child is refused here as well, and the count stays at 150.
    EXPECT_FALSE(view.moveEntry({"r5"}, {"r5", "r5c0"}));
    EXPECT_EQ(view.entries()->size(), 150u);
    EXPECT_EQ(shape(view.entryAt({"r0"})->children), "r149c1 r0c0 r0c1");
    EXPECT_EQ((*view.entries())[139]->id(), "r140");
    EXPECT_EQ((*view.entries())[140]->id(), "r3");
    // The first item of the control still holds r0, so the control has kept in step with the model
    // through the moves.
    EXPECT_EQ(control().recordOf(control().GetRootItem()), view.entryAt({"r0"}));
    EXPECT_TRUE(view.setSelectedIDPath({"r0", "r149c1"}));
    EXPECT_EQ(view.selectedIndexPath(), (std::vector<std::int32_t>{0, 0}));
}

}  // namespace
