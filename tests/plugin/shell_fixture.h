// The maker's shell on a started framework with no client behind it, so that each test runs
// the shell's steps itself: a fresh home folder (HOME and XDG_DATA_HOME), the manual clock at
// 2023-11-14, `gKrvGlobals` at its built-in values, and modal alerts answered and recorded.
// The host's ledger must be clean when a test ends.
#pragma once
#include <win32/testing.h>
#include <win32/testing_input.h>
#include <win32/testing_modal.h>

#include <aihost/preferences.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/utils/Strings.h"
#include "platform/temp_home.h"
#include "preference_file.h"
#include "window_texts.h"
#include "plugin/krv/Globals.h"
#include "plugin/krv/Prefs.h"
#include "support/fixtures/direct_plugin.h"

namespace shelltest {

inline constexpr std::int64_t kStartOfTest = 1'700'000'000'000'000;  // 2023-11-14 22:13:20 UTC
inline const std::string kToday = "2023-11-14";
inline const std::string kTomorrow = "2023-11-15";

class Shell : public DirectPlugin {
protected:
    void SetUp() override {
        DirectPlugin::SetUp();
        win32::testing::useManualClock(kStartOfTest);
        gKrvGlobals = krvGlobals();
        ASSERT_EQ(make().startup(), 0u);
    }

    void TearDown() override {
        settings.reset();
        DirectPlugin::TearDown();
        gKrvGlobals = krvGlobals();
        EXPECT_EQ(host.pluginOutstanding(), 0);
        EXPECT_EQ(win32::testing::pendingModalHandlers(), 0u);
        EXPECT_TRUE(win32::testing::modalEvents().empty());
        win32::testing::resetModal();
    }

    // A new settings object, opened as the start-up callback opens it.
    krv::krvPrefs& open() {
        settings = std::make_unique<krv::krvPrefs>();
        settings->openPreferences();
        return *settings;
    }

    // As a new life of the module finds it: no settings object, `gKrvGlobals` built anew.
    void restart() {
        settings.reset();
        gKrvGlobals = krvGlobals();
    }

    // Answers the next `count` modal alerts with Enter, recording the text each showed.
    void answerAlerts(int count = 1) {
        for (int i = 0; i < count; ++i) {
            win32::testing::onModal([this](win32::testing::ModalScope& m) {
                alertsShown.push_back(childTexts(m.window()));
                m.key(VK_RETURN);
            });
        }
    }

    void elapse(std::int64_t milliseconds) {
        win32::testing::advanceClock(milliseconds);
        host.pumpMessages();
    }

    void putHostPreference(const std::string& prefix, const std::string& suffix, aihost::PreferenceValue value) {
        ASSERT_TRUE(aihost::Preferences::of(host).put(prefix, suffix, value));
    }

    std::string preferenceFolder() const { return home.dataHome() + "/Kestrov/Plaqet 23"; }
    std::string preferenceFile() const { return preferenceFolder() + "/Preferences"; }

    // A preference file holding these members of "Prefs" (JSON member text).
    void writePreferenceFile(const std::string& members) {
        std::filesystem::create_directories(preferenceFolder());
        zel_test::writeBytes(preferenceFile(), "{\"Prefs\": {" + members + "}}");
    }

    std::map<std::string, std::string> storedPreferences() const {
        return shelltest::storedPreferences(preferenceFile());
    }

    static std::string childTexts(HWND window) { return shelltest::childTexts(window); }

    // The first shown top-level window of that title, or null.
    static HWND shownWindow(const std::string& title) {
        struct Search {
            std::string title;
            HWND found;
        } search{title, nullptr};
        EnumWindows(
            [](HWND window, LPARAM data) -> BOOL {
                auto& s = *reinterpret_cast<Search*>(data);
                wchar_t text[256] = {};
                GetWindowTextW(window, text, 256);
                if (!IsWindowVisible(window) || zel::utils::wideToUtf8(text) != s.title) return TRUE;
                s.found = window;
                return FALSE;
            },
            reinterpret_cast<LPARAM>(&search));
        return search.found;
    }

    zel_test::TempHome home;
    std::unique_ptr<krv::krvPrefs> settings;
    std::vector<std::string> alertsShown;
};

}  // namespace shelltest
