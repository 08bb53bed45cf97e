// COleDropSource: the IDropSource a drag runs with, turning OLE's questions into the
// source's handlers.
#include <afxole.h>

#include <atomic>

struct COleDropSource::Sink final : IDropSource {
    COleDropSource* owner;  // null once the source is gone
    std::atomic<ULONG> references{1};

    explicit Sink(COleDropSource* o) : owner(o) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
        if (!ppv) return E_POINTER;
        if (riid == IID_IUnknown || riid == IID_IDropSource) {
            *ppv = static_cast<IDropSource*>(this);
            AddRef();
            return S_OK;
        }
        *ppv = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references; }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = --references;
        if (left == 0) delete this;
        return left;
    }
    HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL escape, DWORD keys) override {
        return owner ? owner->QueryContinueDrag(escape, keys) : DRAGDROP_S_CANCEL;
    }
    HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD effect) override {
        return owner ? owner->GiveFeedback(effect) : DRAGDROP_S_USEDEFAULTCURSORS;
    }
};

COleDropSource::COleDropSource() : sink_(new Sink(this)) {}

COleDropSource::~COleDropSource() {
    sink_->owner = nullptr;
    sink_->Release();
}

SCODE COleDropSource::QueryContinueDrag(BOOL bEscapePressed, DWORD dwKeyState) {
    if (bEscapePressed) return DRAGDROP_S_CANCEL;
    return (dwKeyState & MK_LBUTTON) ? S_OK : DRAGDROP_S_DROP;
}

SCODE COleDropSource::GiveFeedback(DROPEFFECT) { return DRAGDROP_S_USEDEFAULTCURSORS; }

LPDROPSOURCE COleDropSource::GetInterface() { return sink_; }
