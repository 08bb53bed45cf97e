// The embedded web view of the stand-in: the loader that makes an environment, the
// environment that makes controllers, the controller that places a web view in a window,
// the web view with its navigation, history, scripts and settings, and the handler
// interfaces through which completions and events come back. Every completion and event
// is posted to the calling thread's queue and delivered by its message loop. Only the
// members this system calls are declared; interface ids are this stand-in's own values.
// See platform/webview2/MANIFEST.md. Include <windows.h> first, as on Windows.
#pragma once
#include <windows.h>
#include <objbase.h>

#ifndef ERROR_INVALID_STATE
#define ERROR_INVALID_STATE 5023L
#endif

typedef struct EventRegistrationToken {
    LONGLONG value;
} EventRegistrationToken;

typedef enum COREWEBVIEW2_WEB_ERROR_STATUS {
    COREWEBVIEW2_WEB_ERROR_STATUS_UNKNOWN = 0,
    COREWEBVIEW2_WEB_ERROR_STATUS_CANNOT_CONNECT = 1,
    COREWEBVIEW2_WEB_ERROR_STATUS_HOST_NAME_NOT_RESOLVED = 2,
    COREWEBVIEW2_WEB_ERROR_STATUS_OPERATION_CANCELED = 3,
} COREWEBVIEW2_WEB_ERROR_STATUS;

struct ICoreWebView2;
struct ICoreWebView2Controller;
struct ICoreWebView2Environment;

struct ICoreWebView2Settings : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE get_AreDefaultScriptDialogsEnabled(BOOL* enabled) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_AreDefaultScriptDialogsEnabled(BOOL enabled) = 0;

protected:
    ~ICoreWebView2Settings() = default;
};

struct ICoreWebView2NavigationStartingEventArgs : IUnknown {
    // The address being loaded, allocated with CoTaskMemAlloc.
    virtual HRESULT STDMETHODCALLTYPE get_Uri(LPWSTR* uri) = 0;

protected:
    ~ICoreWebView2NavigationStartingEventArgs() = default;
};

struct ICoreWebView2NavigationCompletedEventArgs : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE get_IsSuccess(BOOL* isSuccess) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_WebErrorStatus(COREWEBVIEW2_WEB_ERROR_STATUS* status) = 0;

protected:
    ~ICoreWebView2NavigationCompletedEventArgs() = default;
};

struct ICoreWebView2NavigationStartingEventHandler : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Invoke(ICoreWebView2* sender, ICoreWebView2NavigationStartingEventArgs* args) = 0;

protected:
    ~ICoreWebView2NavigationStartingEventHandler() = default;
};

struct ICoreWebView2NavigationCompletedEventHandler : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Invoke(ICoreWebView2* sender, ICoreWebView2NavigationCompletedEventArgs* args) = 0;

protected:
    ~ICoreWebView2NavigationCompletedEventHandler() = default;
};

struct ICoreWebView2ExecuteScriptCompletedHandler : IUnknown {
    // The script's value as JSON text ("null" for none); on failure, the error's text.
    virtual HRESULT STDMETHODCALLTYPE Invoke(HRESULT errorCode, LPCWSTR resultObjectAsJson) = 0;

protected:
    ~ICoreWebView2ExecuteScriptCompletedHandler() = default;
};

struct ICoreWebView2 : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE get_Settings(ICoreWebView2Settings** settings) = 0;
    // The current address, allocated with CoTaskMemAlloc; "about:blank" before any page.
    virtual HRESULT STDMETHODCALLTYPE get_Source(LPWSTR* uri) = 0;
    virtual HRESULT STDMETHODCALLTYPE Navigate(LPCWSTR uri) = 0;
    virtual HRESULT STDMETHODCALLTYPE add_NavigationStarting(ICoreWebView2NavigationStartingEventHandler* handler,
                                                             EventRegistrationToken* token) = 0;
    virtual HRESULT STDMETHODCALLTYPE remove_NavigationStarting(EventRegistrationToken token) = 0;
    virtual HRESULT STDMETHODCALLTYPE add_NavigationCompleted(ICoreWebView2NavigationCompletedEventHandler* handler,
                                                              EventRegistrationToken* token) = 0;
    virtual HRESULT STDMETHODCALLTYPE remove_NavigationCompleted(EventRegistrationToken token) = 0;
    virtual HRESULT STDMETHODCALLTYPE ExecuteScript(LPCWSTR javaScript,
                                                    ICoreWebView2ExecuteScriptCompletedHandler* handler) = 0;
    virtual HRESULT STDMETHODCALLTYPE Reload() = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CanGoBack(BOOL* canGoBack) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CanGoForward(BOOL* canGoForward) = 0;
    virtual HRESULT STDMETHODCALLTYPE GoBack() = 0;
    virtual HRESULT STDMETHODCALLTYPE GoForward() = 0;
    virtual HRESULT STDMETHODCALLTYPE Stop() = 0;

protected:
    ~ICoreWebView2() = default;
};

struct ICoreWebView2Controller : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE get_IsVisible(BOOL* isVisible) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_IsVisible(BOOL isVisible) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Bounds(RECT* bounds) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Bounds(RECT bounds) = 0;
    virtual HRESULT STDMETHODCALLTYPE Close() = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CoreWebView2(ICoreWebView2** coreWebView2) = 0;

protected:
    ~ICoreWebView2Controller() = default;
};

struct ICoreWebView2CreateCoreWebView2ControllerCompletedHandler : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Invoke(HRESULT errorCode, ICoreWebView2Controller* createdController) = 0;

protected:
    ~ICoreWebView2CreateCoreWebView2ControllerCompletedHandler() = default;
};

struct ICoreWebView2Environment : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE CreateCoreWebView2Controller(
        HWND parentWindow, ICoreWebView2CreateCoreWebView2ControllerCompletedHandler* handler) = 0;

protected:
    ~ICoreWebView2Environment() = default;
};

struct ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Invoke(HRESULT errorCode, ICoreWebView2Environment* createdEnvironment) = 0;

protected:
    ~ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler() = default;
};

// No option is read: the loader takes none.
struct ICoreWebView2EnvironmentOptions : IUnknown {
protected:
    ~ICoreWebView2EnvironmentOptions() = default;
};

extern "C" {

extern const IID IID_ICoreWebView2;
extern const IID IID_ICoreWebView2Controller;
extern const IID IID_ICoreWebView2Environment;
extern const IID IID_ICoreWebView2Settings;

// Starts making an environment over the runtime in `browserExecutableFolder` (null or ""
// for the installed one) with its profile under `userDataFolder`. S_OK when the request is
// taken: the handler then runs from the calling thread's message loop. Otherwise the error,
// and the handler never runs: HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND) without a runtime,
// E_ACCESSDENIED when the profile folder cannot be made.
HRESULT WINAPI CreateCoreWebView2EnvironmentWithOptions(
    PCWSTR browserExecutableFolder, PCWSTR userDataFolder, ICoreWebView2EnvironmentOptions* environmentOptions,
    ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler* environmentCreatedHandler);

}  // extern "C"
