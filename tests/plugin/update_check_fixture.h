// The tag plug-in in a simulated host with the maker's server answering over real HTTPS
// (certificate and host checks on), as `aihost --update-server` serves it. Each modal run
// the plug-in opens is recorded as what it showed (the update dialog's status, or an
// alert's message) and answered by the test's action.
#pragma once
#include <aihost/alerts.h>
#include <aihost/menus.h>
#include <aihost/update_server.h>
#include <aihost/urls.h>
#include <win32/testing_input.h>
#include <win32/testing_modal.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "plugin/krv/Prefs.h"
#include "zel_plat/Sources/http/HttpWorkers.h"
#include "zel_plat/Sources/http/MainThreadHandOff.h"
#include "tag_fixture.h"

namespace updatetest {

inline const std::string kVersionQuery = "served GET /check/currentversion.php?p=PQLX23 -> 200";
inline const std::string kUpToDate = "Your Plaqet plugin is up to date.";
inline const std::string kUnsupported = "This version of Plaqet is not currently supported.";
inline const std::string kNotListed =
    "The plugin Plaqet is not currently listed. Please contact support@kestrov.example.";
inline const std::string kCheckFailed =
    "Software update check for Plaqet plugin failed. Please check www.kestrov.example web site for a product "
    "update, then contact support@kestrov.example if this problem persists.";
inline const std::string kNoConnection =
    "Unable to establish internet connection to check for Plaqet plugin update: ";

inline std::string updateAvailable(const std::string& version) {
    return "Plaqet (version 25.1.1) update is available: " + version;
}

// The first visible descendant of that text, or null.
inline HWND childWithText(HWND window, const std::string& text) {
    struct Search {
        const std::string& text;
        HWND found;
    } search{text, nullptr};
    EnumChildWindows(
        window,
        [](HWND child, LPARAM data) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(data);
            if (!IsWindowVisible(child) || win32::testing::windowText(child) != s.text) return TRUE;
            s.found = child;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Clicks the middle of a control with the keys held.
inline void clickControl(HWND control, unsigned keys = win32::testing::NoKeys) {
    RECT area{};
    GetClientRect(control, &area);
    win32::testing::click(control, POINT{area.right / 2, area.bottom / 2}, keys);
}

class UpdateCheckTest : public tagtest::TagPluginTest {
protected:
    // The first start's disclaimer is answered.
    void beforeStart() override {
        win32::testing::onModal([](win32::testing::ModalScope& m) { m.key(VK_RETURN); });
    }
    // A worker that has handed over its answer ends at its next step on the clock; each is
    // joined before the plug-in goes, so none outlives the test.
    void TearDown() override {
        host.advanceTime(zel::plat::kHandOffWaitStepMilliseconds);
        EXPECT_TRUE(zel::plat::stopHttpWorkers());
        tagtest::TagPluginTest::TearDown();
        server.reset();
    }

    krv::krvPrefs& settings() { return *krv::gKrvPrefs; }

    void serve(const std::string& mode) {
        server = std::make_unique<aihost::UpdateServerSetup>(aihost::parseUpdateServerMode(mode));
    }

    // 30 seconds after start-up the queued alerts have shown: an alert shows at once.
    void passAlertsDelay() { host.advanceTime(30'000); }

    // The items "Plaqet..." of the maker's About submenu, in the order added.
    std::vector<AIMenuItemHandle> aboutItems() {
        aihost::Menus& menus = aihost::Menus::of(host);
        std::vector<AIMenuItemHandle> found;
        for (const AIMenuItemHandle item : menus.items()) {
            const aihost::HostMenuItem* each = menus.item(item);
            const aihost::HostMenuGroup* group = menus.group(each->group);
            if (each->text == U"Plaqet..." && group != nullptr && group->name.find("About Kestrov Plugins") != std::string::npos)
                found.push_back(item);
        }
        return found;
    }

    // The user chooses "Plaqet..." in the maker's About submenu.
    void chooseAbout() {
        const std::vector<AIMenuItemHandle> items = aboutItems();
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(host.chooseMenuItem(items[0]), 0);
    }

    // The user opens the About box and presses "Check for updates".
    void checkFromAboutBox() {
        win32::testing::onModal([](win32::testing::ModalScope& m) { EXPECT_TRUE(m.clickButton("Check for updates")); });
        chooseAbout();
    }

    // The answer's worker waits for the main thread; the host's loop then delivers it. A
    // worker of an earlier query may still be sleeping out its last step: the clock moves
    // on until this query is answered.
    void deliverAnswer() {
        for (int step = 0; step < 1000 && settings().request != nullptr; ++step) {
            ASSERT_TRUE(win32::testing::waitForSleepers(1));
            host.advanceTime(10);
        }
        EXPECT_EQ(settings().request, nullptr) << "no answer";
    }

    // The next modal run: what it shows is recorded, then `act` answers it.
    void answerModal(std::function<void(win32::testing::ModalScope&)> act) {
        win32::testing::onModal([this, act](win32::testing::ModalScope& m) {
            if (m.title() == "Update Plaqet") shown.push_back(settings().statusLabel.text());
            else shown.push_back(aihost::alertMessage(m.window()).value_or("(no message) " + m.title()));
            act(m);
        });
    }
    // The update dialog with "Not Now", an alert with Enter.
    void answerEither() {
        answerModal([](win32::testing::ModalScope& m) {
            if (m.title() == "Update Plaqet") EXPECT_TRUE(m.clickButton("Not Now"));
            else m.key(VK_RETURN);
        });
    }

    std::vector<std::string> openedUrls() { return aihost::OpenedUrls::of(host).urls; }

    std::unique_ptr<aihost::UpdateServerSetup> server;
    std::vector<std::string> shown;
};

}  // namespace updatetest
