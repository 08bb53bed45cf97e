/*
 * Keeps track of the current application object, which is the first one made, and reaches the main
 * window and the resource module through it.
 */
#include <afx/app.h>

namespace {
CWinApp* currentApp = nullptr;
}  // namespace

CWinApp::CWinApp(const WCHAR* appName) : m_pszAppName(appName) {
    if (currentApp == nullptr) currentApp = this;
}

CWinApp::~CWinApp() {
    if (currentApp == this) currentApp = nullptr;
}

CWinApp* AfxGetApp() { return currentApp; }

// Null when no application object is current.
CWnd* AfxGetMainWnd() { return currentApp ? currentApp->m_pMainWnd : nullptr; }

HINSTANCE AfxGetResourceHandle() {
    HMODULE module = nullptr;
    // The module is the one whose code holds this function, found by address; the reference count
    // is left unchanged, so nothing needs freeing, and the result stays null if the lookup fails.
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&AfxGetResourceHandle), &module);
    return module;
}
