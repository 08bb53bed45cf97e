// The data object over global memory blocks (ole/data_object.h): one block per clipboard
// format. Blocks handed out are copies, so a reader may free or keep what it got while the
// object lives on, and the object's own blocks go with its last reference.
#include <ole/data_object.h>
#include <ole/com_object.h>
#include <ole/testing_drag_drop.h>
#include <ole2.h>

#include <cstring>
#include <map>
#include <set>

extern "C" {
const IID IID_IDataObject = {0x0000010E, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

// When pUnkForRelease is set, that object is the owner and only it is released; otherwise the
// global block is freed. The medium is then emptied, so a repeated call does nothing.
void WINAPI ReleaseStgMedium(LPSTGMEDIUM pmedium) {
    if (!pmedium) return;
    if (pmedium->pUnkForRelease)
        pmedium->pUnkForRelease->Release();
    else if (pmedium->tymed == TYMED_HGLOBAL && pmedium->hGlobal)
        GlobalFree(pmedium->hGlobal);
    pmedium->tymed = TYMED_NULL;
    pmedium->hGlobal = nullptr;
    pmedium->pUnkForRelease = nullptr;
}
}

namespace {

using win32::detail::ComObject;

// A movable copy of a live block; null when the block is dead or memory runs out.
HGLOBAL copyBlock(HGLOBAL source) {
    // A dead block fails to lock and gives null before anything is allocated. The source is
    // unlocked on every path past that point.
    const SIZE_T size = GlobalSize(source);
    const void* from = GlobalLock(source);
    if (!from) return nullptr;
    const HGLOBAL copy = GlobalAlloc(GMEM_MOVEABLE, size);
    if (void* to = copy ? GlobalLock(copy) : nullptr) {
        std::memcpy(to, from, size);
        GlobalUnlock(copy);
    }
    GlobalUnlock(source);
    return copy;
}

// tymed is a bit mask, so a request that lists global memory among other media still matches.
bool wantsGlobalMemory(const FORMATETC* f) { return f && (f->tymed & TYMED_HGLOBAL) != 0; }

// blocks_ owns one block per format and announced_ only names formats. QueryGetData accepts both
// kinds, GetData delivers only from blocks_, and the destructor frees blocks_ when ComObject's
// Release drops the last reference.
class GlobalDataObject final : public ComObject<IDataObject, IID_IDataObject> {
public:
    HRESULT STDMETHODCALLTYPE GetData(FORMATETC* format, STGMEDIUM* medium) override {
        if (!format || !medium) return E_INVALIDARG;
        // Going through QueryGetData first means an unknown format answers DV_E_FORMATETC and a
        // wrong medium DV_E_TYMED before any copy is made.
        const HRESULT offered = QueryGetData(format);
        if (offered != S_OK) return offered;
        if (!blocks_.contains(format->cfFormat)) return DV_E_FORMATETC;  // announced only
        // Hands out a copy, so the caller can free its medium while the object keeps its own
        // block. pUnkForRelease stays null, so ReleaseStgMedium will GlobalFree the copy.
        const HGLOBAL copy = copyBlock(blocks_.at(format->cfFormat));
        if (!copy) return E_OUTOFMEMORY;
        medium->tymed = TYMED_HGLOBAL;
        medium->hGlobal = copy;
        medium->pUnkForRelease = nullptr;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* format) override {
        if (!format) return E_INVALIDARG;
        if (!blocks_.contains(format->cfFormat) && !announced_.contains(format->cfFormat)) return DV_E_FORMATETC;
        return wantsGlobalMemory(format) ? S_OK : DV_E_TYMED;
    }
    HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetData(FORMATETC* format, STGMEDIUM* medium, BOOL release) override {
        if (!format || !medium) return E_INVALIDARG;
        if (!wantsGlobalMemory(format) || medium->tymed != TYMED_HGLOBAL || !medium->hGlobal) return DV_E_TYMED;
        // With release TRUE, the object takes the caller's block itself; otherwise it stores a
        // copy and the caller still owns its medium.
        const HGLOBAL block = release ? medium->hGlobal : copyBlock(medium->hGlobal);
        if (!block) return E_OUTOFMEMORY;
        // operator[] makes an empty slot for a new format. An older block for the format is freed,
        // except when it is the very block being stored again.
        HGLOBAL& slot = blocks_[format->cfFormat];
        if (slot && slot != block) GlobalFree(slot);
        slot = block;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD, IEnumFORMATETC**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override {
        return OLE_E_ADVISENOTSUPPORTED;
    }
    HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
    HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override { return OLE_E_ADVISENOTSUPPORTED; }

    // A format QueryGetData answers and GetData cannot deliver, as a broken source's is.
    void announce(CLIPFORMAT format) { announced_.insert(format); }

private:
    ~GlobalDataObject() {
        for (const auto& [format, block] : blocks_) GlobalFree(block);
    }

    std::map<CLIPFORMAT, HGLOBAL> blocks_;
    std::set<CLIPFORMAT> announced_;
};

}  // namespace

namespace win32::detail {

// Starts with the one reference that ComObject gives at birth.
IDataObject* createDataObject() { return new GlobalDataObject; }

}  // namespace win32::detail

namespace win32::testing {

IDataObject* makeDataObject(const std::vector<DataBlock>& blocks) {
    auto* data = new GlobalDataObject;
    for (const DataBlock& b : blocks) {
        // An empty byte string still gets a block, of size 0, and the memcpy is skipped for it.
        const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, b.bytes.size());
        if (void* to = block ? GlobalLock(block) : nullptr) {
            if (!b.bytes.empty()) std::memcpy(to, b.bytes.data(), b.bytes.size());
            GlobalUnlock(block);
        }
        // Aspect 1 is DVASPECT_CONTENT's value, and lindex is -1.
        FORMATETC format{b.format, nullptr, 1, -1, TYMED_HGLOBAL};
        STGMEDIUM medium{};
        medium.tymed = TYMED_HGLOBAL;
        medium.hGlobal = block;
        // TRUE hands the block over to the object. If GlobalAlloc failed, SetData refuses the null
        // block with DV_E_TYMED and that format is simply absent.
        data->SetData(&format, &medium, TRUE);
    }
    return data;
}

IDataObject* announceWithoutData(CLIPFORMAT format) {
    auto* data = new GlobalDataObject;
    // The format is only announced: QueryGetData says S_OK for it and GetData answers
    // DV_E_FORMATETC.
    data->announce(format);
    return data;
}

}  // namespace win32::testing
