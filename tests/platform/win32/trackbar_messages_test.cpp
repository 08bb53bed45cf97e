// The msctls_trackbar32 class's messages: the state it starts with, the range and position
// kept within each other without notifying anyone, the thumb length, and where channel and
// thumb lie for a position.
#include "trackbar_fixture.h"

using namespace trackbar_test;

namespace {

using TrackbarMessages = TrackbarTest;

// The defaults are a range of 0 to 100, position 0, a thumb length of 20 and no tracking.
TEST_F(TrackbarMessages, StartsAtTheDefaultsAndKeepsThePositionInsideTheRange) {
    const auto start = win32::testing::trackbarState(trackbar);
    ASSERT_TRUE(start.has_value());
    EXPECT_EQ(start->min, 0);
    EXPECT_EQ(start->max, 100);
    EXPECT_EQ(start->pos, 0);
    EXPECT_EQ(start->thumbLength, 20);
    EXPECT_FALSE(start->tracking);
    // DLGC_WANTARROWS lets a dialog pass arrow keys through to the trackbar.
    EXPECT_EQ(send(WM_GETDLGCODE), DLGC_WANTARROWS);

    struct Case {
        const char* name;
        UINT message;
        WPARAM redraw;
        LPARAM value;
        int min, max, pos;
    };
    // Each case starts where the one before it left the trackbar.
    const Case cases[] = {
        {"a position inside", TBM_SETPOS, TRUE, 40, 0, 100, 40},
        {"a position above the range", TBM_SETPOS, TRUE, 150, 0, 100, 100},
        {"a position below it, without redrawing", TBM_SETPOS, FALSE, -5, 0, 100, 0},
        {"a range above the position", TBM_SETRANGE, TRUE, MAKELONG(10, 50), 10, 50, 10},
        {"a position in the new range", TBM_SETPOS, TRUE, 30, 10, 50, 30},
        {"a maximum under the position", TBM_SETRANGEMAX, TRUE, 20, 10, 20, 20},
        {"a minimum over the position", TBM_SETRANGEMIN, FALSE, 15, 15, 20, 20},
        {"the range the slider sets", TBM_SETRANGEMAX, TRUE, 64, 15, 64, 20},
    };
    for (const Case& c : cases) {
        send(c.message, c.redraw, c.value);
        EXPECT_EQ(send(TBM_GETRANGEMIN), c.min) << c.name;
        EXPECT_EQ(send(TBM_GETRANGEMAX), c.max) << c.name;
        EXPECT_EQ(pos(), c.pos) << c.name;
    }
    // Neither setting the position nor setting the range sends a scroll notification.
    EXPECT_TRUE(scrolls.empty());  // no message notifies the parent
}

// Without TBS_FIXEDLENGTH, TBM_SETTHUMBLENGTH is ignored and the length stays 20.
TEST_F(TrackbarMessages, TheThumbLengthChangesOnlyWithTheFixedLengthStyle) {
    send(TBM_SETTHUMBLENGTH, 28);
    EXPECT_EQ(send(TBM_GETTHUMBLENGTH), 20);
    SetWindowLongPtrW(trackbar, GWL_STYLE, GetWindowLongPtrW(trackbar, GWL_STYLE) | TBS_FIXEDLENGTH);
    send(TBM_SETTHUMBLENGTH, 28);
    EXPECT_EQ(send(TBM_GETTHUMBLENGTH), 28);
    EXPECT_EQ(win32::testing::trackbarState(trackbar)->thumbLength, 28);
    // A 28-pixel thumb centred on row 15 spans rows 15 - 14 = 1 through 29.
    const RECT r = thumb();  // centred on the middle row: 15 - 14
    EXPECT_EQ(r.top, 1);
    EXPECT_EQ(r.bottom, 29);
}

// Each set returns the previous value: a page size of 20 and a line size of 1 by default.
TEST_F(TrackbarMessages, PageAndLineSetsAnswerThePreviousSizes) {
    EXPECT_EQ(send(TBM_SETPAGESIZE, 0, 10), 20);
    EXPECT_EQ(send(TBM_SETPAGESIZE, 0, 5), 10);
    EXPECT_EQ(send(TBM_SETLINESIZE, 0, 4), 1);
    EXPECT_EQ(send(TBM_SETLINESIZE, 0, 2), 4);
}

TEST_F(TrackbarMessages, AVerticalTrackbarIsRefusedAndOtherWindowsHaveNoState) {
    // Creating a trackbar with TBS_VERT fails and returns no window.
    EXPECT_EQ(makeTrackbar(kStyle | TBS_VERT), nullptr);
    EXPECT_FALSE(win32::testing::trackbarState(parent).has_value());
}

TEST_F(TrackbarMessages, TheThumbStandsAlongTheChannelAtItsPosition) {
    RECT channel{};
    // The channel runs from x 8 to 108 and from row 13 to row 17, which gives 100 pixels for the
    // range.
    EXPECT_EQ(send(TBM_GETCHANNELRECT, 0, reinterpret_cast<LPARAM>(&channel)), 1);
    EXPECT_EQ(edges(channel), (std::vector<LONG>{8, 13, 108, 17}));
    // A null LPARAM gives TBM_GETTHUMBRECT nothing to fill, so it returns 0.
    EXPECT_EQ(send(TBM_GETTHUMBRECT), 0);  // no record to fill

    struct Case {
        const char* name;
        int min, max, pos;
        // The left edge is 3 + (pos - min) * 100 / (max - min), rounded down. For example, 0 to 64
        // at pos 1 gives 100/64, which is 1, so the left edge is 4. An empty range places the
        // thumb at the start instead of dividing by zero.
        LONG left;  // the thumb is 11 pixels wide, rows 5 to 24
    };
    const Case cases[] = {
        {"at the start", 0, 100, 0, 3},
        {"in the middle", 0, 100, 50, 53},
        {"at the end", 0, 100, 100, 103},
        {"half of 0 to 64", 0, 64, 32, 53},
        {"the first step of 64: whole pixels, rounded down", 0, 64, 1, 4},
        {"an empty range", 5, 5, 5, 3},
    };
    for (const Case& c : cases) {
        send(TBM_SETRANGE, FALSE, MAKELONG(c.min, c.max));
        send(TBM_SETPOS, FALSE, c.pos);
        EXPECT_EQ(edges(thumb()), (std::vector<LONG>{c.left, 5, c.left + 11, 25})) << c.name;
    }
}

}  // namespace
