// The host window's operations on its live web view: navigation with the address rules
// and the remembered address, the loading flag, history, and script calls kept by id
// until their completion.
#include "zel_pui/Sources/widgets/WebView.h"
#include "zel_pui/Sources/widgets/WebViewText.h"
#include "zel_pui/Sources/widgets/WinMfcWebView.h"

namespace zel::pui {

// Each takeScriptId call advances this counter, and the value is cast to a signed id. For example,
// 2147483648 becomes -2147483648, so ids turn negative past 2^31.
std::uint32_t WinMfcWebView::nextScriptId = 0;

void WinMfcWebView::navigate(const std::wstring& address) {
    // Remembered even without a web view, so url() can report it and onControllerCreated can load
    // it later.
    pendingUrl_ = address;
    if (!webView_) return;  // loaded once the web view exists
    // The web view gets the address through navigableAddress, while pendingUrl_ keeps it as given.
    webView_->Navigate(navigableAddress(address).c_str());
}

std::wstring WinMfcWebView::url() {
    // Before the web view exists, the remembered address stands in as the current one.
    if (!webView_) return pendingUrl_;
    LPWSTR source = nullptr;
    // A failed query or a null source gives an empty string.
    if (FAILED(webView_->get_Source(&source)) || source == nullptr) return {};
    std::wstring address = source;
    // get_Source allocates the string with the COM task allocator, so it is freed once copied.
    CoTaskMemFree(source);
    // A blank page reports as an empty address.
    return address == L"about:blank" ? std::wstring() : address;
}

void WinMfcWebView::goBack() {
    BOOL can = FALSE;
    // History moves only when the web view reports that it can, and otherwise nothing happens.
    if (webView_ && SUCCEEDED(webView_->get_CanGoBack(&can)) && can) webView_->GoBack();
}

void WinMfcWebView::goForward() {
    BOOL can = FALSE;
    if (webView_ && SUCCEEDED(webView_->get_CanGoForward(&can)) && can) webView_->GoForward();
}

void WinMfcWebView::stop() {
    if (webView_) webView_->Stop();
}

void WinMfcWebView::reload() {
    if (webView_) webView_->Reload();
}

HRESULT WinMfcWebView::onNavigationStarting(ICoreWebView2* sender, ICoreWebView2NavigationStartingEventArgs* args) {
    // loading_ is a single flag that goes true on any start and false on any completion,
    // successful or not, so overlapping navigations are not counted.
    if (sender != nullptr && args != nullptr) loading_ = true;
    return S_OK;
}

HRESULT WinMfcWebView::onNavigationCompleted(ICoreWebView2* sender, ICoreWebView2NavigationCompletedEventArgs* args) {
    if (sender != nullptr && args != nullptr) loading_ = false;
    return S_OK;
}

std::vector<std::int32_t> WinMfcWebView::pendingScriptIds() const {
    std::vector<std::int32_t> ids;
    // std::map yields ascending order, so ids that turned negative after the cast come first.
    for (const auto& [id, record] : pendingScripts_) ids.push_back(id);
    return ids;
}

std::int32_t WinMfcWebView::takeScriptId() {
    // For example, if id 5 is still pending when the counter reaches 5 again, 5 is skipped and 6
    // is taken, leaving the counter at 7.
    std::int32_t id = static_cast<std::int32_t>(nextScriptId++);
    // After a wrap, an id still held by a pending call is skipped, never shared.
    while (pendingScripts_.count(id) != 0) id = static_cast<std::int32_t>(nextScriptId++);
    return id;
}

void WinMfcWebView::executeScript(const std::wstring& script, zel::utils::Callback* callback) {
    if (!webView_) {
        // Without a web view the callback is freed here and no id is taken.
        delete callback;
        return;
    }
    auto record = std::make_shared<__WinMfcWebViewScriptHelper>();
    record->id = takeScriptId();
    record->script = script;
    record->callback = callback;
    // The map holds the only strong reference, while the completion handler holds a weak one.
    pendingScripts_.emplace(record->id, record);
    runScript(record);
}

void WinMfcWebView::runScript(const std::shared_ptr<__WinMfcWebViewScriptHelper>& record) {
    if (!record || record->cancelled || !webView_) return;
    // The handler reaches this window only through owner, which is set just before sending.
    record->owner = this;
    std::weak_ptr<__WinMfcWebViewScriptHelper> weak = record;
    webView_->ExecuteScript(record->script.c_str(),
                            Microsoft::WRL::Callback<ICoreWebView2ExecuteScriptCompletedHandler>(
                                [weak](HRESULT errorCode, LPCWSTR result) -> HRESULT {
                                    // Held for the call: the client's callback may drop the widget.
                                    std::shared_ptr<__WinMfcWebViewScriptHelper> held = weak.lock();
                                    if (!held || held->owner == nullptr) return S_OK;  // its window went
                                    return containedCompletion(
                                        [&] { return held->owner->onScriptCompleted(held, errorCode, result); });
                                })
                                .Get());
}

HRESULT WinMfcWebView::onScriptCompleted(const std::shared_ptr<__WinMfcWebViewScriptHelper>& record,
                                         HRESULT errorCode, LPCWSTR result) {
    // Taken before the client's callback runs, because that callback may destroy this window.
    std::weak_ptr<int> alive = liveness();
    WebView* widget = owner_;
    // A cancelled record, a missing widget or a null callback skips the widget update, but the
    // record is still erased below.
    if (!record->cancelled && widget != nullptr && record->callback != nullptr) {
        // A null result is treated as empty text.
        const std::string text = WebView::toUtf8(result != nullptr ? result : L"");
        // Any code other than S_OK, including other success codes, counts as failure, and the
        // result text becomes the error.
        if (errorCode != S_OK) {
            widget->scriptFailed_ = true;
            widget->scriptError_ = text;
        } else {
            widget->scriptFailed_ = false;
            widget->scriptError_.clear();
            // On success the earlier error is cleared and the text is stored through
            // scriptResultText.
            widget->scriptResult_ = scriptResultText(text);
        }
        record->callback->execute();
    }
    // The callback may have removed the widget and with it this window.
    if (!alive.expired()) pendingScripts_.erase(record->id);
    return S_OK;
}

}  // namespace zel::pui
