// Window and client rectangles, WM_NCCALCSIZE, moving and sizing, coordinates, metrics.
#include "window_fixture.h"
#include <win32/testing_gdi.h>

namespace winmgr_test {
namespace {

class Geometry : public WindowTest {};

// One frame style and where its client area should land; every row is created at the same place
// and size, so only the frame widths change the numbers.
struct FrameCase {
    const char* name;
    DWORD style;
    DWORD exStyle;
    RECT client;  // expected, in screen coordinates, for a window at (100,50) sized 200x150
};

TEST_F(Geometry, DefaultFrameGivesTheClientRectangle) {
    // The rows follow from the frame widths: a border takes 1 pixel, WS_CAPTION adds a 3-pixel
    // dialog frame and a 23-pixel caption (top 50+3+23 = 76), the sizing frame of
    // WS_OVERLAPPEDWINDOW takes 8 (top 50+8+23 = 81), WS_EX_CLIENTEDGE adds 2 inside the border
    // (101+2 = 103), and the system menu changes nothing.
    const FrameCase cases[] = {
        {"popup without frame", WS_POPUP, 0, {100, 50, 300, 200}},
        {"border", WS_POPUP | WS_BORDER, 0, {101, 51, 299, 199}},
        {"caption", WS_POPUP | WS_CAPTION, 0, {103, 76, 297, 197}},
        {"caption and system menu", WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, {103, 76, 297, 197}},
        {"sizing caption", WS_OVERLAPPEDWINDOW, 0, {108, 81, 292, 192}},
        {"client edge", WS_POPUP | WS_BORDER, WS_EX_CLIENTEDGE, {103, 53, 297, 197}},
    };
    for (const FrameCase& c : cases) {
        SCOPED_TRACE(c.name);
        HWND h = CreateWindowExW(c.exStyle, kClass, L"", c.style, 100, 50, 200, 150, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(h, nullptr);
        RECT window{}, client{};
        ASSERT_TRUE(GetWindowRect(h, &window));
        ASSERT_TRUE(GetClientRect(h, &client));
        // The window rectangle stays where it was asked for whatever the frame; only the client
        // area shrinks inside it.
        EXPECT_EQ(window.left, 100);
        EXPECT_EQ(window.bottom, 200);
        POINT origin{0, 0};
        // The client origin in screen coordinates shows the left and top frame widths, which
        // GetClientRect cannot show because it always starts at (0,0).
        ClientToScreen(h, &origin);
        EXPECT_EQ(origin.x, c.client.left);
        EXPECT_EQ(origin.y, c.client.top);
        // The client rectangle starts at 0, so its right and bottom are the width and height, e.g.
        // 297 - 103 = 194 for the caption row.
        EXPECT_EQ(client.right, c.client.right - c.client.left);
        EXPECT_EQ(client.bottom, c.client.bottom - c.client.top);
        // Destroyed inside the loop so every row starts with a fresh window.
        DestroyWindow(h);
    }
}

TEST_F(Geometry, TheAnswerToNcCalcSizeFixesTheClientAreaAtCreationAndOnResize) {
    // A window that keeps 5 pixels at the top and 2 on the other sides for a frame of its own.
    handler() = [](HWND, UINT m, WPARAM, LPARAM lp, LRESULT* r) {
        // Any other message is left unanswered by this handler.
        if (m != WM_NCCALCSIZE) return false;
        // The cast serves both calls: at creation lParam points at a RECT, and on a resize (wParam
        // TRUE) it points at NCCALCSIZE_PARAMS, whose first member is the proposed rectangle, so
        // the edits land there either way.
        auto* rect = reinterpret_cast<RECT*>(lp);
        rect->left += 2;
        rect->top += 5;
        rect->right -= 2;
        rect->bottom -= 2;
        *r = 0;
        return true;
    };
    // For a 100x60 window the client becomes 100-2-2 = 96 wide and 60-5-2 = 53 high.
    HWND h = topLevel({0, 0, 100, 60});
    RECT client{};
    GetClientRect(h, &client);
    EXPECT_EQ(client.right, 96);
    EXPECT_EQ(client.bottom, 53);

    // Cleared so only the messages of the resize below are checked.
    messageLog().clear();
    // SWP_NOMOVE keeps WM_MOVE out of the expected list, and SWP_NOZORDER with SWP_NOACTIVATE keep
    // out ordering and activation messages, so the list can be exact.
    ASSERT_TRUE(SetWindowPos(h, nullptr, 0, 0, 120, 70, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE));
    EXPECT_EQ(messages(h), (std::vector<UINT>{WM_WINDOWPOSCHANGING, WM_NCCALCSIZE, WM_WINDOWPOSCHANGED, WM_SIZE}));
    const auto sizes = logged(WM_SIZE);
    ASSERT_EQ(sizes.size(), 1u);
    // 120x70 minus the same margins gives 116x63; WM_SIZE carries the width in the low word and
    // the height in the high word.
    EXPECT_EQ(sizes[0].lParam, MAKELPARAM(116, 63));
    ASSERT_EQ(logged(WM_NCCALCSIZE).size(), 1u);
    // wParam TRUE marks the resize pass, unlike the creation pass.
    EXPECT_EQ(logged(WM_NCCALCSIZE)[0].wParam, static_cast<WPARAM>(TRUE));
}

// One set of SetWindowPos flags, the messages that must follow WM_WINDOWPOSCHANGED, and where the
// child ends up.
struct PlaceCase {
    const char* name;
    UINT flags;
    std::vector<UINT> tail;  // after WM_WINDOWPOSCHANGED
    RECT expected;           // window rectangle in the parent's client coordinates
};

TEST_F(Geometry, SetWindowPosFlagsDecideWhatMovesAndWhatIsAnnounced) {
    HWND parent = topLevel({0, 0, 300, 300});
    // Each child starts at (10,10) sized 40x40 and is asked for (30,40) sized 50x20: SWP_NOMOVE
    // keeps (10,10), giving {10,10,60,30}, and SWP_NOSIZE keeps 40x40, giving {30,40,70,80}.
    const PlaceCase cases[] = {
        {"move and size", 0, {WM_MOVE, WM_SIZE}, {30, 40, 80, 60}},
        {"size only", SWP_NOMOVE, {WM_SIZE}, {10, 10, 60, 30}},
        {"move only", SWP_NOSIZE, {WM_MOVE}, {30, 40, 70, 80}},
        {"neither", SWP_NOMOVE | SWP_NOSIZE, {}, {10, 10, 50, 50}},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        HWND h = child(parent, {10, 10, 50, 50}, 1);
        messageLog().clear();
        SetWindowPos(h, nullptr, 30, 40, 50, 20, c.flags | SWP_NOZORDER);
        const auto all = messages(h);
        // WM_WINDOWPOSCHANGED is expected even when neither flag lets anything change; only the
        // messages after it differ between rows.
        const auto changed = std::find(all.begin(), all.end(), static_cast<UINT>(WM_WINDOWPOSCHANGED));
        ASSERT_NE(changed, all.end());
        EXPECT_EQ(std::vector<UINT>(changed + 1, all.end()), c.tail);
        RECT r{};
        GetWindowRect(h, &r);
        // Both corners of the RECT are mapped as two POINTs from screen coordinates (nullptr) into
        // the parent's client area, so the parent's own position and frame drop out.
        MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
        EXPECT_EQ(r.left, c.expected.left);
        EXPECT_EQ(r.top, c.expected.top);
        EXPECT_EQ(r.right, c.expected.right);
        EXPECT_EQ(r.bottom, c.expected.bottom);
        DestroyWindow(h);
    }
}

TEST_F(Geometry, PointsMapBetweenNestedClientAreas) {
    // The inner client origin on screen is the sum of every offset: top at 100 plus its 1-pixel
    // border, outer at (10,20) in top's client area, and inner at (5,5) plus its own border.
    HWND top = topLevel({100, 100, 400, 400}, WS_POPUP | WS_BORDER | WS_VISIBLE);
    HWND outer = child(top, {10, 20, 200, 200}, 1);
    HWND inner = child(outer, {5, 5, 50, 50}, 2, WS_CHILD | WS_VISIBLE | WS_BORDER);
    POINT p{0, 0};
    ClientToScreen(inner, &p);
    EXPECT_EQ(p.x, 100 + 1 + 10 + 5 + 1);
    EXPECT_EQ(p.y, 100 + 1 + 20 + 5 + 1);
    // Back into outer's client area: 117 - 111 = 6, which leaves just inner's offset of 5 and its
    // border of 1.
    ScreenToClient(outer, &p);
    EXPECT_EQ(p.x, 6);
    EXPECT_EQ(p.y, 6);
    POINT q{3, 4};
    // Mapping between two windows skips the screen: q lands at its offset inside top's client
    // area, without top's own position or border.
    MapWindowPoints(inner, top, &q, 1);
    EXPECT_EQ(q.x, 10 + 5 + 1 + 3);
    EXPECT_EQ(q.y, 20 + 5 + 1 + 4);
    // A handle that was never issued makes the call fail and sets the error.
    EXPECT_FALSE(ClientToScreen(reinterpret_cast<HWND>(0x1234), &q));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
}

TEST_F(Geometry, MulDivRoundsHalfAwayFromZeroAndRefusesZeroAndOverflow) {
    struct Case {
        int number, numerator, denominator, expected;
    };
    // 7*144/96 = 1008/96 = 10.5 rounds to 11, 5/2 = 2.5 rounds to 3 and -2.5 to -3; a zero
    // denominator and a result beyond 32 bits (0x7FFFFFFF*2) both give -1.
    const Case cases[] = {
        {10, 3, 2, 15}, {5, 1, 2, 3}, {-5, 1, 2, -3}, {5, -1, 2, -3}, {7, 144, 96, 11},
        {1, 1, 0, -1},  {0x7FFFFFFF, 2, 1, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MulDiv(c.number, c.numerator, c.denominator), c.expected)
            << c.number << " * " << c.numerator << " / " << c.denominator;
}

TEST_F(Geometry, MetricsFollowTheScreenSizeAndTheFixedFrame) {
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1920);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 1080);
    EXPECT_EQ(GetSystemMetrics(SM_CXDLGFRAME), 3);
    win32::testing::setScreenSize(1280, 720);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1280);
    // Put back to the default checked above.
    win32::testing::setScreenSize(1920, 1080);
    EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHT), RGB(0x00, 0x78, 0xD7));
}

// The caption bar follows the screen's resolution as Windows scales it; the frames keep
// their sizes. The resolution goes back to 96 dpi with the stand-in's reset.
TEST_F(Geometry, TheCaptionFollowsTheScreenResolution) {
    // The caption scales 23 by dpi/96 with halves rounding up: 23*144/96 = 34.5 gives 35 and
    // 23*192/96 gives 46. The client top is 50 + 3 + caption, e.g. 50+3+35 = 88.
    const struct {
        int dpi, caption, clientTop;
    } cases[] = {{96, 23, 76}, {144, 35, 88}, {192, 46, 99}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dpi);
        win32::testing::setScreenDpi(c.dpi);
        EXPECT_EQ(GetSystemMetrics(SM_CYCAPTION), c.caption);
        // The dialog frame stays 3 at every resolution, so only the caption moves the client top.
        EXPECT_EQ(GetSystemMetrics(SM_CXDLGFRAME), 3);
        HWND h = CreateWindowExW(0, kClass, L"", WS_POPUP | WS_CAPTION, 100, 50, 200, 150, nullptr, nullptr, nullptr, nullptr);
        POINT origin{0, 0};
        ClientToScreen(h, &origin);
        EXPECT_EQ(origin.y, c.clientTop);
        DestroyWindow(h);
    }
    // Reset inside the test so the check below sees 96 dpi again.
    win32::testing::reset();
    EXPECT_EQ(GetSystemMetrics(SM_CYCAPTION), 23);
}

TEST_F(Geometry, WindowTextGoesThroughTheWindowProcedure) {
    HWND h = topLevel({0, 0, 10, 10});
    messageLog().clear();
    // Five characters in UTF-16, because the umlaut and ß are one unit each, so the length is 5.
    EXPECT_TRUE(SetWindowTextW(h, L"Grüße"));
    EXPECT_EQ(GetWindowTextLengthW(h), 5);
    EXPECT_EQ(win32::testing::windowText(h), "Grüße");
    wchar_t cut[3];
    // A buffer of 3 holds two characters and the terminating null; the return counts only the
    // characters copied.
    EXPECT_EQ(GetWindowTextW(h, cut, 3), 2);
    EXPECT_EQ(std::wstring(cut), L"Gr");
    // Every call shows up as messages to the procedure; none of them reads the stored title
    // without going through it.
    EXPECT_EQ(messages(h), (std::vector<UINT>{WM_SETTEXT, WM_GETTEXTLENGTH, WM_GETTEXTLENGTH, WM_GETTEXT, WM_GETTEXT}));
}

}  // namespace
}  // namespace winmgr_test
