// `aihost --webview MODE`: the browser runtime the session's web views find, and the
// faults of the web view stand-in they meet.
#pragma once
#include <filesystem>
#include <string>

namespace aihost {

struct WebViewMode {
    enum class Kind { Present, Absent, EnvironmentFails, ControllerFails, NoWebView, Slow };
    Kind kind = Kind::Present;
    int latencyMilliseconds = 0;  // Slow: every completion and event this late
};

// present, absent, env-fails, controller-fails, no-webview or slow:MS (0 to 600000);
// std::invalid_argument otherwise.
WebViewMode parseWebViewMode(const std::string& text);

// For the session's life: every mode but `absent` makes a runtime folder in a temporary
// folder of its own and names it in the registry's "Microsoft EdgeWebView" key; the mode's
// fault is set. Undone (folder, key, faults) when it ends.
class WebViewSetup {
public:
    explicit WebViewSetup(const WebViewMode& mode);
    ~WebViewSetup();
    WebViewSetup(const WebViewSetup&) = delete;
    WebViewSetup& operator=(const WebViewSetup&) = delete;

private:
    std::filesystem::path folder_;
};

}  // namespace aihost
