// MultiByteToWideChar / WideCharToMultiByte for UTF-8 (CP_UTF8; CP_ACP, CP_OEMCP and
// CP_THREAD_ACP are treated as UTF-8 too) and the string helpers the stand-in shares.
// MultiByteToWideChar also decodes the legacy code pages of code_pages.cpp.
#include "internal.h"
#include "internal_code_pages.h"

#include <locale.h>
#include <wctype.h>

#include <climits>
#include <cstring>
#include <optional>

namespace win32impl {

namespace {

// Code points from 0x10000 up become a surrogate pair. For U+1F600, cp - 0x10000 = 0xF600, giving
// 0xD800 + 0x3D = 0xD83D and 0xDC00 + 0x200 = 0xDE00.
void appendUtf16(std::wstring& out, std::uint32_t cp) {
    if (cp >= 0x10000) {
        cp -= 0x10000;
        out.push_back(static_cast<WCHAR>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<WCHAR>(0xDC00 + (cp & 0x3FF)));
    } else {
        out.push_back(static_cast<WCHAR>(cp));
    }
}

// Uses one to four bytes by range. U+00E9 becomes 0xC3 0xA9: 0xE9 >> 6 = 3 gives 0xC3, and 0xE9 &
// 0x3F = 0x29 gives 0xA9.
void appendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

}  // namespace

// Decodes as the Unicode standard's "maximal subpart" practice (the WHATWG decoder):
// each maximal ill-formed subsequence becomes one U+FFFD.
std::wstring utf8ToUtf16(std::string_view text, bool* invalid) {
    std::wstring out;
    // The UTF-16 output never has more units than the input has bytes, so reserving the byte count
    // is enough.
    out.reserve(text.size());
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    bool bad = false;
    std::size_t i = 0;
    while (i < n) {
        const unsigned b = s[i];
        if (b < 0x80) {
            out.push_back(static_cast<WCHAR>(b));
            ++i;
            continue;
        }
        int need = 0;
        std::uint32_t cp = 0;
        unsigned lo = 0x80, hi = 0xBF;
        // C0, C1 and F5 to FF start nothing legal, and neither does a lone continuation byte. Each
        // such byte becomes one U+FFFD.
        if (b >= 0xC2 && b <= 0xDF) {
            need = 1;
            cp = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            // After E0 the next byte must be A0 to BF, which rules out overlong forms. After ED it
            // must be 80 to 9F, which rules out the surrogates D800 to DFFF.
            if (b == 0xE0) lo = 0xA0;
            if (b == 0xED) hi = 0x9F;
            need = 2;
            cp = b & 0x0F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            // F0 needs 90 to BF against overlong forms, and F4 needs 80 to 8F so results stay at
            // or below U+10FFFF.
            if (b == 0xF0) lo = 0x90;
            if (b == 0xF4) hi = 0x8F;
            need = 3;
            cp = b & 0x07;
        } else {
            out.push_back(0xFFFD);
            bad = true;
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        int got = 0;
        // Only the first continuation byte has the narrowed range. The later ones reset to 80 to
        // BF.
        while (got < need && j < n && s[j] >= lo && s[j] <= hi) {
            cp = (cp << 6) | (s[j] & 0x3F);
            lo = 0x80;
            hi = 0xBF;
            ++j;
            ++got;
        }
        // In "E2 82 41", E2 needs two continuation bytes. 82 is accepted and 41 stops the loop, so
        // E2 82 becomes one U+FFFD. Since j passed only accepted bytes, decoding resumes at 41 and
        // yields 'A'.
        if (got < need) {
            out.push_back(0xFFFD);
            bad = true;
        } else {
            appendUtf16(out, cp);
        }
        i = j;
    }
    // Reports whether any replacement was made.
    if (invalid) *invalid = bad;
    return out;
}

std::string utf16ToUtf8(std::wstring_view text, bool* invalid) {
    std::string out;
    out.reserve(text.size());
    bool bad = false;
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n; ++i) {
        const auto u = static_cast<std::uint32_t>(text[i]);
        // A high surrogate followed by a low one combines. D83D DE00 gives 0x10000 + (0x3D << 10)
        // + 0x200 = 0x1F600.
        if (u >= 0xD800 && u <= 0xDBFF) {
            if (i + 1 < n) {
                const auto v = static_cast<std::uint32_t>(text[i + 1]);
                if (v >= 0xDC00 && v <= 0xDFFF) {
                    appendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (v - 0xDC00));
                    ++i;
                    continue;
                }
            }
            appendUtf8(out, 0xFFFD);
            bad = true;
        } else if (u >= 0xDC00 && u <= 0xDFFF) {
            appendUtf8(out, 0xFFFD);
            bad = true;
        } else if (u > 0x10FFFF) {
            appendUtf8(out, 0xFFFD);
            bad = true;
        } else {
            appendUtf8(out, u);
        }
    }
    if (invalid) *invalid = bad;
    return out;
}

// text must not be null.
std::size_t wideLength(const WCHAR* text) {
    std::size_t n = 0;
    while (text[n] != 0) ++n;
    return n;
}

namespace {
// Only a to z fold.
WCHAR upperAsciiChar(WCHAR c) { return (c >= L'a' && c <= L'z') ? static_cast<WCHAR>(c - 32) : c; }
}  // namespace

bool equalsNoCase(std::wstring_view a, std::wstring_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (upperAsciiChar(a[i]) != upperAsciiChar(b[i])) return false;
    return true;
}

std::wstring upperAscii(std::wstring_view text) {
    std::wstring out(text);
    for (auto& c : out) c = upperAsciiChar(c);
    return out;
}

// The C.UTF-8 locale is made once on first use. Surrogate units are returned unchanged because
// they are not characters on their own. If the locale cannot be made, towupper uses the current
// locale.
WCHAR upperCaseUnit(WCHAR c) {
    static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
    if (c >= 0xD800 && c <= 0xDFFF) return c;
    return static_cast<WCHAR>(utf8 ? towupper_l(static_cast<wint_t>(c), utf8) : towupper(static_cast<wint_t>(c)));
}

}  // namespace win32impl

namespace {

// The ANSI, OEM and thread code pages all convert as UTF-8.
bool isUtf8CodePage(UINT codePage) {
    return codePage == CP_UTF8 || codePage == CP_ACP || codePage == CP_OEMCP || codePage == CP_THREAD_ACP;
}

}  // namespace

extern "C" {

int WINAPI MultiByteToWideChar(UINT CodePage, DWORD dwFlags, LPCCH lpMultiByteStr, int cbMultiByte,
                               LPWSTR lpWideCharStr, int cchWideChar) {
    const bool legacy = win32impl::isLegacyCodePage(CodePage);
    // Rejected here: an unsupported code page, an empty or negative length other than -1, a
    // missing output buffer when a size is given, and output that starts where the input does.
    if (!(isUtf8CodePage(CodePage) || legacy) || lpMultiByteStr == nullptr || cbMultiByte == 0 || cbMultiByte < -1 ||
        cchWideChar < 0 || (cchWideChar > 0 && lpWideCharStr == nullptr) ||
        (lpWideCharStr != nullptr && static_cast<const void*>(lpWideCharStr) == static_cast<const void*>(lpMultiByteStr))) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // Only MB_ERR_INVALID_CHARS changes the result below. The other flags are accepted for
    // non-UTF-8 pages but change nothing.
    const DWORD allowed = CodePage == CP_UTF8 ? MB_ERR_INVALID_CHARS
                                              : (MB_ERR_INVALID_CHARS | MB_PRECOMPOSED | MB_COMPOSITE | MB_USEGLYPHCHARS);
    if ((dwFlags & ~allowed) != 0) {
        SetLastError(ERROR_INVALID_FLAGS);
        return 0;
    }
    const std::size_t length =
        cbMultiByte == -1 ? std::strlen(lpMultiByteStr) + 1 : static_cast<std::size_t>(cbMultiByte);
    bool invalid = false;
    const std::string_view bytes(lpMultiByteStr, length);
    const std::optional<std::wstring> decoded = legacy ? win32impl::decodeLegacyCodePage(CodePage, bytes, &invalid)
                                                       : win32impl::utf8ToUtf16(bytes, &invalid);
    if (!decoded) {  // the C library lacks the converter
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const std::wstring& wide = *decoded;
    // Without the flag, ill-formed input comes through as U+FFFD and the call succeeds.
    if (invalid && (dwFlags & MB_ERR_INVALID_CHARS)) {
        SetLastError(ERROR_NO_UNICODE_TRANSLATION);
        return 0;
    }
    if (wide.size() > static_cast<std::size_t>(INT_MAX)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const int needed = static_cast<int>(wide.size());
    // A zero output size asks only for the length needed.
    if (cchWideChar == 0) return needed;
    // A buffer that is too small is still filled with the units that fit, yet the call returns 0.
    if (needed > cchWideChar) {
        std::memcpy(lpWideCharStr, wide.data(), static_cast<std::size_t>(cchWideChar) * sizeof(WCHAR));
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    std::memcpy(lpWideCharStr, wide.data(), wide.size() * sizeof(WCHAR));
    return needed;
}

int WINAPI WideCharToMultiByte(UINT CodePage, DWORD dwFlags, LPCWCH lpWideCharStr, int cchWideChar,
                               LPSTR lpMultiByteStr, int cbMultiByte, LPCCH lpDefaultChar,
                               LPBOOL lpUsedDefaultChar) {
    // Legacy code pages are not supported for encoding. The default-character arguments are
    // refused for CP_UTF8 but accepted for its aliases.
    if (!isUtf8CodePage(CodePage) || lpWideCharStr == nullptr || cchWideChar == 0 || cchWideChar < -1 ||
        cbMultiByte < 0 || (cbMultiByte > 0 && lpMultiByteStr == nullptr) ||
        (lpMultiByteStr != nullptr && static_cast<const void*>(lpWideCharStr) == static_cast<const void*>(lpMultiByteStr)) ||
        (CodePage == CP_UTF8 && (lpDefaultChar != nullptr || lpUsedDefaultChar != nullptr))) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // Only WC_ERR_INVALID_CHARS changes the result below.
    const DWORD allowed = CodePage == CP_UTF8
                              ? WC_ERR_INVALID_CHARS
                              : (WC_ERR_INVALID_CHARS | WC_COMPOSITECHECK | WC_DISCARDNS | WC_SEPCHARS |
                                 WC_DEFAULTCHAR | WC_NO_BEST_FIT_CHARS);
    if ((dwFlags & ~allowed) != 0) {
        SetLastError(ERROR_INVALID_FLAGS);
        return 0;
    }
    const std::size_t length =
        cchWideChar == -1 ? win32impl::wideLength(lpWideCharStr) + 1 : static_cast<std::size_t>(cchWideChar);
    bool invalid = false;
    const std::string narrow = win32impl::utf16ToUtf8(std::wstring_view(lpWideCharStr, length), &invalid);
    // Without the flag, unpaired surrogates are written as U+FFFD.
    if (invalid && (dwFlags & WC_ERR_INVALID_CHARS)) {
        SetLastError(ERROR_NO_UNICODE_TRANSLATION);
        return 0;
    }
    if (lpUsedDefaultChar) *lpUsedDefaultChar = FALSE;  // UTF-8 represents everything
    if (narrow.size() > static_cast<std::size_t>(INT_MAX)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const int needed = static_cast<int>(narrow.size());
    // A zero output size asks only for the byte count needed.
    if (cbMultiByte == 0) return needed;
    // A buffer that is too small is still filled with the bytes that fit, yet the call returns 0.
    if (needed > cbMultiByte) {
        std::memcpy(lpMultiByteStr, narrow.data(), static_cast<std::size_t>(cbMultiByte));
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    std::memcpy(lpMultiByteStr, narrow.data(), narrow.size());
    return needed;
}

int WINAPI CompareStringOrdinal(LPCWCH lpString1, int cchCount1, LPCWCH lpString2, int cchCount2, BOOL bIgnoreCase) {
    if (cchCount1 < -1 || cchCount2 < -1 || (lpString1 == nullptr && cchCount1 != 0) ||
        (lpString2 == nullptr && cchCount2 != 0)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // A null pointer is accepted only with a count of 0, which gives an empty view.
    const std::wstring_view a(lpString1, cchCount1 == -1 ? win32impl::wideLength(lpString1) : std::size_t(cchCount1));
    const std::wstring_view b(lpString2, cchCount2 == -1 ? win32impl::wideLength(lpString2) : std::size_t(cchCount2));
    // Compares code unit by code unit. With bIgnoreCase each unit is upper-cased first, and
    // surrogate pairs compare by their raw units.
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        const WCHAR x = bIgnoreCase ? win32impl::upperCaseUnit(a[i]) : a[i];
        const WCHAR y = bIgnoreCase ? win32impl::upperCaseUnit(b[i]) : b[i];
        if (x != y) return x < y ? CSTR_LESS_THAN : CSTR_GREATER_THAN;
    }
    // When one string is a prefix of the other, the shorter sorts first: "ab" is less than "abc".
    if (a.size() == b.size()) return CSTR_EQUAL;
    return a.size() < b.size() ? CSTR_LESS_THAN : CSTR_GREATER_THAN;
}

}  // extern "C"
