// The loaded document: its body takes markup, and its view draws the page onto a device
// context (recorded as "html.Draw" in the draw record).
#include "internal_browser.h"
#include <ole/com_object.h>

#include "../../win32/src/internal_gdi.h"

#include <oleauto.h>

extern "C" {
const IID IID_IHTMLElement = {0x7a3c1e01, 0x51d2, 0x4c8e, {0x9b, 0x10, 0x5e, 0x61, 0x70, 0x6c, 0x61, 0x01}};
const IID IID_IHTMLDocument2 = {0x7a3c1e02, 0x51d2, 0x4c8e, {0x9b, 0x10, 0x5e, 0x61, 0x70, 0x6c, 0x61, 0x02}};
const IID IID_IViewObject = {0x0000010D, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
const IID IID_IViewObject2 = {0x00000127, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
}

namespace oleimpl {

namespace {

using win32::detail::ComObject;

// Converts exactly count UTF-16 units, with no terminator needed. The length is measured first,
// then converted; a failed measure gives an empty string, and so does a null BSTR, whose length is
// 0.
std::string utf8Of(const OLECHAR* units, UINT count) {
    if (count == 0) return {};
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, units, int(count), nullptr, 0, nullptr, nullptr);
    std::string text(std::size_t(bytes > 0 ? bytes : 0), '\0');
    if (bytes > 0) WideCharToMultiByte(CP_UTF8, 0, units, int(count), text.data(), bytes, nullptr, nullptr);
    return text;
}

// The body shares the document's page, so markup put here is what later Draw calls lay out.
class BodyElement final : public ComObject<NoAutomation<IHTMLElement>, IID_IDispatch, IID_IHTMLElement> {
public:
    explicit BodyElement(std::shared_ptr<Page> page) : page_(std::move(page)) {}


    HRESULT STDMETHODCALLTYPE put_innerHTML(BSTR v) override {
        // Each call replaces the whole body rather than appending.
        page_->bodyHtml = utf8Of(v, SysStringLen(v));
        return S_OK;
    }

private:
    ~BodyElement() = default;
    std::shared_ptr<Page> page_;
};

// Written by hand rather than over ComObject because it exposes IViewObject2 beside the document.
// Both bases share the one reference count.
class HtmlDocument final : public NoAutomation<IHTMLDocument2>, public IViewObject2 {
public:
    explicit HtmlDocument(std::shared_ptr<Page> page) : page_(std::move(page)) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
        if (!ppv) return E_POINTER;
        *ppv = nullptr;
        // IUnknown and IDispatch resolve to the IHTMLDocument2 pointer, so the object's identity
        // stays the same pointer. IViewObject is served by IViewObject2, which derives from it.
        if (riid == IID_IUnknown || riid == IID_IDispatch || riid == IID_IHTMLDocument2)
            *ppv = static_cast<IHTMLDocument2*>(this);
        else if (riid == IID_IViewObject || riid == IID_IViewObject2)
            *ppv = static_cast<IViewObject2*>(this);
        else
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return references_.add(); }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = references_.drop();
        // RefCount starts at 1, so the reference from new belongs to the first caller, and the
        // object deletes itself when the count reaches 0.
        if (left == 0) delete this;
        return left;
    }

    HRESULT STDMETHODCALLTYPE get_body(IHTMLElement** p) override {
        if (!p) return E_POINTER;
        *p = new BodyElement(page_);
        return S_OK;
    }

    // The page at its own size in pixels, its origin at the bounds' top-left corner,
    // clipped to the bounds; the background fills them.
    HRESULT STDMETHODCALLTYPE Draw(DWORD dwDrawAspect, LONG, void*, DVTARGETDEVICE*, HDC, HDC hdcDraw,
                                   LPCRECTL lprcBounds, LPCRECTL, BOOL(STDMETHODCALLTYPE*)(ULONG_PTR),
                                   ULONG_PTR) override {
        if (dwDrawAspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
        if (!hdcDraw || !lprcBounds) return E_INVALIDARG;
        const RECT bounds{lprcBounds->left, lprcBounds->top, lprcBounds->right, lprcBounds->bottom};
        // The layout is parsed again from the current markup on every Draw, so nothing goes stale
        // after put_innerHTML.
        const PageLayout layout = layoutOf(page_->bodyHtml);
        bool whole = true;
        // The callback may get no cairo context. It still returns the draw-record entry, so the
        // call is recorded even when nothing is painted. When drawWithCairo returns false, the
        // call fails with E_INVALIDARG.
        const bool live = win32impl::drawWithCairo(hdcDraw, [&](cairo_t* cr) {
            if (cr) {
                drawingLibrary().cairo_rectangle(cr, bounds.left, bounds.top, bounds.right - bounds.left,
                                                 bounds.bottom - bounds.top);
                // The clip is set before the translation, so it uses the bounds' own coordinates.
                // With bounds (10,20,110,70), the clip is 100x50 at (10,20), and the page is then
                // drawn at (0,0)-(100,50).
                drawingLibrary().cairo_clip(cr);
                drawingLibrary().cairo_translate(cr, bounds.left, bounds.top);
                whole = drawPage(cr, layout, bounds.right - bounds.left, bounds.bottom - bounds.top);
            }
            // For a page with a picture, the entry gains a suffix such as " svg 300x200", the box
            // size parsed from the markup.
            std::string entry = "html.Draw " + win32impl::rectText(bounds) + " " + win32impl::colorText(layout.background);
            if (layout.hasPicture)
                entry += " svg " + std::to_string(layout.boxWidth) + "x" + std::to_string(layout.boxHeight);
            return entry;
        });
        if (!live) return E_INVALIDARG;
        // whole is false only when drawPage could not load the SVG renderer.
        return whole ? S_OK : HRESULT_FROM_WIN32(ERROR_MOD_NOT_FOUND);  // the background is drawn
    }
    HRESULT STDMETHODCALLTYPE GetColorSet(DWORD, LONG, void*, DVTARGETDEVICE*, HDC, LOGPALETTE**) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Freeze(DWORD, LONG, void*, DWORD*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Unfreeze(DWORD) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetAdvise(DWORD, DWORD, IAdviseSink*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetAdvise(DWORD*, DWORD*, IAdviseSink**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetExtent(DWORD, LONG, DVTARGETDEVICE*, LPSIZEL) override { return E_NOTIMPL; }

private:
    ~HtmlDocument() = default;
    RefCount references_;
    std::shared_ptr<Page> page_;
};

}  // namespace

// The new document carries one reference, which belongs to the caller.
IHTMLDocument2* newHtmlDocument(std::shared_ptr<Page> page) { return new HtmlDocument(std::move(page)); }

}  // namespace oleimpl
