// The host-version notice and the alert queue: texts queued while the host starts are shown
// together in the "Plaqet" dialog 30 seconds after start-up, later ones at once; the notice
// counts as seen only once that dialog has shown it.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "plugin/krv/AlertsDialog.h"
#include "plugin/krv/Notices.h"
#include "shell_fixture.h"

namespace {

// launched() reads this key under kNoticePrefix: 1 is written once the dialog has shown the
// notice, and a stored 2 disables the plug-in on another host version.
const char kLaunched[] = "launchedThisVersion";
const char kNoticePrefix[] = "KrvPlaqet-30";
// Compared as a whole element of queuedAlerts, so it must match the queued text exactly.
const char kNotice29[] =
    "The Plaqet plugin was built for Adobe Illustrator version 30; you are running version 29. You may remove it "
    "from the plugins folder if it fails to function properly. It is recommended that you download the correct "
    "version of this plugin at:\nhttps://www.kestrov.example/downloads/plugins.";
const char kWelcome[] = "Welcome to Plaqet!";
const char kProofing[] = "Please keep in mind that Plaqet is not a substitute for careful proofing.";

class Notices : public shelltest::Shell {
protected:
    // Empty until the notice has been shown in the dialog and recorded.
    std::optional<aihost::PreferenceValue> launched() {
        return aihost::Preferences::of(host).get(kNoticePrefix, kLaunched);
    }

    // A session whose preference file exists already, so no first-run texts come.
    krv::krvPrefs& openExisting() {
        writePreferenceFile("");
        return open();
    }

    // The text of the shown alerts dialog, its line ends as LF; empty when it is not shown.
    static std::string alertsDialogText() {
        // The dialog's child texts carry CRLF line ends; turning them into LF lets tests look for
        // "\n\n" between joined texts.
        const HWND dialog = shownWindow("Plaqet");
        return dialog != nullptr ? zel::utils::replaceAll(childTexts(dialog), "\r\n", "\n") : std::string();
    }

    static bool contains(const std::string& text, const std::string& part) {
        return text.find(part) != std::string::npos;
    }
};

TEST_F(Notices, ANoticeForAnotherHostVersionWaitsForTheDialogAndIsRecordedOnlyWhenShown) {
    host.settings().majorVersion = 29;
    krv::checkHostVersion("Plaqet");  // no alert yet: the fixture fails on an unanswered one
    EXPECT_TRUE(gKrvGlobals.enabled);
    EXPECT_EQ(gKrvGlobals.queuedAlerts, std::vector<std::string>{kNotice29});
    open();  // the first run queues the welcome
    // postStartup shows the proofing reminder at once as an ordinary alert, apart from the queue,
    // so the fixture must be ready to answer it first.
    answerAlerts();
    settings->postStartup();
    ASSERT_EQ(alertsShown.size(), 1u);
    EXPECT_TRUE(contains(alertsShown[0], kProofing));
    // At 29 of the 30 seconds no dialog is up and nothing is recorded; the last second shows the
    // notice then the welcome, a blank line between, and writes 1.
    elapse(29'000);
    EXPECT_EQ(alertsDialogText(), "");
    EXPECT_FALSE(launched().has_value());

    elapse(1'000);
    const std::string shown = alertsDialogText();
    EXPECT_TRUE(contains(shown, std::string(kNotice29) + "\n\n" + kWelcome)) << shown;
    EXPECT_EQ(launched(), aihost::PreferenceValue(std::int32_t{1}));
    EXPECT_TRUE(gKrvGlobals.queuedAlerts.empty());
    EXPECT_TRUE(gKrvGlobals.alertsReady);

    // With 1 recorded, the same check after a restart queues nothing.
    restart();
    krv::checkHostVersion("Plaqet");
    EXPECT_TRUE(gKrvGlobals.queuedAlerts.empty());
}

TEST_F(Notices, APreferenceOfTwoLeavesThePluginInertOnAnotherVersionOnly) {
    host.settings().majorVersion = 29;
    // A stored 2 on version 29: the key is read, the plug-in is disabled, nothing is queued and
    // the help colour is left at opaque black instead of being loaded as red.
    putHostPreference(kNoticePrefix, kLaunched, std::int32_t{2});
    trace.str({});
    krv::checkHostVersion("Plaqet");
    EXPECT_TRUE(contains(trace.str(), kLaunched));  // the host's trace names what is read
    EXPECT_FALSE(gKrvGlobals.enabled);
    EXPECT_TRUE(gKrvGlobals.queuedAlerts.empty());
    EXPECT_EQ(gKrvGlobals.helpColor, zel::core::Color(0, 0, 0, 1));  // not loaded

    restart();
    // On the matching version 30 the stored 2 is not read at all, the plug-in stays on and the
    // help colour loads to its red default.
    host.settings().majorVersion = 30;
    trace.str({});
    krv::checkHostVersion("Plaqet");
    EXPECT_TRUE(gKrvGlobals.enabled);
    EXPECT_TRUE(gKrvGlobals.queuedAlerts.empty());
    EXPECT_EQ(gKrvGlobals.helpColor, zel::core::Color(1, 0, 0, 1));
    EXPECT_FALSE(contains(trace.str(), kLaunched)) << trace.str();
}

// postStartup builds the dialog; a text queued before the 30 seconds run out still joins the same
// dialog.
TEST_F(Notices, ATextQueuedAfterTheDialogWasBuiltIsShownWithTheOthers) {
    openExisting();
    krv::queueAlert("first");
    settings->postStartup();
    krv::queueAlert("second");
    elapse(30'000);
    EXPECT_TRUE(contains(alertsDialogText(), "first\n\nsecond")) << alertsDialogText();
    EXPECT_TRUE(gKrvGlobals.queuedAlerts.empty());
}

// The 30 seconds count only once postStartup has run: before it nothing shows and alertsReady
// stays false, and postStartup then shows the waiting text at once.
TEST_F(Notices, ThirtySecondsBeforeTheDialogIsBuiltKeepTheTextsUntilItIs) {
    openExisting();
    krv::queueAlert("early");
    elapse(30'000);
    EXPECT_FALSE(gKrvGlobals.alertsReady);
    EXPECT_EQ(gKrvGlobals.queuedAlerts, std::vector<std::string>{"early"});
    settings->postStartup();
    EXPECT_TRUE(contains(alertsDialogText(), "early")) << alertsDialogText();
    EXPECT_TRUE(gKrvGlobals.alertsReady);
}

TEST_F(Notices, OnceShownTheQueueLetsTextsThroughAtOnceAndOkHidesTheDialog) {
    openExisting();
    krv::queueAlert("queued");
    settings->postStartup();
    elapse(30'000);
    const HWND dialog = shownWindow("Plaqet");
    ASSERT_NE(dialog, nullptr);
    const HWND ok = win32::testing::findChild(dialog, L"", "OK");
    ASSERT_NE(ok, nullptr);
    RECT box{};
    GetClientRect(ok, &box);
    // The click lands at the centre of OK's client area; pumpMessages lets the dialog handle it
    // before the check.
    win32::testing::click(ok, POINT{box.right / 2, box.bottom / 2});
    host.pumpMessages();
    EXPECT_EQ(shownWindow("Plaqet"), nullptr);

    // Once alertsReady, queueAlert shows its text straight away as an ordinary alert and leaves
    // the queue empty.
    answerAlerts();
    krv::queueAlert("An update is available");
    ASSERT_EQ(alertsShown.size(), 1u);
    EXPECT_TRUE(contains(alertsShown[0], "An update is available"));
    EXPECT_TRUE(gKrvGlobals.queuedAlerts.empty());
}

// Even with an empty queue the 30 seconds set alertsReady, so later texts go straight out.
TEST_F(Notices, NothingQueuedShowsNoDialogYetOpensTheQueue) {
    openExisting();
    settings->postStartup();
    elapse(30'000);
    EXPECT_EQ(shownWindow("Plaqet"), nullptr);
    EXPECT_TRUE(gKrvGlobals.alertsReady);
}

// restart destroys the settings object whose timer was still pending; 90 seconds then pass with no
// dialog, so its callback never runs.
TEST_F(Notices, ASettingsObjectThatIsGoneIsNotCalledBack) {
    openExisting();
    krv::queueAlert("never shown");
    restart();
    elapse(90'000);
    EXPECT_EQ(shownWindow("Plaqet"), nullptr);
}

}  // namespace
