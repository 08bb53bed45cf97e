// aihost --webview: which modes are taken, and the runtime and faults each one sets for the
// session and takes back after it.
#include <gtest/gtest.h>

#include <windows.h>
#include <WebView2.h>
#include <webview2/testing.h>
#include <wrl.h>
#include <win32/testing.h>
#include <win32/testing_registry.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include <unistd.h>

#include <aihost/options.h>
#include <aihost/webview_mode.h>

namespace {

using aihost::WebViewMode;
using webview2::testing::Completion;
using webview2::testing::Faults;

// This is the HKLM key whose InstallLocation and Version values the setup writes while a session
// has a runtime, and which it removes afterwards.
const wchar_t* const kKey = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Microsoft EdgeWebView";

// The install location and version the registry names; "" when the key is missing.
std::wstring registeredRuntime() {
    HKEY key = nullptr;
    // A missing key yields "", which the tests read as no runtime registered.
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return {};
    WCHAR location[300] = {};
    WCHAR version[64] = {};
    DWORD size = sizeof location;
    RegQueryValueExW(key, L"InstallLocation", nullptr, nullptr, reinterpret_cast<LPBYTE>(location), &size);
    size = sizeof version;
    RegQueryValueExW(key, L"Version", nullptr, nullptr, reinterpret_cast<LPBYTE>(version), &size);
    RegCloseKey(key);
    // The two values are joined into a path to the version directory. The session test looks there
    // for the runtime file.
    return std::wstring(location) + L"/" + version;
}

// The faults with one change made.
Faults with(void (*change)(Faults&)) {
    // The tests treat a default-constructed Faults as no fault at all.
    Faults faults;
    change(faults);
    return faults;
}

bool sameFaults(const Faults& a, const Faults& b) {
    // Every field the cases set is compared, including each latency phase on its own.
    return a.loaderError == b.loaderError && a.environment == b.environment && a.controller == b.controller &&
           a.controllerWithoutWebView == b.controllerWithoutWebView && a.navigateError == b.navigateError &&
           a.failingAddressPart == b.failingAddressPart && a.failingStatus == b.failingStatus &&
           a.navigationsNeverComplete == b.navigationsNeverComplete && a.scriptError == b.scriptError &&
           a.scriptErrorText == b.scriptErrorText && a.scriptsNeverComplete == b.scriptsNeverComplete &&
           a.latency.environment == b.latency.environment && a.latency.controller == b.latency.controller &&
           a.latency.navigation == b.latency.navigation && a.latency.script == b.latency.script;
}

// A bare slow:N sets all four phases, while phase=N sets only that phase. slow:navigation=0 equals
// the defaults, so a zero latency is the same as none. "absent" only turns off the runtime.
TEST(WebViewOption, EachModeSetsItsRuntimeOrFault) {
    struct Case {
        const char* text;
        bool runtime;
        Faults faults;
    } cases[] = {
        {"present", true, {}},
        {"absent", false, {}},
        {"env-fails", true, with([](Faults& f) { f.environment = Completion::FailsWithoutObject; })},
        {"env-empty", true, with([](Faults& f) { f.environment = Completion::OkWithoutObject; })},
        {"controller-fails", true, with([](Faults& f) { f.controller = Completion::FailsWithoutObject; })},
        {"no-webview", true, with([](Faults& f) { f.controllerWithoutWebView = true; })},
        {"loader-fails:0x8007000E", true, with([](Faults& f) { f.loaderError = E_OUTOFMEMORY; })},
        {"navigate-fails:0x80004005", true, with([](Faults& f) { f.navigateError = E_FAIL; })},
        {"navigation-fails:example.org", true, with([](Faults& f) { f.failingAddressPart = L"example.org"; })},
        {"navigation-hangs", true, with([](Faults& f) { f.navigationsNeverComplete = true; })},
        {"script-fails:Erreur: déjà vu", true,
         with([](Faults& f) {
             f.scriptError = E_FAIL;
             // The text after "script-fails:" is carried into the wide string with its accented
             // letters intact.
             f.scriptErrorText = L"Erreur: d\u00e9j\u00e0 vu";
         })},
        {"script-fails:", true, with([](Faults& f) { f.scriptError = E_FAIL; })},
        {"script-hangs", true, with([](Faults& f) { f.scriptsNeverComplete = true; })},
        {"slow:250", true, with([](Faults& f) { f.latency = {250, 250, 250, 250}; })},
        {"slow:600000", true, with([](Faults& f) { f.latency = {600000, 600000, 600000, 600000}; })},
        {"slow:environment=1", true, with([](Faults& f) { f.latency.environment = 1; })},
        {"slow:controller=5000", true, with([](Faults& f) { f.latency.controller = 5000; })},
        {"slow:navigation=0", true, {}},
        {"slow:script=600000", true, with([](Faults& f) { f.latency.script = 600000; })},
    };
    for (const Case& c : cases) {
        const WebViewMode mode = aihost::parseWebViewMode(c.text);
        EXPECT_EQ(mode.runtime, c.runtime) << c.text;
        EXPECT_TRUE(sameFaults(mode.faults, c.faults)) << c.text;
    }
}

TEST(WebViewOption, AnythingElseIsRefusedAndLeavesTheModeAsItWas) {
    // The shown refusals include codes without the 0x prefix, codes with fewer than eight digits
    // or a non-hex digit, 0x00000000 and 0x7FFFFFFF, empty values after a colon, and a colon after
    // modes that take none.
    for (const char* bad : {"", "Present", "slow:", "slow:-1", "slow:600001", "slow:1e3", "slow:9999999999",
                            "slow:page=10", "slow:script=", "slow:=10", "loader-fails", "loader-fails:0x00000000",
                            "loader-fails:0x7FFFFFFF", "loader-fails:8007000E", "loader-fails:0x8007000",
                            "loader-fails:0x8007000G", "navigate-fails:", "navigation-fails:", "script-hangs:1",
                            "absent:"}) {
        // The mode starts out holding a fault, so the check below can tell that a refused text
        // left it untouched.
        WebViewMode mode = aihost::parseWebViewMode("script-hangs");
        EXPECT_THROW(aihost::addWebViewMode(mode, bad), std::invalid_argument) << bad;
        EXPECT_TRUE(mode.runtime) << bad;
        EXPECT_TRUE(sameFaults(mode.faults, with([](Faults& f) { f.scriptsNeverComplete = true; }))) << bad;
    }
}

TEST(WebViewOption, TheOptionGivenAgainAddsItsFault) {
    // Without the option the runtime is present.
    EXPECT_TRUE(aihost::parseCommandLine({"--plugin", "a.aip"}).webview.runtime);
    EXPECT_FALSE(aihost::parseCommandLine({"--webview", "absent", "--plugin", "a.aip"}).webview.runtime);
    // Each repeated --webview adds its fault to the earlier ones. Two latency phases and a script
    // error end up together.
    const WebViewMode mode = aihost::parseCommandLine({"--webview", "slow:controller=5000", "--webview",
                                                       "script-fails:no", "--webview", "slow:script=7", "--plugin",
                                                       "a.aip"})
                                 .webview;
    EXPECT_TRUE(sameFaults(mode.faults, with([](Faults& f) {
                               f.latency.controller = 5000;
                               f.latency.script = 7;
                               f.scriptError = E_FAIL;
                               f.scriptErrorText = L"no";
                           })));
}

TEST(WebViewOption, EachModeSetsItsRuntimeAndFaultForTheSessionOnly) {
    // reset clears what earlier tests may have left in the registry and elsewhere.
    win32::testing::reset();
    struct Case {
        const char* mode;
        bool runtime;
    } cases[] = {{"present", true},         {"absent", false},           {"env-fails", true},
                 {"controller-fails", true}, {"no-webview", true},        {"slow:40", true},
                 {"script-fails:x", true},   {"navigation-hangs", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        std::wstring runtime;
        {
            const aihost::WebViewSetup setup(aihost::parseWebViewMode(c.mode));
            // The path is captured inside the scope so that, after the setup is gone, the test can
            // check its directory was removed.
            runtime = registeredRuntime();
            EXPECT_EQ(!runtime.empty(), c.runtime);
            if (c.runtime) {
                EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(runtime) / "zelwebview2.runtime"));
            }
            // While the setup lives, the engine's faults equal those parsed from the same text.
            EXPECT_TRUE(sameFaults(webview2::testing::faults(), aihost::parseWebViewMode(c.mode).faults));
        }
        EXPECT_EQ(registeredRuntime(), L"");
        if (!runtime.empty()) {
            EXPECT_FALSE(std::filesystem::exists(runtime));
        }
        // Ending the setup restores the default faults as well as removing the key and the
        // directory.
        EXPECT_TRUE(sameFaults(webview2::testing::faults(), Faults{}));
    }
}

// After the session the engine's undelivered completions go with it; what is still alive
// then is held by the plug-ins.
TEST(WebViewOption, ObjectsLeftAreThoseHeldOnceUndeliveredCompletionsAreDropped) {
    win32::testing::reset();
    // The process id keeps the profile directory from clashing with a parallel run.
    const std::filesystem::path profile =
        std::filesystem::temp_directory_path() / ("webview-profile-" + std::to_string(::getpid()));
    for (const bool delivered : {false, true}) {
        SCOPED_TRACE(delivered ? "delivered" : "still on its way");
        // Under slow:environment=5000 the clock is never moved, so the completion stays pending
        // for the whole pass.
        const aihost::WebViewSetup setup(aihost::parseWebViewMode(delivered ? "present" : "slow:environment=5000"));
        // kept is declared after the setup, so it is released before the setup ends.
        Microsoft::WRL::ComPtr<ICoreWebView2Environment> kept;
        {
            // The handler lives in its own block, so the test's reference to it is gone before
            // objects are counted.
            auto handler = Microsoft::WRL::Callback<ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler>(
                [&kept](HRESULT, ICoreWebView2Environment* environment) {
                    kept = environment;
                    return S_OK;
                });
            ASSERT_EQ(CreateCoreWebView2EnvironmentWithOptions(registeredRuntime().c_str(), profile.wstring().c_str(),
                                                               nullptr, handler.Get()),
                      S_OK);
        }
        // This drains the thread's message queue so that any completion already due is dispatched
        // before the checks.
        for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) DispatchMessageW(&message);
        EXPECT_EQ(bool(kept), delivered);
        // A pending completion is not counted, while an environment the handler kept is counted as
        // "x1".
        EXPECT_EQ(aihost::WebViewSetup::objectsLeft(), delivered ? "ICoreWebView2Environment x1" : "");
        kept.Reset();
        EXPECT_EQ(aihost::WebViewSetup::objectsLeft(), "");
    }
    // The profile is removed only after both passes have used it.
    std::filesystem::remove_all(profile);
}

}  // namespace
