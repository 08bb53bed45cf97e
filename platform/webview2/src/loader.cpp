// The loader and the environment it makes. A runtime is a folder holding the marker file;
// the profile folder is made with "EBWebView" inside it, as the engine does.
#include "internal.h"

extern "C" {
// C linkage matches the extern "C" declarations in WebView2.h, so every caller links to these
// definitions.
const IID IID_ICoreWebView2 = {0x5a1e0c01, 0x2f7b, 0x4d1a, {0x9e, 0x20, 0x77, 0x65, 0x62, 0x76, 0x32, 0x01}};
const IID IID_ICoreWebView2Controller = {0x5a1e0c02, 0x2f7b, 0x4d1a, {0x9e, 0x20, 0x77, 0x65, 0x62, 0x76, 0x32, 0x02}};
const IID IID_ICoreWebView2Environment = {0x5a1e0c03, 0x2f7b, 0x4d1a, {0x9e, 0x20, 0x77, 0x65, 0x62, 0x76, 0x32, 0x03}};
const IID IID_ICoreWebView2Settings = {0x5a1e0c04, 0x2f7b, 0x4d1a, {0x9e, 0x20, 0x77, 0x65, 0x62, 0x76, 0x32, 0x04}};
}

namespace webview2impl {

namespace {

using webview2::testing::Completion;
using webview2::testing::faults;

class Environment final : public Counted<ICoreWebView2Environment, IID_ICoreWebView2Environment> {
public:
    HRESULT STDMETHODCALLTYPE CreateCoreWebView2Controller(
        HWND parentWindow, ICoreWebView2CreateCoreWebView2ControllerCompletedHandler* handler) override {
        // With a null handler or a dead parent, nothing is made or posted and no completion
        // follows.
        if (handler == nullptr || !IsWindow(parentWindow)) return E_INVALIDARG;
        // The controller and its window are made at once; the parent may go before the
        // completion arrives, and its window with it.
        ComPtr<ICoreWebView2Controller> controller;
        // With either controller fault, no controller is made, so the completion below becomes
        // (E_FAIL, null). This is why OkWithoutObject answers like FailsWithoutObject.
        if (faults().controller == Completion::Normal)
            controller.Attach(newController(parentWindow, !faults().controllerWithoutWebView));
        // Holds the handler until the completion runs or is dropped, so the caller may release its
        // own reference at once.
        ComPtr<ICoreWebView2CreateCoreWebView2ControllerCompletedHandler> completed(handler);
        // The lambda's copies keep the controller alive until delivery. A completion dropped by a
        // reset releases it, and its destructor closes the window.
        post(faults().latency.controller, [completed, controller] {
            // A null controller, whether from a fault or from a window that could not be made,
            // arrives as E_FAIL.
            completed->Invoke(controller ? S_OK : E_FAIL, controller.Get());
        });
        return S_OK;
    }
};

// The marker must be a file: a folder with that name does not mark a runtime.
bool isRuntimeFolder(const std::wstring& folder) {
    const DWORD attributes = GetFileAttributesW((folder + L"\\" + webview2::testing::kRuntimeMarker).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// Makes the folder and its parents; true when it exists afterwards.
bool makeFolders(const std::wstring& folder) {
    // For "C:\P\x" under an existing "C:\P", the first create fails. The function then makes
    // "C:\P" by recursion and tries "C:\P\x" again. A cut at 0 or no separator stops the climb.
    if (CreateDirectoryW(folder.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS) return true;
    const std::size_t cut = folder.find_last_of(L"\\/");
    if (cut == std::wstring::npos || cut == 0 || !makeFolders(folder.substr(0, cut))) return false;
    return CreateDirectoryW(folder.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS;
}

}  // namespace

}  // namespace webview2impl

extern "C" {

HRESULT WINAPI CreateCoreWebView2EnvironmentWithOptions(
    PCWSTR browserExecutableFolder, PCWSTR userDataFolder, ICoreWebView2EnvironmentOptions*,
    ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler* environmentCreatedHandler) {
    using namespace webview2impl;
    const std::wstring browser = browserExecutableFolder != nullptr ? browserExecutableFolder : L"";
    const std::wstring profile = userDataFolder != nullptr ? userDataFolder : L"";
    // Recorded before any check, so even a refused call leaves its line.
    record("environment " + quoted(browser) + " " + quoted(profile));
    if (environmentCreatedHandler == nullptr) return E_INVALIDARG;
    // The injected loader error is answered before the runtime is looked for.
    if (faults().loaderError != S_OK) return faults().loaderError;
    const std::wstring runtime = browser.empty() ? installedRuntime() : browser;
    if (runtime.empty() || !isRuntimeFolder(runtime)) return HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND);
    // Without a profile folder, or when its EBWebView folder cannot be made, the request fails
    // before anything is posted.
    if (profile.empty() || !makeFolders(profile + L"\\EBWebView")) return E_ACCESSDENIED;
    // The fault and latency are read at request time, so changing faults afterward does not alter
    // a completion already posted.
    const Completion completion = faults().environment;
    ComPtr<ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler> completed(environmentCreatedHandler);
    post(faults().latency.environment, [completed, completion] {
        if (completion == Completion::FailsWithoutObject) {
            completed->Invoke(E_FAIL, nullptr);
        } else if (completion == Completion::OkWithoutObject) {
            completed->Invoke(S_OK, nullptr);
        } else {
            ComPtr<ICoreWebView2Environment> environment;
            // The environment exists only from delivery on, and only in the normal case. It is
            // released after Invoke unless the handler keeps a reference.
            environment.Attach(new Environment);
            completed->Invoke(S_OK, environment.Get());
        }
    });
    // S_OK means the handler runs later from the message loop, never during this call.
    return S_OK;
}

}  // extern "C"
