// The top-level z-order, activation, the focus and the capture.
#include "window_fixture.h"

#include <algorithm>

namespace winmgr_test {
namespace {

// Adds nothing to WindowTest; it groups the z-order, activation, focus and capture tests.
class FocusActivation : public WindowTest {};

// EnumWindows lists the top-level windows from the top of the z-order down. The callback receives
// the vector through lParam and returns TRUE so the enumeration runs to the end.
std::vector<HWND> enumerated() {
    std::vector<HWND> out;
    EnumWindows([](HWND h, LPARAM lp) {
        reinterpret_cast<std::vector<HWND>*>(lp)->push_back(h);
        return TRUE;
    }, reinterpret_cast<LPARAM>(&out));
    return out;
}

TEST_F(FocusActivation, ActivationAndHwndTopRaiseAWindowWithTheWindowsItOwns) {
    HWND a = topLevel({0, 0, 50, 50});
    HWND b = topLevel({10, 10, 60, 60});
    // A WS_POPUP window created with a as its parent window is owned by a, not a child of it, so
    // it takes part in the top-level order.
    HWND owned = CreateWindowExW(0, kClass, L"", WS_POPUP | WS_VISIBLE, 0, 0, 5, 5, a, nullptr, nullptr, nullptr);
    HWND c = topLevel({20, 20, 70, 70});
    // Each new window goes on top of the z-order. The popup sits above b because it was created
    // after b, and c is created last and is also active.
    EXPECT_EQ(enumerated(), (std::vector<HWND>{c, owned, b, a}));
    EXPECT_EQ(GetActiveWindow(), c);

    SetActiveWindow(a);
    // Activating a raises it together with the popup it owns, and the popup stays above its owner.
    EXPECT_EQ(enumerated(), (std::vector<HWND>{owned, a, c, b}));
    SetWindowPos(b, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // HWND_TOP with SWP_NOACTIVATE raises b, but the active window stays a.
    EXPECT_EQ(enumerated(), (std::vector<HWND>{b, owned, a, c}));
    EXPECT_EQ(GetActiveWindow(), a);
    SetWindowPos(c, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
    EXPECT_EQ(enumerated().front(), b);  // SWP_NOZORDER neither raises nor activates
}

TEST_F(FocusActivation, RaisingKeepsTheOwnedWindowsOrderAndSurvivesAnOwnershipCycle) {
    HWND owner = topLevel({0, 0, 50, 50});
    HWND first = CreateWindowExW(0, kClass, L"", WS_POPUP | WS_VISIBLE, 0, 0, 5, 5, owner, nullptr, nullptr, nullptr);
    HWND second = CreateWindowExW(0, kClass, L"", WS_POPUP | WS_VISIBLE, 0, 0, 5, 5, owner, nullptr, nullptr, nullptr);
    HWND nested = CreateWindowExW(0, kClass, L"", WS_POPUP | WS_VISIBLE, 0, 0, 5, 5, first, nullptr, nullptr, nullptr);
    HWND other = topLevel({0, 0, 50, 50});
    // Each owned window lies above its owner: nested above first, and second, created later than
    // first, above it as well.
    EXPECT_EQ(enumerated(), (std::vector<HWND>{other, nested, second, first, owner}));
    SetActiveWindow(owner);
    // Activating owner raises its whole owned group while keeping the group's internal order.
    EXPECT_EQ(enumerated(), (std::vector<HWND>{nested, second, first, owner, other}));

    // owner is now owned by nested, nested by first and first by owner. Raising owner must still
    // stop and keep exactly five windows in the list.
    SetWindowLongPtrW(owner, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(nested));  // a cycle
    SetWindowPos(owner, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    EXPECT_EQ(enumerated().size(), 5u);
    // The cycle is undone before the fixture tears the windows down.
    SetWindowLongPtrW(owner, GWLP_HWNDPARENT, 0);
}

TEST_F(FocusActivation, FocusInAnInactiveWindowActivatesItFirst) {
    HWND first = topLevel({0, 0, 100, 100});
    HWND second = topLevel({0, 0, 100, 100});
    HWND control = child(first, {0, 0, 10, 10}, 7);
    ASSERT_EQ(GetActiveWindow(), second);
    ASSERT_EQ(GetFocus(), second);
    messageLog().clear();

    // The activation gave `first` the focus on the way, so it is the one the call took it from.
    EXPECT_EQ(SetFocus(control), first);
    std::vector<std::pair<HWND, UINT>> seen;
    for (const Logged& l : messageLog())
        if (l.message == WM_NCACTIVATE || l.message == WM_ACTIVATE || l.message == WM_SETFOCUS || l.message == WM_KILLFOCUS)
            seen.emplace_back(l.hwnd, l.message);
    // The old window is deactivated before the new one activates. The focus then passes from
    // second to first, and from first to control.
    const std::vector<std::pair<HWND, UINT>> expected{
        {second, WM_NCACTIVATE}, {second, WM_ACTIVATE}, {first, WM_NCACTIVATE},  {first, WM_ACTIVATE},
        {second, WM_KILLFOCUS},  {first, WM_SETFOCUS},  {first, WM_KILLFOCUS}, {control, WM_SETFOCUS},
    };
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(GetFocus(), control);
    EXPECT_EQ(win32::testing::focusWindow(), control);
    const auto sets = logged(WM_SETFOCUS);
    // The last WM_SETFOCUS is control's, and its wParam names first.
    EXPECT_EQ(reinterpret_cast<HWND>(sets.back().wParam), first);  // wParam: the window that lost it
}

TEST_F(FocusActivation, SettingTheSameFocusTwiceSendsNothingAndNullTakesItAway) {
    HWND top = topLevel({0, 0, 100, 100});
    HWND control = child(top, {0, 0, 10, 10}, 1);
    SetFocus(control);
    messageLog().clear();
    // Setting the focus to the window that already holds it returns that window and sends no
    // message at all.
    EXPECT_EQ(SetFocus(control), control);
    EXPECT_TRUE(messageLog().empty());
    // Passing null returns the previous focus and sends only WM_KILLFOCUS to it.
    EXPECT_EQ(SetFocus(nullptr), control);
    EXPECT_EQ(messages(), (std::vector<UINT>{WM_KILLFOCUS}));
    EXPECT_EQ(GetFocus(), nullptr);
}

TEST_F(FocusActivation, HidingOrDisablingTheFocusTakesItAway) {
    struct Case {
        const char* name;
        // The lambdas below capture nothing, so they convert to this plain function pointer.
        void (*act)(HWND parent);
    };
    const Case cases[] = {
        {"hidden parent", [](HWND parent) { ShowWindow(parent, SW_HIDE); }},
        {"disabled parent", [](HWND parent) { EnableWindow(parent, FALSE); }},
        {"destroyed parent", [](HWND parent) { DestroyWindow(parent); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case builds its own top window and destroys it at the end. In the destroyed case,
        // parent and control are already gone by then.
        HWND top = topLevel({0, 0, 100, 100});
        HWND parent = child(top, {0, 0, 50, 50}, 1);
        HWND control = child(parent, {0, 0, 10, 10}, 2);
        SetFocus(control);
        c.act(parent);
        EXPECT_EQ(GetFocus(), nullptr);
        DestroyWindow(top);
    }
}

TEST_F(FocusActivation, CaptureChangesAreAnnouncedToTheWindowLosingIt) {
    HWND top = topLevel({0, 0, 100, 100});
    HWND a = child(top, {0, 0, 10, 10}, 1);
    HWND b = child(top, {20, 0, 30, 10}, 2);
    // Nothing held the capture before, so the call returns null.
    EXPECT_EQ(SetCapture(a), nullptr);
    messageLog().clear();
    EXPECT_EQ(SetCapture(b), a);
    ASSERT_EQ(logged(WM_CAPTURECHANGED).size(), 1u);
    EXPECT_EQ(logged(WM_CAPTURECHANGED)[0].hwnd, a);
    // lParam of WM_CAPTURECHANGED names the window taking the capture. After ReleaseCapture it is
    // 0, and the message goes to b, the window losing it.
    EXPECT_EQ(reinterpret_cast<HWND>(logged(WM_CAPTURECHANGED)[0].lParam), b);
    EXPECT_TRUE(ReleaseCapture());
    ASSERT_EQ(logged(WM_CAPTURECHANGED).size(), 2u);
    EXPECT_EQ(logged(WM_CAPTURECHANGED)[1].hwnd, b);
    EXPECT_EQ(logged(WM_CAPTURECHANGED)[1].lParam, 0);
    EXPECT_EQ(GetCapture(), nullptr);
}

}  // namespace
}  // namespace winmgr_test
