// aihost --webview: which modes are taken, and the runtime and faults each one sets for the
// session and takes back after it.
#include <gtest/gtest.h>

#include <windows.h>
#include <webview2/testing.h>
#include <win32/testing.h>
#include <win32/testing_registry.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include <aihost/options.h>
#include <aihost/webview_mode.h>

namespace {

using aihost::WebViewMode;
using Kind = aihost::WebViewMode::Kind;

const wchar_t* const kKey = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Microsoft EdgeWebView";

// The install location and version the registry names; "" when the key is missing.
std::wstring registeredRuntime() {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return {};
    WCHAR location[300] = {};
    WCHAR version[64] = {};
    DWORD size = sizeof location;
    RegQueryValueExW(key, L"InstallLocation", nullptr, nullptr, reinterpret_cast<LPBYTE>(location), &size);
    size = sizeof version;
    RegQueryValueExW(key, L"Version", nullptr, nullptr, reinterpret_cast<LPBYTE>(version), &size);
    RegCloseKey(key);
    return std::wstring(location) + L"/" + version;
}

TEST(WebViewOption, TheModesAreTakenAndAnythingElseIsRefused) {
    struct Case {
        const char* text;
        Kind kind;
        int latency;
    } cases[] = {{"present", Kind::Present, 0},          {"absent", Kind::Absent, 0},
                 {"env-fails", Kind::EnvironmentFails, 0}, {"controller-fails", Kind::ControllerFails, 0},
                 {"no-webview", Kind::NoWebView, 0},     {"slow:250", Kind::Slow, 250},
                 {"slow:600000", Kind::Slow, 600000}};
    for (const Case& c : cases) {
        const WebViewMode mode = aihost::parseWebViewMode(c.text);
        EXPECT_EQ(mode.kind, c.kind) << c.text;
        EXPECT_EQ(mode.latencyMilliseconds, c.latency) << c.text;
    }
    for (const char* bad : {"", "Present", "slow:", "slow:-1", "slow:600001", "slow:1e3", "slow:9999999999"})
        EXPECT_THROW(aihost::parseWebViewMode(bad), std::invalid_argument) << bad;
    EXPECT_EQ(aihost::parseCommandLine({"--plugin", "a.aip"}).webview.kind, Kind::Present);
    EXPECT_EQ(aihost::parseCommandLine({"--webview", "absent", "--plugin", "a.aip"}).webview.kind, Kind::Absent);
}

TEST(WebViewOption, EachModeSetsItsRuntimeAndFaultForTheSessionOnly) {
    win32::testing::reset();
    struct Case {
        const char* mode;
        bool runtime;
    } cases[] = {{"present", true}, {"absent", false}, {"env-fails", true}, {"controller-fails", true},
                 {"no-webview", true}, {"slow:40", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        std::wstring runtime;
        {
            const aihost::WebViewSetup setup(aihost::parseWebViewMode(c.mode));
            runtime = registeredRuntime();
            EXPECT_EQ(!runtime.empty(), c.runtime);
            if (c.runtime) {
                EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(runtime) / "zelwebview2.runtime"));
            }
            const webview2::testing::Faults& faults = webview2::testing::faults();
            EXPECT_EQ(faults.environment == webview2::testing::Completion::FailsWithoutObject,
                      std::string(c.mode) == "env-fails");
            EXPECT_EQ(faults.controller == webview2::testing::Completion::FailsWithoutObject,
                      std::string(c.mode) == "controller-fails");
            EXPECT_EQ(faults.controllerWithoutWebView, std::string(c.mode) == "no-webview");
            EXPECT_EQ(faults.latency.script, std::string(c.mode) == "slow:40" ? 40 : 0);
        }
        EXPECT_EQ(registeredRuntime(), L"");
        if (!runtime.empty()) EXPECT_FALSE(std::filesystem::exists(runtime));
        EXPECT_EQ(webview2::testing::faults().latency.script, 0);
    }
}

}  // namespace
