// The module's one MFC application object, created when the module is loaded.
#pragma once
#include <afxwin.h>

class __zelpluginWinMfcApp : public CWinApp {
public:
    __zelpluginWinMfcApp() : CWinApp(nullptr) {}
    const AFX_MSGMAP* GetMessageMap() const override;
    BOOL InitInstance() override;
};
