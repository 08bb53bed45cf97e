/*
 * Forwards the public web view's navigation and script calls to the platform web view behind the
 * handle. A handle gets a platform view only from the frame constructor, and only while the
 * plug-in globals exist; otherwise it stays empty. Every method reaches the platform view through
 * `platformWebView`. When there is none, getters answer "" or false and the other calls do
 * nothing.
 */
#include "core/ui/WebView.h"

#include "core/Callback.h"
#include "core/events/detail/CoreCallbackAdapter.h"
#include "zel_pui/Sources/widgets/WebView.h"

namespace zel::core {

namespace {

// Null both for an empty handle and for a handle whose platform widget is not a web view.
zel::pui::WebView* platformWebView(const Widget* handle) {
    return dynamic_cast<zel::pui::WebView*>(Widget::impl(handle));
}

}  // namespace

WebView::WebView() = default;

WebView::WebView(const Rect& frame) {
    // Without the globals no platform view is made, and the handle behaves like one made by the
    // default constructor.
    if (!pluginGlobalsExist()) return;
    adopt(new zel::pui::WebView(*frame.impl()));
}

WebView::WebView(const WebView& other) = default;

WebView::~WebView() = default;

// Shares this widget: the new handle joins the same counted container.
Widget* WebView::clone() const { return cloneAs<WebView>(); }

// Copies the platform web view into a new handle; null when this handle's widget is not a web
// view.
Widget* WebView::duplicate() const { return duplicateAs<WebView, zel::pui::WebView>(); }

WebView& WebView::operator=(const WebView& other) {
    assign(other);
    return *this;
}

std::string WebView::url() const {
    zel::pui::WebView* view = platformWebView(this);
    return view != nullptr ? view->url() : std::string();
}

void WebView::navigate(const std::string& address) {
    if (zel::pui::WebView* view = platformWebView(this)) view->navigate(address);
}

void WebView::stop() {
    if (zel::pui::WebView* view = platformWebView(this)) view->stop();
}

void WebView::reload() {
    if (zel::pui::WebView* view = platformWebView(this)) view->reload();
}

bool WebView::goBack() {
    zel::pui::WebView* view = platformWebView(this);
    return view != nullptr && view->goBack();
}

bool WebView::goForward() {
    zel::pui::WebView* view = platformWebView(this);
    return view != nullptr && view->goForward();
}

bool WebView::isLoading() const {
    zel::pui::WebView* view = platformWebView(this);
    return view != nullptr && view->isLoading();
}

void WebView::callScriptFunction(const std::string& name, const std::vector<std::string>& arguments,
                                 const Callback& callback) {
    // The callback goes through `adaptCallback` rather than `cloneCallback`, the form the platform
    // web view's script call takes.
    if (zel::pui::WebView* view = platformWebView(this)) view->callScriptFunction(name, arguments, adaptCallback(callback));
}

std::string WebView::lastScriptResult() const {
    zel::pui::WebView* view = platformWebView(this);
    return view != nullptr ? view->lastScriptResult() : std::string();
}

bool WebView::lastScriptError(std::string& error) const {
    zel::pui::WebView* view = platformWebView(this);
    // The short-circuit leaves `error` untouched when there is no platform view.
    return view != nullptr && view->lastScriptError(error);
}

}  // namespace zel::core
