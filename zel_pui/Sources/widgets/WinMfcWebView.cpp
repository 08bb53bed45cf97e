/*
 * Creates the host child window and then builds the browser in two asynchronous steps. The
 * environment comes first, from a runtime folder and a profile folder. The controller on this
 * window comes next, and its completion wires the navigation handlers, sizes the controller, loads
 * any remembered address and runs the owner's callback. Each completion checks the weak liveness
 * token before touching this object and runs its work through containedCompletion. The window
 * procedure reaches the object through GWLP_USERDATA, which is set right after creation and
 * cleared in the destructor. closeWebView tears the browser objects down before each new
 * environment and on destruction.
 */
#include "zel_pui/Sources/widgets/WinMfcWebView.h"

#include "zel_pui/Sources/widgets/WebViewText.h"

namespace zel::pui {

namespace {

using Microsoft::WRL::Callback;
using Microsoft::WRL::ComPtr;

// Registered by registerHostClass and used by Create whenever no class name is given.
constexpr const wchar_t* kHostClass = L"EdgeBrowserHost";

// Registering again once the class exists fails harmlessly, so no flag is kept (the
// window manager may have been reset since).
void registerHostClass() {
    WNDCLASSEXW hostClass{};
    hostClass.cbSize = sizeof hostClass;
    hostClass.style = CS_HREDRAW | CS_VREDRAW;
    // One static procedure serves every host window and finds the instance through GWLP_USERDATA,
    // so messages that arrive before Create stores the pointer go straight to DefWindowProcW.
    hostClass.lpfnWndProc = &WinMfcWebView::windowProc;
    hostClass.hInstance = AfxGetResourceHandle();
    hostClass.lpszClassName = kHostClass;
    // No class cursor: the window manager here has no system cursors (the arrow is what a
    // window without one shows anyway).
    hostClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_WINDOW + 1));
    RegisterClassExW(&hostClass);
}

}  // namespace

WinMfcWebView::WinMfcWebView(WebView* owner) : owner_(owner) {}

WinMfcWebView::~WinMfcWebView() {
    // The browser objects go first, which also marks pending scripts cancelled, before the owner's
    // callback is deleted.
    closeWebView();
    delete ownerCallback_;
    ownerCallback_ = nullptr;
    // The records go with the map; a completion that arrives later finds them expired.
    pendingScripts_.clear();
    // Resetting the only strong reference expires every handler's weak token, so completions that
    // arrive later return without touching this object.
    alive_.reset();
    // With the stored pointer cleared, windowProc falls back to DefWindowProcW for any messages
    // the window still gets.
    if (m_hWnd != nullptr) SetWindowLongPtrW(m_hWnd, GWLP_USERDATA, 0);
}

bool WinMfcWebView::createWithOwner(DWORD style, const RECT& rect, CWnd* parent, UINT id,
                                    zel::utils::Callback* ownerCallback) {
    // Create also starts the environment, so the new callback is stored only after that request is
    // made.
    if (!Create(nullptr, nullptr, style, rect, parent, id)) return false;
    // A callback from an earlier creation is freed and replaced.
    delete ownerCallback_;
    ownerCallback_ = ownerCallback;
    return true;
}

BOOL WinMfcWebView::Create(LPCWSTR className, LPCWSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                           UINT id, void* context) {
    // A null class name selects the host class, which is registered again on every such call.
    if (className == nullptr) {
        registerHostClass();
        className = kHostClass;
    }
    if (!CWnd::Create(className, windowName, style, rect, parent, id, context)) return FALSE;
    // Stored before createEnvironment so that windowProc can forward WM_SIZE to this object once a
    // controller exists.
    SetWindowLongPtrW(m_hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    createEnvironment();
    return TRUE;
}

void WinMfcWebView::createEnvironment() {
    // Releases any earlier controller and environment, so a repeated call starts from nothing.
    closeWebView();
    // Search order is the WebView runtime in the registry, its fixed folder, then the browser in
    // the registry, then its folder. The first non-empty answer wins, and an empty folder is
    // passed on if all four fail.
    std::wstring browserFolder = findRuntimeInRegistry(true);
    if (browserFolder.empty()) browserFolder = findRuntimeFolder(true);
    if (browserFolder.empty()) browserFolder = findRuntimeInRegistry(false);
    if (browserFolder.empty()) browserFolder = findRuntimeFolder(false);
    const std::wstring profile = userDataFolder();
    // The handler keeps only a weak token because the runtime may call it after this window is
    // destroyed.
    std::weak_ptr<int> alive = liveness();
    ComPtr<ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler> handler =
        Callback<ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler>(
            [this, alive](HRESULT result, ICoreWebView2Environment* environment) -> HRESULT {
                if (alive.expired()) return S_OK;  // the window went while the loader worked
                // onEnvironmentCreated ignores the result code and acts only on whether the
                // environment is null.
                return containedCompletion([&] { return onEnvironmentCreated(result, environment); });
            });
    // A failure is not reported: without a runtime the window shows its background.
    CreateCoreWebView2EnvironmentWithOptions(browserFolder.c_str(), profile.c_str(), nullptr, handler.Get());
}

HRESULT WinMfcWebView::onEnvironmentCreated(HRESULT, ICoreWebView2Environment* environment) {
    if (environment == nullptr) return E_FAIL;
    ComPtr<ICoreWebView2Environment> kept;
    // Its own reference keeps the environment alive after the completion call returns.
    if (FAILED(environment->QueryInterface(IID_ICoreWebView2Environment,
                                           reinterpret_cast<void**>(kept.ReleaseAndGetAddressOf())))) {
        return E_FAIL;
    }
    environment_ = kept;
    std::weak_ptr<int> alive = liveness();
    ComPtr<ICoreWebView2CreateCoreWebView2ControllerCompletedHandler> handler =
        Callback<ICoreWebView2CreateCoreWebView2ControllerCompletedHandler>(
            [this, alive](HRESULT result, ICoreWebView2Controller* controller) -> HRESULT {
                if (alive.expired()) {
                    // Nobody will show it: close it now so its window and objects go.
                    if (controller != nullptr) controller->Close();
                    return S_OK;
                }
                return containedCompletion([&] { return onControllerCreated(result, controller); });
            });
    // The controller is made on this window's handle, and its completion checks liveness again
    // first.
    environment_->CreateCoreWebView2Controller(m_hWnd, handler.Get());
    return S_OK;
}

HRESULT WinMfcWebView::onControllerCreated(HRESULT, ICoreWebView2Controller* controller) {
    // A null controller still runs the owner's callback, so the owner learns the attempt ended
    // while hasWebView stays false.
    if (controller == nullptr) {
        if (ownerCallback_ != nullptr) ownerCallback_->execute();
        return S_OK;
    }
    controller_ = controller;
    controller_->get_CoreWebView2(webView_.ReleaseAndGetAddressOf());
    // Without a web view the controller is kept, but nothing else is set up and the owner's
    // callback is not run.
    if (!webView_) return E_FAIL;
    webView_->get_Settings(settings_.ReleaseAndGetAddressOf());
    std::weak_ptr<int> alive = liveness();
    webView_->add_NavigationStarting(
        Callback<ICoreWebView2NavigationStartingEventHandler>(
            [this, alive](ICoreWebView2* sender, ICoreWebView2NavigationStartingEventArgs* args) -> HRESULT {
                if (alive.expired()) return S_OK;
                return containedCompletion([&] { return onNavigationStarting(sender, args); });
            })
            .Get(),
        &navigationStartingToken_);
    webView_->add_NavigationCompleted(
        Callback<ICoreWebView2NavigationCompletedEventHandler>(
            [this, alive](ICoreWebView2* sender, ICoreWebView2NavigationCompletedEventArgs* args) -> HRESULT {
                if (alive.expired()) return S_OK;
                return containedCompletion([&] { return onNavigationCompleted(sender, args); });
            })
            .Get(),
        &navigationCompletedToken_);
    // Matches the controller to the current client area, as each later WM_SIZE does.
    updateBounds();
    if (settings_) settings_->put_AreDefaultScriptDialogsEnabled(TRUE);
    // An address given to navigate before the web view existed is loaded now, through the same
    // navigableAddress rule.
    if (!pendingUrl_.empty()) webView_->Navigate(navigableAddress(pendingUrl_).c_str());
    controller_->put_IsVisible(FALSE);
    controller_->put_IsVisible(TRUE);
    // Runs last, so the owner sees a web view that already has handlers, bounds and any pending
    // navigation.
    if (ownerCallback_ != nullptr) ownerCallback_->execute();
    return S_OK;
}

void WinMfcWebView::updateBounds() {
    // Does nothing before a controller exists or once the window handle is gone.
    if (!controller_ || m_hWnd == nullptr) return;
    RECT client{};
    ::GetClientRect(m_hWnd, &client);
    controller_->put_Bounds(client);
}

void WinMfcWebView::closeWebView() {
    // Records stay in the map marked cancelled, so a completion that still arrives skips the
    // client's callback and only erases its record.
    for (auto& [id, record] : pendingScripts_) record->cancelled = true;
    if (webView_) {
        // The handlers are removed while webView_ is still held, before the controller closes.
        webView_->remove_NavigationCompleted(navigationCompletedToken_);
        webView_->remove_NavigationStarting(navigationStartingToken_);
        if (controller_) controller_->Close();
        controller_.Reset();
        webView_.Reset();
        settings_.Reset();
    }
    // The environment is released even when no web view was ever made.
    environment_.Reset();
}

LRESULT CALLBACK WinMfcWebView::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* host = reinterpret_cast<WinMfcWebView*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // Only WM_SIZE with a non-zero size is handled, so a zero width and height, as when minimized,
    // keeps the old bounds.
    if (host != nullptr && message == WM_SIZE && lParam != 0) {
        // An exception from updateBounds stays inside runContained and does not cross the window
        // procedure.
        zel::aip::runContained("window procedure", [&] { host->updateBounds(); });
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace zel::pui
