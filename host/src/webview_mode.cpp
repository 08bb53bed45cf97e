#include <aihost/webview_mode.h>

#include <webview2/testing.h>
#include <win32/testing_registry.h>
#include <windows.h>

#include <stdexcept>
#include <system_error>
#include <unistd.h>

namespace aihost {

namespace {

const wchar_t* const kRuntimeKey = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Microsoft EdgeWebView";
const char* const kRuntimeVersion = "1.0.0.0";

}  // namespace

WebViewMode parseWebViewMode(const std::string& text) {
    using Kind = WebViewMode::Kind;
    if (text == "present") return {Kind::Present, 0};
    if (text == "absent") return {Kind::Absent, 0};
    if (text == "env-fails") return {Kind::EnvironmentFails, 0};
    if (text == "controller-fails") return {Kind::ControllerFails, 0};
    if (text == "no-webview") return {Kind::NoWebView, 0};
    const std::string slow = "slow:";
    if (text.rfind(slow, 0) == 0) {
        const std::string digits = text.substr(slow.size());
        if (!digits.empty() && digits.size() <= 6 && digits.find_first_not_of("0123456789") == std::string::npos) {
            const int milliseconds = std::stoi(digits);
            if (milliseconds <= 600000) return {Kind::Slow, milliseconds};
        }
    }
    throw std::invalid_argument("not present, absent, env-fails, controller-fails, no-webview or slow:MS: " + text);
}

WebViewSetup::WebViewSetup(const WebViewMode& mode) {
    using Kind = WebViewMode::Kind;
    webview2::testing::reset();
    if (mode.kind == Kind::Absent) return;
    folder_ = std::filesystem::temp_directory_path() / ("aihost-webview-" + std::to_string(::getpid()));
    const std::filesystem::path application = folder_ / "Application";
    if (webview2::testing::makeRuntimeFolder((application / kRuntimeVersion).string())) {
        const std::wstring location(application.wstring());
        win32::testing::registry().setString(HKEY_LOCAL_MACHINE, kRuntimeKey, L"InstallLocation", location);
        win32::testing::registry().setString(HKEY_LOCAL_MACHINE, kRuntimeKey, L"Version", L"1.0.0.0");
    }
    webview2::testing::Faults& faults = webview2::testing::faults();
    switch (mode.kind) {
        case Kind::EnvironmentFails: faults.environment = webview2::testing::Completion::FailsWithoutObject; break;
        case Kind::ControllerFails: faults.controller = webview2::testing::Completion::FailsWithoutObject; break;
        case Kind::NoWebView: faults.controllerWithoutWebView = true; break;
        case Kind::Slow:
            faults.latency = {mode.latencyMilliseconds, mode.latencyMilliseconds, mode.latencyMilliseconds,
                              mode.latencyMilliseconds};
            break;
        default: break;
    }
}

WebViewSetup::~WebViewSetup() {
    webview2::testing::reset();
    win32::testing::registry().removeKey(HKEY_LOCAL_MACHINE, kRuntimeKey);
    if (!folder_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
}

}  // namespace aihost
