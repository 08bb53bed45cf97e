// The web view: navigation with its two events, history, stop and reload, scripts with
// their posted completions, and the settings object. No page is fetched or run: a
// navigation succeeds unless a fault says otherwise, and a script gives what the responder
// says.
#include "internal.h"

#include <map>
#include <string>

namespace webview2impl {

namespace {

using webview2::testing::faults;

// Shared by every web view in the process and never reset, including by reset(). Tokens are
// therefore never reused, and navigation and script numbers keep rising across views in the
// record.
LONGLONG nextToken = 1;
int nextNavigation = 1;
int nextScript = 1;

// One Settings object per WebView, created on the first get_Settings call. It keeps the Page so
// that its calls are refused through refusal, like the view's own calls, and a nonzero refusal is
// returned unchanged.
class Settings final : public Counted<ICoreWebView2Settings, IID_ICoreWebView2Settings> {
public:
    explicit Settings(std::shared_ptr<Page> page) : page_(std::move(page)) {}

    HRESULT STDMETHODCALLTYPE get_AreDefaultScriptDialogsEnabled(BOOL* enabled) override {
        if (const HRESULT refused = refusal(*page_, enabled)) return refused;
        *enabled = dialogs_;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE put_AreDefaultScriptDialogsEnabled(BOOL enabled) override {
        if (const HRESULT refused = refusal(*page_)) return refused;
        // Any nonzero BOOL becomes TRUE, so the getter and the record show only 1 or 0.
        dialogs_ = enabled ? TRUE : FALSE;
        record("script dialogs#" + std::to_string(page_->number) + (dialogs_ ? " 1" : " 0"));
        return S_OK;
    }

private:
    std::shared_ptr<Page> page_;
    BOOL dialogs_ = TRUE;
};


// The address is copied into a CoTaskMem string on each get_Uri call, and the handler owns that
// string.
class StartingArgs final : public Counted<ICoreWebView2NavigationStartingEventArgs> {
public:
    explicit StartingArgs(std::wstring uri) : uri_(std::move(uri)) {}
    HRESULT STDMETHODCALLTYPE get_Uri(LPWSTR* uri) override {
        if (uri == nullptr) return E_POINTER;
        *uri = taskString(uri_);
        return S_OK;
    }

private:
    std::wstring uri_;
};

class CompletedArgs final : public Counted<ICoreWebView2NavigationCompletedEventArgs> {
public:
    CompletedArgs(bool success, COREWEBVIEW2_WEB_ERROR_STATUS status) : success_(success), status_(status) {}
    HRESULT STDMETHODCALLTYPE get_IsSuccess(BOOL* isSuccess) override {
        if (isSuccess == nullptr) return E_POINTER;
        *isSuccess = success_ ? TRUE : FALSE;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_WebErrorStatus(COREWEBVIEW2_WEB_ERROR_STATUS* status) override {
        if (status == nullptr) return E_POINTER;
        *status = status_;
        return S_OK;
    }

private:
    bool success_;
    COREWEBVIEW2_WEB_ERROR_STATUS status_;
};

// An absolute address: a scheme of a letter and letters, digits, "+", "-" or ".", then ":".
bool isAbsolute(const std::wstring& uri) {
    const std::size_t colon = uri.find(L':');
    if (colon == std::wstring::npos || colon < 2) return false;  // "c:" is a drive, not a scheme
    auto letter = [](wchar_t c) { return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z'); };
    if (!letter(uri[0])) return false;
    for (std::size_t i = 1; i < colon; ++i) {
        const wchar_t c = uri[i];
        if (!letter(c) && !(c >= L'0' && c <= L'9') && c != L'+' && c != L'-' && c != L'.') return false;
    }
    return true;
}

class WebView final : public Counted<ICoreWebView2, IID_ICoreWebView2> {
public:
    explicit WebView(std::shared_ptr<Page> page) : page_(std::move(page)) {}

    HRESULT STDMETHODCALLTYPE get_Settings(ICoreWebView2Settings** settings) override {
        if (const HRESULT refused = refusal(*page_, settings)) return refused;
        // Attach takes the creation reference without adding one, and the view keeps that
        // reference. Every call therefore returns the same object, with one reference added for
        // the caller.
        if (!settings_) settings_.Attach(new Settings(page_));
        *settings = settings_.Get();
        settings_->AddRef();
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE get_Source(LPWSTR* uri) override {
        if (const HRESULT refused = refusal(*page_, uri)) return refused;
        *uri = taskString(page_->source);
        return *uri != nullptr ? S_OK : E_OUTOFMEMORY;
    }

    HRESULT STDMETHODCALLTYPE Navigate(LPCWSTR uri) override {
        if (const HRESULT refused = refusal(*page_)) return refused;
        const std::wstring address = uri != nullptr ? uri : L"";
        // The fault is checked before the address, so a navigateError fault is returned even for
        // an address that is not absolute.
        if (faults().navigateError != S_OK) return faults().navigateError;
        if (!isAbsolute(address)) return E_INVALIDARG;
        startNavigation(address, "navigate", [this, address] {
            // This drops the forward history. For example, with history A, B, C and current 1,
            // navigating to D resizes to A, B, pushes D, and sets current to 2.
            page_->history.resize(page_->current + 1);
            page_->history.push_back(address);
            page_->current = page_->history.size() - 1;
        });
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE add_NavigationStarting(ICoreWebView2NavigationStartingEventHandler* handler,
                                                     EventRegistrationToken* token) override {
        return add(starting_, handler, token);
    }
    HRESULT STDMETHODCALLTYPE remove_NavigationStarting(EventRegistrationToken token) override {
        return remove(starting_, token);
    }
    HRESULT STDMETHODCALLTYPE add_NavigationCompleted(ICoreWebView2NavigationCompletedEventHandler* handler,
                                                      EventRegistrationToken* token) override {
        return add(completed_, handler, token);
    }
    HRESULT STDMETHODCALLTYPE remove_NavigationCompleted(EventRegistrationToken token) override {
        return remove(completed_, token);
    }

    HRESULT STDMETHODCALLTYPE ExecuteScript(LPCWSTR javaScript,
                                            ICoreWebView2ExecuteScriptCompletedHandler* handler) override {
        if (const HRESULT refused = refusal(*page_)) return refused;
        if (javaScript == nullptr) return E_INVALIDARG;
        // The script number is used up even when the script never completes.
        const std::string line = "script#" + std::to_string(nextScript++) + " " + quoted(javaScript);
        if (faults().scriptsNeverComplete) {
            record(line + " -> never");
            return S_OK;
        }
        const webview2::testing::ScriptAnswer answer = answerFor(javaScript);
        record(line + " -> " + hresultText(answer.result) + " " + quoted(answer.json));
        // The answer is recorded even when there is no handler to receive it.
        if (handler == nullptr) return S_OK;
        // The ComPtr holds the handler, so it survives until the posted delivery even if the
        // caller releases it first.
        ComPtr<ICoreWebView2ExecuteScriptCompletedHandler> completed(handler);
        post(faults().latency.script, [completed, answer] { completed->Invoke(answer.result, answer.json.c_str()); });
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE Reload() override {
        if (const HRESULT refused = refusal(*page_)) return refused;
        // The current source is navigated again and the history is left as it is, because the
        // arrival step does nothing.
        startNavigation(page_->source, "reload", [] {});
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE get_CanGoBack(BOOL* canGoBack) override {
        if (const HRESULT refused = refusal(*page_, canGoBack)) return refused;
        *canGoBack = page_->current > 0 ? TRUE : FALSE;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_CanGoForward(BOOL* canGoForward) override {
        if (const HRESULT refused = refusal(*page_, canGoForward)) return refused;
        *canGoForward = page_->current + 1 < page_->history.size() ? TRUE : FALSE;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GoBack() override { return step(-1); }
    HRESULT STDMETHODCALLTYPE GoForward() override { return step(+1); }

    // A navigation under way completes at once as cancelled.
    HRESULT STDMETHODCALLTYPE Stop() override {
        if (const HRESULT refused = refusal(*page_)) return refused;
        // navigationUnderWay holds the number of the pending navigation, or 0 when none is
        // pending.
        const int stopped = page_->navigationUnderWay;
        if (stopped == 0) return S_OK;
        // Clearing the number makes both posted stages of the stopped navigation return at their
        // number check. Its own Starting and Completed events therefore never fire, and only the
        // cancelled Completed posted below does.
        page_->navigationUnderWay = 0;
        record("stop navigation#" + std::to_string(stopped));
        // The added reference keeps the view alive until the posted callback runs.
        ComPtr<WebView> self(this);
        post(0, [self] { self->raiseCompleted(false, COREWEBVIEW2_WEB_ERROR_STATUS_OPERATION_CANCELED); });
        return S_OK;
    }

private:
    // Ordered by token, so handlers run in the order they were added.
    template <class Handler>
    using Handlers = std::map<LONGLONG, ComPtr<Handler>>;

    template <class Handler>
    HRESULT add(Handlers<Handler>& handlers, Handler* handler, EventRegistrationToken* token) {
        if (const HRESULT refused = refusal(*page_)) return refused;
        if (handler == nullptr || token == nullptr) return E_INVALIDARG;
        // The counter is shared by both events and all views. A token from add_NavigationStarting
        // therefore matches nothing in completed_, and removing it there returns E_INVALIDARG.
        token->value = nextToken++;
        handlers.emplace(token->value, ComPtr<Handler>(handler));
        return S_OK;
    }

    template <class Handler>
    HRESULT remove(Handlers<Handler>& handlers, EventRegistrationToken token) {
        if (const HRESULT refused = refusal(*page_)) return refused;
        // A token that is unknown or already removed gives E_INVALIDARG.
        return handlers.erase(token.value) == 1 ? S_OK : E_INVALIDARG;
    }

    HRESULT step(int direction) {
        if (const HRESULT refused = refusal(*page_)) return refused;
        // This is computed in size_t, so going back from 0 would wrap to a huge value, which is
        // why the explicit check comes first. Going forward at the end gives target equal to the
        // history size. For example, with size 3 and current 2, the target is 3, and the call
        // returns S_OK and does nothing.
        const std::size_t target = page_->current + direction;
        if ((direction < 0 && page_->current == 0) || target >= page_->history.size()) return S_OK;
        startNavigation(page_->history[target], direction < 0 ? "back" : "forward",
                        [this, target] { page_->current = target; });
        return S_OK;
    }

    // Records the request and posts its two events; `arrived` moves the history once the
    // navigation succeeded.
    void startNavigation(const std::wstring& address, const char* kind, std::function<void()> arrived) {
        const int number = nextNavigation++;
        // Overwriting the number supersedes any earlier pending navigation. Its posted stages see
        // a different number and drop out silently, without a Completed event.
        page_->navigationUnderWay = number;
        record(std::string(kind) + "#" + std::to_string(number) + " " + quoted(address));
        // The faults are read now, so changing them afterwards does not affect this navigation. An
        // empty failingAddressPart never fails.
        const bool fails = !faults().failingAddressPart.empty() && address.find(faults().failingAddressPart) != std::wstring::npos;
        const COREWEBVIEW2_WEB_ERROR_STATUS status = faults().failingStatus;
        const bool completes = !faults().navigationsNeverComplete;
        ComPtr<WebView> self(this);
        // Starting fires after latency.navigation, and Completed fires in a second post with zero
        // delay. Each stage rechecks closed and the number, because Stop or a newer navigation may
        // come in between. With navigationsNeverComplete the number stays set, so Stop can still
        // cancel.
        post(faults().latency.navigation, [self, number, address, fails, status, completes, arrived] {
            if (self->page_->closed || self->page_->navigationUnderWay != number) return;
            self->raiseStarting(address);
            if (!completes) return;
            post(0, [self, number, address, fails, status, arrived] {
                if (self->page_->closed || self->page_->navigationUnderWay != number) return;
                self->page_->navigationUnderWay = 0;
                // A failed navigation leaves the history and source as they were.
                if (!fails) {
                    arrived();
                    self->page_->source = address;
                    if (self->page_->content != nullptr) InvalidateRect(self->page_->content, nullptr, TRUE);
                }
                record("navigation#" + std::to_string(number) + " completed " + (fails ? "0 " : "1 ") + quoted(address));
                // Success always reports COREWEBVIEW2_WEB_ERROR_STATUS_UNKNOWN, and only a failure
                // carries the fault's status.
                self->raiseCompleted(!fails, fails ? status : COREWEBVIEW2_WEB_ERROR_STATUS_UNKNOWN);
            });
        });
    }

    void raiseStarting(const std::wstring& address) {
        ComPtr<ICoreWebView2NavigationStartingEventArgs> args;
        args.Attach(new StartingArgs(address));
        // One args object is shared by all handlers, and Attach takes its creation reference.
        for (const auto& handler : snapshot(starting_)) handler->Invoke(this, args.Get());
    }

    void raiseCompleted(bool success, COREWEBVIEW2_WEB_ERROR_STATUS status) {
        // This check is needed here because the callback that Stop posts does not test closed
        // itself.
        if (page_->closed) return;
        ComPtr<ICoreWebView2NavigationCompletedEventArgs> args;
        args.Attach(new CompletedArgs(success, status));
        for (const auto& handler : snapshot(completed_)) handler->Invoke(this, args.Get());
    }

    // A handler may remove itself or others while it runs.
    template <class Handler>
    static std::vector<ComPtr<Handler>> snapshot(const Handlers<Handler>& handlers) {
        // The copies hold references, so a handler removed during the loop stays alive until its
        // Invoke returns.
        std::vector<ComPtr<Handler>> copy;
        for (const auto& [token, handler] : handlers) copy.push_back(handler);
        return copy;
    }

    std::shared_ptr<Page> page_;
    ComPtr<ICoreWebView2Settings> settings_;
    Handlers<ICoreWebView2NavigationStartingEventHandler> starting_;
    Handlers<ICoreWebView2NavigationCompletedEventHandler> completed_;
};

}  // namespace

// The caller receives the new view's creation reference, as get_Settings does for its settings
// object.
ICoreWebView2* newWebView(std::shared_ptr<Page> page) { return new WebView(std::move(page)); }

}  // namespace webview2impl
