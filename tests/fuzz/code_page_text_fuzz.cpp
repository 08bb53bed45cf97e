// Text in a legacy code page (the Macintosh and East Asian pages font name tables use),
// or in a page the system does not know, decoded with MultiByteToWideChar. For any bytes
// and page: nothing crashes or writes past a buffer; the size asked for first is the
// size written; a buffer one unit too short is refused with ERROR_INSUFFICIENT_BUFFER;
// the strict decoding, when it succeeds, gives the lenient one's units; the units are
// well-formed UTF-16; a NUL-terminated call (-1) gives the units of the text up to its
// NUL and the NUL.
// Input: a byte choosing the page, a byte choosing the flags, then the text.
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "fuzz/unicode_reference.h"

namespace {

constexpr UINT kCodePages[] = {10000, 10001, 10002, 10003, 10004, 10005, 10006, 10007, 10008, 10021,
                               932,   936,   949,   950,   20949, 1361,  CP_UTF8, CP_ACP, 1252, 65000};
constexpr DWORD kFlags[] = {0, MB_ERR_INVALID_CHARS, MB_PRECOMPOSED, MB_PRECOMPOSED | MB_ERR_INVALID_CHARS, 0x4000};

// Decodes into `out` (checking the size asked for and a short buffer); false when the call fails.
bool decode(UINT codePage, DWORD flags, const char* text, int count, std::wstring& out) {
    const int needed = MultiByteToWideChar(codePage, flags, text, count, nullptr, 0);
    if (needed <= 0) return false;
    std::vector<WCHAR> units(static_cast<std::size_t>(needed));
    FUZZ_REQUIRE(MultiByteToWideChar(codePage, flags, text, count, units.data(), needed) == needed);
    if (needed > 1) {
        std::vector<WCHAR> shorter(static_cast<std::size_t>(needed - 1));
        FUZZ_REQUIRE(MultiByteToWideChar(codePage, flags, text, count, shorter.data(), needed - 1) == 0);
        FUZZ_REQUIRE(GetLastError() == ERROR_INSUFFICIENT_BUFFER);
    }
    out.assign(units.begin(), units.end());
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    const UINT codePage = kCodePages[input.take<std::uint8_t>() % std::size(kCodePages)];
    const DWORD flags = kFlags[input.take<std::uint8_t>() % std::size(kFlags)];
    const std::string text = input.rest();
    if (text.empty()) return 0;
    const int count = static_cast<int>(text.size());

    std::wstring lenient;
    const bool decoded = decode(codePage, flags & ~MB_ERR_INVALID_CHARS, text.data(), count, lenient);
    if (decoded) FUZZ_REQUIRE(fuzz::wellFormedUtf16(lenient.data(), lenient.size()));
    std::wstring strict;
    if ((flags & MB_ERR_INVALID_CHARS) != 0 && decode(codePage, flags, text.data(), count, strict)) {
        FUZZ_REQUIRE(decoded && strict == lenient);
    }

    const std::string terminated = text.substr(0, text.find('\0'));
    std::wstring upToNul;
    if (decode(codePage, flags & ~MB_ERR_INVALID_CHARS, terminated.c_str(), -1, upToNul)) {
        FUZZ_REQUIRE(!upToNul.empty() && upToNul.back() == L'\0');
        std::wstring counted;
        if (!terminated.empty()) {
            FUZZ_REQUIRE(decode(codePage, flags & ~MB_ERR_INVALID_CHARS, terminated.data(),
                                static_cast<int>(terminated.size()), counted));
        }
        FUZZ_REQUIRE(upToNul == counted + L'\0');
    }
    return 0;
}
