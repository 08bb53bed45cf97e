// `aihost --webview MODE`: the browser runtime the session's web views find, and the
// faults of the web view stand-in they meet. The option may be given more than once: each
// mode adds its fault to those before it.
#pragma once
#include <webview2/testing.h>

#include <filesystem>
#include <string>

namespace aihost {

struct WebViewMode {
    bool runtime = true;  // false: `absent`
    webview2::testing::Faults faults;
};

// Adds one mode to `mode`: present, absent, env-fails, env-empty, controller-fails,
// no-webview, loader-fails:HRESULT, navigate-fails:HRESULT, navigation-fails:TEXT,
// navigation-hangs, script-fails:TEXT, script-hangs, slow:MS or slow:KIND=MS (KIND
// environment, controller, navigation or script; MS 0 to 600000). HRESULT is a failure
// code written 0x and eight hexadecimal digits. std::invalid_argument otherwise, and
// `mode` is left as it was.
void addWebViewMode(WebViewMode& mode, const std::string& text);
// One mode on its own.
WebViewMode parseWebViewMode(const std::string& text);

// For the session's life: with a runtime, a runtime folder in a temporary folder of its
// own, named in the registry's "Microsoft EdgeWebView" key; the mode's faults are set.
// Undone (folder, key, faults) when it ends.
class WebViewSetup {
public:
    explicit WebViewSetup(const WebViewMode& mode);
    ~WebViewSetup();
    WebViewSetup(const WebViewSetup&) = delete;
    WebViewSetup& operator=(const WebViewSetup&) = delete;

    // Once the plug-ins have shut down (and before their modules go): drops what the engine
    // has not delivered, as the engine ends with the session, and names the browser objects
    // still alive ("ICoreWebView2Controller x1, ..."), which the plug-ins hold; "" for none.
    static std::string objectsLeft();

private:
    std::filesystem::path folder_;
};

}  // namespace aihost
