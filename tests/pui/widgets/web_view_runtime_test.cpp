// Where the web view's host window finds a browser runtime: the registry's product keys,
// then the fixed program folders on drive C:, and what the loader gets when nothing is found.
#include <fstream>

#include "web_view_fixture.h"

namespace {

using widgettest::kUninstallKey;
using zel::pui::WinMfcWebView;

// Each test starts with the fixture's runtime folder named in the registry and drive C: mapped.
class WebViewRuntime : public widgettest::WebViews {};

// The native key is read first; the WOW6432Node key is read only when the native key does not
// open. Both values are required. A trailing backslash on the location is not doubled. A location
// of 260 characters passes but 261 does not, and a version of 101 characters fails.
TEST_F(WebViewRuntime, TheRegistryNamesTheFolderOnlyWithBothValuesOfTheFirstKeyThatOpens) {
    const std::wstring native = kUninstallKey + L"Microsoft EdgeWebView";
    const std::wstring wow = L"SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Microsoft EdgeWebView";
    struct Value {
        std::wstring key, name, text;
    };
    struct Case {
        const char* what;
        std::vector<Value> values;
        std::vector<std::wstring> emptyKeys;
        std::wstring expected;
    } cases[] = {
        {"location and version", {{native, L"InstallLocation", L"C:\\R\\Application"}, {native, L"Version", L"1.2.3.4"}},
         {}, L"C:\\R\\Application\\1.2.3.4"},
        {"trailing backslash", {{native, L"InstallLocation", L"C:\\R\\Application\\"}, {native, L"Version", L"1.2.3.4"}},
         {}, L"C:\\R\\Application\\1.2.3.4"},
        {"version alone", {{native, L"Version", L"1.2.3.4"}}, {}, L""},
        {"location alone", {{native, L"InstallLocation", L"C:\\R\\Application"}}, {}, L""},
        {"native key without values does not fall back",
         {{wow, L"InstallLocation", L"C:\\W"}, {wow, L"Version", L"5.6.7.8"}}, {native}, L""},
        {"only the 32-bit key", {{wow, L"InstallLocation", L"C:\\W"}, {wow, L"Version", L"5.6.7.8"}}, {}, L"C:\\W\\5.6.7.8"},
        {"location of 261 characters",
         {{native, L"InstallLocation", std::wstring(261, L'x')}, {native, L"Version", L"1.2.3.4"}}, {}, L""},
        {"location of 260 characters",
         {{native, L"InstallLocation", std::wstring(260, L'x')}, {native, L"Version", L"1.2.3.4"}}, {},
         std::wstring(260, L'x') + L"\\1.2.3.4"},
        {"version of 101 characters",
         {{native, L"InstallLocation", L"C:\\R"}, {native, L"Version", std::wstring(101, L'9')}}, {}, L""},
        {"no key", {}, {}, L""},
    };
    // With true, the lookup reads the web view runtime's key; with false, the browser's key (next
    // test).
    WinMfcWebView host(nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The registry is cleared for each case, so earlier cases and the fixture's own keys do
        // not leak in.
        win32::testing::registry().reset();
        // These keys exist but hold no values. Because the native key opens, the WOW6432Node
        // values are never reached.
        for (const std::wstring& key : c.emptyKeys) win32::testing::registry().createKey(HKEY_LOCAL_MACHINE, key);
        for (const Value& v : c.values) win32::testing::registry().setString(HKEY_LOCAL_MACHINE, v.key, v.name, v.text);
        EXPECT_EQ(host.findRuntimeInRegistry(true), c.expected);
    }
}

TEST_F(WebViewRuntime, TheBrowserProductKeyIsReadForTheBrowserRuntime) {
    win32::testing::registry().reset();
    win32::testing::registry().setString(HKEY_LOCAL_MACHINE, kUninstallKey + L"Microsoft Edge", L"InstallLocation",
                                         L"C:\\E");
    win32::testing::registry().setString(HKEY_LOCAL_MACHINE, kUninstallKey + L"Microsoft Edge", L"Version", L"9.8.7.6");
    WinMfcWebView host(nullptr);
    EXPECT_EQ(host.findRuntimeInRegistry(true), L"");
    EXPECT_EQ(host.findRuntimeInRegistry(false), L"C:\\E\\9.8.7.6");
}

TEST_F(WebViewRuntime, TheFolderScanTakesAVersionFolderOfTheFixedProgramFolderOnDriveC) {
    const std::filesystem::path base = root_ / "c/Program Files (x86)/Microsoft/EdgeWebView/Application";
    std::filesystem::create_directories(base / "SetupMetrics");
    std::filesystem::create_directories(base / "1.2.3.4");
    std::ofstream(base / "9.9.9.9") << "a file, not a folder";
    WinMfcWebView host(nullptr);
    EXPECT_EQ(host.findRuntimeFolder(true), L"c:\\Program Files (x86)\\Microsoft\\EdgeWebView\\Application\\1.2.3.4");
    // With false, the folder scan finds nothing, because only the web view runtime folder was
    // created.
    EXPECT_EQ(host.findRuntimeFolder(false), L"");
    // Without drive C: nothing is listed, not a relative folder named "c:".
    win32::testing::mapDrive(L'c', "");
    EXPECT_EQ(host.findRuntimeFolder(true), L"");
}

TEST_F(WebViewRuntime, WithoutAnyRuntimeTheLoaderGetsAnEmptyFolderAndNothingIsShown) {
    // Clearing the registry removes the fixture's key, and drive C: holds no program folder, so no
    // runtime is found.
    win32::testing::registry().reset();
    webview2::testing::clearEvents();
    zel::pui::WebView* view = place(new zel::pui::WebView(zel::aip::Rect(0, 0, 100, 100)));
    host.pumpMessages();
    const std::vector<std::string> lines = eventsStarting({"environment"});
    ASSERT_EQ(lines.size(), 1u);
    // rfind at position 0 tests that the line starts with this prefix: the folder handed over is
    // the empty string.
    EXPECT_EQ(lines[0].rfind("environment \"\" \"", 0), 0u) << lines[0];
    EXPECT_FALSE(view->hostWindow()->hasWebView());
    view->navigate("example.org");
    // With no web view, navigate still records the address as given.
    EXPECT_EQ(view->url(), "example.org");
}

// The profile is created under the home's data folder, in the plugin's own subfolder, not at the
// data folder itself.
TEST_F(WebViewRuntime, TheProfileLivesInThePluginsOwnFolder) {
    place(new zel::pui::WebView(zel::aip::Rect(0, 0, 100, 100)));
    host.pumpMessages();
    const std::filesystem::path profile = root_ / "data/Kestrov/Plaqet 23/WebView2";
    EXPECT_TRUE(std::filesystem::is_directory(profile / "EBWebView"));
    EXPECT_FALSE(std::filesystem::exists(root_ / "data/EBWebView"));
    const std::vector<std::string> lines = eventsStarting({"environment"});
    ASSERT_EQ(lines.size(), 1u);
    // The event carries the runtime folder the fixture put in the registry and the profile folder,
    // with backslashes doubled as the event prints them.
    EXPECT_EQ(lines[0], "environment \"C:\\\\R\\\\Application\\\\1.2.3.4\" \"" + (root_ / "data").string() +
                            "\\\\Kestrov\\\\Plaqet 23\\\\WebView2\"");
}

}  // namespace
