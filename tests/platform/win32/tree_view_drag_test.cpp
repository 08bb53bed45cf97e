// Drag detection in the SysTreeView32 class: a press on an item followed by a move beyond
// the drag size with the button held sends TVN_BEGINDRAGW once, and gives the capture up
// so the parent can take it for its drag.
#include "tree_view_fixture.h"

using namespace tree_test;

namespace {

// The fixture adds "first" with param 7 and "second" with param 0.
class TreeDrag : public TreeTest {
protected:
    void SetUp() override {
        TreeTest::SetUp();
        a = add(L"first", TVI_ROOT, TVI_LAST, 7);
        b = add(L"second");
    }
    // The pointer helpers take screen coordinates, while item rectangles are in the tree's client
    // coordinates.
    POINT onScreen(POINT p) const {
        ClientToScreen(tree, &p);
        return p;
    }
    HTREEITEM a{}, b{};
};

// A drag begins only when the pointer moves more than SM_CXDRAG across or SM_CYDRAG down from the
// press, in either direction, with the button still down. A move of exactly (cx, cy) does not
// begin one.
TEST_F(TreeDrag, BeginsOnlyBeyondTheDragSizeWithTheButtonHeld) {
    const int cx = GetSystemMetrics(SM_CXDRAG);
    const int cy = GetSystemMetrics(SM_CYDRAG);
    ASSERT_GT(cx, 0);
    struct Case {
        const char* name;
        int dx, dy;
        bool held;
        bool begins;
    };
    const Case cases[] = {
        {"no move", 0, 0, true, false},
        {"within the drag size", cx, cy, true, false},
        {"beyond it across", cx + 1, 0, true, true},
        {"beyond it down", 0, cy + 1, true, true},
        {"beyond it leftwards", -cx - 1, 0, true, true},
        {"beyond it without the button", cx + 5, 0, false, false},
    };
    for (const Case& c : cases) {
        notes.clear();
        // Without this advance, the press would fall within the double-click time of the previous
        // case's press.
        win32::testing::advanceClock(1000);  // each press on its own, not a double click
        const POINT press = centre(itemRect(a));
        win32::testing::movePointer(onScreen(press));
        win32::testing::pressButton(win32::testing::Button::Left);
        if (!c.held) win32::testing::releaseButton(win32::testing::Button::Left);
        win32::testing::movePointer(onScreen(POINT{press.x + c.dx, press.y + c.dy}));
        const std::vector<Note> begun = notesOf(TVN_BEGINDRAGW);
        EXPECT_EQ(begun.size(), c.begins ? 1u : 0u) << c.name;
        if (c.begins && !begun.empty()) {
            EXPECT_EQ(begun[0].newItem, a) << c.name;
            EXPECT_EQ(begun[0].itemParam, 7) << c.name;
            // ptDrag reports the press point in client coordinates, not the point the pointer
            // moved to.
            EXPECT_EQ(begun[0].drag.x, press.x) << c.name;
            EXPECT_EQ(begun[0].drag.y, press.y) << c.name;
            // The tree gives the capture up when the drag begins, leaving it free for the parent
            // to take.
            EXPECT_EQ(GetCapture(), nullptr) << c.name;
            // Moving on does not begin it again.
            win32::testing::movePointer(onScreen(POINT{press.x + c.dx * 3, press.y + c.dy * 3}));
            EXPECT_EQ(notesOf(TVN_BEGINDRAGW).size(), 1u) << c.name;
        }
        if (c.held) win32::testing::releaseButton(win32::testing::Button::Left);
        EXPECT_EQ(GetCapture(), nullptr) << c.name;
        // The press selects the item whether or not a drag follows.
        EXPECT_EQ(selection(), a) << c.name;  // the press selected
    }
}

// A capture that the parent sets on the tree while handling TVN_BEGINDRAGW stays in place after
// the notification returns.
TEST_F(TreeDrag, TheParentKeepsTheCaptureItTakesWhenTold) {
    onNotify = [this](const NMHDR& h) {
        if (h.code == TVN_BEGINDRAGW) SetCapture(tree);
    };
    const POINT press = centre(itemRect(b));
    win32::testing::movePointer(onScreen(press));
    win32::testing::pressButton(win32::testing::Button::Left);
    win32::testing::movePointer(onScreen(POINT{press.x, press.y + 20}));
    EXPECT_EQ(GetCapture(), tree);
    EXPECT_EQ(notesOf(TVN_BEGINDRAGW).at(0).newItem, b);
    // The capture is released before the button, so the button release is not handled as part of a
    // drag.
    ReleaseCapture();
    win32::testing::releaseButton(win32::testing::Button::Left);
}

TEST_F(TreeDrag, APressAwayFromALabelOrOnADeletedItemBeginsNothing) {
    const RECT label = itemRect(a);
    // This press lands 30 pixels right of the label, on the row but away from the item's text.
    win32::testing::movePointer(onScreen(POINT{label.right + 30, label.top + 2}));
    win32::testing::pressButton(win32::testing::Button::Left);
    win32::testing::movePointer(onScreen(POINT{label.right + 60, label.top + 30}));
    win32::testing::releaseButton(win32::testing::Button::Left);
    EXPECT_TRUE(notesOf(TVN_BEGINDRAGW).empty());

    const POINT press = centre(itemRect(b));
    win32::testing::movePointer(onScreen(press));
    win32::testing::pressButton(win32::testing::Button::Left);
    // The pressed item is deleted before the move, so the move has no item to drag.
    SendMessageW(tree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(b));
    win32::testing::movePointer(onScreen(POINT{press.x + 30, press.y}));
    win32::testing::releaseButton(win32::testing::Button::Left);
    EXPECT_TRUE(notesOf(TVN_BEGINDRAGW).empty());
}

}  // namespace
