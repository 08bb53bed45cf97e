// The host window of one web view widget: a child window of the class "EdgeBrowserHost"
// that finds a browser runtime, makes the browser's environment and then its controller
// (both completing later through the message loop), keeps the controller's bounds equal to
// its client area, and runs navigation, history and scripts on the live web view. Every
// completion and event handler holds only a weak reference to the window's liveness token
// (and a script's to its record), so one that arrives after the window or the record has
// gone touches nothing; a controller that arrives that late is closed and released at once.
#pragma once
#include <afxwin.h>
#include <WebView2.h>
#include <wrl.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "aip/events/PlatformEntry.h"
#include "core/utils/Callback.h"
#include "zel_pui/Sources/ui/ContainedWindowProc.h"

namespace zel::pui {

class WebView;
class WinMfcWebView;

// One pending script call, kept under its id until its completion arrives.
class __WinMfcWebViewScriptHelper {
public:
    virtual ~__WinMfcWebViewScriptHelper() { delete callback; }

    std::int32_t id = -1;
    std::wstring script;
    zel::utils::Callback* callback = nullptr;  // owned
    bool cancelled = false;
    WinMfcWebView* owner = nullptr;  // set when sent; not owned
};

// The runtime calls the completion and event handlers: what one throws stays here, and
// the runtime is answered E_FAIL.
template <class Handler>
HRESULT containedCompletion(Handler&& handler) {
    HRESULT result = E_FAIL;
    zel::aip::runContained("web view completion", [&] { result = handler(); });
    return result;
}

// No message map of its own: every message reaches the class's window procedure.
class WinMfcWebView : public ContainedWindowProc<CWnd> {
public:
    explicit WinMfcWebView(WebView* owner);
    ~WinMfcWebView() override;

    // Creates the window; on success keeps the callback (run whenever a controller creation
    // completes) and returns true. On failure the callback stays the caller's.
    bool createWithOwner(DWORD style, const RECT& rect, CWnd* parent, UINT id, zel::utils::Callback* ownerCallback);
    BOOL Create(LPCWSTR className, LPCWSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                void* context = nullptr) override;

    // Closes what there is and asks the loader for a new environment.
    void createEnvironment();
    // The runtime folder the registry names: the install location and version of the
    // browser's product key ("Microsoft EdgeWebView" or "Microsoft Edge"); "" when the key,
    // either value, or a fitting size is missing.
    std::wstring findRuntimeInRegistry(bool webViewRuntime);
    // The first "a.b.c.d" folder in the product's fixed program folder; "" when none.
    std::wstring findRuntimeFolder(bool webViewRuntime);
    // "Kestrov\Plaqet 23\WebView2" under the local application data folder, made when
    // missing; "" when that folder cannot be had.
    std::wstring userDataFolder();
    HRESULT onEnvironmentCreated(HRESULT result, ICoreWebView2Environment* environment);
    HRESULT onControllerCreated(HRESULT result, ICoreWebView2Controller* controller);
    void updateBounds();
    // Cancels pending scripts, unregisters the navigation handlers, closes the controller
    // and lets go of every browser object; the window stays.
    void closeWebView();
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    // ---- navigation and scripts ----
    void navigate(const std::wstring& address);
    std::wstring url();
    bool isLoading() const { return loading_; }
    void goBack();
    void goForward();
    void stop();
    void reload();
    // Owns the callback from now on; drops the call (and the callback) without a web view.
    void executeScript(const std::wstring& script, zel::utils::Callback* callback);
    void runScript(const std::shared_ptr<__WinMfcWebViewScriptHelper>& record);
    HRESULT onNavigationStarting(ICoreWebView2* sender, ICoreWebView2NavigationStartingEventArgs* args);
    HRESULT onNavigationCompleted(ICoreWebView2* sender, ICoreWebView2NavigationCompletedEventArgs* args);
    HRESULT onScriptCompleted(const std::shared_ptr<__WinMfcWebViewScriptHelper>& record, HRESULT errorCode,
                              LPCWSTR result);

    WebView* owner() const { return owner_; }
    bool hasWebView() const { return static_cast<bool>(webView_); }
    // The ids of the calls still waiting for their completion, in order.
    std::vector<std::int32_t> pendingScriptIds() const;

    // The id the next script call takes: one counter for every web view, never reset, which
    // wraps around after 2^32 calls.
    static std::uint32_t nextScriptId;

private:
    // Each handler's weak view of this window: expired once the window object is gone.
    std::weak_ptr<int> liveness() const { return alive_; }
    // The next id no pending record holds.
    std::int32_t takeScriptId();

    WebView* owner_;  // not owned
    Microsoft::WRL::ComPtr<ICoreWebView2Controller> controller_;
    Microsoft::WRL::ComPtr<ICoreWebView2> webView_;
    Microsoft::WRL::ComPtr<ICoreWebView2Environment> environment_;
    Microsoft::WRL::ComPtr<ICoreWebView2Settings> settings_;
    zel::utils::Callback* ownerCallback_ = nullptr;  // owned
    std::map<std::int32_t, std::shared_ptr<__WinMfcWebViewScriptHelper>> pendingScripts_;
    bool loading_ = false;
    std::wstring pendingUrl_;
    EventRegistrationToken navigationCompletedToken_{};
    EventRegistrationToken navigationStartingToken_{};
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace zel::pui
