// The framework's MFC windows keep what a message's handling throws in their window
// procedure: it is written to the debug output, and the message is answered as failed (a
// creation fails, a paint is taken as done, a change of activation goes ahead, anything else
// answers 0).
#include <gtest/gtest.h>
#include <win32/testing.h>

#include <stdexcept>

#include "zel_pui/Sources/ui/ContainedWindowProc.h"

namespace {

constexpr UINT kAnswerSeven = WM_USER + 7;

// Throws while handling the one message it is told; otherwise the MFC handling stands.
class ThrowingWindow : public zel::pui::ContainedWindowProc<CWnd> {
public:
    explicit ThrowingWindow(UINT throwOn) : throwOn_(throwOn) {}
    int paints = 0;

protected:
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_PAINT) ++paints;
        if (message == throwOn_) throw std::runtime_error("host failure");
        if (message == kAnswerSeven) return 7;
        return ContainedWindowProc<CWnd>::handleMessage(message, wParam, lParam);
    }

private:
    UINT throwOn_;
};

bool create(CWnd& window) {
    return window.CreateEx(0, nullptr, L"contained", WS_POPUP | WS_VISIBLE, CRect(10, 10, 110, 60), nullptr, 0) != FALSE;
}

class ContainedWindowProcTest : public ::testing::Test {
protected:
    void SetUp() override { win32::testing::clearDebugOutput(); }
    static constexpr const char* kReported = "Uncaught exception in window procedure: host failure\n";
};

TEST_F(ContainedWindowProcTest, AWindowWhoseCreationThrowsIsNotMade) {
    for (UINT message : {UINT{WM_NCCREATE}, UINT{WM_CREATE}}) {
        win32::testing::clearDebugOutput();
        ThrowingWindow window(message);
        EXPECT_FALSE(create(window)) << message;
        EXPECT_EQ(window.GetSafeHwnd(), nullptr) << message;
        EXPECT_EQ(win32::testing::debugOutput(), kReported) << message;
    }
}

TEST_F(ContainedWindowProcTest, APaintThatThrowsIsTakenAsDoneAndNotAskedForAgain) {
    ThrowingWindow window(WM_PAINT);
    ASSERT_TRUE(create(window));
    window.Invalidate();
    ::UpdateWindow(window.GetSafeHwnd());
    const int paints = window.paints;
    EXPECT_GE(paints, 1);
    EXPECT_FALSE(::GetUpdateRect(window.GetSafeHwnd(), nullptr, FALSE));
    ::UpdateWindow(window.GetSafeHwnd());
    EXPECT_EQ(window.paints, paints);
    EXPECT_EQ(win32::testing::debugOutput().rfind(kReported, 0), 0u);
    window.DestroyWindow();
}

TEST_F(ContainedWindowProcTest, AnyOtherMessageThatThrowsIsAnsweredAsHandledAndTheWindowGoesOn) {
    const struct {
        UINT message;
        WPARAM wParam;
        LRESULT answer;
    } cases[] = {
        {WM_USER, 0, 0},
        {WM_NCACTIVATE, FALSE, TRUE},  // as the default handling does: the deactivation goes ahead
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        ThrowingWindow window(c.message);
        ASSERT_TRUE(create(window));
        win32::testing::clearDebugOutput();  // a window that shows may be activated as it is made
        EXPECT_EQ(window.SendMessage(c.message, c.wParam), c.answer);
        EXPECT_EQ(win32::testing::debugOutput(), kReported);
        EXPECT_EQ(window.SendMessage(kAnswerSeven), 7);
        EXPECT_TRUE(::IsWindow(window.GetSafeHwnd()));
        window.DestroyWindow();
    }
}

}  // namespace
