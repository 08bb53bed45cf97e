// The modal dialog through its public handle: which button ended each run, the size the
// client asked for, descriptions dropped at once, widgets, destroy (also from a button's
// own callback and on an empty handle).
#include <win32/testing_modal.h>

#include <functional>

#include "core/Callback.h"
#include "core/ui/ModalDialog.h"
#include "pui/ui/handle_fixture.h"
#include "zel_pui/Sources/PluginGlobals.h"
#include "zel_pui/Sources/widgets/ModalDialog.h"

namespace {

using widgettest::ProbeHandle;
using win32::testing::ModalScope;
using zel::core::ModalDialog;
using zel::core::Rect;
using zel::core::Size;

// Runs adapts a std::function to Callback. clone copies the function, so the dialog can hold its
// own copy of a button's action.
class Runs : public zel::core::Callback {
public:
    explicit Runs(std::function<void()> body) : body_(std::move(body)) {}
    void execute() override { body_(); }
    zel::core::Callback* clone() const override { return new Runs(body_); }

private:
    std::function<void()> body_;
};

// A shared no-op action for buttons whose callback the test ignores.
const Runs nothing([] {});

class ModalDialogHandles : public widgettest::Widgets {
protected:
    // Each test must leave the modal driver with no pending handlers and no queued events before
    // it is reset and the base teardown runs.
    void TearDown() override {
        EXPECT_EQ(win32::testing::pendingModalHandlers(), 0u);
        EXPECT_TRUE(win32::testing::modalEvents().empty());
        win32::testing::resetModal();
        widgettest::Widgets::TearDown();
    }

    // The answer is queued before show, so the driver runs it during the dialog's run to end that
    // run.
    static void showAnswered(ModalDialog& dialog, std::function<void(ModalScope&)> answer) {
        win32::testing::onModal(std::move(answer));
        dialog.show();
    }
};

// dismissalButton reads 0 before any run. It reads 1 after clicking OK, 2 after Escape, and 0
// after dismiss() is called from inside the run. Each button's callback ran exactly once.
TEST_F(ModalDialogHandles, DismissalButtonTellsWhichButtonEndedTheLastRun) {
    int defaults = 0;
    int cancels = 0;
    // The descriptions go right away: the dialog keeps its own clones.
    auto* defaultButton = new ModalDialog::ButtonOptions(true, Runs([&] { ++defaults; }), true, "");
    auto* cancelButton = new ModalDialog::ButtonOptions(true, Runs([&] { ++cancels; }), true, "");
    ModalDialog dialog("Tags", Size(400, 300), *defaultButton, *cancelButton);
    delete defaultButton;
    delete cancelButton;

    EXPECT_EQ(dialog.dismissalButton(), 0);
    EXPECT_EQ(dialog.size(), Size(400, 300));  // not the taller window holding the band
    EXPECT_EQ(dialog.type(), 20);
    EXPECT_NE(dialog.platformWindow(), nullptr);

    showAnswered(dialog, [](ModalScope& m) { m.clickButton("OK"); });
    EXPECT_EQ(dialog.dismissalButton(), 1);
    showAnswered(dialog, [](ModalScope& m) { m.key(VK_ESCAPE); });
    EXPECT_EQ(dialog.dismissalButton(), 2);
    showAnswered(dialog, [&](ModalScope&) { dialog.dismiss(); });
    EXPECT_EQ(dialog.dismissalButton(), 0);
    EXPECT_EQ(defaults, 1);
    EXPECT_EQ(cancels, 1);
}

// Adding or removing the same widget twice fails the second time. The control's grandparent window
// is the dialog's window.
TEST_F(ModalDialogHandles, WidgetsAreListedAndPlacedInTheDialog) {
    ModalDialog dialog("Tags", Size(300, 200));
    const ProbeHandle label(Rect(10, 10, 100, 20));
    EXPECT_TRUE(dialog.addWidget(label));
    EXPECT_FALSE(dialog.addWidget(label));
    EXPECT_EQ(dialog.widgets().size(), 1u);
    const HWND control = label.probe()->platformWindow()->GetSafeHwnd();
    EXPECT_EQ(GetParent(GetParent(control)), static_cast<CWnd*>(dialog.platformWindow())->GetSafeHwnd());
    EXPECT_TRUE(dialog.removeWidget(label));
    EXPECT_FALSE(dialog.removeWidget(label));
}

// destroy acts on the shared record, so the copy also reads invisible, untitled, zero-sized and
// without a window.
TEST_F(ModalDialogHandles, ADestroyedDialogAnswersEmptyAndShowsNothing) {
    ModalDialog dialog("Tags", Size(300, 200));
    const ModalDialog copy(dialog);
    dialog.destroy();
    for (const ModalDialog* handle : {static_cast<const ModalDialog*>(&dialog), &copy}) {
        EXPECT_FALSE(handle->visible());
        EXPECT_EQ(handle->title(), "");
        EXPECT_EQ(handle->size(), Size(0, 0));
        EXPECT_EQ(handle->platformWindow(), nullptr);
    }
    // After show on the destroyed dialog, the ui globals' modalDialogs registry is empty.
    dialog.show();  // no run: the driver is not asked
    EXPECT_TRUE(zel::pui::uiGlobals()->modalDialogs.isEmpty());

    ModalDialog empty;
    // destroy on a default-built handle changes nothing, and the handle stays empty.
    empty.destroy();
    EXPECT_TRUE(empty.isEmpty());
}

// The button's callback destroys the dialog mid-run, and the dialog already reads invisible inside
// the callback. After the run, dismissalButton reads 0, and deleting the handle leaves the
// registry empty.
TEST_F(ModalDialogHandles, DestroyingTheDialogFromItsOwnButtonsCallbackIsSafe) {
    ModalDialog* dialog = nullptr;
    int runs = 0;
    dialog = new ModalDialog("Tags", Size(300, 100),
                             ModalDialog::ButtonOptions(true, Runs([&] {
                                                            ++runs;
                                                            dialog->destroy();
                                                            EXPECT_FALSE(dialog->visible());
                                                        }),
                                                        false, "Remove"),
                             ModalDialog::ButtonOptions(false, nothing, true, ""));
    showAnswered(*dialog, [](ModalScope& m) { EXPECT_TRUE(m.clickButton("Remove")); });
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(dialog->dismissalButton(), 0);
    delete dialog;
    EXPECT_TRUE(zel::pui::uiGlobals()->modalDialogs.isEmpty());
}

// The answer deletes the last handle while the dialog is running; after show returns, the registry
// is empty.
TEST_F(ModalDialogHandles, TheLastHandleReleasedInsideTheRunLeavesItSafely) {
    auto* dialog = new ModalDialog("Tags", Size(300, 100));
    showAnswered(*dialog, [&](ModalScope&) {
        delete dialog;
        dialog = nullptr;
    });
    EXPECT_TRUE(zel::pui::uiGlobals()->modalDialogs.isEmpty());
}

TEST_F(ModalDialogHandles, TitleAndSizeReachThePlatformDialog) {
    ModalDialog dialog("Tags", Size(300, 100), ModalDialog::ButtonOptions(true, nothing, true, ""),
                       ModalDialog::ButtonOptions(true, nothing, true, ""));
    // A title with non-ASCII characters reads back unchanged.
    dialog.setTitle("Étiquettes");
    EXPECT_EQ(dialog.title(), "Étiquettes");
    dialog.setSize(Size(320, 140));
    EXPECT_EQ(dialog.size(), Size(320, 140));
    dialog.update();
}

}  // namespace
