/*
 * A WebView holds no browser state of its own beyond the last script outcome. Attaching it to a
 * window makes a WinMfcWebView host, stored as the widget's platformWindow_, and every navigation,
 * history, loading and script call goes through hostWindow(). Without a host these calls do
 * nothing or return false or an empty string. Detaching blanks the page and tears the host down,
 * and the destructor tears it down too, so the base destructor finds no control left to delete.
 */
#include "zel_pui/Sources/widgets/WebView.h"

#include "aip/text/HostText.h"
#include "zel_plat/Sources/text/TextConversion.h"
#include "zel_pui/Sources/ui/Window.h"
#include "zel_pui/Sources/widgets/WebViewText.h"
#include "zel_pui/Sources/widgets/WinMfcWebView.h"

namespace zel::pui {

WebView::WebView(const zel::aip::Rect& frame) : Widget(kWebViewType, frame, std::string()) {}

// frameInWindow(nullptr) gives the source's own window frame, or its stored frame when it is not
// placed.
WebView::WebView(const WebView& source) : Widget(kWebViewType, source.frameInWindow(nullptr), std::string()) {
    frameAdjustment_ = source.frameAdjustment_;
}

WebView::~WebView() { tearDownHostWindow(); }

WinMfcWebView* WebView::hostWindow() const { return static_cast<WinMfcWebView*>(platformWindow_); }

std::string WebView::toUtf8(const std::wstring& text) {
    try {
        // A conversion that throws gives an empty string instead of leaving this function.
        return zel::plat::utf16ToUtf8(CStringW(text.c_str()));
    } catch (...) {
        return {};
    }
}

void WebView::attachToWindow(Window* window) {
    if (window == nullptr || window->platformWindow() == nullptr) return;
    // A host left from an earlier attach is torn down first, so a repeated attach never keeps two
    // hosts.
    tearDownHostWindow();
    auto* host = new WinMfcWebView(this);
    platformWindow_ = host;
    // The callback targets controllerCreated, which does nothing; on success the host keeps it.
    auto* ownerCallback = new zel::utils::__Callback<WebView>(this, &WebView::controllerCreated);
    // The host has no HWND yet, so this is the stored rectangle in points; the base attach then
    // moves the host to scaled pixels through setFrame.
    const AIRect edges = frameInWindow(window).asAIRect();
    const RECT rect{edges.left, edges.top, edges.right, edges.bottom};
    // A window that could not be made leaves the callback with us.
    if (!host->createWithOwner(WS_CHILD | WS_VISIBLE | WS_TABSTOP, rect, window->platformWindow(),
                               static_cast<UINT>(ensureId()), ownerCallback)) {
        delete ownerCallback;
    }
    // The base attach replays the stored text, frame, enabled, visible and tooltip state onto the
    // host.
    Widget::attachToWindow(window);
}

void WebView::detachedFromWindow(Window* window) {
    Widget::detachedFromWindow(window);
    // The base call has already cleared window_, so the argument, not window_, is checked.
    if (window == nullptr || platformWindow_ == nullptr) return;
    // The blank page is loaded while the host still exists; after teardown navigate would do
    // nothing.
    navigate("about:blank");
    tearDownHostWindow();
}

void WebView::tearDownHostWindow() {
    WinMfcWebView* host = hostWindow();
    if (host == nullptr) return;
    // Cleared first, so hostWindow() is null during teardown and the base destructor does not
    // destroy the host a second time.
    platformWindow_ = nullptr;
    host->stop();
    host->closeWebView();
    if (host->GetSafeHwnd() != nullptr) {
        host->ShowWindow(SW_HIDE);
        ::CloseWindow(host->GetSafeHwnd());
        host->DestroyWindow();
    }
    // A host window inside one of its own messages goes when that returns.
    host->DeleteAfterDispatch();
}

void WebView::navigate(const std::string& address) {
    WinMfcWebView* host = hostWindow();
    if (host == nullptr) return;
    try {
        host->navigate(zel::aip::utf8ToWide(address));
    } catch (...) {
        // The host cannot convert text now: nothing is loaded.
    }
}

std::string WebView::url() {
    WinMfcWebView* host = hostWindow();
    return host != nullptr ? toUtf8(host->url()) : std::string();
}

void WebView::stop() {
    if (WinMfcWebView* host = hostWindow()) host->stop();
}

void WebView::reload() {
    if (WinMfcWebView* host = hostWindow()) host->reload();
}

bool WebView::goBack() {
    WinMfcWebView* host = hostWindow();
    // False only when there is no host; true does not mean the history moved.
    if (host == nullptr) return false;
    host->goBack();
    return true;
}

bool WebView::goForward() {
    WinMfcWebView* host = hostWindow();
    if (host == nullptr) return false;
    host->goForward();
    return true;
}

bool WebView::isLoading() {
    WinMfcWebView* host = hostWindow();
    return host != nullptr && host->isLoading();
}

void WebView::callScriptFunction(const std::string& name, const std::vector<std::string>& arguments,
                                 zel::utils::Callback* callback) {
    WinMfcWebView* host = hostWindow();
    if (host == nullptr) {
        // This call owns the callback, so with no host to hand it to it is deleted here.
        delete callback;
        return;
    }
    // The call text is built in UTF-8 with every argument escaped, then converted to UTF-16; the
    // host takes the callback with it.
    const CStringW call = zel::plat::utf8ToUtf16(scriptCallText(name, arguments));
    host->executeScript(std::wstring(call.GetString()), callback);
}

}  // namespace zel::pui
