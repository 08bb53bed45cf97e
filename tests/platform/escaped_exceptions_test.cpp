// An exception that escapes a window or timer procedure stops the process with a message
// naming where it escaped, instead of unwinding through the message loop.
#include <windows.h>
#include <win32/testing.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

namespace {

// The message number appears in the expected death text as four hex digits, so changing it means
// changing kFromTheWindowProcedure as well.
constexpr UINT kThrowingMessage = WM_USER + 5;  // 0x0405

// Throws a std::exception for one message and a bare int for the next, so both kinds of report are
// exercised; every other message goes to DefWindowProcW.
LRESULT CALLBACK ThrowingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kThrowingMessage) throw std::runtime_error("broken handler");
    if (message == WM_USER + 6) throw 42;
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// Throws on every call, so the first time the timer fires the process ends.
VOID CALLBACK ThrowingTimerProc(HWND, UINT, UINT_PTR, DWORD) { throw std::logic_error("broken timer"); }

class EscapedExceptions : public ::testing::Test {
protected:
    void SetUp() override {
        // The cases start threads: the child process runs the test again from the start.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        win32::testing::reset();
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = ThrowingProc;
        wc.lpszClassName = L"ZelThrowing";
        ASSERT_NE(RegisterClassExW(&wc), 0);
        // A message-only window: it is only a target for posted and sent messages, so its size
        // does not matter.
        hwnd = CreateWindowExW(0, L"ZelThrowing", L"", 0, 0, 0, 1, 1, HWND_MESSAGE, nullptr, nullptr, nullptr);
        ASSERT_NE(hwnd, nullptr);
    }
    void TearDown() override { win32::testing::reset(); }

    HWND hwnd = nullptr;
};

// EXPECT_DEATH matches this as a regular expression against the dying process's error output.
constexpr const char* kFromTheWindowProcedure =
    "win32: std::exception \"broken handler\" escaped the window procedure of class \"ZelThrowing\" handling "
    "message 0x0405";

}  // namespace

TEST_F(EscapedExceptions, FromAWindowProcedureStopTheProcessWhicheverWayItWasCalled) {
    // The same report is expected for a posted message dispatched by the pump, a message sent on
    // this thread, and one sent from another thread.
    EXPECT_DEATH(
        {
            PostMessageW(hwnd, kThrowingMessage, 0, 0);
            win32::testing::pumpMessages();
        },
        kFromTheWindowProcedure);
    EXPECT_DEATH(SendMessageW(hwnd, kThrowingMessage, 0, 0), kFromTheWindowProcedure);
    // The sender is detached because destroying a joinable std::thread calls std::terminate, which
    // would end the child for a different reason; GetMessageW handles the incoming sent message
    // while waiting.
    EXPECT_DEATH(
        {
            // Sent from another thread, handled in this thread's loop.
            std::thread sender([this] { SendMessageW(hwnd, kThrowingMessage, 0, 0); });
            sender.detach();
            MSG msg;
            GetMessageW(&msg, nullptr, 0, 0);
        },
        kFromTheWindowProcedure);
}

TEST_F(EscapedExceptions, AnExceptionOfAnyTypeIsReported) {
    EXPECT_DEATH(SendMessageW(hwnd, WM_USER + 6, 0, 0),
                 "win32: an exception that is not a std::exception escaped the window procedure of class "
                 "\"ZelThrowing\" handling message 0x0406");
}

TEST_F(EscapedExceptions, FromATimerProcedureStopTheProcessNamingTheTimer) {
    // With the manual clock, time moves only through runMessagesFor, so running for 100 ms brings
    // the 100 ms timer due.
    win32::testing::useManualClock(1709296496789000LL);
    // With a window given, SetTimer returns the ID it was passed.
    ASSERT_EQ(SetTimer(hwnd, 7, 100, ThrowingTimerProc), 7u);
    // The parenthesis is escaped because the text is a regular expression; the match stops before
    // the window part of the message.
    EXPECT_DEATH(win32::testing::runMessagesFor(100),
                 "win32: std::exception \"broken timer\" escaped the timer procedure of timer 7 \\(window ");
}
