// The wide string class and the exception of the string and conversion helpers.
#pragma once
#include <windows.h>

#include <string>

// The exception the string class and conversions raise, carrying an HRESULT.
class CAtlException {
public:
    explicit CAtlException(HRESULT hr) : m_hr(hr) {}
    operator HRESULT() const { return m_hr; }
    HRESULT m_hr;
};

[[noreturn]] void AtlThrow(HRESULT hr);
// An HRESULT made from a Windows error code, as HRESULT_FROM_WIN32 does.
HRESULT AtlHresultFromWin32(DWORD error);

#ifndef E_FAIL
#define E_FAIL static_cast<HRESULT>(0x80004005u)
#define E_INVALIDARG static_cast<HRESULT>(0x80070057u)
#define E_OUTOFMEMORY static_cast<HRESULT>(0x8007000Eu)
#endif

// A wide string of UTF-16 code units.
class CStringW {
public:
    CStringW() = default;
    CStringW(const WCHAR* text) : text_(text == nullptr ? L"" : text) {}
    CStringW(const WCHAR* text, int length) : text_(text, static_cast<std::size_t>(length)) {}

    int GetLength() const { return static_cast<int>(text_.size()); }
    bool IsEmpty() const { return text_.empty(); }
    const WCHAR* GetString() const { return text_.c_str(); }
    operator const WCHAR*() const { return text_.c_str(); }
    WCHAR GetAt(int index) const { return text_.at(static_cast<std::size_t>(index)); }
    void Empty() { text_.clear(); }

    // A writable buffer of at least minLength units (plus a terminator); raises
    // CAtlException(E_INVALIDARG) for a negative length.
    WCHAR* GetBuffer(int minLength);
    // Ends GetBuffer: the string keeps exactly newLength units.
    void ReleaseBufferSetLength(int newLength);

    bool operator==(const CStringW& other) const { return text_ == other.text_; }
    bool operator!=(const CStringW& other) const { return text_ != other.text_; }

private:
    std::wstring text_;
};
