// CHtmlView: a window showing a web browser's page. The view makes the browser when it is
// created and tells of each finished navigation through OnNavigateComplete2, from its own
// message queue, as the browser's events arrive on Windows.
#pragma once
#include <afxwin.h>
#include <exdisp.h>
#include <mshtml.h>
#include <objbase.h>
#include <oleauto.h>

#include <string>

class CHtmlView : public CWnd {
public:
    CHtmlView() = default;
    ~CHtmlView() override;  // lets go of the browser

    // Creates the window (a child, "AfxWnd" when the class name is null) and the browser in
    // it; false, with no window left, when either cannot be made.
    BOOL Create(LPCWSTR lpszClassName, LPCWSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                UINT nID, void* pContext = nullptr) override;

    // Silent mode: the browser shows no dialogs.
    void SetSilent(BOOL bSilent);
    BOOL GetSilent() const;

    // Starts a navigation; OnNavigateComplete2 follows from the message queue when the
    // browser took it. Post data is not sent.
    void Navigate2(LPCWSTR lpszURL, DWORD dwFlags = 0, LPCWSTR lpszTargetFrameName = nullptr,
                   LPCWSTR lpszHeaders = nullptr, LPVOID lpvPostData = nullptr, DWORD dwPostDataLen = 0);
    virtual void OnNavigateComplete2(LPCWSTR strURL) { (void)strURL; }

    // The loaded document with a reference for the caller (Release it), or null.
    LPDISPATCH GetHtmlDocument() const;

protected:
    LRESULT OnNavigationFinished(WPARAM, LPARAM);

    IWebBrowser2* m_pBrowserApp = nullptr;

    DECLARE_MESSAGE_MAP()

private:
    std::wstring m_strNavigatedURL;  // of the latest navigation the browser took
};
