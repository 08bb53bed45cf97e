// Reordering column view rows by dragging: the drag begins once a press on a row is followed
// by a move past the drag distance with the button held (presses are not passed to the
// list, so the list's own detection never runs), the drop position under the pointer and its
// insertion line, and the report on release unless the pointer left the list.
#include <win32/testing_input.h>

#include "column_view_fixture.h"

namespace {

using widgettest::Calls;
using widgettest::ColumnViews;
using widgettest::numberedRows;

class ColumnDrags : public ColumnViews {
protected:
    // r0 … r4, reorderable, 14-pixel rows, with the drag-over and reorder reports recorded.
    void SetUp() override {
        ColumnViews::SetUp();
        place(numberedRows(5));
        columnView->setReorderable(true);
        columnView->setPotentialReorderCallback(new Calls([this] {
            overs.push_back({columnView->potentialReorderSource(), columnView->potentialReorderTarget()});
        }));
        columnView->setReorderCallback(new Calls([this] {
            reorders.push_back({columnView->reorderSource(), columnView->reorderTarget()});
        }));
        win32::testing::clearImageListCalls();
    }

    // Presses on the row and moves `dy` pixels down with the button held.
    void pressAndMove(int row, int dy) {
        const POINT start = inCell(row, 0);
        pressAt(start);
        win32::testing::movePointer(toScreen(POINT{start.x, start.y + dy}));
    }
    void moveTo(POINT client) { win32::testing::movePointer(toScreen(client)); }
    // The insertion lines of one repaint: the lines drawn from the list's left edge.
    std::vector<std::string> insertionLines() {
        std::vector<std::string> lines;
        for (const std::string& line : repaintList()) {
            if (line.find("LineTo (0,") != std::string::npos) lines.push_back(line);
        }
        return lines;
    }

    using Report = std::pair<std::vector<std::string>, std::vector<std::string>>;
    std::vector<Report> overs;
    std::vector<Report> reorders;
};

TEST_F(ColumnDrags, TheDragBeginsPastTheDragDistance) {
    const struct {
        int dy;
        bool begins;
    } cases[] = {{4, false}, {5, true}};
    for (const auto& c : cases) {
        elapse(1000);  // each press a single one, not the second of a double click
        pressAndMove(1, c.dy);
        EXPECT_EQ(control().dragging(), c.begins) << c.dy;
        EXPECT_EQ(logHas(win32::testing::imageListCalls(), "BeginDrag"), c.begins) << c.dy;
        release();
    }
    EXPECT_FALSE(control().dragging());
    EXPECT_EQ(win32::testing::captureWindow(), nullptr);
    EXPECT_EQ(win32::testing::liveImageLists(), 0);  // each drag's picture list goes with it
}

TEST_F(ColumnDrags, WithoutTheReorderableFlagNothingBegins) {
    columnView->setReorderable(false);
    pressAndMove(1, 10);
    EXPECT_FALSE(control().dragging());
    release();
    EXPECT_TRUE(overs.empty());
    EXPECT_TRUE(reorders.empty());
}

TEST_F(ColumnDrags, TheDropPositionItsLineAndTheReport) {
    ASSERT_EQ(rowRect(3).top - rowRect(2).top, 14);
    pressAndMove(1, 5);
    ASSERT_TRUE(control().dragging());
    const int x = inCell(0, 0).x;
    // 3 pixels below the boundary of rows 2 and 3: after row 2, the line at row 3's top.
    moveTo(POINT{x, rowRect(3).top + 3});
    EXPECT_EQ(control().dropPosition(), 2);
    ASSERT_FALSE(overs.empty());
    EXPECT_EQ(overs.back(), (Report{{"r1"}, {"r2"}}));
    const std::string line = "LineTo (0," + std::to_string(rowRect(3).top) + ")-(300," + std::to_string(rowRect(3).top) + ")";
    EXPECT_TRUE(logHas(insertionLines(), line)) << line << ::testing::PrintToString(insertionLines());
    // In the top rows' upper part: before the first row.
    moveTo(POINT{x, rowRect(0).top + 3});
    EXPECT_EQ(control().dropPosition(), -1);
    EXPECT_EQ(overs.back(), (Report{{"r1"}, {""}}));
    // More than 7 pixels below the last row: nowhere, no line.
    moveTo(POINT{x, rowRect(4).bottom + 8});
    EXPECT_EQ(control().dropPosition(), -2);
    EXPECT_TRUE(insertionLines().empty());
    // Released over row 3's lower part: after row 3.
    moveTo(POINT{x, rowRect(3).bottom - 2});
    release();
    EXPECT_EQ(reorders, (std::vector<Report>{{{"r1"}, {"r3"}}}));
    EXPECT_TRUE(insertionLines().empty());
}

TEST_F(ColumnDrags, AReleaseOutsideTheListReportsNothing) {
    pressAndMove(1, 5);
    moveTo(POINT{inCell(0, 0).x, rowRect(3).top + 3});
    win32::testing::movePointer(POINT{5, 5});  // off the window
    release();
    EXPECT_FALSE(control().dragging());
    EXPECT_TRUE(reorders.empty());
}

class ColumnDragsAtScale2 : public ColumnDrags {
protected:
    int dpi() const override { return 192; }
};

// The drag picture is as many pixels wide as the view is points wide, at scale 2 too: half the
// row at that scale, kept as the picture has always been made.
TEST_F(ColumnDragsAtScale2, TheDragPictureIsAsManyPixelsWideAsTheViewIsPoints) {
    ASSERT_EQ(scale(), 2.0);
    pressAndMove(1, 10);
    ASSERT_TRUE(control().dragging());
    const long points = std::lround(columnView->frame().size.width);
    EXPECT_TRUE(logHas(win32::testing::imageListCalls(), "ImageList_Create " + std::to_string(points) + "x"))
        << ::testing::PrintToString(win32::testing::imageListCalls());
    release();
}

}  // namespace
