/*
 * Provides ATL's exception throw, the Win32-to-HRESULT conversion, and CStringW's raw buffer
 * access over its wide string text_.
 */
#include <afx/string.h>

void AtlThrow(HRESULT hr) { throw CAtlException(hr); }

HRESULT AtlHresultFromWin32(DWORD error) {
    const auto code = static_cast<HRESULT>(error);
    // Zero and values that already read as negative HRESULTs pass through unchanged. Others keep
    // their low 16 bits under the Win32 facility, so 5 becomes 0x80070005.
    return code <= 0 ? code : static_cast<HRESULT>((error & 0x0000FFFFu) | 0x80070000u);
}

WCHAR* CStringW::GetBuffer(int minLength) {
    if (minLength < 0) AtlThrow(E_INVALIDARG);
    // GetBuffer only grows: a longer string keeps its length and content, and only a shorter one
    // is padded.
    if (static_cast<std::size_t>(minLength) > text_.size()) text_.resize(static_cast<std::size_t>(minLength));
    return text_.data();
}

void CStringW::ReleaseBufferSetLength(int newLength) {
    if (newLength < 0) AtlThrow(E_INVALIDARG);
    text_.resize(static_cast<std::size_t>(newLength));
}
