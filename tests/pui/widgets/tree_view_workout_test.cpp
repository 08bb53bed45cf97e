// A tree of a few hundred entries, some of them pictures, taken through what a user and a
// client do to it: built, opened, edited in place, reordered by dragging, entries removed
// while selected, a record deleted behind the view's back. After each step the records,
// the native rows and the selection must agree (and AddressSanitizer sees every record use).
#include <win32/testing_input.h>

#include <functional>

#include "pui/picture_resources.h"
#include "tree_view_fixture.h"

namespace {

using widgettest::BaseTreeEntryData;
using widgettest::Calls;
using widgettest::node;
using widgettest::pictureNode;
using widgettest::TreeEntryRecords;
using widgettest::TreeViews;
using zel::pui::TreeIDPath;

class TreeWorkout : public TreeViews {
protected:
    void SetUp() override {
        TreeViews::SetUp();
        resources.add(101, 10);
        resources.install();
        host.settings().brightness = aihost::UIBrightness::Light;
    }

    // 30 top-level entries of 9 children each; every third child a picture, the others editable.
    static TreeEntryRecords bigTree() {
        TreeEntryRecords roots;
        for (int i = 0; i < 30; ++i) {
            BaseTreeEntryData* parent = node("N" + std::to_string(i));
            for (int j = 0; j < 9; ++j) {
                const std::string id = "N" + std::to_string(i) + "." + std::to_string(j);
                parent->children.pushBack(j % 3 == 0 ? pictureNode(id, 101) : widgettest::editableNode(id));
            }
            roots.pushBack(parent);
        }
        return roots;
    }

    // Every record has its native row in the same place, and the native selection is the
    // stored one.
    void expectAgreement(const char* step) {
        std::function<void(HTREEITEM, const TreeEntryRecords&)> compare = [&](HTREEITEM item,
                                                                                const TreeEntryRecords& records) {
            for (BaseTreeEntryData* record : records) {
                ASSERT_NE(item, nullptr) << step << ": no row for " << record->id();
                EXPECT_EQ(control().recordOf(item), record) << step;
                compare(control().GetChildItem(item), record->children);
                item = control().GetNextSiblingItem(item);
            }
            EXPECT_EQ(item, nullptr) << step << ": a row without record";
        };
        compare(control().GetRootItem(), *treeView->entries());
        const TreeIDPath stored = treeView->selectedIDPath();
        EXPECT_EQ(stored.empty(), treeView->selectedIndexPath().empty()) << step << ": a stale selected path";
        if (HTREEITEM selected = control().GetSelectedItem()) {
            EXPECT_EQ(control().recordOf(selected), treeView->entryAt(stored)) << step;
        }
        repaintTree();
    }

    zel_test::PictureResources resources;
};

TEST_F(TreeWorkout, AFewHundredEntriesStayInAgreementThroughEveryStep) {
    place({});
    treeView->setEntries(bigTree(), true);
    expectAgreement("built");

    win32::testing::click(tree(), POINT{5, onLabel({"N0"}).y});
    ASSERT_TRUE(treeView->entryAt({"N0"})->expanded());
    expectAgreement("opened");

    win32::testing::click(tree(), onLabel({"N0", "N0.1"}));
    EXPECT_EQ(treeView->selectedIDPath(), (TreeIDPath{"N0", "N0.1"}));
    // Apart from the click above, or the double click pairs with it and its second press
    // lands on the open editor, putting the caret there.
    elapse(GetDoubleClickTime() + 1);
    win32::testing::doubleClick(tree(), onLabel({"N0", "N0.1"}));
    win32::testing::typeText("Edited");
    win32::testing::pressKey(VK_RETURN);
    EXPECT_EQ(treeView->entryAt({"N0", "N0.1"})->text(), "Edited");
    EXPECT_EQ(control().GetItemText(itemOf({"N0", "N0.1"})), CStringW(L"Edited"));
    expectAgreement("edited");

    // The client moves what the drag reports.
    treeView->setReorderable(true);
    treeView->setReorderCallback(new Calls([this] {
        EXPECT_TRUE(treeView->reorderEntry(treeView->reorderSource(), treeView->reorderTarget()));
    }));
    startDrag({"N0", "N0.2"});
    dragTo(onLabel({"N0", "N0.1"}, 2));
    release();
    EXPECT_EQ(widgettest::shape(treeView->entryAt({"N0"})->children),
              "N0.0 N0.2 N0.1 N0.3 N0.4 N0.5 N0.6 N0.7 N0.8");
    expectAgreement("reordered");

    win32::testing::click(tree(), onLabel({"N0", "N0.4"}));
    ASSERT_EQ(treeView->selectedIDPath(), (TreeIDPath{"N0", "N0.4"}));
    delete treeView->removeEntry({"N0", "N0.4"});
    expectAgreement("selected child removed");
    win32::testing::click(tree(), onLabel({"N1"}));
    delete treeView->removeEntry({"N1"});
    expectAgreement("selected top-level entry removed");
    EXPECT_EQ(treeView->entries()->size(), 29u);
}

TEST_F(TreeWorkout, ARecordDeletedBehindTheViewIsNeverPaintedSelectedOrEdited) {
    place({});
    treeView->setEntries(bigTree(), true);
    win32::testing::click(tree(), POINT{5, onLabel({"N0"}).y});
    const POINT gone = onLabel({"N0", "N0.1"});
    // As a popped child entry's last release does: out of its parent's list, then deleted,
    // with the rows not yet rebuilt.
    TreeEntryRecords& siblings = treeView->entryAt({"N0"})->children;
    BaseTreeEntryData* record = siblings[1];
    siblings.removeAt(1);
    delete record;
    int changes = 0;
    treeView->setValueChangedCallback(widgettest::counting(changes));
    // Neither the view nor the control draws the row's old label.
    for (const std::string& line : repaintTree()) EXPECT_EQ(line.find("\"N0.1\""), std::string::npos) << line;
    win32::testing::click(tree(), gone);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(treeView->selectedIndexPath().empty());
    win32::testing::doubleClick(tree(), gone);
    EXPECT_EQ(win32::testing::findChild(tree(), L"EDIT", 0), nullptr);
    treeView->invalidate();
    expectAgreement("rebuilt");
}

}  // namespace
