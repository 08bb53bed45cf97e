// The HTML document and element interfaces, with the members a page's owner uses to fill
// the page: the document's body and an element's inner HTML. Include <windows.h> first.
#pragma once
#include <oaidl.h>

struct IHTMLElement : IDispatch {
    // Replaces the element's content with the markup.
    virtual HRESULT STDMETHODCALLTYPE put_innerHTML(BSTR v) = 0;

protected:
    ~IHTMLElement() = default;
};

struct IHTMLDocument2 : IDispatch {
    virtual HRESULT STDMETHODCALLTYPE get_body(IHTMLElement** p) = 0;

protected:
    ~IHTMLDocument2() = default;
};

extern "C" {
extern const IID IID_IHTMLElement;
extern const IID IID_IHTMLDocument2;
}
