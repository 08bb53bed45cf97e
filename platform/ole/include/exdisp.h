// The web browser object that HTML views embed, with the members a view uses: silent
// mode, navigation and the loaded document. Include <windows.h> first, as on Windows.
#pragma once
#include <oaidl.h>

struct IWebBrowser2 : IDispatch {
    // Navigates to the address in URL (a VT_BSTR); the other arguments may be null or empty.
    virtual HRESULT STDMETHODCALLTYPE Navigate2(VARIANT* URL, VARIANT* Flags, VARIANT* TargetFrameName,
                                                VARIANT* PostData, VARIANT* Headers) = 0;
    // The loaded document, with a reference for the caller.
    virtual HRESULT STDMETHODCALLTYPE get_Document(IDispatch** ppDisp) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Silent(VARIANT_BOOL* pbSilent) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Silent(VARIANT_BOOL bSilent) = 0;

protected:
    ~IWebBrowser2() = default;
};

extern "C" {
extern const CLSID CLSID_WebBrowser;
extern const IID IID_IWebBrowser2;
}
