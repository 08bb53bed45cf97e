// The tree view as a user meets it: clicks select and fire value changed, double clicks
// edit or run the callback, the left edge opens and closes, the selection is painted by
// focus, edits and expansions reach the client, and code changes fire nothing.
#include <win32/testing_input.h>

#include "tree_view_fixture.h"

namespace {

using widgettest::Calls;
using widgettest::counting;
using widgettest::editableNode;
using widgettest::expandedNode;
using widgettest::node;
using widgettest::TreeViews;
using zel::aip::Rect;
using zel::pui::TreeIDPath;
using zel::pui::TreeIndexPath;
using widgettest::BaseTreeEntryData;
using widgettest::HierarchicalView;
using widgettest::TreeEntryRecords;

// The window frame is one point inside the view's own frame (10 becomes 11, 20 becomes 21), with
// the width unchanged.
TEST_F(TreeViews, ANewViewSitsOnePointInsideItsFrameAndSelectsNothing) {
    HierarchicalView fresh(Rect(10.0, 20.0, 100.0, 50.0));
    EXPECT_TRUE(fresh.entries()->isEmpty());
    EXPECT_TRUE(fresh.selectedIndexPath().empty());
    EXPECT_EQ(fresh.frame().origin.x, 10.0);
    EXPECT_EQ(fresh.frameInWindow(nullptr).origin.x, 11.0);
    EXPECT_EQ(fresh.frameInWindow(nullptr).origin.y, 21.0);
    EXPECT_EQ(fresh.frameInWindow(nullptr).size.width, 100.0);
}

// The selection is set before addWidget creates the native control.
TEST_F(TreeViews, ASelectionMadeBeforeTheControlIsStoredAndPaintedButNotNative) {
    treeView = std::make_unique<HierarchicalView>(Rect(10, 10, 200, 150));
    treeView->setEntries(widgettest::treeRecords({node("A"), node("B")}), true);
    EXPECT_TRUE(treeView->setSelectedIndexPath({1}));
    window->addWidget(treeView.get());
    EXPECT_EQ(treeView->selectedIndexPath(), (TreeIndexPath{1}));
    // The view keeps the index path, but the native control has no selected item.
    EXPECT_EQ(control().GetSelectedItem(), nullptr);
    const RECT label = labelOf({"B"});
    const auto log = repaintTree();
    // Unfocused: the stored selection is painted grey 0.85 (0xd8 = 216 = 0.85 x 255 truncated).
    EXPECT_TRUE(logHas(log, "FillRect (" + std::to_string(label.left) + "," + std::to_string(label.top)))
        << ::testing::PrintToString(log);
    EXPECT_TRUE(logHas(log, "#d8d8d8")) << ::testing::PrintToString(log);
}

// None of the four code paths that change the selection fires value changed.
TEST_F(TreeViews, AUserClickFiresValueChangedOnceAndCodeSelectionsFireNone) {
    place({node("A", {node("A1")}), node("B")});
    int changes = 0;
    treeView->setValueChangedCallback(counting(changes));
    EXPECT_TRUE(treeView->setSelectedIndexPath({1}));
    EXPECT_TRUE(treeView->setSelectedIDPath({"A"}));
    // Value paths are matched against row texts, which node gives as the id followed by " text".
    EXPECT_TRUE(treeView->setSelectedValuePath({"B text"}));
    treeView->clearSelection();
    EXPECT_EQ(changes, 0);

    // The click is the only change counted, and it also gives the view focus.
    win32::testing::click(tree(), onLabel({"A"}));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(treeView->selectedIDPath(), (TreeIDPath{"A"}));
    EXPECT_EQ(treeView->text(), "A text");
    EXPECT_TRUE(treeView->hasFocus());
}

// Every model edit rebuilds the items: deleting them all must not lose what the user chose.
TEST_F(TreeViews, AModelEditKeepsTheUsersSelection) {
    // Inserting C under B rebuilds the rows. The selection still names B, and the count stays at
    // the one click, so the rebuild fires nothing.
    place({node("A"), node("B")});
    int changes = 0;
    treeView->setValueChangedCallback(counting(changes));
    win32::testing::click(tree(), onLabel({"B"}));
    ASSERT_EQ(treeView->selectedIDPath(), (TreeIDPath{"B"}));
    EXPECT_TRUE(treeView->insertEntry(node("C"), {"B"}));
    EXPECT_EQ(treeView->selectedIDPath(), (TreeIDPath{"B"}));
    EXPECT_EQ(changes, 1);
}

TEST_F(TreeViews, AnIdPathThatNamesNoRecordFailsAndStillClearsTheNativeSelection) {
    place({node("A"), node("B")});
    ASSERT_TRUE(treeView->setSelectedIDPath({"B"}));
    ASSERT_NE(control().GetSelectedItem(), nullptr);
    // The call fails, yet the native selection held from B is dropped.
    EXPECT_FALSE(treeView->setSelectedIDPath({"Z"}));
    EXPECT_EQ(control().GetSelectedItem(), nullptr);
}

// An editable row opens an in-place editor and runs no callback. A row that is not editable, given
// a child so that opening could be seen, runs the callback once.
TEST_F(TreeViews, ADoubleClickEditsAnEditableRowAndRunsTheCallbackOnAnyOther) {
    struct Case {
        bool editable;
        bool edits;
        int callbacks;
    } cases[] = {{true, true, 0}, {false, false, 1}};
    for (const Case& c : cases) {
        BaseTreeEntryData* row = c.editable ? editableNode("A") : node("A", {node("A1")});
        place({row, node("B")});
        int doubleClicks = 0;
        treeView->setDoubleClickCallback(counting(doubleClicks));
        win32::testing::doubleClick(tree(), onLabel({"A"}));
        // The in-place editor is found as the first EDIT child of the tree.
        const HWND editor = win32::testing::findChild(tree(), L"EDIT", 0);
        EXPECT_EQ(editor != nullptr, c.edits) << c.editable;
        EXPECT_EQ(doubleClicks, c.callbacks) << c.editable;
        // A double click never opens a node.
        EXPECT_FALSE(treeView->entryAt({"A"})->expanded()) << c.editable;
        // Escape closes the editor before the next case places a fresh view.
        if (editor != nullptr) win32::testing::pressKey(VK_ESCAPE);
    }
}

// Both rows start open, so the first click at the edge closes each and the second reopens it.
TEST_F(TreeViews, AClickNearTheLeftEdgeOpensAndClosesTheRowAtAnyDepth) {
    place({expandedNode("A", {expandedNode("A1", {node("A11")})}), node("B")});
    int expansions = 0;
    BaseTreeEntryData* seen = nullptr;
    treeView->setExpandCallback(new Calls([&] {
        ++expansions;
        seen = treeView->expandedEntry();
    }));
    for (const TreeIDPath& ids : {TreeIDPath{"A"}, TreeIDPath{"A", "A1"}}) {
        // x = 5 is left of both labels, at depth 0 and at depth 1.
        const POINT nearEdge{5, onLabel(ids).y};
        win32::testing::click(tree(), nearEdge);
        EXPECT_FALSE(treeView->entryAt(ids)->expanded()) << ids.back();
        // Inside the callback, expandedEntry named the toggled row.
        EXPECT_EQ(seen, treeView->entryAt(ids));
        win32::testing::click(tree(), nearEdge);
        EXPECT_TRUE(treeView->entryAt(ids)->expanded()) << ids.back();
    }
    // Two rows with two clicks each gives 4 callbacks, and expandedEntry is null again once they
    // are done.
    EXPECT_EQ(expansions, 4);
    EXPECT_EQ(treeView->expandedEntry(), nullptr);
    // A click on the label itself does not toggle.
    win32::testing::click(tree(), onLabel({"A"}));
    EXPECT_TRUE(treeView->entryAt({"A"})->expanded());
}

TEST_F(TreeViews, RebuildingATreeWithExpandedNodesRunsNoExpandCallback) {
    place({node("A")});
    int expansions = 0;
    treeView->setExpandCallback(counting(expansions));
    // The new records arrive already expanded.
    treeView->setEntries(widgettest::treeRecords({expandedNode("A", {expandedNode("A1", {node("A11")})})}), true);
    EXPECT_EQ(expansions, 0);
    // labelOf returns an empty rectangle for a row that is not shown, so a nonzero bottom means
    // A11 was reached through both opened parents.
    EXPECT_NE(labelOf({"A", "A1", "A11"}).bottom, 0);
}

// With focus, the selected label is filled in the system highlight colour. Without focus, it is
// grey #d8d8d8 and the highlight is gone.
TEST_F(TreeViews, TheSelectionIsPaintedInTheHighlightWithFocusAndGreyWithout) {
    place({node("A"), node("B")});
    win32::testing::click(tree(), onLabel({"B"}));
    ASSERT_TRUE(treeView->hasFocus());
    char highlight[8];
    const COLORREF system = GetSysColor(COLOR_HIGHLIGHT);
    // Eight bytes hold '#', six hex digits and the terminating null.
    std::snprintf(highlight, sizeof highlight, "#%02x%02x%02x", GetRValue(system), GetGValue(system), GetBValue(system));
    EXPECT_TRUE(logHas(repaintTree(), std::string("FillRect (") + std::to_string(labelOf({"B"}).left) + "," +
                                          std::to_string(labelOf({"B"}).top)));
    EXPECT_TRUE(logHas(repaintTree(), highlight));
    // Focus moves to the fixture's view, away from the tree.
    SetFocus(view());
    const auto unfocused = repaintTree();
    EXPECT_FALSE(logHas(unfocused, highlight)) << ::testing::PrintToString(unfocused);
    EXPECT_TRUE(logHas(unfocused, "#d8d8d8"));
}

// Return with new text updates the record and runs the callback once. Return with the same text
// runs none. Escape keeps the old text.
TEST_F(TreeViews, EditingReachesTheRecordAndTheCallbackOnlyWhenTheTextChanges) {
    struct Case {
        const char* typed;
        int key;
        const char* text;
        int callbacks;
    } cases[] = {{"New", VK_RETURN, "New", 1}, {"A", VK_RETURN, "A", 0}, {"Other", VK_ESCAPE, "A", 0}};
    for (const Case& c : cases) {
        place({editableNode("A")});
        int edits = 0;
        BaseTreeEntryData* edited = nullptr;
        treeView->setEditCallback(new Calls([&] {
            ++edits;
            edited = treeView->lastEditedEntry();
        }));
        win32::testing::doubleClick(tree(), onLabel({"A"}));
        win32::testing::typeText(c.typed);
        win32::testing::pressKey(c.key);
        EXPECT_EQ(treeView->entryAt({"A"})->text(), c.text) << c.typed;
        EXPECT_EQ(edits, c.callbacks) << c.typed;
        if (c.callbacks > 0) { EXPECT_EQ(edited, treeView->entryAt({"A"})); }
        // After each case lastEditedEntry reads null, so it is only meaningful inside the
        // callback.
        EXPECT_EQ(treeView->lastEditedEntry(), nullptr);
    }
}

// 40 rows overflow the 150-high frame, so position 7 can be set. Replacing all 40 records leaves
// it there.
TEST_F(TreeViews, SetEntriesKeepsTheScrollPosition) {
    place({});
    TreeEntryRecords records;
    for (int i = 0; i < 40; ++i) records.pushBack(node("N" + std::to_string(i)));
    treeView->setEntries(records, true);
    SetScrollPos(tree(), SB_VERT, 7, TRUE);
    TreeEntryRecords again;
    for (int i = 0; i < 40; ++i) again.pushBack(node("M" + std::to_string(i)));
    treeView->setEntries(again, true);
    EXPECT_EQ(GetScrollPos(tree(), SB_VERT), 7);
}

// clone copies each record into a new object.
TEST_F(TreeViews, ACopyHasClonesOfEveryRecordAndTheSelectionButNoCallbacks) {
    int userData = 0;
    auto* parent = new widgettest::TreeRecord("A", "A", false, true, true, &userData);
    parent->children.pushBack(node("A1"));
    place({parent, node("B")});
    int doubleClicks = 0;
    treeView->setDoubleClickCallback(counting(doubleClicks));
    ASSERT_TRUE(treeView->setSelectedIndexPath({0, 0}));
    std::unique_ptr<zel::pui::Widget> copied(treeView->clone());
    auto& copy = dynamic_cast<HierarchicalView&>(*copied);
    EXPECT_EQ(widgettest::shape(*copy.entries()), "A(A1) B");
    EXPECT_NE(copy.entryAt({"A"}), treeView->entryAt({"A"}));
    // The clone keeps the same userData pointer, not a copy of what it points to.
    EXPECT_EQ(static_cast<widgettest::TreeRecord*>(copy.entryAt({"A"}))->userData(), &userData);
    // Parent links in the clone point to the cloned parent.
    EXPECT_EQ(copy.entryAt({"A", "A1"})->parent(), copy.entryAt({"A"}));
    EXPECT_EQ(copy.selectedIndexPath(), (TreeIndexPath{0, 0}));
    // The double-click callback is not carried over, though the selection and frame are.
    EXPECT_EQ(copy.doubleClickCallback(), nullptr);
    EXPECT_EQ(copy.frame().origin.x, treeView->frame().origin.x);
}

}  // namespace
