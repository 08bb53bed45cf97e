// The controller: the content window under the host's window, its bounds and visibility,
// and the web view it shows. Once closed, the window is gone and every call on the
// controller or its web view answers HRESULT_FROM_WIN32(ERROR_INVALID_STATE).
#include "internal.h"

#include <string>

namespace webview2impl {

namespace {

// Numbers controllers 1, 2, 3 and on in creation order. A number is taken only after the content
// window exists, so a window that cannot be made uses none.
int nextControllerNumber = 1;

// Bounds {0,0,600,764} give "(0,0,600,764)", the form of the record's bounds lines.
std::string rectText(const RECT& r) {
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom) + ")";
}

class Controller final : public Counted<ICoreWebView2Controller, IID_ICoreWebView2Controller> {
public:
    // The page is shared with the web view, so closing through the controller makes the web view
    // refuse calls too. Attach takes over newWebView's reference without adding one.
    Controller(std::shared_ptr<Page> page, bool withWebView) : page_(std::move(page)) {
        if (withWebView) webView_.Attach(newWebView(page_));
    }

    // Read from the window, not a stored flag, so a new controller reports visible because its
    // window is made WS_VISIBLE.
    HRESULT STDMETHODCALLTYPE get_IsVisible(BOOL* isVisible) override {
        if (const HRESULT refused = refusal(*page_, isVisible)) return refused;
        *isVisible = IsWindowVisible(page_->content);
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE put_IsVisible(BOOL isVisible) override {
        if (const HRESULT refused = refusal(*page_)) return refused;
        ShowWindow(page_->content, isVisible ? SW_SHOWNOACTIVATE : SW_HIDE);
        record(name("visible") + (isVisible ? " 1" : " 0"));
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE get_Bounds(RECT* bounds) override {
        if (const HRESULT refused = refusal(*page_, bounds)) return refused;
        *bounds = bounds_;
        return S_OK;
    }

    // Width and height come from the corners: (0,0,600,764) moves the window to 0,0 at 600 by 764
    // and repaints it.
    HRESULT STDMETHODCALLTYPE put_Bounds(RECT bounds) override {
        if (const HRESULT refused = refusal(*page_)) return refused;
        bounds_ = bounds;
        MoveWindow(page_->content, bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top,
                   TRUE);
        record(name("bounds") + " " + rectText(bounds));
        return S_OK;
    }

    // A second Close is refused by refusal, so it writes no second close line.
    HRESULT STDMETHODCALLTYPE Close() override {
        if (const HRESULT refused = refusal(*page_)) return refused;
        closeWindow();
        record("close controller#" + std::to_string(page_->number));
        return S_OK;
    }

    // A controller made without a web view still answers S_OK, with null. Otherwise the caller
    // gets a reference of its own.
    HRESULT STDMETHODCALLTYPE get_CoreWebView2(ICoreWebView2** coreWebView2) override {
        if (const HRESULT refused = refusal(*page_, coreWebView2)) return refused;
        *coreWebView2 = webView_.Get();
        if (webView_) webView_->AddRef();
        return S_OK;
    }

private:
    // A controller let go without Close is closed with its last reference.
    ~Controller() override {
        // The closed flag keeps Close followed by the last Release from destroying the window
        // twice. An implicit close writes no record line.
        if (!page_->closed) closeWindow();
    }

    void closeWindow() {
        page_->closed = true;
        if (page_->content != nullptr) DestroyWindow(page_->content);
        page_->content = nullptr;
    }

    // name("visible") for controller 1 gives "visible#1".
    std::string name(const char* what) const { return what + std::string("#") + std::to_string(page_->number); }

    std::shared_ptr<Page> page_;
    ComPtr<ICoreWebView2> webView_;
    RECT bounds_{};
};

}  // namespace

// The page is made first so the window's user data can point at it. When the window fails, the
// page is freed and null returned. Otherwise the caller takes over the new object's reference.
ICoreWebView2Controller* newController(HWND parent, bool withWebView) {
    auto page = std::make_shared<Page>();
    page->content = createContentWindow(parent, page.get());
    if (page->content == nullptr) return nullptr;
    page->number = nextControllerNumber++;
    record("controller#" + std::to_string(page->number) + " created");
    return new Controller(std::move(page), withWebView);
}

}  // namespace webview2impl
