// UTF-16 text from outside (any 16-bit units, lone surrogates included) into UTF-8 and
// back, through the system converter (WideCharToMultiByte / MultiByteToWideChar), the
// framework's helpers (zel::utils::wideToUtf8 / utf8ToWide) and the conversions for
// Windows calls (zel::plat::utf16ToUtf8 / utf8ToUtf16). For any units: nothing crashes,
// throws or writes past a buffer; the strict conversion succeeds exactly for well-formed
// UTF-16; the lenient one always gives well-formed UTF-8, of at most three bytes a unit,
// and writes nothing past a buffer one byte too short. For well-formed text every path
// gives the same units back (the NUL-terminated paths up to the first NUL).
// Input: little-endian 16-bit units; an odd last byte is left out.
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/utils/Strings.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/unicode_reference.h"
#include "zel_plat/Sources/text/TextConversion.h"

namespace {

std::wstring toWide(const std::string& text) {
    if (text.empty()) return {};
    const int count = static_cast<int>(text.size());
    const int needed = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), count, nullptr, 0);
    FUZZ_REQUIRE(needed > 0);
    std::vector<WCHAR> units(static_cast<std::size_t>(needed));
    FUZZ_REQUIRE(MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), count, units.data(), needed) ==
                 needed);
    return std::wstring(units.begin(), units.end());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::wstring wide;
    for (std::size_t i = 0; i + 1 < size; i += 2) wide.push_back(static_cast<WCHAR>(data[i] | (data[i + 1] << 8)));
    const std::wstring beforeNul = wide.substr(0, wide.find(L'\0'));
    const bool wellFormed = fuzz::wellFormedUtf16(wide.data(), wide.size());
    const bool wellFormedBeforeNul = fuzz::wellFormedUtf16(beforeNul.data(), beforeNul.size());

    if (!wide.empty()) {
        const int count = static_cast<int>(wide.size());
        const int needed = WideCharToMultiByte(CP_UTF8, 0, wide.data(), count, nullptr, 0, nullptr, nullptr);
        FUZZ_REQUIRE(needed >= 1 && static_cast<std::size_t>(needed) <= 3 * wide.size());
        std::string text(static_cast<std::size_t>(needed), '\0');
        FUZZ_REQUIRE(WideCharToMultiByte(CP_UTF8, 0, wide.data(), count, text.data(), needed, nullptr, nullptr) ==
                     needed);
        FUZZ_REQUIRE(fuzz::wellFormedUtf8(text));
        if (needed > 1) {
            std::vector<char> shorter(static_cast<std::size_t>(needed - 1));
            FUZZ_REQUIRE(WideCharToMultiByte(CP_UTF8, 0, wide.data(), count, shorter.data(), needed - 1, nullptr,
                                             nullptr) == 0);
            FUZZ_REQUIRE(GetLastError() == ERROR_INSUFFICIENT_BUFFER);
        }
        const bool strict =
            WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide.data(), count, nullptr, 0, nullptr, nullptr) > 0;
        FUZZ_REQUIRE(strict == wellFormed);
        if (wellFormed) FUZZ_REQUIRE(toWide(text) == wide);
    }

    const std::string viaUtils = zel::utils::wideToUtf8(wide);
    FUZZ_REQUIRE(fuzz::wellFormedUtf8(viaUtils));
    if (wellFormedBeforeNul) FUZZ_REQUIRE(zel::utils::utf8ToWide(viaUtils) == beforeNul);

    const std::string viaPlat = zel::plat::utf16ToUtf8(CStringW(wide.data(), static_cast<int>(wide.size())));
    FUZZ_REQUIRE(fuzz::wellFormedUtf8(viaPlat));
    if (wellFormedBeforeNul) {
        const CStringW back = zel::plat::utf8ToUtf16(viaPlat);
        FUZZ_REQUIRE(std::wstring(back.GetString(), static_cast<std::size_t>(back.GetLength())) == beforeNul);
    }
    return 0;
}
