// Legacy code pages through the C library's iconv: the Macintosh Roman and Cyrillic
// pages and the East Asian double-byte pages that font name tables use.
#include "internal.h"
#include "internal_code_pages.h"

#include <cerrno>
#include <iconv.h>

namespace win32impl {

namespace {

struct CodePageName {
    UINT codePage;
    const char* iconvName;
};

// Each code page this file can decode, with the name iconv knows it by; a page missing here gets
// no decoding at all.
constexpr CodePageName kCodePages[] = {
    {10000, "MACINTOSH"}, {10007, "MAC-CYRILLIC"}, {932, "CP932"},  {936, "CP936"},
    {949, "CP949"},       {950, "CP950"},          {20949, "EUC-KR"}, {1361, "JOHAB"},
};

// A linear scan of the table; null for any other page, which isLegacyCodePage and
// decodeLegacyCodePage both rely on.
const char* iconvNameOf(UINT codePage) {
    for (const auto& entry : kCodePages)
        if (entry.codePage == codePage) return entry.iconvName;
    return nullptr;
}

constexpr wchar_t kReplacement = 0xFFFD;

}  // namespace

bool isLegacyCodePage(UINT codePage) { return iconvNameOf(codePage) != nullptr; }

std::optional<std::wstring> decodeLegacyCodePage(UINT codePage, std::string_view bytes, bool* invalid) {
    const char* name = iconvNameOf(codePage);
    if (name == nullptr) return std::nullopt;
    // Big-endian UTF-16 lets the loop below build each unit from two bytes in a fixed order,
    // whatever the host's byte order. A character outside the BMP arrives as two surrogate units.
    const iconv_t converter = iconv_open("UTF-16BE", name);
    if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    std::wstring out;
    bool bad = false;
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    while (inLeft > 0) {
        char units[64];
        char* outPtr = units;
        std::size_t outLeft = sizeof(units);
        // Converts at most 64 output bytes per pass. A full buffer gives E2BIG and the loop simply
        // goes round again.
        const std::size_t done = iconv(converter, &in, &inLeft, &outPtr, &outLeft);
        const int error = errno;
        // Only whole two-byte units are taken from what the pass produced.
        for (const char* p = units; p + 1 < outPtr; p += 2) {
            const auto high = static_cast<unsigned char>(p[0]);
            const auto low = static_cast<unsigned char>(p[1]);
            out.push_back(static_cast<wchar_t>((high << 8) | low));
        }
        if (done != static_cast<std::size_t>(-1) || error == E2BIG) continue;
        // Any other error ends the loop. The text decoded so far is still returned, not nullopt.
        if (error != EILSEQ && error != EINVAL) break;
        // EILSEQ means a byte that is not valid; EINVAL means a sequence cut off at the end, such
        // as a lone lead byte. Each case costs one U+FFFD and one input byte, then decoding
        // resumes.
        out.push_back(kReplacement);  // skip the byte that has no character
        bad = true;
        ++in;
        --inLeft;
    }
    iconv_close(converter);
    if (invalid) *invalid = bad;
    return out;
}

}  // namespace win32impl
