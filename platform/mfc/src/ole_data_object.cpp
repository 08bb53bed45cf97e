// COleDataObject and COleDataSource: the two sides of a drag's data, over OLE's data object.
#include <afxole.h>
#include <ole/data_object.h>

namespace {

FORMATETC globalFormat(CLIPFORMAT format, LPFORMATETC given) {
    if (given) return *given;
    return FORMATETC{format, nullptr, 1 /* DVASPECT_CONTENT */, -1, TYMED_HGLOBAL};
}

}  // namespace

// Destruction goes through Release, so fetched blocks are freed and an auto-release object is let
// go.
COleDataObject::~COleDataObject() { Release(); }

void COleDataObject::Attach(LPDATAOBJECT lpDataObject, BOOL bAutoRelease) {
    // Release comes first, so the previously attached object and any blocks fetched from it are
    // let go before the new pointer replaces them.
    Release();
    m_lpDataObject = lpDataObject;
    m_bAutoRelease = bAutoRelease;
}

// Hands the pointer back without releasing it. Blocks already fetched stay in fetched_ until the
// next Release or destruction.
LPDATAOBJECT COleDataObject::Detach() {
    LPDATAOBJECT data = m_lpDataObject;
    m_lpDataObject = nullptr;
    m_bAutoRelease = FALSE;
    return data;
}

void COleDataObject::Release() {
    // Each block GetGlobalData returned is freed here. A caller's HGLOBAL from GetGlobalData is
    // therefore only valid until the next Attach, Release or destruction.
    for (HGLOBAL block : fetched_) GlobalFree(block);
    fetched_.clear();
    // Only an object attached with bAutoRelease has a reference to drop; otherwise the pointer is
    // simply forgotten.
    if (m_lpDataObject && m_bAutoRelease) m_lpDataObject->Release();
    m_lpDataObject = nullptr;
    m_bAutoRelease = FALSE;
}

BOOL COleDataObject::IsDataAvailable(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc) {
    FORMATETC format = globalFormat(cfFormat, lpFormatEtc);
    return m_lpDataObject && m_lpDataObject->QueryGetData(&format) == S_OK;
}

HGLOBAL COleDataObject::GetGlobalData(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc) {
    if (!m_lpDataObject) return nullptr;
    FORMATETC format = globalFormat(cfFormat, lpFormatEtc);
    STGMEDIUM medium{};
    if (m_lpDataObject->GetData(&format, &medium) != S_OK) return nullptr;
    if (medium.tymed != TYMED_HGLOBAL || medium.pUnkForRelease) {  // not ours to keep
        ReleaseStgMedium(&medium);
        return nullptr;
    }
    // The block is kept in fetched_ and freed by Release, so the caller borrows it rather than
    // owning it.
    fetched_.push_back(medium.hGlobal);
    return medium.hGlobal;
}

COleDataSource::COleDataSource() : data_(win32::detail::createDataObject()) {}

// Drops the data object made by the constructor or by the last Empty.
COleDataSource::~COleDataSource() { data_->Release(); }

void COleDataSource::CacheGlobalData(CLIPFORMAT cfFormat, HGLOBAL hGlobal, LPFORMATETC lpFormatEtc) {
    FORMATETC format = globalFormat(cfFormat, lpFormatEtc);
    STGMEDIUM medium{};
    medium.tymed = TYMED_HGLOBAL;
    medium.hGlobal = hGlobal;
    // With fRelease TRUE, IDataObject::SetData gives the data object ownership of the medium, so
    // the caller must not free hGlobal after caching it.
    data_->SetData(&format, &medium, TRUE);
}

void COleDataSource::Empty() {
    // Empty replaces the whole data object rather than clearing formats, so every cached block
    // goes with the old one.
    data_->Release();
    data_ = win32::detail::createDataObject();
}

DROPEFFECT COleDataSource::DoDragDrop(DWORD dwEffects, LPCRECT, COleDropSource* pDropSource) {
    COleDropSource fallback;
    // Without a caller's drop source, a default one on the stack answers OLE. It outlives the drag
    // because ::DoDragDrop returns only when the drag ends.
    COleDropSource& source = pDropSource ? *pDropSource : fallback;
    DWORD effect = DROPEFFECT_NONE;
    // A cancel or a failure reports DROPEFFECT_NONE; the effect is returned only when the target
    // accepted a drop.
    if (::DoDragDrop(data_, source.GetInterface(), dwEffects, &effect) != DRAGDROP_S_DROP) return DROPEFFECT_NONE;
    return effect;
}
