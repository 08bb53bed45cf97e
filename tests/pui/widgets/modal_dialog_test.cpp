// The platform modal dialog: the band of buttons and its geometry, runs driven through
// the modal driver (clicks, Enter, Escape, end), the result of each run, resizing, the
// first text entry's focus, and a dialog destroyed while its run or its button's click
// is on the stack.
#include <aihost/errors.h>
#include <sdk/ai_error.h>
#include <win32/testing_modal.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/host_calls.h"
#include "widget_fixture.h"
#include "zel_pui/Sources/PluginGlobals.h"
#include "zel_pui/Sources/widgets/Button.h"
#include "zel_pui/Sources/widgets/ModalDialog.h"

namespace {

using widgettest::Calls;
using widgettest::Probe;
using win32::testing::ModalScope;
using zel::aip::Rect;
using zel::aip::Size;
using zel::pui::ModalDialog;

HWND dialogWindow(const ModalDialog& dialog) { return dialog.mfcDialog()->GetSafeHwnd(); }

// Values to compare: the implementation geometry has no equality of its own.
std::vector<double> parts(const Size& size) { return {size.width, size.height}; }
std::vector<double> parts(const Rect& rect) {
    return {rect.origin.x, rect.origin.y, rect.size.width, rect.size.height};
}

RECT clientRect(HWND hwnd) {
    RECT rect{};
    GetClientRect(hwnd, &rect);
    return rect;
}

// A button description; it owns the callback, and the dialog clones it.
struct Described : ModalDialog::ButtonOptions {
    explicit Described(bool show, zel::core::Callback* call = nullptr, bool ends = true, const std::string& text = "") {
        shown = show;
        endsDialog = ends;
        caption = text;
        callback = call;
    }
};

class ModalDialogs : public widgettest::Widgets {
protected:
    void TearDown() override {
        EXPECT_EQ(win32::testing::pendingModalHandlers(), 0u);
        EXPECT_TRUE(win32::testing::modalEvents().empty());
        win32::testing::resetModal();
        widgettest::Widgets::TearDown();
    }

    // Runs the dialog once, answered by `answer`.
    static void run(ModalDialog& dialog, std::function<void(ModalScope&)> answer) {
        win32::testing::onModal(std::move(answer));
        dialog.runModal();
    }
};

class ModalDialogsAt144Dpi : public ModalDialogs {
protected:
    int dpi() const override { return 144; }
};

TEST_F(ModalDialogsAt144Dpi, TheBandOfButtonsSitsBelowTheContentAtTheUiScale) {
    struct Case {
        bool withDefault, withCancel;
        double viewHeight;  // points
        Rect defaultFrame, cancelFrame;
    };
    const Case cases[] = {
        {true, true, 360, Rect(300, 317, 80, 21), Rect(210, 317, 80, 21)},
        {false, true, 360, Rect(), Rect(300, 317, 80, 21)},  // alone, it takes the default's place
        {true, false, 360, Rect(300, 317, 80, 21), Rect()},
        {false, false, 300, Rect(), Rect()},  // no band at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.withDefault << c.withCancel);
        ModalDialog dialog("Tags", Size(400, 300), Described(c.withDefault), Described(c.withCancel));
        const RECT view = clientRect(dialog.window()->platformWindow()->GetSafeHwnd());
        EXPECT_EQ(view.right, 600);
        EXPECT_EQ(view.bottom, LONG(c.viewHeight * 1.5));
        EXPECT_EQ(parts(dialog.size()), parts(Size(400, 300)));  // the band left out
        EXPECT_EQ(dialog.defaultButton() != nullptr, c.withDefault);
        EXPECT_EQ(dialog.cancelButton() != nullptr, c.withCancel);
        if (c.withDefault) { EXPECT_EQ(parts(dialog.defaultButton()->frame()), parts(c.defaultFrame)); }
        if (c.withCancel) { EXPECT_EQ(parts(dialog.cancelButton()->frame()), parts(c.cancelFrame)); }
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_TRUE(zel::pui::uiGlobals()->modalDialogs.contains(&dialog));
    }
    EXPECT_TRUE(zel::pui::uiGlobals()->modalDialogs.isEmpty());
}

// A host call that fails while the dialog is made (its title cannot be converted) fails the
// making, and nothing made before it stays: no window, no listed dialog, no MFC object.
TEST_F(ModalDialogs, ADialogTheHostFailsToMakeLeavesNothingBehind) {
    // The dialog windows (of the dialog class); the host's main window is made on the way.
    const auto dialogWindows = [] {
        int count = 0;
        const WNDENUMPROC countDialog = [](HWND window, LPARAM counted) -> BOOL {
            WCHAR name[16] = {};
            ::GetClassNameW(window, name, 16);
            if (std::wstring(name) == L"#32770") ++*reinterpret_cast<int*>(counted);
            return TRUE;
        };
        ::EnumWindows(countDialog, reinterpret_cast<LPARAM>(&count));
        return count;
    };
    const std::function<void()> makers[] = {
        [] { ModalDialog dialog("Plain", Size(200, 100)); },
        [] { ModalDialog dialog("Banded", Size(200, 100), Described(true), Described(true)); },
    };
    {
        const int before = dialogWindows();
        const ModalDialog made("Made", Size(200, 100));
        ASSERT_EQ(dialogWindows(), before + 1) << "a dialog that is made is counted";
    }
    for (const auto& make : makers) {
        const int windows = dialogWindows();
        const std::uint64_t listed = zel::pui::uiGlobals()->modalDialogs.size();
        host.failFunction("AI Unicode String Suite", "GetUTF16Buffer", aihost::kInjectedFailureErr, -1);
        EXPECT_ANY_THROW(make());
        host.clearFaults();
        EXPECT_EQ(dialogWindows(), windows);
        EXPECT_EQ(zel::pui::uiGlobals()->modalDialogs.size(), listed);
    }
}

// Each text conversion of making a dialog with both buttons failed in turn, the title's and
// each button's: what was made goes with the dialog (LeakSanitizer checks the buttons at
// exit), and the widgets' notifications are not left suppressed.
TEST_F(ModalDialogs, AConversionTheHostFailsAtAnyStepOfMakingLeavesNothingBehind) {
    const char kSuite[] = "AI Unicode String Suite";
    for (const char* function : {"Initialize", "GetUTF16Buffer"}) {
        const std::int64_t before = zel_test::callsOf(host, kSuite, function);
        { const ModalDialog made("Banded", Size(200, 100), Described(true), Described(true)); }
        const auto steps = static_cast<int>(zel_test::callsOf(host, kSuite, function) - before);
        ASSERT_GE(steps, 3) << function << ": the title and the two captions";
        for (int step = 1; step <= steps; ++step) {
            SCOPED_TRACE(testing::Message() << function << " @" << step);
            host.failFunction(kSuite, function, aihost::kInjectedFailureErr, {step, 1});
            try {
                const ModalDialog dialog("Banded", Size(200, 100), Described(true), Described(true));
            } catch (const ai::Error&) {
            }
            host.clearFaults();
            EXPECT_FALSE(zel::pui::uiGlobals()->suppressTextChange);
            EXPECT_FALSE(zel::pui::uiGlobals()->suppressValueChange);
            EXPECT_TRUE(zel::pui::uiGlobals()->modalDialogs.isEmpty());
        }
    }
}

TEST_F(ModalDialogs, EmptyCaptionsAreTheLocalizedOkAndCancel) {
    ModalDialog dialog("Tags", Size(300, 100), Described(true), Described(true, nullptr, true, "Close"));
    EXPECT_EQ(dialog.defaultButton()->text(), "OK");
    EXPECT_EQ(dialog.cancelButton()->text(), "Close");
}

TEST_F(ModalDialogs, EnterAndEscapeEndTheRunWithTheirResultAndEndGivesNone) {
    struct Case {
        const char* name;
        std::function<void(ModalScope&)> answer;
        std::int32_t result;
        int defaults, cancels;
    };
    const Case cases[] = {
        {"Enter", [](ModalScope& m) { m.key(VK_RETURN); }, 1, 1, 0},
        {"Escape", [](ModalScope& m) { m.key(VK_ESCAPE); }, 2, 0, 1},
        {"click OK", [](ModalScope& m) { EXPECT_TRUE(m.clickButton("OK")); }, 1, 1, 0},
        {"click Cancel", [](ModalScope& m) { EXPECT_TRUE(m.clickButton("Cancel")); }, 2, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int defaults = 0;
        int cancels = 0;
        ModalDialog dialog("Tags", Size(300, 100), Described(true, widgettest::counting(defaults)),
                           Described(true, widgettest::counting(cancels)));
        bool shownWhileRunning = false;
        run(dialog, [&](ModalScope& m) {
            shownWhileRunning = dialog.isVisible() && zel::pui::uiGlobals()->modalRunning;
            c.answer(m);
        });
        EXPECT_TRUE(shownWhileRunning);
        EXPECT_EQ(dialog.result(), c.result);
        EXPECT_EQ(defaults, c.defaults);
        EXPECT_EQ(cancels, c.cancels);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_FALSE(zel::pui::uiGlobals()->modalRunning);

        // The same window runs again; its result starts at 0 and end() gives none.
        std::int32_t resultWhileRunning = -1;
        run(dialog, [&](ModalScope&) {
            resultWhileRunning = dialog.result();
            dialog.end();
        });
        EXPECT_EQ(resultWhileRunning, 0);
        EXPECT_EQ(dialog.result(), 0);
    }
}

TEST_F(ModalDialogs, ADefaultButtonThatDoesNotEndTheDialogSetsTheResultAndEnterStillEndsIt) {
    int clicks = 0;
    ModalDialog dialog("Tags", Size(300, 100), Described(true, widgettest::counting(clicks), false), Described(false));
    run(dialog, [&](ModalScope& m) {
        ASSERT_TRUE(m.clickButton("OK"));
        EXPECT_EQ(clicks, 1);
        EXPECT_EQ(dialog.result(), 1);
        EXPECT_TRUE(dialog.isVisible());  // the run goes on
        m.key(VK_RETURN);                 // IDOK ends it whatever the description says
    });
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(dialog.result(), 1);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(ModalDialogs, EndOnADialogThatIsNotRunningDoesNothing) {
    ModalDialog dialog("Tags", Size(300, 100), Described(true), Described(true));
    dialog.end();
    // The window can still be run: ending a hidden dialog must not spoil the next run.
    run(dialog, [](ModalScope& m) { m.key(VK_ESCAPE); });
    EXPECT_EQ(dialog.result(), 2);
}

TEST_F(ModalDialogs, ResizingKeepsTheCornerAndTheButtonsDistanceFromTheBottomRight) {
    ModalDialog dialog("Tags", Size(400, 300), Described(true), Described(true));
    RECT before{};
    GetWindowRect(dialogWindow(dialog), &before);
    dialog.setSize(Size(500, 350));
    RECT after{};
    GetWindowRect(dialogWindow(dialog), &after);
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.top, before.top);
    EXPECT_EQ(parts(dialog.size()), parts(Size(500, 350)));
    EXPECT_EQ(clientRect(dialog.window()->platformWindow()->GetSafeHwnd()).bottom, 410);
    EXPECT_EQ(parts(dialog.defaultButton()->frame()), parts(Rect(400, 367, 80, 21)));
    EXPECT_EQ(parts(dialog.cancelButton()->frame()), parts(Rect(310, 367, 80, 21)));
}

TEST_F(ModalDialogs, TitleIsTheWindowText) {
    ModalDialog dialog("Tags", Size(300, 100));
    dialog.setTitle("Étiquettes");
    EXPECT_EQ(win32::testing::windowText(dialogWindow(dialog)), "Étiquettes");
    EXPECT_EQ(dialog.title(), "Étiquettes");
}

TEST_F(ModalDialogs, TheFirstEnabledTextEntryTakesTheFocusWhenTheRunStarts) {
    ModalDialog dialog("Tags", Size(300, 200));
    Probe disabledField(Rect(10, 10, 100, 20), "a", zel::pui::kTextFieldType);
    Probe button(Rect(10, 40, 100, 20), "b", zel::pui::kButtonType);
    Probe field(Rect(10, 70, 100, 20), "c", zel::pui::kTextFieldType);
    Probe combo(Rect(10, 100, 100, 20), "d", zel::pui::kComboBoxType);
    for (Probe* widget : {&disabledField, &button, &field, &combo}) dialog.addWidget(widget);
    disabledField.setEnabled(false);
    run(dialog, [&](ModalScope&) {
        EXPECT_EQ(GetFocus(), field.platformWindow()->GetSafeHwnd());
        dialog.end();
    });
    EXPECT_EQ(disabledField.selectAlls, 0);
    EXPECT_EQ(field.selectAlls, 1);
    EXPECT_EQ(combo.selectAlls, 0);  // only the first one is touched
    for (Probe* widget : {&disabledField, &button, &field, &combo}) dialog.removeWidget(widget);
}

TEST_F(ModalDialogs, ADialogDestroyedFromItsOwnButtonsCallbackGoesWhenTheRunUnwinds) {
    ModalDialog* dialog = nullptr;
    int after = 0;
    dialog = new ModalDialog("Tags", Size(300, 100),
                             Described(true, new Calls([&] { zel::pui::retire(dialog); }), false), Described(true));
    run(*dialog, [&](ModalScope& m) {
        ASSERT_TRUE(m.clickButton("OK"));
        ++after;  // the click returned into a run whose dialog is gone
    });
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(zel::pui::uiGlobals()->modalDialogs.isEmpty());
}

TEST_F(ModalDialogs, DestroyingADialogWhileItRunsEndsTheRunFirst) {
    auto* dialog = new ModalDialog("Tags", Size(300, 100), Described(true), Described(true));
    win32::testing::onModal([&](ModalScope&) { zel::pui::retire(dialog); });
    dialog->runModal();  // returns: the run was ended, then the dialog deleted
    EXPECT_TRUE(zel::pui::uiGlobals()->modalDialogs.isEmpty());
}

TEST_F(ModalDialogs, ADialogMadeWhileAnotherRunsBelongsToTheRunningOne) {
    ModalDialog outer("Outer", Size(300, 100), Described(true), Described(true));
    std::unique_ptr<ModalDialog> inner;
    win32::testing::onModal([&](ModalScope&) {
        inner = std::make_unique<ModalDialog>("Inner", Size(200, 80), Described(true), Described(true));
        win32::testing::onModal([](ModalScope& m) { m.key(VK_RETURN); });
        inner->runModal();
        EXPECT_TRUE(zel::pui::uiGlobals()->modalRunning);  // the outer run still goes on
        outer.end();
    });
    outer.runModal();
    EXPECT_EQ(reinterpret_cast<HWND>(GetWindowLongPtrW(dialogWindow(*inner), GWLP_HWNDPARENT)), dialogWindow(outer));
    EXPECT_EQ(inner->result(), 1);
    EXPECT_EQ(outer.result(), 0);
}

TEST(ModalDialogWithoutGlobals, KeepsItsFieldsAndRunsNothing) {
    ModalDialog dialog("Tags", Size(300, 100), Described(true), Described(true));
    EXPECT_EQ(dialog.mfcDialog(), nullptr);
    EXPECT_NE(dialog.defaultButton(), nullptr);  // made and listed, in no window
    dialog.runModal();
    EXPECT_EQ(dialog.result(), 0);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.title(), "Tags");
    EXPECT_EQ(parts(dialog.size()), parts(Size(300, 100)));
}

}  // namespace
