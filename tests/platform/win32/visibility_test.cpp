// Showing, hiding and enabling windows: their messages, activation and repainting.
#include <vector>

#include "window_fixture.h"

namespace winmgr_test {
namespace {

class Visibility : public WindowTest {};

// ShowWindow answers the previous visibility, which is FALSE for a hidden window. WM_SHOWWINDOW
// comes first, and only SW_SHOWNOACTIVATE leaves the earlier window active.
TEST_F(Visibility, ShowCommandsDecideActivation) {
    struct Case {
        const char* name;
        int command;
        bool activates;
    };
    const Case cases[] = {
        {"SW_SHOW", SW_SHOW, true},
        {"SW_SHOWNORMAL", SW_SHOWNORMAL, true},
        {"SW_SHOWNOACTIVATE", SW_SHOWNOACTIVATE, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // other is made first so that there is an active window that may be kept.
        HWND other = topLevel({0, 0, 10, 10});
        // WS_POPUP without WS_VISIBLE creates h hidden.
        HWND h = topLevel({0, 0, 10, 10}, WS_POPUP);
        messageLog().clear();
        EXPECT_FALSE(ShowWindow(h, c.command));
        EXPECT_TRUE(IsWindowVisible(h));
        const auto seen = messages(h);
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.front(), static_cast<UINT>(WM_SHOWWINDOW));
        EXPECT_EQ(GetActiveWindow(), c.activates ? h : other);
        DestroyWindow(h);
        DestroyWindow(other);
    }
}

TEST_F(Visibility, HidingTheActiveWindowActivatesTheNextAndAChildLeavesItsPlaceToBeRepainted) {
    HWND below = topLevel({0, 0, 100, 100});
    HWND above = topLevel({0, 0, 100, 100});
    HWND kid = child(above, {10, 10, 30, 30}, 1);
    // Messages from creation are pumped before the log is cleared.
    win32::testing::pumpMessages();
    messageLog().clear();
    // Hiding the child leaves its rectangle, (10,10)-(30,30), in the parent's update region.
    EXPECT_TRUE(ShowWindow(kid, SW_HIDE));
    RECT box{};
    ASSERT_TRUE(GetUpdateRect(above, &box, FALSE));
    EXPECT_EQ(box.left, 10);
    EXPECT_EQ(box.bottom, 30);
    EXPECT_EQ(messages(kid).front(), static_cast<UINT>(WM_SHOWWINDOW));

    ASSERT_EQ(GetActiveWindow(), above);
    // Hiding the active window hands activation to the other top-level window, below.
    ShowWindow(above, SW_HIDE);
    EXPECT_EQ(GetActiveWindow(), below);
    EXPECT_FALSE(ShowWindow(above, SW_HIDE));  // already hidden: no message, answers FALSE
}

TEST_F(Visibility, EnablingSendsWmEnableOnlyOnAChange) {
    HWND h = topLevel({0, 0, 10, 10});
    messageLog().clear();
    // EnableWindow answers whether the window was disabled before: FALSE the first time, TRUE on
    // the repeat.
    EXPECT_FALSE(EnableWindow(h, FALSE));  // was enabled
    EXPECT_TRUE(EnableWindow(h, FALSE));   // was disabled: nothing changes
    EXPECT_FALSE(IsWindowEnabled(h));
    EXPECT_FALSE(win32::testing::isEnabled(h));
    EXPECT_TRUE(EnableWindow(h, TRUE));
    // Only the two real changes send WM_ENABLE; the repeated disable sends none.
    const auto enables = logged(WM_ENABLE);
    ASSERT_EQ(enables.size(), 2u);
    EXPECT_EQ(enables[0].wParam, static_cast<WPARAM>(FALSE));
    EXPECT_EQ(enables[1].wParam, static_cast<WPARAM>(TRUE));
}

TEST_F(Visibility, ChildrenAreFoundByClassAndIdOrText) {
    HWND top = topLevel({0, 0, 100, 100});
    HWND a = child(top, {0, 0, 10, 10}, 4);
    HWND b = child(a, {0, 0, 5, 5}, 9);
    SetWindowTextW(b, L"OK");
    // The search reaches below direct children, since b is a grandchild of top.
    EXPECT_EQ(win32::testing::findChild(top, L"winmgrtest", 9), b);
    EXPECT_EQ(win32::testing::findChild(top, L"", std::string("OK")), b);
    // a has id 4, but it is of the test class, so asking for Button finds nothing.
    EXPECT_EQ(win32::testing::findChild(top, L"Button", 4), nullptr);
    const RECT r = win32::testing::rectOnScreen(b);
    EXPECT_EQ(r.right - r.left, 5);
}

// A view without an id holds the controls; a control's own child (a combo box's edit field)
// is part of it. Raising a control changes the z-order, not the order of creation.
TEST_F(Visibility, ControlsAreListedOutermostInTheOrderCreated) {
    HWND top = topLevel({0, 0, 100, 100});
    HWND view = child(top, {0, 0, 100, 100}, 0);
    HWND first = child(view, {0, 0, 10, 10}, 8);
    // This child of first, with id 1001, is not listed in either call.
    child(first, {0, 0, 5, 5}, 1001);
    HWND second = child(view, {0, 20, 10, 30}, 4);
    HWND third = child(top, {50, 50, 60, 60}, 6);
    // Raising second to the top of the z-order must not change the order listed.
    SetWindowPos(second, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
    EXPECT_EQ(win32::testing::controlsInCreationOrder(top), (std::vector<HWND>{first, second, third}));
    EXPECT_EQ(win32::testing::controlsInCreationOrder(view), (std::vector<HWND>{first, second}));
    // third has no children, so nothing is listed for it.
    EXPECT_TRUE(win32::testing::controlsInCreationOrder(third).empty());
}

}  // namespace
}  // namespace winmgr_test
