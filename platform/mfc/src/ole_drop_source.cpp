// COleDropSource: the IDropSource a drag runs with, turning OLE's questions into the
// source's handlers.
#include <afxole.h>

#include <ole/com_object.h>

// The COM object handed to OLE. It forwards each question to its owner, and after the owner is
// destroyed it keeps answering with fixed replies, because OLE may still hold a reference.
struct COleDropSource::Sink final : win32::detail::ComObject<IDropSource, IID_IDropSource> {
    COleDropSource* owner;  // null once the source is gone

    explicit Sink(COleDropSource* o) : owner(o) {}

    HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL escape, DWORD keys) override {
        return owner ? owner->QueryContinueDrag(escape, keys) : DRAGDROP_S_CANCEL;
    }
    HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD effect) override {
        return owner ? owner->GiveFeedback(effect) : DRAGDROP_S_USEDEFAULTCURSORS;
    }
};

COleDropSource::COleDropSource() : sink_(new Sink(this)) {}

COleDropSource::~COleDropSource() {
    // owner is cleared before the release, so a sink that OLE still references cancels the drag
    // instead of calling a destroyed object.
    sink_->owner = nullptr;
    sink_->Release();
}

SCODE COleDropSource::QueryContinueDrag(BOOL bEscapePressed, DWORD dwKeyState) {
    if (bEscapePressed) return DRAGDROP_S_CANCEL;
    // Escape cancels. A released left button drops, and a held one keeps dragging (S_OK).
    return (dwKeyState & MK_LBUTTON) ? S_OK : DRAGDROP_S_DROP;
}

SCODE COleDropSource::GiveFeedback(DROPEFFECT) { return DRAGDROP_S_USEDEFAULTCURSORS; }

LPDROPSOURCE COleDropSource::GetInterface() { return sink_; }
