// The UI plug-in layer: the brightness notifier, closing pop-up panels around tool
// changes, and the UI clean-up at pre-shutdown and destruction.
#include <win32/testing.h>

#include <string>

#include "aip/events/EventRegistry.h"
#include "aip/events/Notifier.h"
#include "core/events/detail/__IntDispatcherData.h"
#include "core/detail/__IntPluginSubclass.h"
#include "pui/widgets/widget_fixture.h"
#include "support/fixtures/direct_plugin.h"
#include "zel_pui/Sources/widgets/BorderlessPanel.h"
#include "zel_pui/Sources/widgets/WinMfcBorderlessPanel.h"
#include "zel_pui/Sources/ui/KeyMonitors.h"
#include "zel_pui/Sources/widgets/ModalDialog.h"
#include "zel_pui/Sources/PluginGlobals.h"

namespace {

// The type under which the layer's brightness notifier is looked up in the event registry.
constexpr const char* kBrightnessNotifier = "AI UI Brightness Changed Notifier";

// A public callback that writes a line into a log.
class Note : public zel::core::Callback {
public:
    Note(std::ostream& log, std::string line) : log_(log), line_(std::move(line)) {}
    void execute() override { log_ << line_ << "\n"; }
    // The clone writes the same line to the same stream, so any copy the plug-in keeps still logs
    // into the test's stream.
    zel::core::Callback* clone() const override { return new Note(log_, line_); }

private:
    std::ostream& log_;
    std::string line_;
};

// An internal callback that counts the copies of itself alive.
class Tracking : public zel::utils::Callback {
public:
    // Each construction or clone adds one to the shared count and each destruction takes one away,
    // so the count is the number of copies alive.
    explicit Tracking(int& live) : live_(live) { ++live_; }
    ~Tracking() override { --live_; }
    void execute() override {}
    zel::utils::Callback* clone() const override { return new Tracking(live_); }

private:
    int& live_;
};

// A pop-up that counts its deletions.
class CountedPopUp : public zel::pui::BorderlessPanel {
public:
    CountedPopUp(bool modal, int& deletions)
        : BorderlessPanel(modal, zel::aip::Point(0, 0), zel::aip::Size(10, 10)), deletions_(deletions) {}
    // Each destruction adds one to the caller's counter, which tells a deleted pop-up from one
    // that was only closed.
    ~CountedPopUp() override { ++deletions_; }

    // Handle of the panel's platform dialog, used to show the pop-up and to check whether it is
    // visible.
    HWND hwnd() const { return dialog()->GetSafeHwnd(); }

private:
    int& deletions_;
};

class UiLayer : public DirectPlugin {
protected:
    // The single plug-in subclass instance, through which the tool hooks are called directly.
    zel::core::__IntPluginSubclass& layer() { return *zel::core::__IntPluginSubclass::instance(); }

    // Looked up anew on every call, so it is null until start-up has subscribed the notifier.
    zel::aip::Notifier* brightnessNotifier() {
        return zel::core::eventRegistry()->notifierForType(kBrightnessNotifier);
    }

    // Shared by the pop-ups below, whose destructors add to it.
    int deletions = 0;
    widgettest::DialogTemplate dialogTemplate;  // the pop-ups' windows are made from it
};

TEST_F(UiLayer, SubscribesToBrightnessChangesUnderThePluginsName) {
    ASSERT_EQ(make().startup(), 0u);
    ASSERT_NE(brightnessNotifier(), nullptr);
    // The expected name ends in the plug-in's name, as the test's title states.
    EXPECT_EQ(brightnessNotifier()->name(), "ZELUIThemeChangedNotifierZoroza_Tools");
}

// When acquiring the plug-in from the access suite fails, start-up returns an error and stops
// before the subscription, so neither the notifier nor its log line appears.
TEST_F(UiLayer, AFailedBaseStartupSubscribesNoBrightnessNotifier) {
    host.failFunction("SP Access Suite", "AcquirePlugin", aihost::kBadParameterErr);
    EXPECT_EQ(make().startup(), 1000u);
    EXPECT_EQ(brightnessNotifier(), nullptr);
    EXPECT_FALSE(contains(take(log), "Subscribing to UI brightness change notifier"));
}

// A brightness change re-themes the five window kinds in the logged order, and the client's
// callback runs only after all of them.
TEST_F(UiLayer, ABrightnessChangeReThemesEveryWindowKindThenRunsTheClient) {
    make().setUiBrightnessCallback(Note(log, "client brightness"));
    plugin->startup();
    // Discards the start-up log so that only the notification's lines are compared.
    take(log);
    brightnessNotifier()->notify();
    EXPECT_EQ(take(log),
              "Adjusting brightness of all control bars\n"
              "Adjusting brightness of all modal dialogs\n"
              "Adjusting brightness of all floating dialogs\n"
              "Adjusting brightness of all panels\n"
              "Adjusting brightness of all borderless panels\n"
              "client brightness\n");
}

// The before and after callbacks run around the closing of the pop-ups: the shown non-modal panel
// is hidden, the modal one's result stays zero, and neither is deleted.
TEST_F(UiLayer, SelectingOrDeselectingAToolClosesThePopUpsBetweenTheClientsCallbacks) {
    make().startup();
    plugin->setBeforeSelectCallback(Note(log, "before select"));
    plugin->setAfterSelectCallback(Note(log, "after select"));
    auto* shown = new CountedPopUp(false, deletions);
    auto* modal = new CountedPopUp(true, deletions);
    ShowWindow(shown->hwnd(), SW_SHOW);
    take(log);
    layer().toolSelect();
    EXPECT_EQ(take(log), "before select\nafter select\n");
    EXPECT_FALSE(IsWindowVisible(shown->hwnd()));
    EXPECT_EQ(modal->dialog()->m_nModalResult, 0);

    // Shown again so that the deselect can be seen hiding it as well.
    ShowWindow(shown->hwnd(), SW_SHOW);
    layer().toolDeselect();
    EXPECT_FALSE(IsWindowVisible(shown->hwnd()));
    EXPECT_EQ(deletions, 0);  // closed, not deleted
}

// Pre-shutdown deletes both pop-ups, empties the global list of borderless panels, deletes the key
// monitor table together with the callback it held, and leaves the table pointer null.
TEST_F(UiLayer, PreShutdownDeletesEveryPopUpAndReleasesTheKeyMonitors) {
    make().startup();
    new CountedPopUp(false, deletions);
    new CountedPopUp(true, deletions);
    int callbacks = 0;
    // The entry's metadata holds a Tracking callback, so the count returning to zero shows the
    // table deleted it.
    zel::pui::keyMonitors()->insert({zel::pui::VirtualKey(0x41), zel::pui::KeyMonitorDirection(1)},
                                    zel::pui::KeyMonitorMetadata{new Tracking(callbacks)});
    plugin->preShutdown();
    EXPECT_EQ(deletions, 2);
    EXPECT_TRUE(zel::pui::uiGlobals()->borderlessPanels.isEmpty());
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(zel::pui::keyMonitors(), nullptr);
    zel::pui::releaseKeyMonitors();  // nothing left to release
}

// A modal dialog still listed at destruction gives the warning in both the debug output and the
// log, followed by the clean-up line; the dialog lives on the stack, so it is only dropped from
// the list.
TEST_F(UiLayer, DestructionWarnsOfARemainingModalDialogAndDropsItWithoutDeleting) {
    zel::pui::ModalDialog dialog("Tags", zel::aip::Size(100, 100));  // no window before start-up
    make().startup();
    zel::pui::uiGlobals()->modalDialogs.pushBack(&dialog);
    plugin->shutdown();
    // Clears the output written by shutdown so that only the destructor's output is compared.
    win32::testing::clearDebugOutput();
    plugin.reset();
    const std::string warning =
        "WARNING: Zoroza Tools - Not all ModalDialog instances have been destructed; "
        "this can cause crashing on quit under certain circumstances!\n";
    EXPECT_EQ(win32::testing::debugOutput(), warning);
    EXPECT_TRUE(contains(take(log), warning + "Cleaning up remaining modal dialogs\n"));
}

}  // namespace
