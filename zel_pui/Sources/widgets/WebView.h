// The web view widget: a page shown inside a panel or dialog. Placed in a window, it
// creates a host window (WinMfcWebView) as its control and forwards navigation, history,
// loading and script calls to it; it builds the text of script function calls and keeps
// the outcome of the last completed one. It takes no focus and has no text.
#pragma once
#include <string>
#include <vector>

#include "aip/geo/Rect.h"
#include "core/utils/Callback.h"
#include "zel_pui/Sources/widgets/EventWidgets.h"
#include "zel_pui/Sources/widgets/Widget.h"

namespace zel::pui {

class WinMfcWebView;

class WebView : public Widget, public FocusableWidget, public BlurrableWidget {
public:
    explicit WebView(const zel::aip::Rect& frame);
    // Frame and adjustment of the source; no host window, address or script outcome.
    WebView(const WebView& source);
    WebView& operator=(const WebView&) = delete;
    // Stops and closes the host window before the base deletes it.
    ~WebView() override;

    Widget* clone() const override { return new WebView(*this); }
    void attachToWindow(Window* window) override;
    void detachedFromWindow(Window* window) override;

    virtual void navigate(const std::string& address);
    virtual std::string url();
    virtual void stop();
    virtual void reload();
    virtual bool goBack();
    virtual bool goForward();
    virtual bool isLoading();
    // Owns the callback from now on; it runs (or is dropped) with the call.
    virtual void callScriptFunction(const std::string& name, const std::vector<std::string>& arguments,
                                    zel::utils::Callback* callback);
    virtual std::string lastScriptResult() { return scriptResult_; }
    virtual bool lastScriptError(std::string& error) {
        error = scriptError_;
        return scriptFailed_;
    }

    WinMfcWebView* hostWindow() const;
    // UTF-16 to UTF-8; "" when the text does not convert.
    static std::string toUtf8(const std::wstring& text);

private:
    friend class WinMfcWebView;  // writes the script outcome on completion

    // The owner callback's target: the host window runs it when a controller arrives.
    void controllerCreated() {}
    // Stops, closes, hides and deletes the host window.
    void tearDownHostWindow();

    bool scriptFailed_ = false;
    std::string scriptError_;
    std::string scriptResult_;
};

}  // namespace zel::pui
