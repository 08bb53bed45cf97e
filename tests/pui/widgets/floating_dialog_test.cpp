// The floating dialog through its public handle: built hidden and centred at the UI
// scale, sized in points, shown and hidden, titled, closed by its close box and
// destroyed, also from inside its own close callback.
#include <aihost/errors.h>
#include <gtest/gtest.h>

#include <memory>

#include "core/ui/FloatingDialog.h"
#include "pui/ui/handle_fixture.h"
#include "zel_pui/Sources/PluginGlobals.h"
#include "zel_pui/Sources/widgets/FloatingDialog.h"

namespace {

using widgettest::ProbeHandle;
using zel::core::FloatingDialog;
using zel::core::Rect;
using zel::core::Size;

// The dialog's top-level window.
HWND dialogWindow(const FloatingDialog& dialog) {
    // A dialog with no content window, such as a destroyed one, yields null; otherwise the content
    // control's parent is the top-level window.
    zel::pui::Window* content = dialog.contentWindow();
    return content != nullptr ? GetParent(content->platformWindow()->GetSafeHwnd()) : nullptr;
}

RECT clientRect(HWND hwnd) {
    // A client rect starts at 0,0, so right and bottom are the width and height in pixels.
    RECT rect{};
    GetClientRect(hwnd, &rect);
    return rect;
}

class FloatingDialogs : public widgettest::Widgets {};

class FloatingDialogsAt144Dpi : public widgettest::Widgets {
protected:
    // 144 dpi is a UI scale of 1.5, as scaleFactor confirms below.
    int dpi() const override { return 144; }
};

TEST_F(FloatingDialogsAt144Dpi, TheDialogIsBuiltHiddenAndCentredAtTheUiScale) {
    const FloatingDialog dialog("Tags", Size(300, 200));
    const HWND hwnd = dialogWindow(dialog);
    ASSERT_NE(hwnd, nullptr);
    EXPECT_FALSE(dialog.visible());
    const RECT view = clientRect(dialog.contentWindow()->platformWindow()->GetSafeHwnd());
    // 300 by 200 points at 1.5 gives 450 by 300 pixels.
    EXPECT_EQ(view.right, 450);
    EXPECT_EQ(view.bottom, 300);

    const RECT outer = win32::testing::rectOnScreen(hwnd);
    const RECT client = clientRect(hwnd);
    EXPECT_EQ(client.right, 450);
    EXPECT_EQ(client.bottom, 300);
    const LONG width = outer.right - outer.left;
    const LONG height = outer.bottom - outer.top;
    EXPECT_GT(height - 300, width - 450);  // the caption is added to the frame
    // The outer frame is centred on 960,540, the centre of the screen these numbers assume.
    EXPECT_EQ(outer.left, 960 - width / 2);
    EXPECT_EQ(outer.top, 540 - height / 2);

    EXPECT_EQ(dialog.size(), Size(300, 178));  // the caption's 22 points left out
    EXPECT_DOUBLE_EQ(dialog.scaleFactor(), 1.5);
}

TEST_F(FloatingDialogs, ASizeSetReadsBack22PointsLowerAndKeepsTheCorner) {
    FloatingDialog dialog("Tags", Size(200, 100));
    const RECT before = win32::testing::rectOnScreen(dialogWindow(dialog));
    // At scale 1, points and pixels match: the view becomes 400 by 300 and size reads back 22
    // points lower, 278.
    dialog.setSize(Size(400, 300));
    EXPECT_EQ(dialog.size(), Size(400, 278));
    const RECT after = win32::testing::rectOnScreen(dialogWindow(dialog));
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.top, before.top);
    const RECT view = clientRect(dialog.contentWindow()->platformWindow()->GetSafeHwnd());
    EXPECT_EQ(view.right, 400);
    EXPECT_EQ(view.bottom, 300);
}

TEST_F(FloatingDialogs, ShowHideAndTitle) {
    FloatingDialog dialog("Tags", Size(200, 100));
    EXPECT_EQ(dialog.title(), "Tags");
    dialog.setTitle("Étiquettes");
    EXPECT_EQ(win32::testing::windowText(dialogWindow(dialog)), "Étiquettes");
    EXPECT_EQ(dialog.title(), "Étiquettes");
    dialog.show();
    EXPECT_TRUE(dialog.visible());
    // Showing or hiding a second time changes nothing.
    dialog.show();  // already visible: nothing
    EXPECT_TRUE(dialog.visible());
    dialog.hide();
    dialog.hide();
    EXPECT_FALSE(dialog.visible());
    // A new dialog has no activate or deactivate callback, and the global list holds just this one
    // dialog.
    EXPECT_EQ(dialog.activateCallback(), nullptr);
    EXPECT_EQ(dialog.deactivateCallback(), nullptr);
    EXPECT_EQ(zel::pui::uiGlobals()->floatingDialogs.size(), 1u);
}

TEST_F(FloatingDialogs, AfterDestroyEveryHandleIsEmpty) {
    FloatingDialog dialog("Tags", Size(200, 100));
    // The copy refers to the same dialog, so destroying through one handle empties both.
    const FloatingDialog copy(dialog);
    const HWND hwnd = dialogWindow(dialog);
    dialog.show();
    dialog.destroy();
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_TRUE(zel::pui::uiGlobals()->floatingDialogs.isEmpty());
    for (const FloatingDialog* handle : {static_cast<const FloatingDialog*>(&dialog), &copy}) {
        EXPECT_FALSE(handle->visible());
        EXPECT_EQ(handle->title(), "");
        EXPECT_EQ(handle->size(), Size(0, 0));
        EXPECT_TRUE(handle->isEmpty());
    }
    const ProbeHandle widget(Rect(0, 0, 10, 10));
    // A destroyed dialog refuses new widgets.
    EXPECT_FALSE(dialog.addWidget(widget));
    dialog.destroy();  // twice: nothing more
}

// The title goes through the host's strings: when that throws half-way, the dialog must
// neither stay listed (a later walk of the list would reach freed memory) nor leak.
TEST_F(FloatingDialogs, AHostFailureWhileBuildingLeavesNoDialogListed) {
    // GetUTF16Buffer now fails, so building the title makes the constructor throw.
    host.failFunction("AI Unicode String Suite", "GetUTF16Buffer", aihost::kInjectedFailureErr);
    EXPECT_ANY_THROW(zel::pui::FloatingDialog("Tags", zel::aip::Size(200, 100)));
    host.clearFaults();
    EXPECT_TRUE(zel::pui::uiGlobals()->floatingDialogs.isEmpty());
}

TEST_F(FloatingDialogs, AWidgetAddedTwiceIsPlacedOnce) {
    FloatingDialog dialog("Tags", Size(200, 100));
    ProbeHandle widget(Rect(10, 10, 50, 20));
    EXPECT_TRUE(dialog.addWidget(widget));
    EXPECT_FALSE(dialog.addWidget(widget));
    // The control is made only once and the content lists one widget.
    EXPECT_EQ(widget.probe()->controlsMade, 1);
    EXPECT_EQ(dialog.contentWindow()->widgets()->size(), 1u);
    EXPECT_TRUE(dialog.removeWidget(widget));
    EXPECT_TRUE(dialog.contentWindow()->widgets()->isEmpty());
}

// A callback that counts its copies' deletions.
class Tracked : public zel::core::Callback {
public:
    // Counts into the caller's int, and each clone counts into the same one.
    explicit Tracked(int& deletions) : deletions_(deletions) {}
    ~Tracked() override { ++deletions_; }
    void execute() override {}
    zel::core::Callback* clone() const override { return new Tracked(deletions_); }

private:
    int& deletions_;
};

TEST_F(FloatingDialogs, ReplacingTheCloseCallbackDeletesTheOldOneButNotTheSame) {
    int deletions = 0;
    zel::pui::FloatingDialog dialog("Tags", zel::aip::Size(200, 100));
    auto* first = new Tracked(deletions);
    dialog.setEventCallback(first);
    // The same callback set again is kept, not deleted.
    dialog.setEventCallback(first);
    EXPECT_EQ(deletions, 0);
    dialog.setEventCallback(new Tracked(deletions));
    EXPECT_EQ(deletions, 1);
    dialog.setEventCallback(nullptr);
    // The replacement deletes the first, bringing the count to 1; null then deletes the second,
    // bringing it to 2.
    EXPECT_EQ(deletions, 2);
}

TEST_F(FloatingDialogs, TheCloseBoxHidesTheDialogBeforeTheCallbackRuns) {
    FloatingDialog dialog("Tags", Size(200, 100));
    const HWND hwnd = dialogWindow(dialog);
    std::vector<bool> visibleInCallback;
    dialog.setCloseCallback(widgettest::Calls([&] { visibleInCallback.push_back(IsWindowVisible(hwnd) != 0); }));
    dialog.show();
    ASSERT_TRUE(win32::testing::clickCloseBox(hwnd));
    // The click is only handled, and the callback only run, once the messages are pumped.
    host.pumpMessages();
    EXPECT_EQ(visibleInCallback, std::vector<bool>{false});
    EXPECT_FALSE(dialog.visible());
    EXPECT_TRUE(IsWindow(hwnd));  // closed, not destroyed
}

TEST_F(FloatingDialogs, TheCloseCallbackMayDestroyItsOwnDialog) {
    // By destroying it, and by dropping its last handle.
    for (const bool dropLastHandle : {false, true}) {
        auto dialog = std::make_unique<FloatingDialog>("Tags", Size(200, 100));
        ProbeHandle widget(Rect(10, 10, 50, 20));
        dialog->addWidget(widget);
        const HWND hwnd = dialogWindow(*dialog);
        int runs = 0;
        dialog->setCloseCallback(widgettest::Calls([&] {
            ++runs;
            if (dropLastHandle) {
                // The last handle is dropped while its own close callback is still running.
                dialog.reset();
            } else {
                dialog->destroy();
                EXPECT_FALSE(dialog->visible());
            }
        }));
        dialog->show();
        ASSERT_TRUE(win32::testing::clickCloseBox(hwnd));
        host.pumpMessages();
        EXPECT_EQ(runs, 1) << dropLastHandle;
        // Either way the window is gone and the global list is empty once the event ends.
        EXPECT_FALSE(IsWindow(hwnd)) << dropLastHandle;
        EXPECT_TRUE(zel::pui::uiGlobals()->floatingDialogs.isEmpty()) << dropLastHandle;
        // A destroyed dialog's handle still lists its widgets until it goes.
        EXPECT_EQ(widget.uses(), dropLastHandle ? 1 : 2) << dropLastHandle;
    }
}

}  // namespace
