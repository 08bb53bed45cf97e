// The IUnknown part the stand-in's COM objects share: one reference at birth, deletion
// with the last release, and QueryInterface answering IUnknown and the listed interface
// ids with the object's Interface pointer. Nothing here exists on Windows.
#pragma once
#include <windows.h>
#include <objidl.h>

#include <atomic>

namespace win32::detail {

template <class Interface, const IID&... Ids>
class ComObject : public Interface {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
        if (ppv == nullptr) return E_POINTER;
        *ppv = nullptr;
        if (!(riid == IID_IUnknown || ((riid == Ids) || ...))) return E_NOINTERFACE;
        *ppv = static_cast<Interface*>(this);
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = --references_;
        if (left == 0) delete this;
        return left;
    }

protected:
    virtual ~ComObject() = default;

private:
    std::atomic<ULONG> references_{1};
};

}  // namespace win32::detail
