// The web browser object: it loads only the empty page "about:blank", at once, into a new
// document (the owner learns of it from its own view, see CHtmlView). Silent mode is
// kept: the stand-in never shows a dialog either way.
#include "internal_browser.h"
#include <ole/com_object.h>

#include <objbase.h>
#include <oleauto.h>

#include <string_view>

extern "C" {
const CLSID CLSID_WebBrowser = {0x7a3c1e10, 0x51d2, 0x4c8e, {0x9b, 0x10, 0x5e, 0x61, 0x70, 0x6c, 0x61, 0x10}};
const IID IID_IWebBrowser2 = {0x7a3c1e11, 0x51d2, 0x4c8e, {0x9b, 0x10, 0x5e, 0x61, 0x70, 0x6c, 0x61, 0x11}};
}

namespace oleimpl {

namespace {

using win32::detail::ComObject;

class WebBrowser final : public ComObject<NoAutomation<IWebBrowser2>, IID_IDispatch, IID_IWebBrowser2> {
public:

    HRESULT STDMETHODCALLTYPE Navigate2(VARIANT* URL, VARIANT*, VARIANT*, VARIANT*, VARIANT*) override {
        if (!URL || URL->vt != VT_BSTR || !URL->bstrVal) return E_INVALIDARG;
        if (std::wstring_view(URL->bstrVal, SysStringLen(URL->bstrVal)) != L"about:blank") return E_NOTIMPL;
        if (document_) document_->Release();
        document_ = newHtmlDocument(std::make_shared<Page>());
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE get_Document(IDispatch** ppDisp) override {
        if (!ppDisp) return E_POINTER;
        *ppDisp = document_;
        if (!document_) return S_FALSE;  // nothing loaded yet
        document_->AddRef();
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE get_Silent(VARIANT_BOOL* pbSilent) override {
        if (!pbSilent) return E_POINTER;
        *pbSilent = silent_;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE put_Silent(VARIANT_BOOL bSilent) override {
        silent_ = bSilent ? VARIANT_TRUE : VARIANT_FALSE;
        return S_OK;
    }

private:
    ~WebBrowser() {
        if (document_) document_->Release();
    }
    IHTMLDocument2* document_ = nullptr;
    VARIANT_BOOL silent_ = VARIANT_FALSE;
};

}  // namespace

IWebBrowser2* newWebBrowser() { return new WebBrowser(); }

}  // namespace oleimpl

extern "C" {

HRESULT WINAPI CoCreateInstance(REFCLSID rclsid, IUnknown* pUnkOuter, DWORD dwClsContext, REFIID riid, LPVOID* ppv) {
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    if (rclsid != CLSID_WebBrowser || !(dwClsContext & CLSCTX_INPROC_SERVER)) return REGDB_E_CLASSNOTREG;
    if (pUnkOuter) return CLASS_E_NOAGGREGATION;
    IWebBrowser2* browser = oleimpl::newWebBrowser();
    const HRESULT result = browser->QueryInterface(riid, ppv);
    browser->Release();
    return result;
}

}  // extern "C"
