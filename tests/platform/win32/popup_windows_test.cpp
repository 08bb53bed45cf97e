// What frameless pop-ups need of the window manager: a captioned window restyled to
// WS_POPUP loses its frame, a click outside every window takes the activation away, and a
// picture of the screen shows the pop-up over the window it lies on.
#include <map>

#include "window_fixture.h"

namespace winmgr_test {
namespace {

class PopupWindows : public WindowTest {
protected:
    // Windows paint their whole client area in their own colour.
    void paintInColours(std::map<HWND, COLORREF> colours) {
        handler() = [colours](HWND hwnd, UINT message, WPARAM wParam, LPARAM, LRESULT* result) {
            if (message != WM_ERASEBKGND || colours.count(hwnd) == 0) return false;
            RECT client{};
            GetClientRect(hwnd, &client);
            HBRUSH brush = CreateSolidBrush(colours.at(hwnd));
            FillRect(reinterpret_cast<HDC>(wParam), &client, brush);
            DeleteObject(brush);
            *result = 1;
            return true;
        };
    }
};

TEST_F(PopupWindows, ACaptionedWindowRestyledToAPopUpHasNoFrameAfterItsNextSizeChange) {
    HWND dialog = topLevel({10, 10, 110, 110}, WS_CAPTION);
    RECT client{};
    GetClientRect(dialog, &client);
    ASSERT_LT(client.bottom, 100);  // the caption takes its part
    SetWindowLongPtrW(dialog, GWL_STYLE, WS_POPUP);
    EXPECT_EQ(GetWindowLongW(dialog, GWL_STYLE), static_cast<LONG>(WS_POPUP));
    SetWindowPos(dialog, nullptr, 0, 0, 206, 106, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    GetClientRect(dialog, &client);
    EXPECT_EQ(client.right, 206);
    EXPECT_EQ(client.bottom, 106);
}

TEST_F(PopupWindows, AClickNowhereDeactivatesTheActiveWindowAndTakesTheFocus) {
    HWND popup = topLevel({0, 0, 100, 100});
    HWND field = child(popup, {10, 10, 50, 30}, 1);
    SetFocus(field);
    ASSERT_EQ(GetActiveWindow(), popup);
    messageLog().clear();
    win32::testing::clickNowhere();
    EXPECT_EQ(GetActiveWindow(), nullptr);
    EXPECT_EQ(GetFocus(), nullptr);
    const auto ncActivations = logged(WM_NCACTIVATE);
    ASSERT_EQ(ncActivations.size(), 1u);
    EXPECT_EQ(ncActivations[0].hwnd, popup);
    EXPECT_EQ(ncActivations[0].wParam, static_cast<WPARAM>(FALSE));
    const auto activations = logged(WM_ACTIVATE);
    ASSERT_EQ(activations.size(), 1u);
    EXPECT_EQ(LOWORD(activations[0].wParam), WA_INACTIVE);
    EXPECT_TRUE(logged(WM_LBUTTONDOWN).empty());
}

TEST_F(PopupWindows, AClickNowhereGoesToTheCaptureWindowAndLeavesTheActivation) {
    HWND popup = topLevel({0, 0, 100, 100});
    SetCapture(popup);
    messageLog().clear();
    win32::testing::clickNowhere();
    EXPECT_EQ(GetActiveWindow(), popup);
    EXPECT_EQ(logged(WM_LBUTTONDOWN).size(), 1u);
    EXPECT_TRUE(logged(WM_NCACTIVATE).empty());
    ReleaseCapture();
}

TEST_F(PopupWindows, TheScreenShowsEveryVisibleTopLevelWindowInZOrderOnTheDesktop) {
    HWND panel = topLevel({100, 100, 300, 200});
    HWND popup = topLevel({250, 150, 350, 250});
    HWND hidden = topLevel({0, 0, 50, 50}, WS_POPUP);
    paintInColours({{panel, RGB(255, 0, 0)}, {popup, RGB(0, 0, 255)}, {hidden, RGB(0, 255, 0)}});
    RedrawWindow(nullptr, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    const win32::testing::Pixels screen = win32::testing::snapshotScreenPixels();
    // The union of the two shown windows, (100, 100) to (350, 250); the hidden one is left out.
    ASSERT_EQ(screen.width, 250);
    ASSERT_EQ(screen.height, 150);
    struct Spot {
        const char* what;
        int x, y;
        std::uint32_t argb;
    };
    const Spot spots[] = {
        {"the panel", 10, 10, 0xFFFF0000},
        {"the pop-up above the panel", 160, 60, 0xFF0000FF},
        {"the desktop below the panel", 10, 140, 0xFF404040},
        {"the desktop right of the panel", 240, 10, 0xFF404040},
    };
    for (const Spot& spot : spots) {
        SCOPED_TRACE(spot.what);
        EXPECT_EQ(screen.at(spot.x, spot.y), spot.argb);
    }
    const std::string path = ::testing::TempDir() + "screen.png";
    EXPECT_TRUE(win32::testing::snapshotScreen(path));
    std::remove(path.c_str());
    DestroyWindow(popup);
    DestroyWindow(panel);
    DestroyWindow(hidden);
    EXPECT_FALSE(win32::testing::snapshotScreen(path));  // nothing is shown
}

}  // namespace
}  // namespace winmgr_test
