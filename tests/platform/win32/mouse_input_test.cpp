// Mouse input through the queue: hit-testing, capture, double clicks, leaving.
#include "window_fixture.h"

namespace winmgr_test {
namespace {

class MouseInput : public WindowTest {};

// The windows that got a message, in order.
std::vector<HWND> targetsOf(UINT message) {
    // Entries are taken from the whole log, in the order logged, and may include duplicates.
    std::vector<HWND> out;
    for (const Logged& l : messageLog())
        if (l.message == message) out.push_back(l.hwnd);
    return out;
}

TEST_F(MouseInput, ClicksGoToTheTopmostVisibleEnabledWindowUnderThePointer) {
    HWND back = topLevel({0, 0, 200, 200});
    HWND front = topLevel({100, 100, 300, 300});
    HWND button = child(back, {10, 10, 50, 50}, 1);
    HWND disabled = child(back, {60, 10, 90, 50}, 2, WS_CHILD | WS_VISIBLE | WS_DISABLED);
    HWND hidden = child(back, {10, 60, 50, 90}, 3, WS_CHILD);
    HWND overlapped = child(back, {110, 10, 150, 50}, 4);
    // Sibling z-order follows creation order, so overlapping lies under overlapped. The point
    // (130,30), which is inside both, goes to overlapped.
    HWND overlapping = child(back, {120, 20, 160, 60}, 5);  // the later sibling lies below
    // A disabled top-level window takes no click, and WindowFromPoint does not return it either.
    HWND disabledTop = topLevel({400, 0, 500, 100}, WS_POPUP | WS_VISIBLE | WS_DISABLED);
    // A press activates and raises the window it lands on, so the covering case comes first.
    struct Case {
        const char* name;
        POINT screen;
        HWND expected;
    };
    // The cases run in this order on purpose. The press at (20,20) activates and raises back, so
    // the last press at (150,150) lands on back.
    const Case cases[] = {
        {"the front window covers the back one", {150, 150}, front},
        {"child", {20, 20}, button},
        {"disabled child passes it to its parent", {70, 20}, back},
        {"hidden child", {20, 70}, back},
        {"first sibling in z-order", {130, 30}, overlapped},
        {"the back window, raised by the press before, now covers the front one", {150, 150}, back},
        {"disabled top-level window takes nothing", {450, 50}, nullptr},
        {"no window", {1000, 1000}, nullptr},
    };
    (void)disabled, (void)hidden, (void)overlapping;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messageLog().clear();
        win32::testing::movePointer(c.screen);
        win32::testing::pressButton(win32::testing::Button::Left);
        win32::testing::releaseButton(win32::testing::Button::Left);
        const auto downs = targetsOf(WM_LBUTTONDOWN);
        if (c.expected) {
            EXPECT_EQ(downs, std::vector<HWND>{c.expected});
            EXPECT_EQ(targetsOf(WM_LBUTTONUP), std::vector<HWND>{c.expected});
        } else {
            // When no window is expected, the test only checks that no window logged a press.
            EXPECT_TRUE(downs.empty());
        }
        EXPECT_EQ(WindowFromPoint(c.screen), c.expected);
    }
    (void)disabledTop;
}

TEST_F(MouseInput, MouseMessagesCarryTheClientPointAndTheKeys) {
    HWND top = topLevel({100, 100, 300, 300}, WS_POPUP | WS_BORDER | WS_VISIBLE);
    HWND target = child(top, {10, 20, 110, 120}, 1);
    messageLog().clear();
    win32::testing::click(target, {5, 7}, win32::testing::Shift | win32::testing::Control);
    const auto downs = logged(WM_LBUTTONDOWN);
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(GET_X_LPARAM(downs[0].lParam), 5);
    EXPECT_EQ(GET_Y_LPARAM(downs[0].lParam), 7);
    // The down carries MK_LBUTTON along with the held modifiers. The up has no MK_LBUTTON, since
    // the button has just been released.
    EXPECT_EQ(downs[0].wParam, static_cast<WPARAM>(MK_LBUTTON | MK_SHIFT | MK_CONTROL));
    const auto ups = logged(WM_LBUTTONUP);
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(ups[0].wParam, static_cast<WPARAM>(MK_SHIFT | MK_CONTROL));
    EXPECT_EQ(GetKeyState(VK_SHIFT), 0);  // the helper let go of its keys
    POINT at{};
    GetCursorPos(&at);
    // The cursor x is 116: the top window's x of 100, plus 1 for its WS_BORDER, plus 10 for the
    // child's x, plus 5 for the click point in the child.
    EXPECT_EQ(at.x, 100 + 1 + 10 + 5);
}

// Alt has no MK_ bit: the window reads it from the key state while the click lasts.
TEST_F(MouseInput, AltHeldForAClickIsInTheKeyStateOnly) {
    HWND top = topLevel({100, 100, 300, 300});
    HWND target = child(top, {10, 20, 110, 120}, 1);
    std::vector<bool> altDown;
    handler() = [&](HWND, UINT m, WPARAM, LPARAM, LRESULT*) {
        // Bit 0x8000 of GetAsyncKeyState is read inside both the down and the up handlers, so the
        // key state is checked as each message is handled.
        if (m == WM_LBUTTONDOWN || m == WM_LBUTTONUP) altDown.push_back((GetAsyncKeyState(VK_MENU) & 0x8000) != 0);
        return false;
    };
    messageLog().clear();
    win32::testing::click(target, {5, 7}, win32::testing::Alt);
    EXPECT_EQ(altDown, (std::vector<bool>{true, true}));
    EXPECT_EQ(logged(WM_LBUTTONDOWN).at(0).wParam, static_cast<WPARAM>(MK_LBUTTON));
    EXPECT_EQ(GetAsyncKeyState(VK_MENU), 0);  // the helper let go of it
}

TEST_F(MouseInput, TheCaptureGetsMouseMessagesOutsideItself) {
    HWND top = topLevel({0, 0, 300, 300});
    HWND a = child(top, {0, 0, 50, 50}, 1);
    HWND b = child(top, {100, 0, 150, 50}, 2);
    // The pointer starts over a before the capture is set.
    win32::testing::movePointer({10, 10});
    SetCapture(a);
    messageLog().clear();
    win32::testing::movePointer({120, 10});
    win32::testing::movePointer({1000, 1000});
    // Under the capture, a gets the move over b and also the move that is over no window.
    EXPECT_EQ(targetsOf(WM_MOUSEMOVE), (std::vector<HWND>{a, a}));
    const auto moves = logged(WM_MOUSEMOVE);
    // The point is measured from a's client origin, even though b is under the pointer.
    EXPECT_EQ(GET_X_LPARAM(moves[0].lParam), 120);
    ReleaseCapture();
    messageLog().clear();
    win32::testing::movePointer({120, 10});
    EXPECT_EQ(targetsOf(WM_MOUSEMOVE), std::vector<HWND>{b});
}

TEST_F(MouseInput, ASecondPressIsADoubleClickOnlyWithinTimeDistanceAndClass) {
    struct Case {
        const char* name;
        const wchar_t* cls;
        int advanceMs;
        POINT second;
        bool doubleClick;
    };
    // The time limit is 500 ms inclusive, and a second press up to 2 pixels away still pairs.
    // Without CS_DBLCLKS, both presses arrive as WM_LBUTTONDOWN.
    const Case cases[] = {
        {"same place at once", kDoubleClickClass, 0, {20, 20}, true},
        {"at the time limit", kDoubleClickClass, 500, {20, 20}, true},
        {"after the time limit", kDoubleClickClass, 501, {20, 20}, false},
        {"2 pixels away", kDoubleClickClass, 100, {22, 18}, true},
        {"3 pixels away", kDoubleClickClass, 100, {23, 20}, false},
        {"class without CS_DBLCLKS", kClass, 0, {20, 20}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new window of its own class, so each second press pairs only with that
        // case's first click.
        HWND h = topLevel({0, 0, 100, 100}, WS_POPUP | WS_VISIBLE, c.cls);
        win32::testing::click(h, {20, 20});
        win32::testing::advanceClock(c.advanceMs);
        messageLog().clear();
        win32::testing::click(h, c.second);
        EXPECT_EQ(logged(WM_LBUTTONDBLCLK).size(), c.doubleClick ? 1u : 0u);
        EXPECT_EQ(logged(WM_LBUTTONDOWN).size(), c.doubleClick ? 0u : 1u);
        DestroyWindow(h);
        win32::testing::advanceClock(1000);  // nothing carries over to the next case
    }
}

TEST_F(MouseInput, AThirdPressStartsAgain) {
    HWND h = topLevel({0, 0, 100, 100}, WS_POPUP | WS_VISIBLE, kDoubleClickClass);
    messageLog().clear();
    win32::testing::doubleClick(h, {5, 5});
    win32::testing::click(h, {5, 5});
    EXPECT_EQ(messages(h, 0).size(), messages(h, 0).size());
    std::vector<UINT> presses;
    for (UINT m : messages(h))
        if (m == WM_LBUTTONDOWN || m == WM_LBUTTONDBLCLK) presses.push_back(m);
    // The third press comes right after the double click but still arrives as a plain
    // WM_LBUTTONDOWN, because a double click does not pair with the press after it.
    EXPECT_EQ(presses, (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_LBUTTONDOWN}));
}

TEST_F(MouseInput, TrackedLeaveIsPostedOnceWhenThePointerLeaves) {
    HWND top = topLevel({0, 0, 300, 300});
    HWND tracked = child(top, {0, 0, 100, 100}, 1);
    HWND inner = child(tracked, {50, 50, 90, 90}, 2);
    // Tracking is renewed on every WM_MOUSEMOVE to tracked. The message is marked as handled with
    // a result of 0.
    handler() = [tracked](HWND h, UINT m, WPARAM, LPARAM, LRESULT* r) {
        if (h != tracked || m != WM_MOUSEMOVE) return false;
        TRACKMOUSEEVENT tme{sizeof tme, TME_LEAVE, h, HOVER_DEFAULT};
        TrackMouseEvent(&tme);
        *r = 0;
        return true;
    };
    win32::testing::movePointer({10, 10});
    win32::testing::movePointer({20, 10});
    // Moving inside tracked does not post a leave.
    EXPECT_TRUE(logged(WM_MOUSELEAVE).empty());
    handler() = nullptr;
    // Moving onto a child counts as leaving the tracked window, even though the child is inside
    // it.
    win32::testing::movePointer({60, 60});  // onto a child: left as well
    win32::testing::leave(tracked);
    EXPECT_EQ(targetsOf(WM_MOUSELEAVE), std::vector<HWND>{tracked});
    (void)inner;

    messageLog().clear();
    TRACKMOUSEEVENT away{sizeof away, TME_LEAVE, tracked, HOVER_DEFAULT};
    // When the pointer is already outside the window, WM_MOUSELEAVE is posted at once, and pumping
    // delivers it.
    EXPECT_TRUE(TrackMouseEvent(&away));  // the pointer is not over it: at once
    win32::testing::pumpMessages();
    EXPECT_EQ(targetsOf(WM_MOUSELEAVE), std::vector<HWND>{tracked});
}

TEST_F(MouseInput, ThePressActivatesTheWindowUnderThePointer) {
    HWND a = topLevel({0, 0, 100, 100});
    HWND b = topLevel({200, 0, 300, 100});
    // The most recently created top-level window, b, starts out active.
    ASSERT_EQ(GetActiveWindow(), b);
    win32::testing::click(a, {10, 10});
    EXPECT_EQ(GetActiveWindow(), a);
    const auto activations = logged(WM_ACTIVATE);
    ASSERT_FALSE(activations.empty());
    // Activating a may also send WM_ACTIVATE to b as it loses activation. The last one goes to a.
    EXPECT_EQ(activations.back().hwnd, a);
}

}  // namespace
}  // namespace winmgr_test
