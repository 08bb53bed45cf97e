// A read stream over a global memory block: the block's size is the stream's size, and
// every read locks the block only for the copy, so the caller may keep it locked too.
#include <objidl.h>
#include <ole/com_object.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

extern "C" {
const IID IID_IUnknown = {0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
const IID IID_ISequentialStream = {0x0c733a30, 0x2a1c, 0x11ce, {0xad, 0xe5, 0x00, 0xaa, 0x00, 0x44, 0x77, 0x3d}};
const IID IID_IStream = {0x0000000C, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
}

namespace {

using win32::detail::ComObject;

// The stream never keeps the block locked between calls. Its position may lie past the end after a
// Seek.
class HGlobalStream final : public ComObject<IStream, IID_ISequentialStream, IID_IStream> {
public:
    // The size is taken once from GlobalSize, so the stream never sees the block grow or shrink
    // later.
    HGlobalStream(HGLOBAL block, bool deleteOnRelease)
        : block_(block), deleteOnRelease_(deleteOnRelease), size_(GlobalSize(block)) {}

    HRESULT STDMETHODCALLTYPE Read(void* pv, ULONG cb, ULONG* pcbRead) override {
        if (pcbRead != nullptr) *pcbRead = 0;
        if (pv == nullptr) return STG_E_INVALIDPOINTER;
        // A position at or past the end leaves nothing to read. For example, with size 10,
        // position 8 and cb 5, count is 2 and the read returns S_FALSE.
        const std::uint64_t available = position_ < size_ ? size_ - position_ : 0;
        const ULONG count = static_cast<ULONG>(std::min<std::uint64_t>(cb, available));
        if (count > 0) {
            const auto* bytes = static_cast<const unsigned char*>(GlobalLock(block_));
            // A failed lock returns E_HANDLE, with the position unchanged and *pcbRead still 0.
            if (bytes == nullptr) return E_HANDLE;
            std::memcpy(pv, bytes + position_, count);
            GlobalUnlock(block_);
            position_ += count;
        }
        if (pcbRead != nullptr) *pcbRead = count;
        // A short read gives S_FALSE; a request of 0 bytes gives S_OK.
        return count < cb ? S_FALSE : S_OK;
    }

    // The offset is signed and added to the chosen base. Positions beyond the end are allowed;
    // only negative ones are refused.
    HRESULT STDMETHODCALLTYPE Seek(LARGE_INTEGER dlibMove, DWORD dwOrigin, ULARGE_INTEGER* plibNewPosition) override {
        std::int64_t base = 0;
        switch (dwOrigin) {
            case STREAM_SEEK_SET: base = 0; break;
            case STREAM_SEEK_CUR: base = std::int64_t(position_); break;
            case STREAM_SEEK_END: base = std::int64_t(size_); break;
            default: return STG_E_INVALIDFUNCTION;
        }
        const std::int64_t target = base + dlibMove.QuadPart;
        // With size 10, a move of -20 from STREAM_SEEK_END lands at -10, which is refused and
        // leaves the position as it was.
        if (target < 0) return STG_E_INVALIDFUNCTION;
        position_ = std::uint64_t(target);
        if (plibNewPosition != nullptr) plibNewPosition->QuadPart = position_;
        return S_OK;
    }

    // The stream is read-only, so every write reports 0 bytes written.
    HRESULT STDMETHODCALLTYPE Write(const void*, ULONG, ULONG* pcbWritten) override {
        if (pcbWritten != nullptr) *pcbWritten = 0;
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE SetSize(ULARGE_INTEGER) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE CopyTo(IStream*, ULARGE_INTEGER, ULARGE_INTEGER*, ULARGE_INTEGER*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Commit(DWORD) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Revert() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Stat(STATSTG*, DWORD) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Clone(IStream** ppstm) override {
        if (ppstm != nullptr) *ppstm = nullptr;
        return E_NOTIMPL;
    }

private:
    // The block is freed only when the stream was created to own it; otherwise it stays with the
    // caller.
    ~HGlobalStream() {
        if (deleteOnRelease_) GlobalFree(block_);
    }

    HGLOBAL block_;
    bool deleteOnRelease_;
    std::uint64_t size_;
    std::uint64_t position_ = 0;
};

}  // namespace

extern "C" {

HRESULT WINAPI CreateStreamOnHGlobal(HGLOBAL hGlobal, BOOL fDeleteOnRelease, IStream** ppstm) {
    if (ppstm == nullptr) return E_INVALIDARG;
    *ppstm = nullptr;
    // A stream that allocates its own block would need writing, which these streams lack.
    if (hGlobal == nullptr) return E_INVALIDARG;
    // The lock and unlock pair checks that the handle names a lockable block before a stream is
    // built over it.
    if (GlobalLock(hGlobal) == nullptr) return E_INVALIDARG;
    GlobalUnlock(hGlobal);
    *ppstm = new HGlobalStream(hGlobal, fDeleteOnRelease != FALSE);
    return S_OK;
}

}  // extern "C"
