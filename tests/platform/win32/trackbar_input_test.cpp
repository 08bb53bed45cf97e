// A trackbar's default handling of the pointer and the keys: the thumb dragged with one
// TB_THUMBTRACK per new position and the scroll ended at the release, single page steps
// for presses beside the thumb, line, page and end keys, and a lost capture or a parent
// that destroys the trackbar from a notification.
#include "trackbar_fixture.h"

using namespace trackbar_test;

namespace {

using TrackbarInput = TrackbarTest;

// Pos 20 in the 0 to 100 range puts the thumb's centre at x 28, since the centre is at 8 plus the
// position. The press keeps its 2-pixel offset, so a pointer at x maps to position x - 10, clamped
// to the range.
TEST_F(TrackbarInput, DraggingTheThumbTracksEachNewPositionUntilTheRelease) {
    send(TBM_SETPOS, TRUE, 20);  // the thumb's centre at x 28
    pressAt(30, 15);             // two pixels right of it: kept while dragging
    EXPECT_EQ(win32::testing::focusWindow(), trackbar);
    EXPECT_EQ(win32::testing::captureWindow(), trackbar);
    EXPECT_TRUE(tracking());
    EXPECT_TRUE(scrolls.empty());
    pointAt(31, 15);
    // Only the vertical coordinate changes, so the position stays 21 and no TB_THUMBTRACK is sent.
    pointAt(31, 22);  // the same position: nothing
    pointAt(40, 15);
    pointAt(400, 15);  // past the end: the last position
    // x 500 clamps to 100 again, the same as the last position, so nothing new is sent.
    pointAt(500, 15);
    pointAt(-50, 15);
    // x 12 gives centre 10 and position 2: the final TB_THUMBTRACK, and the position the release
    // reports.
    pointAt(12, 15);
    EXPECT_EQ(pos(), 2);
    release();
    // Each distinct position sends exactly one TB_THUMBTRACK. The release adds TB_THUMBPOSITION
    // with the final position, then TB_ENDTRACK.
    EXPECT_EQ(scrolls, (std::vector<Scroll>{{TB_THUMBTRACK, 21},
                                            {TB_THUMBTRACK, 30},
                                            {TB_THUMBTRACK, 100},
                                            {TB_THUMBTRACK, 0},
                                            {TB_THUMBTRACK, 2},
                                            {TB_THUMBPOSITION, 2},
                                            {TB_ENDTRACK, 0}}));
    EXPECT_EQ(win32::testing::captureWindow(), nullptr);
    EXPECT_FALSE(tracking());
}

// The page size is 20, and the thumb spans its left edge through 11 pixels. A press left of the
// thumb subtracts a page and a press right of it adds one. The result is clamped, so 10 - 20 gives
// 0 and 95 + 20 gives 100.
TEST_F(TrackbarInput, APressBesideTheThumbPagesOnceTowardThePointer) {
    struct Case {
        const char* name;
        int start;
        int x;
        int code;
        int pos;
    };
    // At start 95 the thumb covers x 98 to 108, so x 110 lies to its right. At start 10 it covers
    // 13 to 23, so x 5 lies to its left.
    const Case cases[] = {
        {"left of the thumb", 50, 20, TB_PAGEUP, 30},
        {"right of the thumb", 50, 100, TB_PAGEDOWN, 70},
        {"less than a page from the start", 10, 5, TB_PAGEUP, 0},
        {"less than a page from the end", 95, 110, TB_PAGEDOWN, 100},
    };
    for (const Case& c : cases) {
        send(TBM_SETPOS, TRUE, c.start);
        // Clearing here leaves only this press's notifications, not those of earlier cases.
        scrolls.clear();
        pressAt(c.x, 15);
        EXPECT_EQ(pos(), c.pos) << c.name;
        EXPECT_EQ(win32::testing::captureWindow(), trackbar) << c.name;
        // Two seconds of held button add no further page steps.
        win32::testing::runMessagesFor(2000);  // held: no repeat
        pointAt(c.x + 1, 15);                  // nor a drag
        release();
        // Scroll notifications carry position 0 for the page codes and TB_ENDTRACK; only thumb
        // codes carry a position.
        EXPECT_EQ(scrolls, (std::vector<Scroll>{{c.code, 0}, {TB_ENDTRACK, 0}})) << c.name;
        EXPECT_EQ(pos(), c.pos) << c.name;
        EXPECT_EQ(win32::testing::captureWindow(), nullptr) << c.name;
    }
}

// x 58 is the thumb's centre at pos 50. A press and release on the thumb without a move sends
// TB_THUMBPOSITION then TB_ENDTRACK, and the double click's second press does the same again.
TEST_F(TrackbarInput, ADoubleClickPressesAsASingleClickDoes) {
    send(TBM_SETPOS, TRUE, 50);
    win32::testing::doubleClick(trackbar, {58, 15});
    EXPECT_EQ(scrolls, (std::vector<Scroll>{{TB_THUMBPOSITION, 50}, {TB_ENDTRACK, 0}, {TB_THUMBPOSITION, 50}, {TB_ENDTRACK, 0}}));
}

// The line size is 1 and the page size 20. Each key sends its code on the press and TB_ENDTRACK
// when released, and the resulting position is clamped to 0 to 100.
TEST_F(TrackbarInput, KeysStepTheThumbAndEndTheScrollAtTheirRelease) {
    struct Case {
        const char* name;
        int key;
        int start;
        int code;
        int pos;
    };
    const Case cases[] = {
        {"left", VK_LEFT, 50, TB_LINEUP, 49},
        {"up", VK_UP, 50, TB_LINEUP, 49},
        {"right", VK_RIGHT, 50, TB_LINEDOWN, 51},
        {"down", VK_DOWN, 50, TB_LINEDOWN, 51},
        {"page up", VK_PRIOR, 50, TB_PAGEUP, 30},
        {"page down", VK_NEXT, 50, TB_PAGEDOWN, 70},
        {"home", VK_HOME, 50, TB_TOP, 0},
        {"end", VK_END, 50, TB_BOTTOM, 100},
        {"right at the end: notified, not moved", VK_RIGHT, 100, TB_LINEDOWN, 100},
        {"page up near the start", VK_PRIOR, 5, TB_PAGEUP, 0},
    };
    // Key input reaches the trackbar only while it has the focus.
    SetFocus(trackbar);
    for (const Case& c : cases) {
        send(TBM_SETPOS, TRUE, c.start);
        scrolls.clear();
        win32::testing::pressKey(c.key);
        EXPECT_EQ(scrolls, (std::vector<Scroll>{{c.code, 0}, {TB_ENDTRACK, 0}})) << c.name;
        EXPECT_EQ(pos(), c.pos) << c.name;
    }
    scrolls.clear();
    // Keys with no scroll meaning send no notification.
    win32::testing::pressKey('A');
    win32::testing::pressKey(VK_RETURN);
    EXPECT_TRUE(scrolls.empty());
}

// Taking the capture away in the middle of a press sends TB_ENDTRACK once and stops tracking. In
// the drag case, the press at 8 is on the thumb at pos 0, and the move to 18 gives position 10. In
// the page case, the press at 60 is right of the thumb, so the move does nothing.
TEST_F(TrackbarInput, LosingTheCaptureEndsADragOrAPagePressOnce) {
    struct Case {
        const char* name;
        int pressX;
        std::vector<Scroll> before;  // what the press and a move sent
    };
    const Case cases[] = {
        {"a drag", 8, {{TB_THUMBTRACK, 10}}},
        {"a page press", 60, {{TB_PAGEDOWN, 0}}},
    };
    for (const Case& c : cases) {
        send(TBM_SETPOS, TRUE, 0);
        scrolls.clear();
        pressAt(c.pressX, 15);
        pointAt(c.pressX + 10, 15);
        // The capture moves to the parent, which is what ends the trackbar's scroll.
        SetCapture(parent);
        std::vector<Scroll> expected = c.before;
        expected.push_back({TB_ENDTRACK, 0});
        EXPECT_EQ(scrolls, expected) << c.name;
        EXPECT_FALSE(tracking()) << c.name;
        // The move and release now go to the parent, so no second TB_ENDTRACK may appear.
        pointAt(c.pressX + 30, 15);
        release();
        ReleaseCapture();
        EXPECT_EQ(scrolls, expected) << c.name;  // the release went to the parent
    }
}

// Destroying the trackbar from the first notification of each input must not crash it. Input sent
// afterwards must find no capture left behind.
TEST_F(TrackbarInput, AParentMayDestroyTheTrackbarFromAnyNotification) {
    struct Case {
        const char* name;
        std::function<void()> input;
    };
    const Case cases[] = {
        {"a thumb move", [this] { pressAt(8, 15); pointAt(20, 15); }},
        {"the release", [this] { pressAt(8, 15); release(); }},
        {"a page press", [this] { pressAt(60, 15); }},
        {"a key", [this] { SetFocus(trackbar); win32::testing::pressKey(VK_RIGHT); }},
    };
    for (const Case& c : cases) {
        // Destroying a window that a previous case already destroyed simply fails.
        DestroyWindow(trackbar);  // the last case's, or the fixture's
        trackbar = makeTrackbar();
        // This destroys the trackbar in the first notification that each input triggers.
        onScroll = [this] { DestroyWindow(trackbar); };
        c.input();
        // The hook is cleared so that the input sent after destruction does not try to destroy
        // again.
        onScroll = nullptr;
        EXPECT_FALSE(IsWindow(trackbar)) << c.name;
        // Pointer and key input sent after destruction exercises whatever state the destroyed
        // trackbar left behind.
        pointAt(40, 15);
        release();
        win32::testing::pressKey(VK_LEFT);
        EXPECT_EQ(win32::testing::captureWindow(), nullptr) << c.name;
    }
}

}  // namespace
