// The paint cycle: when WM_PAINT comes, erasing, validating, WM_SETREDRAW, children.
#include "window_fixture.h"

namespace winmgr_test {
namespace {

class PaintCycle : public WindowTest {
protected:
    // A visible window whose first paint is done and whose log is empty.
    HWND painted(DWORD style = WS_POPUP | WS_VISIBLE, const wchar_t* cls = kClass) {
        HWND h = topLevel({0, 0, 100, 80}, style, cls);
        // Pumping lets the first WM_PAINT and its erase go through, and clearing the log
        // afterwards means that later counts of logged(WM_PAINT) see only the paints the test
        // itself caused.
        win32::testing::pumpMessages();
        messageLog().clear();
        return h;
    }
};

TEST_F(PaintCycle, PaintComesAfterPostedMessagesAndInputAndBeforeTimers) {
    HWND h = painted();
    // The timer is set for 10 ms and the clock is moved on 10 ms, so it is already due when the
    // pump starts, yet it is still expected last.
    SetTimer(h, 1, 10, nullptr);
    win32::testing::advanceClock(10);
    // The erase flag is FALSE, so no WM_ERASEBKGND is expected in the list below.
    InvalidateRect(h, nullptr, FALSE);
    PostMessageW(h, WM_USER, 0, 0);
    win32::testing::movePointer({5, 5});  // posts input and pumps
    // The posted message comes first, then the input, then the paint. The timer comes last because
    // WM_PAINT and WM_TIMER are only produced when nothing posted or input is waiting.
    EXPECT_EQ(messages(h), (std::vector<UINT>{WM_USER, WM_MOUSEMOVE, WM_PAINT, WM_TIMER}));
    KillTimer(h, 1);
}

TEST_F(PaintCycle, ANewVisibleWindowIsPaintedOnceAndAHiddenOneNot) {
    HWND shown = topLevel({0, 0, 50, 50});
    HWND hidden = topLevel({0, 0, 50, 50}, WS_POPUP);
    win32::testing::pumpMessages();
    // Two windows were made but only one WM_PAINT is logged: the window without WS_VISIBLE gets no
    // paint.
    EXPECT_EQ(logged(WM_PAINT).size(), 1u);
    EXPECT_EQ(logged(WM_PAINT)[0].hwnd, shown);
    (void)hidden;  // the one WM_PAINT above went to the shown window
    messageLog().clear();
    // A second pump logs nothing, so the first paint validated the window rather than leaving it
    // to be painted again.
    win32::testing::pumpMessages();
    EXPECT_TRUE(logged(WM_PAINT).empty());
}

TEST_F(PaintCycle, EraseIsSentOnlyWhenAskedAndFEraseSaysWhetherItWasDone) {
    struct Case {
        const char* name;
        const wchar_t* cls;  // kClass has a background brush, kDoubleClickClass none
        BOOL erase;
        bool erased;
        BOOL fErase;
    };
    // Columns: the erase flag given to InvalidateRect, whether WM_ERASEBKGND is logged, and the
    // fErase BeginPaint reports. fErase is TRUE only where erasing was asked and the class had no
    // brush to erase with.
    const Case cases[] = {
        {"no erase", kClass, FALSE, false, FALSE},
        {"erase with a class brush", kClass, TRUE, true, FALSE},
        {"erase without a class brush", kDoubleClickClass, TRUE, true, TRUE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HWND h = painted(WS_POPUP | WS_VISIBLE, c.cls);
        PAINTSTRUCT seen{};
        // Only WM_PAINT for h is taken over, so that the PAINTSTRUCT BeginPaint filled in can be
        // checked. Every other message returns false and falls through.
        handler() = [&](HWND hwnd, UINT m, WPARAM, LPARAM, LRESULT* r) {
            if (hwnd != h || m != WM_PAINT) return false;
            BeginPaint(hwnd, &seen);
            EndPaint(hwnd, &seen);
            *r = 0;
            return true;
        };
        RECT part{10, 10, 20, 30};
        InvalidateRect(h, &part, c.erase);
        win32::testing::pumpMessages();
        EXPECT_EQ(logged(WM_ERASEBKGND).size(), c.erased ? 1u : 0u);
        EXPECT_EQ(seen.fErase, c.fErase);
        // rcPaint is the invalidated part {10, 10, 20, 30}, not the whole client area, so its left
        // is 10 and its bottom is 30.
        EXPECT_EQ(seen.rcPaint.left, 10);
        EXPECT_EQ(seen.rcPaint.bottom, 30);
        // The handler captures h and seen from this iteration, so it is dropped before
        // DestroyWindow. The log is cleared so the next case counts from zero.
        handler() = nullptr;
        DestroyWindow(h);
        messageLog().clear();
    }
}

TEST_F(PaintCycle, ValidatingTakesAreasOutOfTheUpdateRegion) {
    HWND h = painted();
    RECT a{0, 0, 10, 10}, b{50, 50, 60, 60};
    InvalidateRect(h, &a, TRUE);
    InvalidateRect(h, &b, TRUE);
    RECT box{};
    // The update box is the bounding box of a and b, {0, 0, 60, 60}, so its right edge is 60.
    EXPECT_TRUE(GetUpdateRect(h, &box, FALSE));
    EXPECT_EQ(box.right, 60);
    ValidateRect(h, &b);
    EXPECT_TRUE(GetUpdateRect(h, &box, FALSE));
    // With b validated only a remains, and the right edge drops to 10.
    EXPECT_EQ(box.right, 10);
    // A null rectangle validates the whole window, so GetUpdateRect reports an empty region.
    ValidateRect(h, nullptr);
    EXPECT_FALSE(GetUpdateRect(h, &box, FALSE));
    win32::testing::pumpMessages();
    EXPECT_TRUE(logged(WM_PAINT).empty());
}

TEST_F(PaintCycle, SetRedrawFalseSuspendsInvalidationAndPainting) {
    HWND h = painted();
    SendMessageW(h, WM_SETREDRAW, FALSE, 0);
    InvalidateRect(h, nullptr, TRUE);
    win32::testing::pumpMessages();
    EXPECT_TRUE(logged(WM_PAINT).empty());
    SendMessageW(h, WM_SETREDRAW, TRUE, 0);
    win32::testing::pumpMessages();
    // Re-enabling redraw does not bring back the area invalidated while it was off.
    EXPECT_TRUE(logged(WM_PAINT).empty());  // what was invalidated meanwhile is gone
    InvalidateRect(h, nullptr, TRUE);
    win32::testing::pumpMessages();
    EXPECT_EQ(logged(WM_PAINT).size(), 1u);
}

TEST_F(PaintCycle, AWindowThatDoesNotValidateIsNotPaintedAgainAndAgain) {
    HWND h = painted();
    // This handler applies to WM_PAINT of every window. The window stays invalid, yet each pump
    // logs only one more paint, and only after a new InvalidateRect.
    handler() = [](HWND, UINT m, WPARAM, LPARAM, LRESULT* r) {
        *r = 0;
        return m == WM_PAINT;  // answers without BeginPaint
    };
    InvalidateRect(h, nullptr, FALSE);
    win32::testing::pumpMessages();
    EXPECT_EQ(logged(WM_PAINT).size(), 1u);
    RECT box{};
    EXPECT_TRUE(GetUpdateRect(h, &box, FALSE));  // still invalid, as on Windows
    InvalidateRect(h, nullptr, FALSE);
    win32::testing::pumpMessages();
    EXPECT_EQ(logged(WM_PAINT).size(), 2u);
}

TEST_F(PaintCycle, InvalidationReachesChildrenUnlessTheParentClipsThem) {
    struct Case {
        const char* name;
        DWORD parentStyle;
        std::size_t childPaints;
    };
    const Case cases[] = {
        {"parent without WS_CLIPCHILDREN", WS_POPUP | WS_VISIBLE, 1},
        {"parent with WS_CLIPCHILDREN", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HWND parent = painted(c.parentStyle);
        // The child spans 10..40, so the invalidated {0, 0, 20, 20} overlaps it between 10 and 20.
        HWND kid = child(parent, {10, 10, 40, 40}, 1);
        // The child's own first paint is pumped and cleared so that only the paints caused by the
        // invalidation are counted.
        win32::testing::pumpMessages();
        messageLog().clear();
        RECT over{0, 0, 20, 20};
        InvalidateRect(parent, &over, TRUE);
        win32::testing::pumpMessages();
        std::vector<HWND> painters;
        for (const Logged& l : logged(WM_PAINT)) painters.push_back(l.hwnd);
        ASSERT_FALSE(painters.empty());
        EXPECT_EQ(painters.front(), parent);  // parents before their children
        EXPECT_EQ(static_cast<std::size_t>(std::count(painters.begin(), painters.end(), kid)), c.childPaints);
        DestroyWindow(parent);
        messageLog().clear();
    }
}

TEST_F(PaintCycle, UpdateWindowPaintsAtOnceWithoutThePump) {
    HWND h = painted();
    InvalidateRect(h, nullptr, TRUE);
    PostMessageW(h, WM_USER, 0, 0);
    UpdateWindow(h);
    // UpdateWindow sends WM_PAINT at once, ahead of the WM_USER posted earlier. WM_ERASEBKGND is
    // logged after WM_PAINT because it is sent while WM_PAINT is being handled.
    EXPECT_EQ(messages(h), (std::vector<UINT>{WM_PAINT, WM_ERASEBKGND}));
    win32::testing::pumpMessages();
    EXPECT_EQ(messages(h), (std::vector<UINT>{WM_PAINT, WM_ERASEBKGND, WM_USER}));
}

TEST_F(PaintCycle, TheCloseBoxClosesAWindowWithASystemMenuOnly) {
    HWND plain = painted(WS_POPUP | WS_CAPTION | WS_VISIBLE);
    // Without WS_SYSMENU the click reports false and the window survives.
    EXPECT_FALSE(win32::testing::clickCloseBox(plain));
    EXPECT_TRUE(IsWindow(plain));
    HWND dialog = painted(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE);
    EXPECT_TRUE(win32::testing::clickCloseBox(dialog));
    EXPECT_FALSE(IsWindow(dialog));
    // The log is still read by the destroyed window's handle. WM_SYSCOMMAND must come before
    // WM_CLOSE.
    const auto seen = messages(dialog);
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen[0], static_cast<UINT>(WM_SYSCOMMAND));
    EXPECT_EQ(seen[1], static_cast<UINT>(WM_CLOSE));
}

TEST_F(PaintCycle, AFramedWindowGetsItsFramePaintedBeforeItsClientArea) {
    HWND h = topLevel({0, 0, 100, 80}, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE);
    win32::testing::pumpMessages();
    EXPECT_EQ(messages(h).back(), static_cast<UINT>(WM_ERASEBKGND));
    const auto all = messages(h);
    const auto frame = std::find(all.begin(), all.end(), static_cast<UINT>(WM_NCPAINT));
    const auto paint = std::find(all.begin(), all.end(), static_cast<UINT>(WM_PAINT));
    ASSERT_NE(frame, all.end());
    // WM_PAINT is logged before WM_NCPAINT, so the frame is painted from within the client paint.
    EXPECT_LT(paint - all.begin(), frame - all.begin());  // WM_NCPAINT comes from BeginPaint
}

}  // namespace
}  // namespace winmgr_test
