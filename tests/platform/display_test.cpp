// The active window of a thread and the screen resolution device contexts report.
#include <windows.h>
#include <win32/testing.h>
#include <win32/testing_gdi.h>

#include <gtest/gtest.h>

#include <thread>

namespace {

// Each test starts and ends with win32::testing::reset() and registers a plain class whose window
// procedure is DefWindowProcW.
class Display : public ::testing::Test {
protected:
    void SetUp() override {
        win32::testing::reset();
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = DefWindowProcW;
        wc.lpszClassName = L"ZelDisplayTest";
        ASSERT_NE(RegisterClassExW(&wc), 0);
    }
    void TearDown() override { win32::testing::reset(); }

    // Creates a top-level window with no owner on the calling thread; the thread that creates a
    // window is the one allowed to activate it.
    static HWND create() {
        return CreateWindowExW(0, L"ZelDisplayTest", L"", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                               nullptr, nullptr);
    }
};

}  // namespace

TEST_F(Display, ActiveWindowBelongsToItsThreadAndEndsWithTheWindow) {
    HWND first = create();
    HWND second = create();
    EXPECT_EQ(GetActiveWindow(), nullptr);
    // SetActiveWindow returns the window it replaces, nullptr the first time.
    EXPECT_EQ(SetActiveWindow(first), nullptr);
    EXPECT_EQ(SetActiveWindow(second), first);
    EXPECT_EQ(GetActiveWindow(), second);

    // The active window is kept per thread: the new thread starts with none, is refused the test
    // thread's window with ERROR_ACCESS_DENIED, and still has none afterwards.
    std::thread([second] {
        EXPECT_EQ(GetActiveWindow(), nullptr);
        SetLastError(0);
        EXPECT_EQ(SetActiveWindow(second), nullptr);  // not this thread's window
        EXPECT_EQ(GetLastError(), DWORD(ERROR_ACCESS_DENIED));
        EXPECT_EQ(GetActiveWindow(), nullptr);
    }).join();

    // Destroying the active window clears it, and the dead handle is then refused with
    // ERROR_INVALID_WINDOW_HANDLE.
    DestroyWindow(second);
    EXPECT_EQ(GetActiveWindow(), nullptr);
    SetLastError(0);
    EXPECT_EQ(SetActiveWindow(second), nullptr);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_WINDOW_HANDLE));
}

TEST_F(Display, DeviceContextsReportTheScreenDpi) {
    HWND window = create();
    HDC dc = GetDC(window);
    // 96 is the value before any setScreenDpi call.
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 96);
    // The new resolution shows through the DC obtained earlier, on both axes.
    win32::testing::setScreenDpi(144);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 144);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 144);
    ReleaseDC(window, dc);

    // After ReleaseDC the DC handle is dead: GetDeviceCaps returns 0 and sets
    // ERROR_INVALID_HANDLE.
    SetLastError(0);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 0);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_HANDLE));
}
