// BSTRs and VARIANTs. A BSTR is one heap block: the byte length (4 bytes), the units and a
// terminating zero unit; the pointer handed out points at the first unit.
#include <oleauto.h>

#include <cstdlib>
#include <cstring>
#include <limits>

extern "C" {

const IID IID_IDispatch = {0x00020400, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

BSTR WINAPI SysAllocStringLen(const OLECHAR* strIn, UINT ui) {
    // Caps the units so that the byte count still fits the 32-bit prefix. The largest accepted
    // value, 2147483642 units, stores 4294967284 bytes; anything larger gets null rather than a
    // wrapped length.
    constexpr UINT kMaxUnits = (std::numeric_limits<std::uint32_t>::max() - 8) / sizeof(OLECHAR) - 1;
    if (ui > kMaxUnits) return nullptr;
    const std::size_t bytes = std::size_t(ui) * sizeof(OLECHAR);
    auto* block = static_cast<unsigned char*>(std::malloc(sizeof(std::uint32_t) + bytes + sizeof(OLECHAR)));
    if (!block) return nullptr;
    // The prefix holds bytes, not units: 5 units store 10, and SysStringLen divides by two again.
    const auto length = static_cast<std::uint32_t>(bytes);
    std::memcpy(block, &length, sizeof length);
    auto* units = reinterpret_cast<OLECHAR*>(block + sizeof(std::uint32_t));
    if (strIn)
        std::memcpy(units, strIn, bytes);
    else
        std::memset(units, 0, bytes);
    // The terminator lies outside the counted length, so the units also read as a zero-terminated
    // string.
    units[ui] = 0;
    return units;
}

BSTR WINAPI SysAllocString(const OLECHAR* psz) {
    if (!psz) return nullptr;
    UINT length = 0;
    while (psz[length] != 0) ++length;
    return SysAllocStringLen(psz, length);
}

void WINAPI SysFreeString(BSTR bstrString) {
    // Steps back over the 4-byte prefix to reach the pointer malloc returned.
    if (bstrString) std::free(reinterpret_cast<unsigned char*>(bstrString) - sizeof(std::uint32_t));
}

UINT WINAPI SysStringLen(BSTR pbstr) {
    if (!pbstr) return 0;
    std::uint32_t bytes = 0;
    std::memcpy(&bytes, reinterpret_cast<unsigned char*>(pbstr) - sizeof bytes, sizeof bytes);
    return bytes / sizeof(OLECHAR);
}

void WINAPI VariantInit(VARIANT* pvarg) {
    if (pvarg) *pvarg = VARIANT{};
}

HRESULT WINAPI VariantClear(VARIANT* pvarg) {
    if (!pvarg) return E_INVALIDARG;
    switch (pvarg->vt) {
    case VT_BSTR: SysFreeString(pvarg->bstrVal); break;
    case VT_UNKNOWN:
        if (pvarg->punkVal) pvarg->punkVal->Release();
        break;
    case VT_DISPATCH:
        if (pvarg->pdispVal) pvarg->pdispVal->Release();
        break;
    default: break;
    }
    *pvarg = VARIANT{};
    return S_OK;
}

}  // extern "C"
