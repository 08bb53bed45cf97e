// Reordering tree rows by dragging them: the drag starts from a press and a move, the
// place under the pointer is reported as a potential reorder, the drop line marks the row
// that would follow the dropped one, and the release reports the reorder unless the
// client refused the place or the pointer left the control.
#include <win32/testing_input.h>

#include "tree_view_fixture.h"

namespace {

using widgettest::Calls;
using widgettest::expandedNode;
using widgettest::node;
using widgettest::TreeViews;
using zel::pui::TreeIDPath;

class TreeDrags : public TreeViews {
protected:
    // A(A1 A2) B C, reorderable, with the potential-reorder and reorder reports recorded.
    void SetUp() override {
        TreeViews::SetUp();
        place({expandedNode("A", {node("A1"), node("A2")}), node("B"), node("C")});
        treeView->setReorderable(true);
        treeView->setPotentialReorderCallback(new Calls([this] {
            potentialTargets.push_back(treeView->potentialReorderTarget());
            if (refuse) treeView->setPotentialReorderGood(false);
        }));
        treeView->setReorderCallback(new Calls([this] {
            reorders.push_back({treeView->reorderSource(), treeView->reorderTarget()});
        }));
        win32::testing::clearImageListCalls();
    }

    // The drop lines of one repaint: the lines drawn from the control's left edge.
    std::vector<std::string> dropLines() {
        std::vector<std::string> lines;
        for (const std::string& line : repaintTree()) {
            if (line.find("LineTo (0,") != std::string::npos) lines.push_back(line);
        }
        return lines;
    }

    std::string lineAtTopOf(const TreeIDPath& ids) const {
        const int top = labelOf(ids).top;
        return "LineTo (0," + std::to_string(top) + ")-(200," + std::to_string(top) + ")";
    }

    bool refuse = false;
    std::vector<TreeIDPath> potentialTargets;
    std::vector<std::pair<TreeIDPath, TreeIDPath>> reorders;
};

TEST_F(TreeDrags, APressAndAMoveOnARowStartTheDrag) {
    startDrag({"C"});
    EXPECT_TRUE(control().dragging());
    EXPECT_EQ(win32::testing::captureWindow(), tree());
    EXPECT_TRUE(logHas(win32::testing::imageListCalls(), "BeginDrag"))
        << ::testing::PrintToString(win32::testing::imageListCalls());
    release();
    EXPECT_FALSE(control().dragging());
    EXPECT_EQ(win32::testing::captureWindow(), nullptr);
    EXPECT_TRUE(logHas(win32::testing::imageListCalls(), "EndDrag"));
    // Each drag's picture list is let go once the drag ends.
    EXPECT_EQ(win32::testing::liveImageLists(), 0);
}

TEST_F(TreeDrags, WithoutTheReorderableFlagNothingStarts) {
    treeView->setReorderable(false);
    startDrag({"C"});
    dragTo(onLabel({"A"}, 2));
    release();
    EXPECT_FALSE(control().dragging());
    EXPECT_TRUE(win32::testing::imageListCalls().empty());
    EXPECT_TRUE(potentialTargets.empty());
    EXPECT_TRUE(reorders.empty());
}

TEST_F(TreeDrags, ThePlaceUnderThePointerAndItsDropLine) {
    struct Case {
        const char* where;
        POINT point;
        TreeIDPath target;
        std::string line;  // empty: no line drawn
    };
    const RECT last = labelOf({"C"});
    const Case cases[] = {
        {"top of the first row", onLabel({"A"}, 2), {""}, lineAtTopOf({"A"})},
        {"lower part of a row", onLabel({"B"}, 9), {"B"}, lineAtTopOf({"C"})},
        {"top of a first child", onLabel({"A", "A1"}, 2), {"A", ""}, lineAtTopOf({"A", "A1"})},
        {"top of a second child", onLabel({"A", "A2"}, 2), {"A", "A1"}, lineAtTopOf({"A", "A2"})},
        {"just below the last row", POINT{last.left + 4, last.bottom + 2}, {"C"}, ""},
    };
    startDrag({"B"});
    for (const Case& c : cases) {
        dragTo(c.point);
        EXPECT_EQ(control().dropTarget(), c.target) << c.where;
        ASSERT_FALSE(potentialTargets.empty());
        EXPECT_EQ(potentialTargets.back(), c.target) << c.where;
        const auto lines = dropLines();
        if (c.line.empty()) {
            EXPECT_TRUE(lines.empty()) << c.where << ::testing::PrintToString(lines);
        } else {
            ASSERT_EQ(lines.size(), 1u) << c.where << ::testing::PrintToString(lines);
            EXPECT_NE(lines[0].find(c.line), std::string::npos) << c.where << lines[0];
        }
    }
    release();
    EXPECT_TRUE(dropLines().empty());
}

TEST_F(TreeDrags, TheReleaseReportsTheReorderAndMovesNothing) {
    startDrag({"C"});
    dragTo(onLabel({"A"}, 2));
    release();
    ASSERT_EQ(reorders.size(), 1u);
    EXPECT_EQ(reorders[0].first, (TreeIDPath{"C"}));
    EXPECT_EQ(reorders[0].second, (TreeIDPath{""}));
    EXPECT_EQ(widgettest::shape(*treeView->entries()), "A(A1 A2) B C");
}

TEST_F(TreeDrags, ARefusedPlaceKeepsItsLineButGivesNoReorder) {
    refuse = true;
    startDrag({"C"});
    dragTo(onLabel({"A"}, 2));
    EXPECT_EQ(dropLines().size(), 1u);
    release();
    EXPECT_TRUE(reorders.empty());
}

TEST_F(TreeDrags, ReleasingOutsideTheControlEndsTheDragSilently) {
    startDrag({"C"});
    dragTo(onLabel({"A"}, 2));
    const RECT whole = win32::testing::rectOnScreen(tree());
    win32::testing::movePointer(POINT{whole.right + 30, whole.bottom + 30});
    release();
    EXPECT_FALSE(control().dragging());
    EXPECT_EQ(win32::testing::captureWindow(), nullptr);
    EXPECT_TRUE(reorders.empty());
    EXPECT_TRUE(dropLines().empty());
}

}  // namespace
