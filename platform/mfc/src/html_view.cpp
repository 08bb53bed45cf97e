// HTML views: the browser is made in-process when the view's window is, and a finished
// navigation comes back as a posted message to the view, so callers pump their queue for it.
#include <afxhtml.h>

namespace {

// The message that tells a view its navigation is over; registered with the first view.
UINT navigationFinishedMessage = 0;

// A VARIANT holding a copy of the text, or empty for null.
VARIANT textVariant(LPCWSTR text) {
    VARIANT v;
    VariantInit(&v);
    if (text) {
        v.vt = VT_BSTR;
        v.bstrVal = SysAllocString(text);
    }
    return v;
}

}  // namespace

BEGIN_MESSAGE_MAP(CHtmlView, CWnd)
    ON_REGISTERED_MESSAGE(navigationFinishedMessage, OnNavigationFinished)
END_MESSAGE_MAP()

CHtmlView::~CHtmlView() {
    if (m_pBrowserApp) m_pBrowserApp->Release();
}

BOOL CHtmlView::Create(LPCWSTR lpszClassName, LPCWSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                       CWnd* pParentWnd, UINT nID, void* pContext) {
    if (navigationFinishedMessage == 0)
        navigationFinishedMessage = RegisterWindowMessageW(L"MfcHtmlViewNavigationFinished");
    if (m_pBrowserApp || !CWnd::Create(lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd, nID, pContext))
        return FALSE;
    void* browser = nullptr;
    if (FAILED(CoCreateInstance(CLSID_WebBrowser, nullptr, CLSCTX_INPROC_SERVER, IID_IWebBrowser2, &browser))) {
        DestroyWindow();
        return FALSE;
    }
    m_pBrowserApp = static_cast<IWebBrowser2*>(browser);
    return TRUE;
}

void CHtmlView::SetSilent(BOOL bSilent) {
    if (m_pBrowserApp) m_pBrowserApp->put_Silent(bSilent ? VARIANT_TRUE : VARIANT_FALSE);
}

BOOL CHtmlView::GetSilent() const {
    VARIANT_BOOL silent = VARIANT_FALSE;
    if (m_pBrowserApp) m_pBrowserApp->get_Silent(&silent);
    return silent ? TRUE : FALSE;
}

void CHtmlView::Navigate2(LPCWSTR lpszURL, DWORD dwFlags, LPCWSTR lpszTargetFrameName, LPCWSTR lpszHeaders, LPVOID,
                          DWORD) {
    if (!m_pBrowserApp || !lpszURL) return;
    VARIANT url = textVariant(lpszURL);
    VARIANT flags;
    VariantInit(&flags);
    flags.vt = VT_I4;
    flags.lVal = LONG(dwFlags);
    VARIANT target = textVariant(lpszTargetFrameName);
    VARIANT headers = textVariant(lpszHeaders);
    VARIANT postData;
    VariantInit(&postData);
    const HRESULT result = m_pBrowserApp->Navigate2(&url, &flags, &target, &postData, &headers);
    VariantClear(&url);
    VariantClear(&target);
    VariantClear(&headers);
    if (FAILED(result)) return;
    m_strNavigatedURL = lpszURL;
    PostMessage(navigationFinishedMessage);
}

LRESULT CHtmlView::OnNavigationFinished(WPARAM, LPARAM) {
    const std::wstring url = m_strNavigatedURL;  // the handler may navigate again
    OnNavigateComplete2(url.c_str());
    return 0;
}

LPDISPATCH CHtmlView::GetHtmlDocument() const {
    IDispatch* document = nullptr;
    if (!m_pBrowserApp || m_pBrowserApp->get_Document(&document) != S_OK) return nullptr;
    return document;
}
