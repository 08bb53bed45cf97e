// The stand-in web browser's objects: the browser (web_browser.cpp), its document and
// body (html_document.cpp) and the page's picture (html_page.cpp).
#pragma once

#include <exdisp.h>
#include <mshtml.h>
#include <oleidl.h>

#include <win32/drawing_library.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>

namespace oleimpl {

// cairo and fontconfig, loaded at the first call.
using win32::drawingLibrary;

// No object here describes itself to automation or takes late-bound calls.
template <class Interface>
class NoAutomation : public Interface {
public:
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return E_NOTIMPL;
    }

protected:
    ~NoAutomation() = default;
};

// A reference count; the object deletes itself with the last release.
class RefCount {
public:
    ULONG add() { return ++count_; }
    ULONG drop() { return --count_; }

private:
    std::atomic<ULONG> count_{1};
};

// What a navigation loaded: the body's markup, UTF-8.
struct Page {
    std::string bodyHtml;
};

// A new document over the page, with one reference for the caller.
IHTMLDocument2* newHtmlDocument(std::shared_ptr<Page> page);
// A new browser, with one reference for the caller.
IWebBrowser2* newWebBrowser();

// What the browser understands of a body: its background, and the picture when the markup
// is the page of a background, a box of W x H pixels and one inline SVG picture.
struct PageLayout {
    COLORREF background = RGB(255, 255, 255);
    bool hasPicture = false;
    int boxWidth = 0;
    int boxHeight = 0;
    std::string svg;  // the <svg>...</svg> markup, with the SVG namespace
};
PageLayout layoutOf(const std::string& bodyHtml);
// Fills (0, 0, width, height) with the background and draws the picture in its box; false
// when the picture was left out because the SVG renderer cannot be loaded.
bool drawPage(cairo_t* cr, const PageLayout& layout, int width, int height);

}  // namespace oleimpl
