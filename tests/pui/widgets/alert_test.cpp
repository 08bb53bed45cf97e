// Alerts: the message wrapped at its line ends, the dialog sized to it, localized
// captions, buttons widened to their captions, which button ended the alert, callbacks
// freed on every path, and no alert before the UI layer is up.
#include <win32/testing_modal.h>

#include <functional>
#include <string>

#include "core/ui/Alerts.h"
#include "widget_fixture.h"
#include "zel_pui/Sources/widgets/Alerts.h"

namespace {

using widgettest::Calls;
using win32::testing::findChild;
using win32::testing::ModalScope;
using win32::testing::rectOnScreen;
namespace alerts = zel::pui::alerts;

// Client rectangle of a window; it stays zeroed if GetClientRect fails.
RECT clientRect(HWND hwnd) {
    RECT rect{};
    GetClientRect(hwnd, &rect);
    return rect;
}

LONG widthOf(const RECT& r) { return r.right - r.left; }
LONG heightOf(const RECT& r) { return r.bottom - r.top; }

class Alerts : public widgettest::Widgets {
protected:
    // Every queued answer must have been used and no modal event left over; the modal state is
    // reset before the base fixture tears down.
    void TearDown() override {
        EXPECT_EQ(win32::testing::pendingModalHandlers(), 0u);
        EXPECT_TRUE(win32::testing::modalEvents().empty());
        win32::testing::resetModal();
        widgettest::Widgets::TearDown();
    }

    // Queues the user's answer to the next alert.
    static void answer(std::function<void(ModalScope&)> handler) { win32::testing::onModal(std::move(handler)); }
};

// The alert is 496 wide for a short message. Each of \r\n, \r and \n breaks a line, so a message
// with mixed endings shows as three lines, three times the one-line label's height, at the same
// left offset.
TEST_F(Alerts, LineEndsOfEveryKindBreakTheMessageAndTheDialogFitsIt) {
    RECT oneLine{};
    RECT dialogOfOneLine{};
    answer([&](ModalScope& m) {
        EXPECT_EQ(m.title(), "Adobe Illustrator");
        const HWND label = findChild(m.window(), L"", "one line");
        ASSERT_NE(label, nullptr);
        oneLine = rectOnScreen(label);
        dialogOfOneLine = clientRect(m.window());
        // Return chooses the default button, so confirm gives the default result.
        m.key(VK_RETURN);
    });
    EXPECT_EQ(alerts::confirm("one line"), alerts::DefaultResult);
    EXPECT_EQ(widthOf(dialogOfOneLine), 496);
    EXPECT_EQ(heightOf(dialogOfOneLine), heightOf(oneLine) + 45 + 60);  // the message, margins and the band

    RECT threeLines{};
    answer([&](ModalScope& m) {
        const HWND label = findChild(m.window(), L"", "one\ntwo\nthree");
        ASSERT_NE(label, nullptr);
        threeLines = rectOnScreen(label);
        // Escape dismisses the alert, so confirm gives the cancel result.
        m.key(VK_ESCAPE);
    });
    EXPECT_EQ(alerts::confirm("one\r\ntwo\rthree"), alerts::CancelResult);
    EXPECT_EQ(heightOf(threeLines), 3 * heightOf(oneLine));
    EXPECT_EQ(threeLines.left - dialogOfOneLine.left, oneLine.left - dialogOfOneLine.left);
}

// The captions follow the host's locale; an unknown locale falls back to OK and Cancel.
TEST_F(Alerts, ConfirmShowsOkAndCancelInTheHostsLanguage) {
    const struct {
        const char* locale;
        const char* ok;
        const char* cancel;
    } rows[] = {{"de_DE", "OK", "Stornieren"}, {"zh_CN", "确定", "取消"}, {"xx_XX", "OK", "Cancel"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.locale);
        host.settings().locale = row.locale;
        bool both = false;
        answer([&](ModalScope& m) {
            // Recorded inside the handler while the alert is still open, and checked after confirm
            // returns.
            both = findChild(m.window(), L"", row.ok) != nullptr && findChild(m.window(), L"", row.cancel) != nullptr;
            EXPECT_TRUE(m.clickButton(row.cancel));
        });
        EXPECT_EQ(zel::core::alerts::confirm("Overwrite?"), zel::core::alerts::CancelResult);
        EXPECT_TRUE(both);
    }
}

// Each button gives its own result and runs only its own callback; Escape acts like the second
// button, giving the cancel result and running its callback.
TEST_F(Alerts, EachButtonGivesItsResultAndRunsItsCallbackOnce) {
    const struct {
        const char* name;
        std::function<void(ModalScope&)> answer;
        alerts::Result result;
        int first, second, third;
    } cases[] = {
        {"first", [](ModalScope& m) { m.clickButton("Save"); }, alerts::DefaultResult, 1, 0, 0},
        {"second", [](ModalScope& m) { m.clickButton("Discard"); }, alerts::CancelResult, 0, 1, 0},
        {"third", [](ModalScope& m) { m.clickButton("Later"); }, alerts::OtherResult, 0, 0, 1},
        {"closed", [](ModalScope& m) { m.key(VK_ESCAPE); }, alerts::CancelResult, 0, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int first = 0;
        int second = 0;
        int third = 0;
        answer(c.answer);
        EXPECT_EQ(alerts::runAlertDialog("Save the changes?", "Save", widgettest::counting(first), "Discard",
                                         widgettest::counting(second), "Later", widgettest::counting(third)),
                  c.result);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(second, c.second);
        EXPECT_EQ(third, c.third);
    }
}

// A callback passed with an empty caption gets no button, so Escape is the only way out; neither
// callback runs and both must be freed, and a null first callback is accepted.
TEST_F(Alerts, ACallbackWithoutACaptionHasNoButtonAndIsFreed) {
    int runs = 0;
    answer([&](ModalScope& m) {
        EXPECT_EQ(findChild(m.window(), L"", "Cancel"), nullptr);
        m.key(VK_ESCAPE);
    });
    // Under AddressSanitizer a callback left behind is a leak.
    EXPECT_EQ(
        alerts::runAlertDialog("Done.", "OK", nullptr, "", widgettest::counting(runs), "", widgettest::counting(runs)),
        alerts::CancelResult);
    EXPECT_EQ(runs, 0);
}

// The default button keeps its right edge and grows leftwards by the extra width of its caption;
// the other button moves left by the same amount and keeps its width.
TEST_F(Alerts, ALongDefaultCaptionWidensItsButtonLeftwardsAndMovesTheOthers) {
    // Shows a question with the given default caption, records the screen frames of that button
    // and of No, and dismisses it with Escape.
    const auto frames = [&](const char* defaultCaption) {
        std::pair<RECT, RECT> found{};
        answer([&](ModalScope& m) {
            found = {rectOnScreen(findChild(m.window(), L"", defaultCaption)),
                     rectOnScreen(findChild(m.window(), L"", "No"))};
            m.key(VK_ESCAPE);
        });
        alerts::question("Go on?", defaultCaption, "No");
        return found;
    };
    const auto [shortDefault, shortCancel] = frames("Yes");
    const auto [longDefault, longCancel] = frames("Yes, replace every preset in the folder");
    EXPECT_EQ(longDefault.right, shortDefault.right);
    const LONG growth = widthOf(longDefault) - widthOf(shortDefault);
    EXPECT_GT(growth, 0);
    EXPECT_EQ(longCancel.left, shortCancel.left - growth);
    EXPECT_EQ(widthOf(longCancel), widthOf(shortCancel));
}

// With no fixture the UI layer is never set up: no modal window opens, confirm and the question
// give the other result, and the callbacks passed in never run.
TEST(AlertsWithoutTheUiLayer, ShowNothingAndFreeTheCallbacks) {
    int runs = 0;
    zel::core::alerts::message("starting");
    EXPECT_EQ(zel::core::alerts::confirm("Overwrite?"), zel::core::alerts::OtherResult);
    EXPECT_EQ(
        alerts::questionWithCallbacks("Go on?", "Yes", widgettest::counting(runs), "No", widgettest::counting(runs)),
        alerts::OtherResult);
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(win32::testing::modalEvents().empty());
}

}  // namespace
