// The public handle of a web view: an embedded page in a window or panel. It navigates,
// reports the current address and the loading state, and calls script functions of the
// page, whose outcome it hands back through a callback. A web view has no text, tooltip
// or focus events; an empty handle answers "", false or nothing.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/geo/Rect.h"
#include "core/ui/Widget.h"

namespace zel::core {

class Callback;

class WebView : public Widget {
public:
    WebView();  // an empty handle
    explicit WebView(const Rect& frame);
    WebView(const WebView& other);  // shares the other's web view
    ~WebView() override;

    Widget* clone() const override;
    // A new, unplaced web view with its own id, showing nothing until navigated.
    Widget* duplicate() const override;
    virtual WebView& operator=(const WebView& other);

    // 180, also for an empty handle.
    std::int32_t type() const override { return kWebViewWidget; }
    std::string text() const override { return {}; }
    void setText(const std::string&) override {}
    std::string tooltip() const override { return {}; }
    void setTooltip(const std::string&) override {}

    // "" for a blank page and before the web view is placed.
    virtual std::string url() const;
    // Ignored until the web view is placed in a window.
    virtual void navigate(const std::string& address);
    virtual void stop();
    virtual void reload();
    virtual bool goBack();
    virtual bool goForward();
    virtual bool isLoading() const;
    // Returns at once: name(arguments) runs in the page later, each argument passed as a
    // string, and then the callback runs (the web view keeps a copy); never without a page.
    virtual void callScriptFunction(const std::string& name, const std::vector<std::string>& arguments,
                                    const Callback& callback);
    virtual std::string lastScriptResult() const;
    // Fills `error` and answers whether the last completed call failed; false and `error`
    // unchanged for an empty handle.
    virtual bool lastScriptError(std::string& error) const;
};

}  // namespace zel::core
