// The application object of a module.
#pragma once
#include <afx/wnd.h>

class CWinThread : public CCmdTarget {
public:
    virtual BOOL InitInstance() { return FALSE; }
    virtual int ExitInstance() { return 0; }

    // The main window, which dialogs without a parent are owned by; not owned.
    CWnd* m_pMainWnd = nullptr;
};

// One per module, created at load; the first one made is AfxGetApp().
class CWinApp : public CWinThread {
public:
    explicit CWinApp(const WCHAR* appName = nullptr);
    ~CWinApp() override;
    BOOL InitInstance() override { return TRUE; }
    // Tells the application whether modeless windows may take input (a modal loop turns it
    // off); recorded in m_bModelessEnabled.
    virtual void EnableModeless(BOOL bEnable) { m_bModelessEnabled = bEnable; }

    const WCHAR* m_pszAppName;
    BOOL m_bModelessEnabled = TRUE;
};

CWinApp* AfxGetApp();
// The application's main window, or null.
CWnd* AfxGetMainWnd();
// The module holding the resources the class library loads (this module).
HINSTANCE AfxGetResourceHandle();
