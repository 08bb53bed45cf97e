/*
 * Turns mode words given as text into a WebViewMode and applies that mode while a WebViewSetup
 * lives. A mode says whether the WebView2 runtime appears installed and which faults the webview2
 * testing layer injects. addWebViewMode adds one word to an existing mode, so repeated calls
 * combine words, while parseWebViewMode starts from a default mode. Any unknown word or bad value
 * throws std::invalid_argument naming the accepted words. The WebViewSetup constructor resets the
 * testing layer and installs the faults; when the runtime is wanted, it also creates a per-process
 * runtime folder and registry entries, which the destructor removes.
 */
#include <aihost/webview_mode.h>

#include <aihost/utf.h>
#include <win32/testing_registry.h>
#include <windows.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <unistd.h>

#include "whole_number.h"

namespace aihost {

namespace {

using webview2::testing::Completion;
using webview2::testing::Faults;

const wchar_t* const kRuntimeKey = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Microsoft EdgeWebView";
const char* const kRuntimeVersion = "1.0.0.0";
constexpr int kMaxLatency = 600000;

// The message lists every accepted word and ends with the rejected text, so one failure shows both
// what was given and what would have been taken.
[[noreturn]] void refuse(const std::string& text) {
    throw std::invalid_argument(
        "not present, absent, env-fails, env-empty, controller-fails, no-webview, loader-fails:HRESULT, "
        "navigate-fails:HRESULT, navigation-fails:TEXT, navigation-hangs, script-fails:TEXT, script-hangs, "
        "slow:MS or slow:KIND=MS: " +
        text);
}

int latency(const std::string& digits, const std::string& text) {
    // The value is limited to kMaxLatency. "600000" passes, but "600001" fails: after 60000, a
    // further digit 1 makes the check (600000 - 1) / 10 = 59999 fail. Signs, spaces and an empty
    // value are refused too.
    const std::optional<std::int64_t> milliseconds = wholeNumber(digits, kMaxLatency);
    if (!milliseconds) refuse(text);
    return static_cast<int>(*milliseconds);
}

// "0x" and eight hexadecimal digits with the failure bit set.
HRESULT failureCode(const std::string& code, const std::string& text) {
    if (code.size() != 10 || code.compare(0, 2, "0x") != 0 ||
        code.find_first_not_of("0123456789abcdefABCDEF", 2) != std::string::npos) {
        refuse(text);
    }
    // Eight hex digits fill a 32-bit HRESULT, so codes with the top bit set become negative.
    // "0x80004005" is accepted, while "0x00000001" stays non-negative and is refused below.
    const auto value = static_cast<HRESULT>(std::stoul(code.substr(2), nullptr, 16));
    if (value >= 0) refuse(text);
    return value;
}

void slow(Faults& faults, const std::string& value, const std::string& text) {
    const std::size_t equals = value.find('=');
    if (equals == std::string::npos) {
        // A bare number such as "slow:250" sets all four stages to the same delay.
        const int all = latency(value, text);
        faults.latency = {all, all, all, all};
        return;
    }
    // With "slow:script=250" only the named stage changes; the other stages keep their earlier
    // values.
    const std::string kind = value.substr(0, equals);
    const int milliseconds = latency(value.substr(equals + 1), text);
    if (kind == "environment") faults.latency.environment = milliseconds;
    else if (kind == "controller") faults.latency.controller = milliseconds;
    else if (kind == "navigation") faults.latency.navigation = milliseconds;
    else if (kind == "script") faults.latency.script = milliseconds;
    else refuse(text);
}

// A mode with a value after its first ':'.
void addValuedMode(WebViewMode& mode, const std::string& name, const std::string& value, const std::string& text) {
    Faults& faults = mode.faults;
    if (name == "loader-fails") {
        faults.loaderError = failureCode(value, text);
    } else if (name == "navigate-fails") {
        faults.navigateError = failureCode(value, text);
    } else if (name == "navigation-fails") {
        // An empty address part is refused; script-fails, by contrast, accepts empty text.
        if (value.empty()) refuse(text);
        faults.failingAddressPart = utf::utf8ToWide(value);
    } else if (name == "script-fails") {
        faults.scriptError = E_FAIL;
        faults.scriptErrorText = utf::utf8ToWide(value);
    } else if (name == "slow") {
        slow(faults, value, text);
    } else {
        refuse(text);
    }
}

}  // namespace

void addWebViewMode(WebViewMode& mode, const std::string& text) {
    // The word is applied to a copy, and the result is written back only at the end. A refused
    // word therefore throws before mode is touched, leaving it exactly as before.
    WebViewMode added = mode;
    Faults& faults = added.faults;
    // Only the first ':' splits name from value, so a value such as an address keeps any later
    // colons.
    if (const std::size_t colon = text.find(':'); colon != std::string::npos) {
        addValuedMode(added, text.substr(0, colon), text.substr(colon + 1), text);
    } else if (text == "present") {
        added.runtime = true;
    } else if (text == "absent") {
        added.runtime = false;
    } else if (text == "env-fails") {
        faults.environment = Completion::FailsWithoutObject;
    } else if (text == "env-empty") {
        faults.environment = Completion::OkWithoutObject;
    } else if (text == "controller-fails") {
        faults.controller = Completion::FailsWithoutObject;
    } else if (text == "no-webview") {
        faults.controllerWithoutWebView = true;
    } else if (text == "navigation-hangs") {
        faults.navigationsNeverComplete = true;
    } else if (text == "script-hangs") {
        faults.scriptsNeverComplete = true;
    } else {
        refuse(text);
    }
    mode = added;
}

WebViewMode parseWebViewMode(const std::string& text) {
    WebViewMode mode;
    addWebViewMode(mode, text);
    return mode;
}

WebViewSetup::WebViewSetup(const WebViewMode& mode) {
    // The testing layer is reset before the faults are installed, so no state from an earlier
    // setup carries over.
    webview2::testing::reset();
    webview2::testing::faults() = mode.faults;
    if (!mode.runtime) return;
    // The folder name includes the process id, so concurrent test processes get separate folders.
    folder_ = std::filesystem::temp_directory_path() / ("aihost-webview-" + std::to_string(::getpid()));
    const std::filesystem::path application = folder_ / "Application";
    // The registry entries are written only when the runtime folder was created; otherwise the
    // runtime still appears absent.
    if (webview2::testing::makeRuntimeFolder((application / kRuntimeVersion).string())) {
        const std::wstring location(application.wstring());
        win32::testing::registry().setString(HKEY_LOCAL_MACHINE, kRuntimeKey, L"InstallLocation", location);
        win32::testing::registry().setString(HKEY_LOCAL_MACHINE, kRuntimeKey, L"Version", L"1.0.0.0");
    }
}

WebViewSetup::~WebViewSetup() {
    webview2::testing::reset();
    // The key is removed even when the runtime was never installed.
    win32::testing::registry().removeKey(HKEY_LOCAL_MACHINE, kRuntimeKey);
    if (!folder_.empty()) {
        std::error_code ignored;
        // Removal errors are ignored so that the destructor never throws.
        std::filesystem::remove_all(folder_, ignored);
    }
}

std::string WebViewSetup::objectsLeft() {
    // After resetting, each remaining live object appears as "name xN", joined by ", "; the result
    // is an empty string when none are left.
    webview2::testing::reset();
    std::string left;
    for (const auto& [name, count] : webview2::testing::liveObjects())
        left += (left.empty() ? "" : ", ") + name + " x" + std::to_string(count);
    return left;
}

}  // namespace aihost
